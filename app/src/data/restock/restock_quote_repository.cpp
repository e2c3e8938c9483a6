#include "data/restock/restock_quote_repository.h"

#include "data/repositories/sale_event.h"

#include <map>
#include <set>

namespace tavelko {

namespace {
const db::RestockQuotesTable kQuotes;
const db::RestockQuoteLinesTable kLines;
const QString kQuotesName = QStringLiteral("restock_quotes");
const QString kLinesName = QStringLiteral("restock_quote_lines");
const QString kNewestFirst = QStringLiteral("ORDER BY created_at_ms DESC, quote_id ASC");

std::optional<db::RestockQuoteRow> rowOf(db::Db& d, const QString& quoteId) {
    return d.selectOne(kQuotes, QStringLiteral("WHERE quote_id = ?"), {quoteId});
}

bool settledAnswerStands(const db::RestockQuoteRow& row) {
    if (row.decisionState != QStringLiteral("SETTLED") || !row.decisionOutcome) return false;
    static const std::set<QString> standing{QStringLiteral("ACCEPTED"), QStringLiteral("ALREADY_ACCEPTED"),
                                            QStringLiteral("DECLINED"), QStringLiteral("ALREADY_DECLINED")};
    return standing.count(*row.decisionOutcome) > 0;
}

db::Value<QString> optionalText(const std::optional<QString>& v) {
    return v ? db::Value<QString>(*v) : db::Value<QString>::null();
}
db::Value<qint64> optionalInt(const std::optional<qint64>& v) {
    return v ? db::Value<qint64>(*v) : db::Value<qint64>::null();
}

// The offer's own columns; the decision columns are not among them.
void fillOffer(db::RestockQuotesCompanion& c, const Offer& offer, const QString& status, qint64 fetchedAtMs) {
    c.salespersonName = optionalText(offer.salespersonName);
    c.sellerName = optionalText(offer.seller ? offer.seller->name : std::nullopt);
    c.sellerPhone = optionalText(offer.seller ? std::optional<QString>(offer.seller->phone) : std::nullopt);
    c.sellerSelfieFileId = optionalText(offer.seller ? offer.seller->selfieFileId : std::nullopt);
    c.status = status;
    c.createdAtMs = offer.createdAtMs;
    c.expiresAtMs = offer.expiresAtMs;
    c.decidedAtMs = optionalInt(offer.decidedAtMs);
    c.totalPaise = offer.totalPaise;
    c.itemCount = static_cast<qint64>(offer.lines.size());
    c.fetchedAtMs = fetchedAtMs;
}

void deleteOffer(db::Tx& tx, const QString& quoteId) {
    tx.deleteWhere(kLines, QStringLiteral("quote_id = ?"), {quoteId});
    tx.deleteWhere(kQuotes, QStringLiteral("quote_id = ?"), {quoteId});
}
}  // namespace

RestockQuoteRepository::RestockQuoteRepository(db::AppDatabase* database, SyncOutboxRepository* outbox,
                                               const Uuid7Generator* ids, ReadIdentity readIdentity, NowMillis clock)
    : db_(database), outbox_(outbox), ids_(ids), readIdentity_(std::move(readIdentity)), clock_(std::move(clock)) {}

void RestockQuoteRepository::replaceFromServer(db::Tx& outer, const std::vector<Offer>& offers, bool complete,
                                               qint64 fetchedAtMs) {
    outer.transaction([&](db::Tx& tx) {
        std::map<QString, db::RestockQuoteRow> stored;
        for (auto& r : tx.select(kQuotes)) stored.emplace(r.quoteId, std::move(r));
        std::set<QString> listed;
        for (const auto& offer : offers) {
            if (!listed.insert(offer.quoteId).second) continue;
            QString status = offerStatusCode(offer.status);
            const auto it = stored.find(offer.quoteId);
            if (it != stored.end() && offer.status == OfferStatus::sent && settledAnswerStands(it->second)) {
                status = it->second.status;
            }
            db::RestockQuotesCompanion c;
            fillOffer(c, offer, status, fetchedAtMs);
            if (it == stored.end()) {
                c.quoteId = offer.quoteId;
                tx.insert(kQuotes, c);
            } else {
                tx.update(kQuotes, c, QStringLiteral("quote_id = ?"), {offer.quoteId});
            }
            tx.deleteWhere(kLines, QStringLiteral("quote_id = ?"), {offer.quoteId});
            qint64 position = 0;
            for (const auto& line : offer.lines) {
                auto l = db::RestockQuoteLinesCompanion::insert(offer.quoteId, position++, line.shopProductId,
                                                                line.productName, line.categoryCode, line.unitType,
                                                                line.quantityMilli, line.unitPricePaise, line.linePaise);
                l.outcome = optionalText(line.outcome);
                l.skipReason = optionalText(line.skipReason);
                tx.insert(kLines, l);
            }
        }
        if (!complete) return;
        for (const auto& [quoteId, row] : stored) {
            if (listed.count(quoteId) || row.decisionState == QStringLiteral("PENDING")) continue;
            deleteOffer(tx, quoteId);
        }
    });
}

QCoro::Task<void> RestockQuoteRepository::replaceFromServer(std::vector<Offer> offers, bool complete,
                                                            qint64 fetchedAtMs) {
    auto task = db_->transaction([offers = std::move(offers), complete, fetchedAtMs](db::Tx& tx) {
        replaceFromServer(tx, offers, complete, fetchedAtMs);
    });
    co_await std::move(task);
}

QCoro::Task<RestockQuoteRepository::Rows> RestockQuoteRepository::all() {
    auto task = db_->read([](db::Db& d) { return d.select(kQuotes, kNewestFirst); });
    co_return co_await std::move(task);
}

Subscription RestockQuoteRepository::watchAll(std::function<void(const Rows&)> onValue, OnError onError) {
    return db_->watch<Rows>(
        {kQuotesName}, [](db::Db& d) { return d.select(kQuotes, kNewestFirst); }, std::move(onValue),
        std::move(onError));
}

Subscription RestockQuoteRepository::watchQuote(QString quoteId,
                                                std::function<void(const std::optional<db::RestockQuoteRow>&)> onValue,
                                                OnError onError) {
    return db_->watch<std::optional<db::RestockQuoteRow>>(
        {kQuotesName}, [quoteId](db::Db& d) { return rowOf(d, quoteId); }, std::move(onValue), std::move(onError));
}

Subscription RestockQuoteRepository::watchLines(QString quoteId, std::function<void(const Lines&)> onValue,
                                                OnError onError) {
    return db_->watch<Lines>(
        {kLinesName},
        [quoteId](db::Db& d) {
            return d.select(kLines, QStringLiteral("WHERE quote_id = ? ORDER BY position ASC"), {quoteId});
        },
        std::move(onValue), std::move(onError));
}

QCoro::Task<DecideResult> RestockQuoteRepository::decide(QString quoteId, bool accept,
                                                         std::optional<DeclineReason> reason) {
    const std::optional<DeviceIdentity> identity = co_await readIdentity_();
    if (!identity || !identity->canManageRestockQuotes()) throw QuoteAnswerNotAllowed();
    if (!accept && !reason) throw std::invalid_argument("reason: a decline needs a reason");
    if (accept) reason.reset();
    auto task = db_->transaction([this, quoteId, accept, reason, identity = *identity](db::Tx& tx) {
        const auto row = rowOf(tx, quoteId);
        if (!row) return DecideResult::notFound;
        const qint64 now = clock_();
        const OfferStatus status = offerStatusFromCode(row->status).value_or(OfferStatus::expired);
        const OfferStatus effective = offerStatusAt(status, row->expiresAtMs, now);
        const auto state = decisionStateFromCode(row->decisionState);
        const OfferActions allowed = offerActionsFor(row->decisionOutcome, row->decisionReason, state, effective);
        if (state == DecisionState::pending) return DecideResult::alreadyPending;
        if (accept ? !allowed.accept : !allowed.decline) return DecideResult::notAllowed;
        const QString eventId = ids_->next();
        const auto payload =
            buildQuoteDecisionEvent(eventId, identity.shopId, identity.deviceId, quoteId, now, reason);
        outbox_->enqueue(tx, eventId, accept ? OutboxEventType::quoteAccept : OutboxEventType::quoteDecline,
                         compactJson(payload));
        db::RestockQuotesCompanion c;
        c.decisionAction = accept ? QStringLiteral("ACCEPT") : QStringLiteral("DECLINE");
        c.decisionEventId = eventId;
        c.decisionAtMs = now;
        c.decisionState = QStringLiteral("PENDING");
        c.decisionOutcome = db::Value<QString>::null();
        c.decisionReason = db::Value<QString>::null();
        tx.update(kQuotes, c, QStringLiteral("quote_id = ?"), {quoteId});
        return DecideResult::queued;
    });
    co_return co_await std::move(task);
}

std::optional<db::RestockQuoteRow> RestockQuoteRepository::byEvent(db::Db& d, const QString& eventId) {
    return d.selectOne(kQuotes, QStringLiteral("WHERE decision_event_id = ?"), {eventId});
}

void RestockQuoteRepository::markSettled(db::Tx& tx, const QString& eventId, const std::optional<DecisionReply>& reply) {
    const auto row = byEvent(tx, eventId);
    if (!row) return;
    db::RestockQuotesCompanion c;
    c.decisionState = QStringLiteral("SETTLED");
    c.decisionOutcome = reply ? reply->outcome : QStringLiteral("ANSWERED");
    c.decisionReason = reply ? optionalText(reply->reason) : db::Value<QString>::null();
    if (reply) c.status = offerStatusCode(reply->quoteStatus);
    tx.update(kQuotes, c, QStringLiteral("quote_id = ?"), {row->quoteId});
}

void RestockQuoteRepository::markRefused(db::Tx& tx, const QString& eventId) {
    const auto row = byEvent(tx, eventId);
    if (!row) return;
    db::RestockQuotesCompanion c;
    c.decisionState = QStringLiteral("REFUSED");
    tx.update(kQuotes, c, QStringLiteral("quote_id = ?"), {row->quoteId});
}

QCoro::Task<void> RestockQuoteRepository::clear() {
    auto task = db_->transaction([](db::Tx& tx) {
        tx.deleteAll(kLines);
        tx.deleteAll(kQuotes);
    });
    co_await std::move(task);
}

}  // namespace tavelko
