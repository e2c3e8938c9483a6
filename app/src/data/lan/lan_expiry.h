#pragma once

#include "core/clock.h"
#include "data/db/app_database.h"
#include "data/lan/lan_attention_repository.h"
#include "data/repositories/stock_overlay_repository.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace tavelko {

// Drops shop-network work that the hub did not finish in time, each with an attention
// note: queued LAN actions, incoming carts only the hub knew, held stock of heard sales.
// Also deletes settled overlay rows after their purge age. Runs after every send of the
// sync worker; all of it is one transaction.
class LanExpiry {
public:
    static constexpr qint64 kAgeLimitMs = 86'400'000;   // 24 hours
    static constexpr qint64 kPurgeAgeMs = 172'800'000;  // 48 hours

    LanExpiry(db::AppDatabase* database, StockOverlayRepository* overlay, LanAttentionRepository* attention,
              NowMillis clock, qint64 ageLimitMs = kAgeLimitMs, qint64 purgeAgeMs = kPurgeAgeMs);

    // The number of notes written. Errors reach the caller and write nothing.
    QCoro::Task<int> run();

    // The same inside a caller's transaction, with the time read once.
    int runIn(db::Tx& tx, qint64 nowMs) const;
    // How a note names the cart of an action: the helper's cart's bill number, else the
    // incoming cart's, else the bill id (its last 8 characters when longer).
    static QString cartLabel(db::Db& d, const QString& billId);

private:
    db::AppDatabase* db_;
    StockOverlayRepository* overlay_;
    LanAttentionRepository* attention_;
    NowMillis clock_;
    qint64 ageLimitMs_;
    qint64 purgeAgeMs_;
};

}  // namespace tavelko
