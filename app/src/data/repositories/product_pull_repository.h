#pragma once

#include "core/clock.h"
#include "data/db/app_database.h"
#include "data/repositories/product_repository.h"
#include "domain/product_pull.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace tavelko {

// The local_meta key of the last applied pull page's cursor.
inline const QString kPullCursorKey = QStringLiteral("pull_cursor");

// A merge committed.
struct PullApplied {
    bool operator==(const PullApplied&) const = default;
};

// The page gives one item number to two products, one of which already holds it here.
class PullPageClash : public std::runtime_error {
public:
    PullPageClash() : std::runtime_error("The server gave one item number to two products") {}
};

// Writes pulled pages into shop_products. The server's figures are the base; on top of
// them stay what this device knows and the server does not yet: unsent stock movements,
// stock held for other counters, the price of an unsent stock-in and products whose
// creation is unsent. Local products are moved off the item numbers the server hands out,
// each move leaving a relabel notice.
class ProductPullRepository {
public:
    // The unsent local changes, read at the start of a merge.
    struct Waiting {
        std::map<QString, qint64> deltas;  // product id -> signed milli-units
        std::set<QString> stockInIds;
        std::set<QString> createdIds;
    };

    // Ids and item numbers asked for in one query.
    static constexpr int kChunk = 500;

    // Relabel notices and the next free item number go through ProductRepository's
    // statements inside the merge's own transaction.
    ProductPullRepository(db::AppDatabase* database, NowMillis clock) : db_(database), clock_(std::move(clock)) {}

    // The stored cursor; 0 when there is none or it is not an integer.
    QCoro::Task<qint64> cursor();
    // Merges the page and stores its cursor in one transaction; any error undoes all of it.
    QCoro::Task<PullApplied> applyPage(PullPage page, QString shopId);

    // The same inside a caller's statement body (on the worker).
    static qint64 cursor(db::Db& d);
    static PullApplied applyPage(db::Tx& tx, const PullPage& page, const QString& shopId, qint64 nowMs);
    static Waiting waiting(db::Db& d);

private:
    static std::map<QString, db::ShopProductRow> byIds(db::Db& d, const std::vector<QString>& ids);
    static std::map<qint64, db::ShopProductRow> holdersOf(db::Db& d, const QString& shopId,
                                                          const std::vector<qint64>& codes);
    static qint64 firstUnusedCode(db::Db& d, const QString& shopId, const std::vector<const PulledProduct*>& kept);
    static void setCode(db::Db& d, const QString& productId, qint64 code, qint64 nowMs);

    db::AppDatabase* db_;
    NowMillis clock_;
};

}  // namespace tavelko
