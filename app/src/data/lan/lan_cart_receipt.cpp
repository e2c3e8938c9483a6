/*
 * Brings the stored incoming carts into line with the list the hub gave. Open carts are inserted
 * or marked as known to the hub, rows the hub no longer lists lose that mark, and rows that
 * neither the hub nor the server vouches for are deleted. All of it happens in one transaction, so
 * readers never see a half-applied list.
 */
#include "data/lan/lan_cart_receipt.h"

#include "data/repositories/handover_records.h"
#include "data/repositories/refusals.h"

#include <map>
#include <set>

namespace tavelko {

namespace {
const db::IncomingHandoversTable kIncoming;

std::map<QString, db::IncomingHandoverRow> rowsById(db::Db& d) {
    std::map<QString, db::IncomingHandoverRow> out;
    for (auto& r : d.select(kIncoming)) out.emplace(r.billId, std::move(r));
    return out;
}
}  // namespace

qint64 LanCartReceipt::applyLanCarts(db::Tx& outer, const DeviceIdentity& identity,
                                     const std::vector<LanCartView>& carts, qint64 nowMs) {
    if (!identity.canCompleteSale()) throw HandoverRefused(RefusalCode::counterHoldsCarts);
    return outer.transaction([&](db::Tx& tx) {
        // A snapshot from before any change; both loops below decide by it.
        const auto existing = rowsById(tx);
        std::set<QString> kept;
        qint64 inserted = 0;
        for (const auto& cart : carts) {
            const auto state = fromWire<HubCartState>(cart.state);
            // A closed cart or an unknown state is not added to `kept`, so the second loop treats
            // its row as no longer listed.
            if (!state || !isOpen(*state)) continue;
            const bool claimed = *state == HubCartState::claimed;
            kept.insert(cart.billId);
            const std::optional<QString> claimedBy = claimed ? cart.claimedByCounterCode : std::nullopt;
            if (!existing.count(cart.billId)) {
                auto c = db::IncomingHandoversCompanion::insert(identity.shopId, cart.billId, cart.billNumber,
                                                                cart.token, cart.fromCounterCode, cart.createdAtMs,
                                                                cart.grossPaise, cartLinesJson(cart.lines), nowMs);
                c.source = QStringLiteral("LAN");
                c.inCloud = false;
                c.inLan = true;
                c.claimedBy = claimedBy;
                // An insert that was ignored is not counted as new.
                if (tx.insertOrIgnore(kIncoming, c)) ++inserted;
                continue;
            }
            db::IncomingHandoversCompanion c;
            // Only the hub's own columns change here; the bill's content and its source stay as
            // first stored.
            c.inLan = true;
            c.claimedBy = claimedBy;
            tx.update(kIncoming, c, QStringLiteral("bill_id = ?"), {cart.billId});
        }
        for (const auto& [billId, row] : existing) {
            if (row.inLan && !kept.count(billId)) {
                db::IncomingHandoversCompanion c;
                c.inLan = false;
                c.claimedBy = db::Value<QString>::null();
                tx.update(kIncoming, c, QStringLiteral("bill_id = ?"), {billId});
            }
        }
        // A row with in_cloud = 1 survives leaving the hub's list, while one known only from the
        // hub goes. An empty list therefore removes all hub-only rows.
        tx.deleteWhere(kIncoming, QStringLiteral("in_lan = 0 AND in_cloud = 0"));
        return inserted;
    });
}

QCoro::Task<qint64> LanCartReceipt::applyLanCarts(DeviceIdentity identity, std::vector<LanCartView> carts,
                                                  qint64 nowMs) {
    // Refuses before a transaction is opened; the static overload checks again because it can be
    // called directly.
    if (!identity.canCompleteSale()) throw HandoverRefused(RefusalCode::counterHoldsCarts);
    auto task = db_->transaction(
        [identity, carts = std::move(carts), nowMs](db::Tx& tx) { return applyLanCarts(tx, identity, carts, nowMs); });
    co_return co_await std::move(task);
}

}  // namespace tavelko
