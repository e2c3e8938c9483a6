/*
 * Clears out LAN data that has waited past an age limit and leaves an attention note for each
 * thing dropped. The scheduled path reads the clock, opens a transaction and hands both to the
 * step that does the work, which can also join a transaction the caller already holds. Queued
 * actions go first, then carts known only through the LAN, then held stock; old settled stock
 * entries are purged last, without a note.
 */
#include "data/lan/lan_expiry.h"

#include "data/db/tables/handover_tables.h"
#include "data/db/tables/lan_tables.h"

namespace tavelko {

namespace {
const db::LanActionsTable kActions;
const db::HandoverCartsTable kCarts;
const db::IncomingHandoversTable kIncoming;
}  // namespace

LanExpiry::LanExpiry(db::AppDatabase* database, StockOverlayRepository* overlay, LanAttentionRepository* attention,
                     NowMillis clock, qint64 ageLimitMs, qint64 purgeAgeMs)
    : db_(database),
      overlay_(overlay),
      attention_(attention),
      clock_(std::move(clock)),
      ageLimitMs_(ageLimitMs),
      purgeAgeMs_(purgeAgeMs) {}

// Falls back to the id's tail when neither table has the cart: "0123456789ab" gives "456789ab",
// while an id of 8 characters or fewer is returned whole.
QString LanExpiry::cartLabel(db::Db& d, const QString& billId) {
    if (const auto cart = d.selectOne(kCarts, QStringLiteral("WHERE bill_id = ?"), {billId})) return cart->billNumber;
    if (const auto cart = d.selectOne(kIncoming, QStringLiteral("WHERE bill_id = ?"), {billId})) return cart->billNumber;
    return billId.size() > 8 ? billId.right(8) : billId;
}

// Returns the number of notes written. Each removal shares a transaction with its note, so neither
// is kept without the other.
int LanExpiry::runIn(db::Tx& tx, qint64 nowMs) const {
    StockOverlayRepository* const overlay = overlay_;
    LanAttentionRepository* const attention = attention_;
    const qint64 ageLimitMs = ageLimitMs_;
    const qint64 purgeAgeMs = purgeAgeMs_;
    return tx.transaction([&](db::Tx& t) {
        // The limit is strict for actions and carts: with now 1000 and a limit of 300, a row from
        // 699 expires and one from 700 stays.
        const qint64 cutoff = nowMs - ageLimitMs;
        int notes = 0;

        for (const auto& action : t.select(kActions, QStringLiteral("WHERE created_at_ms < ? ORDER BY id"), {cutoff})) {
            // Must be read before the cart loop below deletes incoming rows, or the note could
            // lose the bill number.
            const QString label = cartLabel(t, action.billId);
            t.deleteWhere(kActions, QStringLiteral("id = ?"), {action.id});
            attention->add(t, lanActionUndeliveredNote(label, lanActionWhat(action.kind)),
                                        LanAttentionKind::actionExpired, action.billId, nowMs);
            ++notes;
        }

        // A cart the server knows too stays: the handover poll keeps it up to date.
        for (const auto& cart : t.select(kIncoming, QStringLiteral("WHERE in_lan = 1 AND in_cloud = 0 AND "
                                                                   "created_at_ms < ? ORDER BY created_at_ms, bill_id"),
                                         {cutoff})) {
            t.deleteWhere(kIncoming, QStringLiteral("bill_id = ?"), {cart.billId});
            attention->add(
                t, lanCartExpiredNote(cart.billNumber, cart.fromCounterCode, cart.token, cart.grossPaise),
                LanAttentionKind::cartExpired, cart.billId, nowMs);
            ++notes;
        }

        for (const auto& sale : overlay->expireHeldBefore(t, cutoff, nowMs)) {
            // One note covers all products of a sale, and it carries no bill id.
            attention->add(t, lanStockExpiredNote(sale.fromCounterCode, sale.products),
                                        LanAttentionKind::stockExpired, std::nullopt, nowMs);
            ++notes;
        }

        overlay->purgeSettledBefore(t, nowMs - purgeAgeMs);
        return notes;
    });
}

QCoro::Task<int> LanExpiry::run() {
    const qint64 now = clock_();
    // The body works on a copy, so it does not depend on this object while it runs.
    auto task = db_->transaction([self = *this, now](db::Tx& tx) { return self.runIn(tx, now); });
    co_return co_await std::move(task);
}

}  // namespace tavelko
