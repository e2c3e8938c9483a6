/*
 * Keeps the carts waiting at a counter in one table and carries out what the counter does with
 * them. A row can be known from the cloud, the LAN or both, and its inCloud and inLan flags decide
 * who is told when the cart is claimed or turned down. replaceAll brings the cloud part in line
 * with the server's list, billCart opens a cart as a draft under its bill id, and reject removes
 * it. The watch methods report the table's rows to their subscribers.
 */
#include "data/repositories/incoming_handover_repository.h"

#include "data/repositories/lan_action_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/refusals.h"

#include <map>
#include <set>

namespace tavelko {

namespace {
const db::IncomingHandoversTable kIncoming;
const QString kIncomingName = QStringLiteral("incoming_handovers");
// Oldest cart first, with the bill id settling equal times so that the order stays steady.
const QString kOrder = QStringLiteral("ORDER BY created_at_ms, bill_id");

std::map<QString, db::IncomingHandoverRow> rowsById(db::Db& d) {
    std::map<QString, db::IncomingHandoverRow> out;
    for (auto& r : d.select(kIncoming)) out.emplace(r.billId, std::move(r));
    return out;
}

std::optional<db::IncomingHandoverRow> rowOf(db::Db& d, const QString& billId) {
    return d.selectOne(kIncoming, QStringLiteral("WHERE bill_id = ?"), {billId});
}
}  // namespace

IncomingHandoverRepository::IncomingHandoverRepository(db::AppDatabase* database, DraftBillRepository* drafts,
                                                       SyncOutboxRepository* outbox, const Uuid7Generator* ids,
                                                       NowMillis clock)
    : db_(database), drafts_(drafts), outbox_(outbox), ids_(ids), clock_(std::move(clock)) {}

// Runs inside the caller's transaction and returns the number of new rows; refreshed ones are not
// counted. The lambda captures by reference, which holds because its result is needed before this
// call returns.
qint64 IncomingHandoverRepository::replaceAll(db::Tx& outer, const DeviceIdentity& identity,
                                              const std::vector<WaitingCart>& carts, qint64 nowMs) const {
    if (!identity.canCompleteSale()) throw HandoverRefused(RefusalCode::counterHoldsCarts);
    return outer.transaction([&](db::Tx& tx) {
        // Read once, before any write. Rows inserted in the loop are missing from it, so a
        // repeated new cart reaches the insert again and is ignored there.
        const auto existing = rowsById(tx);
        std::set<QString> listed;
        qint64 inserted = 0;
        for (const auto& cart : carts) {
            listed.insert(cart.billId);
            const QString lines = cartLinesJson(cart.lines);
            const auto it = existing.find(cart.billId);
            if (it == existing.end()) {
                // A cart listed twice in one answer is one row.
                if (tx.insertOrIgnore(kIncoming, db::IncomingHandoversCompanion::insert(
                                                     identity.shopId, cart.billId, cart.billNumber, cart.handoverToken,
                                                     cart.fromCounterCode, cart.createdAtMs, cart.grossPaise, lines,
                                                     nowMs))) {
                    ++inserted;
                }
                continue;
            }
            // Only the fields set here are meant to change. The seen time is left out, so a
            // refresh does not announce a cart as new again.
            db::IncomingHandoversCompanion c;
            c.billNumber = cart.billNumber;
            c.fromCounterCode = cart.fromCounterCode;
            c.createdAtMs = cart.createdAtMs;
            c.grossPaise = cart.grossPaise;
            c.linesJson = lines;
            c.fetchedAtMs = nowMs;
            // A cart that came over the LAN is now known to the server too, so a later list
            // without it removes the row.
            c.inCloud = true;
            // A cart that first came over the LAN keeps the token it arrived with: if it holds 7
            // and the server lists it as 12, it stays 7.
            if (it->second.source != QLatin1String("LAN")) c.token = cart.handoverToken;
            tx.update(kIncoming, c, QStringLiteral("bill_id = ?"), {cart.billId});
        }
        for (const auto& [billId, row] : existing) {
            // A row known only from the LAN stays, as the server's list says nothing about it. An
            // empty list therefore removes every row that was marked inCloud and leaves the
            // others.
            if (row.inCloud && !listed.count(billId)) {
                tx.deleteWhere(kIncoming, QStringLiteral("bill_id = ?"), {billId});
            }
        }
        return inserted;
    });
}

QCoro::Task<qint64> IncomingHandoverRepository::replaceAll(DeviceIdentity identity, std::vector<WaitingCart> carts,
                                                           qint64 nowMs) {
    // Checked here as well as in the overload above, so a wrong role is refused before a
    // transaction is opened.
    if (!identity.canCompleteSale()) throw HandoverRefused(RefusalCode::counterHoldsCarts);
    auto task = db_->transaction([this, identity, carts = std::move(carts), nowMs](db::Tx& tx) {
        return replaceAll(tx, identity, carts, nowMs);
    });
    co_return co_await std::move(task);
}

// Empties the table, LAN carts included. It sends no cancel and leaves drafts already started from
// these carts alone.
QCoro::Task<void> IncomingHandoverRepository::clear() {
    auto task = db_->transaction([](db::Tx& tx) { tx.deleteAll(kIncoming); });
    co_await std::move(task);
}

QCoro::Task<QString> IncomingHandoverRepository::billCart(QString billId) {
    auto task = db_->transaction([this, billId](db::Tx& tx) {
        const auto row = rowOf(tx, billId);
        if (!row) throw HandoverRefused(RefusalCode::cartNotWaiting);
        const auto lines = parseCartLinesJson(row->linesJson);
        if (!lines || lines->empty()) throw HandoverRefused(RefusalCode::cartUnreadable);
        const auto existing = DraftBillRepository::draft(tx, billId);
        // A draft that already has lines means the cart was opened before, and the stock check is
        // then skipped. A draft without lines counts as not yet opened.
        const bool fresh = !existing || DraftBillRepository::items(tx, billId).empty();
        std::vector<StockShort> shorts;
        for (const auto& l : *lines) {
            const auto p = ProductRepository::byId(tx, l.shopProductId);
            // Applies to reopened carts too. It stops at the first missing product, whereas stock
            // shortages are collected so that one refusal can name them all.
            if (!p) {
                throw HandoverRefused(RefusalCode::productNotOnDeviceYet, RefusalArgs{.productName = l.productName});
            }
            // With 1000 milli available and 1500 asked for, the line is reported as short; equal
            // amounts pass.
            if (fresh && p->totalAvailableMilli < l.qtyMilli) {
                shorts.push_back({p->id, p->productName, p->unitType, p->totalAvailableMilli, 0, l.qtyMilli});
            }
        }
        if (!shorts.empty()) throw HandoverRefused::notEnoughStock(shorts);
        std::vector<DraftLineInput> input;
        // The price is the one stored with the cart, not one looked up from the product.
        for (const auto& l : *lines) input.push_back({l.qtyMilli, l.shopProductId, l.unitPricePaise});
        const auto draft = drafts_->startDraftFromCart(tx, billId, input);
        const qint64 now = clock_();
        // The row is only marked as seen, not deleted, so watchWaiting goes on listing the cart
        // while it is being billed.
        markSeen(tx, {billId});
        if (row->inLan) queueLanAction(tx, kLanClaim, billId, now);
        return draft.id;
    });
    co_return co_await std::move(task);
}

QCoro::Task<void> IncomingHandoverRepository::reject(QString billId, DeviceIdentity identity) {
    if (!identity.canCompleteSale()) throw HandoverRefused(RefusalCode::counterTurnsCartDown);
    auto task = db_->transaction([this, billId, identity](db::Tx& tx) {
        const auto row = rowOf(tx, billId);
        if (!row) throw HandoverRefused(RefusalCode::cartNotWaiting);
        const qint64 now = clock_();
        // A cart can carry both flags, and then both routes get a cancel. One known only from the
        // LAN makes no outbox event.
        if (row->inCloud) {
            const QString eventId = ids_->next();
            outbox_->enqueue(tx, eventId, OutboxEventType::billHandoverCancel,
                             compactJson(buildHandoverCancelEvent(billId, identity.deviceId, eventId, now,
                                                                  identity.shopId)));
        }
        if (row->inLan) queueLanAction(tx, kLanCancel, billId, now);
        // billCart starts its draft under the bill id, so a cart turned down halfway through
        // billing must lose that draft too.
        DraftBillRepository::discard(tx, billId);
        tx.deleteWhere(kIncoming, QStringLiteral("bill_id = ?"), {billId});
    });
    co_await std::move(task);
}

void IncomingHandoverRepository::markSeen(db::Db& d, const std::vector<QString>& billIds) const {
    if (billIds.empty()) return;
    const qint64 now = clock_();
    for (const auto& id : billIds) {
        db::IncomingHandoversCompanion c;
        c.seenAtMs = now;
        // Only the first sighting is stored, so marking a cart again, as billCart may do, keeps
        // the earlier time.
        d.update(kIncoming, c, QStringLiteral("bill_id = ? AND seen_at_ms IS NULL"), {id});
    }
}

QCoro::Task<void> IncomingHandoverRepository::markSeen(std::vector<QString> billIds) {
    // Returns before a transaction is opened when there is nothing to mark.
    if (billIds.empty()) co_return;
    auto task = db_->transaction([this, billIds = std::move(billIds)](db::Tx& tx) { markSeen(tx, billIds); });
    co_await std::move(task);
}

QCoro::Task<std::optional<db::IncomingHandoverRow>> IncomingHandoverRepository::byId(QString billId) {
    auto task = db_->read([billId](db::Db& d) { return rowOf(d, billId); });
    co_return co_await std::move(task);
}

Subscription IncomingHandoverRepository::watchUnseen(std::function<void(const Rows&)> onValue, OnError onError) {
    // The space that ends the WHERE text is needed, because kOrder is joined straight onto it.
    return db_->watch<Rows>(
        {kIncomingName}, [](db::Db& d) { return d.select(kIncoming, QStringLiteral("WHERE seen_at_ms IS NULL ") + kOrder); },
        std::move(onValue), std::move(onError));
}

// Includes carts already seen, unlike watchUnseen.
Subscription IncomingHandoverRepository::watchWaiting(std::function<void(const Rows&)> onValue, OnError onError) {
    return db_->watch<Rows>(
        {kIncomingName}, [](db::Db& d) { return d.select(kIncoming, kOrder); }, std::move(onValue), std::move(onError));
}

// Looks the draft id up as a bill id, which works because a draft made from a cart shares its id.
// A draft with no such row gives an empty optional.
Subscription IncomingHandoverRepository::watchForDraft(
    QString draftId, std::function<void(const std::optional<db::IncomingHandoverRow>&)> onValue, OnError onError) {
    return db_->watch<std::optional<db::IncomingHandoverRow>>(
        {kIncomingName}, [draftId](db::Db& d) { return rowOf(d, draftId); }, std::move(onValue), std::move(onError));
}

}  // namespace tavelko
