#pragma once

#include "core/observable.h"
#include "data/db/app_database.h"
#include "data/repositories/report_cache_refusals.h"
#include "domain/device_identity.h"
#include "domain/reports_board.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace tavelko {

enum class ReportsBoard { products, hours, outlook };
// The member's name, as the cache's "board" column holds it.
QString reportsBoardName(ReportsBoard board);

// One stored board, read again; nothing when the stored text no longer reads.
template <class Board>
struct BoardSnapshot {
    std::optional<Board> board;
    bool operator==(const BoardSnapshot&) const = default;
};

// The server's report boards as fetched, per shop, board, period and sort key; the
// owner's only. Raises ReportsBoardRefused.
class ReportsBoardCacheRepository {
public:
    template <class Board>
    using OnSnapshot = std::function<void(const std::optional<BoardSnapshot<Board>>&)>;
    using OnError = std::function<void(std::exception_ptr)>;

    explicit ReportsBoardCacheRepository(db::AppDatabase* database) : db_(database) {}

    // Keeps an answer (insert or replace); the outlook has no period (empty dates), and the
    // products board is kept under the sort key "profit".
    QCoro::Task<void> save(DeviceIdentity identity, ReportsBoard board, QString boardJson, qint64 fetchedAtMs,
                           QString from = {}, QString to = {});
    // The stored board, again after every change of the cache; nothing while none is
    // stored. For no identity or another role: one single nothing.
    Subscription watchProducts(std::optional<DeviceIdentity> identity, QString from, QString to,
                               OnSnapshot<ProductsBoard> onValue, OnError onError = {});
    Subscription watchHours(std::optional<DeviceIdentity> identity, QString from, QString to,
                            OnSnapshot<HoursBoard> onValue, OnError onError = {});
    Subscription watchOutlook(std::optional<DeviceIdentity> identity, OnSnapshot<OutlookBoard> onValue,
                              OnError onError = {});
    // Deletes the boards whose period ended before `date`; the outlook (no period) stays.
    QCoro::Task<qint64> pruneEndedBefore(QString date);
    QCoro::Task<void> clear();

    // Whether the board's reader accepts the text.
    static bool readable(ReportsBoard board, const QString& boardJson);

private:
    template <class Board>
    Subscription watchBoard(std::optional<DeviceIdentity> identity, ReportsBoard board, QString from, QString to,
                            std::optional<Board> (*parse)(const QString&), OnSnapshot<Board> onValue,
                            OnError onError);

    db::AppDatabase* db_;
};

}  // namespace tavelko
