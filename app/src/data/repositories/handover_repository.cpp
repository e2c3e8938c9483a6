/*
 * Records what a helper does with a cart and what later becomes of it, with each change made in a
 * database transaction. Sending turns a draft into an outbox event, a cart row and a LAN action,
 * and the draft's id lives on as the bill id. The row starts as waiting and moves on to sent,
 * refused, takenBack or collected, and the updates that report an outcome name the states they may
 * start from. The cloud and LAN routes run side by side: state and token follow the first,
 * lanToken the second.
 */
#include "data/repositories/handover_repository.h"

#include "data/repositories/bill_numbers.h"
#include "data/repositories/handover_records.h"
#include "data/repositories/lan_action_repository.h"
#include "data/repositories/refusals.h"
#include "domain/cart_state.h"
#include "domain/money.h"

#include <QStringList>

namespace tavelko {

namespace {
const db::HandoverCartsTable kCarts;
const QString kCartsName = QStringLiteral("handover_carts");

std::optional<db::HandoverCartRow> cartRow(db::Db& d, const QString& billId) {
    return d.selectOne(kCarts, QStringLiteral("WHERE bill_id = ?"), {billId});
}

bool isHelper(const DeviceIdentity& id) { return id.role == QLatin1String("HELPER"); }

// A cart goes back to the helper until the counter has it or the server turned it down.
bool canTakeBack(std::optional<HandoverCartState> state) {
    // A stored state that matches no known value counts as too late, so takeBack refuses it.
    if (!state) return false;
    switch (*state) {
        case HandoverCartState::waiting:
        case HandoverCartState::sent: return true;
        case HandoverCartState::collected:
        case HandoverCartState::refused:
        case HandoverCartState::takenBack: return false;
    }
    return false;
}

// The cart moves to `state` only from one of `from`.
qint64 setState(db::Db& d, const QString& billId, HandoverCartState state,
                std::initializer_list<HandoverCartState> from) {
    db::HandoverCartsCompanion c;
    c.state = wireName(state);
    // The bill id must come first, because arguments bind to the question marks from left to right
    // and the states follow it.
    db::SqlArgs args{billId};
    for (HandoverCartState s : from) args.push_back(wireName(s));
    // One mark per allowed state: the three states of markCollected give "?, ?, ?". A row in
    // another state does not match and stays as it is.
    const QString marks =
        QStringList(static_cast<qsizetype>(from.size()), QStringLiteral("?")).join(QStringLiteral(", "));
    return d.update(kCarts, c, QStringLiteral("bill_id = ? AND state IN (") + marks + QLatin1Char(')'), args);
}
}  // namespace

HandoverRepository::HandoverRepository(db::AppDatabase* database, DraftBillRepository* drafts,
                                       SyncOutboxRepository* outbox, const Uuid7Generator* ids, NowMillis clock)
    : db_(database), drafts_(drafts), outbox_(outbox), ids_(ids), clock_(std::move(clock)) {}

QCoro::Task<db::HandoverCartRow> HandoverRepository::sendCart(QString draftId, DeviceIdentity identity) {
    // Since this is a coroutine, the refusal reaches the caller when it awaits the task.
    if (!isHelper(identity)) throw HandoverRefused(RefusalCode::helperSendsCart);
    auto task = db_->transaction([this, draftId, identity](db::Tx& tx) {
        // A successful send discards the draft, so a second send of the same cart ends here
        // instead of making a second bill.
        if (!DraftBillRepository::draft(tx, draftId)) throw HandoverRefused(RefusalCode::cartAlreadySent);
        const auto items = DraftBillRepository::items(tx, draftId);
        if (items.empty()) throw HandoverRefused(RefusalCode::cartEmpty);
        const auto shorts = DraftBillRepository::shortLines(tx, draftId);
        if (!shorts.empty()) throw HandoverRefused::notEnoughStock(shorts);
        std::vector<SaleLine> lines;
        qint64 gross = 0;
        try {
            for (const auto& i : items) {
                lines.push_back({i.shopProductId, i.qtyMilli, i.unitPricePaise});
                const qint64 line = lineTotalPaise(i.qtyMilli, i.unitPricePaise);
                // The builtin stores a wrapped sum on overflow, but the throw leaves before that
                // value is used. It shares the catch below with an overflow_error raised while a
                // line total is worked out.
                if (__builtin_add_overflow(gross, line, &gross)) throw std::overflow_error("gross");
            }
        } catch (const std::overflow_error&) {
            throw HandoverRefused(RefusalCode::billTooLarge);
        }
        // Taken only after the checks above, so a refused cart does not ask for a number.
        const QString billNumber = takeNextBillNumber(tx, identity.counterCode);
        const QString eventId = ids_->next();
        // One reading of the clock serves the event, the row and the LAN action, so their times
        // agree.
        const qint64 now = clock_();
        outbox_->enqueue(tx, eventId, OutboxEventType::billHandover,
                         compactJson(buildHandoverEvent(draftId, billNumber, identity.deviceId, eventId, lines, now,
                                                        identity.shopId)));
        // The row stays in waiting until markAcknowledged, markRefused, markCollected or takeBack
        // moves it.
        tx.insert(kCarts, db::HandoverCartsCompanion::insert(draftId, billNumber, static_cast<qint64>(items.size()),
                                                             gross, now, wireName(HandoverCartState::waiting)));
        queueLanAction(tx, kLanSubmit, draftId, now);
        // Comes last because the event and the row are built from the draft's lines. It shares the
        // transaction with them, so the cart is not left both as a draft and as a sent cart.
        DraftBillRepository::discard(tx, draftId);
        // The row was inserted a few steps earlier in this transaction, which is why the result is
        // dereferenced without a check.
        return *cartRow(tx, draftId);
    });
    co_return co_await std::move(task);
}

QCoro::Task<void> HandoverRepository::takeBack(QString billId, DeviceIdentity identity) {
    if (!isHelper(identity)) throw HandoverRefused(RefusalCode::helperTakesCartBack);
    auto task = db_->transaction([this, billId, identity](db::Tx& tx) {
        const auto row = cartRow(tx, billId);
        if (!row) throw HandoverRefused(RefusalCode::cartNotHere);
        if (!canTakeBack(fromWire<HandoverCartState>(row->state)))
            throw HandoverRefused(RefusalCode::cartTooLateToTakeBack);
        const QString eventId = ids_->next();
        const qint64 now = clock_();
        // The cancel event is queued even while the cart is still waiting, since the earlier
        // handover event is not withdrawn from the outbox here.
        outbox_->enqueue(tx, eventId, OutboxEventType::billHandoverCancel,
                         compactJson(buildHandoverCancelEvent(billId, identity.deviceId, eventId, now, identity.shopId)));
        db::HandoverCartsCompanion c;
        c.state = wireName(HandoverCartState::takenBack);
        // Needs no state condition of its own: the state was read and checked in this same
        // transaction.
        tx.update(kCarts, c, QStringLiteral("bill_id = ?"), {billId});
        // A LAN action still queued is the submit, and removing it is enough. If it is gone and a
        // lanToken is set, the cart was accepted over the LAN and has to be cancelled there. With
        // neither, there is nothing to undo on that route. A submit already under way at this
        // moment is handled by lanSubmitted.
        if (hasLanAction(tx, billId)) {
            dropLanAction(tx, billId);
        } else if (row->lanToken) {
            queueLanAction(tx, kLanCancel, billId, now);
        }
    });
    co_await std::move(task);
}

QCoro::Task<std::optional<db::HandoverCartRow>> HandoverRepository::cart(QString billId) {
    auto task = db_->read([billId](db::Db& d) { return cartRow(d, billId); });
    co_return co_await std::move(task);
}

Subscription HandoverRepository::watchCart(QString billId,
                                           std::function<void(const std::optional<db::HandoverCartRow>&)> onValue,
                                           OnError onError) {
    return db_->watch<std::optional<db::HandoverCartRow>>(
        {kCartsName}, [billId](db::Db& d) { return cartRow(d, billId); }, std::move(onValue), std::move(onError));
}

// Lists carts in every state, not just those marked sent: the newest 50, with the bill id settling
// equal times.
Subscription HandoverRepository::watchSent(std::function<void(const std::vector<db::HandoverCartRow>&)> onValue,
                                           OnError onError) {
    return db_->watch<std::vector<db::HandoverCartRow>>(
        {kCartsName},
        [](db::Db& d) { return d.select(kCarts, QStringLiteral("ORDER BY created_at_ms DESC, bill_id DESC LIMIT 50")); },
        std::move(onValue), std::move(onError));
}

// Only a waiting cart takes the token. A late acknowledgement can't bring back a cart that was
// taken back, and a repeated one can't replace the token already stored.
qint64 HandoverRepository::markAcknowledged(db::Db& d, const QString& billId, qint64 token) {
    db::HandoverCartsCompanion c;
    c.token = token;
    c.state = wireName(HandoverCartState::sent);
    return d.update(kCarts, c, QStringLiteral("bill_id = ? AND state = ?"),
                    {billId, wireName(HandoverCartState::waiting)});
}

qint64 HandoverRepository::markRefused(db::Db& d, const QString& billId) {
    return setState(d, billId, HandoverCartState::refused, {HandoverCartState::waiting});
}

// takenBack is among the starting states because the counter may have collected the cart before
// the cancel reached it, and then collected wins. A refused cart stays refused.
qint64 HandoverRepository::markCollected(db::Db& d, const QString& billId) {
    return setState(d, billId, HandoverCartState::collected,
                    {HandoverCartState::waiting, HandoverCartState::sent, HandoverCartState::takenBack});
}

// The first LAN token stays: with 7 stored, a later call with 9 changes nothing. The state is left
// alone, so this also works on a cart already taken back.
qint64 HandoverRepository::markLanAccepted(db::Db& d, const QString& billId, qint64 lanToken) {
    db::HandoverCartsCompanion c;
    c.lanToken = lanToken;
    return d.update(kCarts, c, QStringLiteral("bill_id = ? AND lan_token IS NULL"), {billId});
}

// This and the three wrappers after it open a transaction and run the static overload of the same
// name inside it.
QCoro::Task<qint64> HandoverRepository::markAcknowledged(QString billId, qint64 token) {
    auto task = db_->transaction([billId, token](db::Tx& tx) { return markAcknowledged(tx, billId, token); });
    co_return co_await std::move(task);
}

QCoro::Task<qint64> HandoverRepository::markRefused(QString billId) {
    auto task = db_->transaction([billId](db::Tx& tx) { return markRefused(tx, billId); });
    co_return co_await std::move(task);
}

QCoro::Task<qint64> HandoverRepository::markCollected(QString billId) {
    auto task = db_->transaction([billId](db::Tx& tx) { return markCollected(tx, billId); });
    co_return co_await std::move(task);
}

QCoro::Task<qint64> HandoverRepository::markLanAccepted(QString billId, qint64 lanToken) {
    auto task = db_->transaction([billId, lanToken](db::Tx& tx) { return markLanAccepted(tx, billId, lanToken); });
    co_return co_await std::move(task);
}

QCoro::Task<void> HandoverRepository::lanSubmitted(QString billId, qint64 lanToken) {
    auto task = db_->transaction([this, billId, lanToken](db::Tx& tx) {
        // Must run before the queueLanAction below. It removes by bill id, so in the other order
        // it could remove the new cancel as well.
        dropLanAction(tx, billId);
        markLanAccepted(tx, billId, lanToken);
        const auto row = cartRow(tx, billId);
        // Covers a cart taken back while its submit was under way: takeBack found the action still
        // queued, dropped it and sent no LAN cancel. Now that the cart has been accepted there,
        // the cancel is queued here.
        if (row && fromWire<HandoverCartState>(row->state) == HandoverCartState::takenBack)
            queueLanAction(tx, kLanCancel, billId, clock_());
    });
    co_await std::move(task);
}

}  // namespace tavelko
