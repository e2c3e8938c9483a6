#include "data/repositories/reports_board_cache_repository.h"

namespace tavelko {

namespace {
const db::ReportsBoardCacheTable kCache;
const QString kCacheName = QStringLiteral("reports_board_cache");

QString sortKeyOf(ReportsBoard board) { return board == ReportsBoard::products ? QStringLiteral("profit") : QString(); }
}  // namespace

QString reportsBoardName(ReportsBoard board) {
    switch (board) {
        case ReportsBoard::products: return QStringLiteral("products");
        case ReportsBoard::hours: return QStringLiteral("hours");
        case ReportsBoard::outlook: return QStringLiteral("outlook");
    }
    return {};
}

bool ReportsBoardCacheRepository::readable(ReportsBoard board, const QString& boardJson) {
    switch (board) {
        case ReportsBoard::products: return parseProductsBoard(boardJson).has_value();
        case ReportsBoard::hours: return parseHoursBoard(boardJson).has_value();
        case ReportsBoard::outlook: return parseOutlookBoard(boardJson).has_value();
    }
    return false;
}

QCoro::Task<void> ReportsBoardCacheRepository::save(DeviceIdentity identity, ReportsBoard board, QString boardJson,
                                                    qint64 fetchedAtMs, QString from, QString to) {
    if (!identity.canViewProfit()) throw ReportsBoardRefused(RefusalCode::ownerKeepsReports);
    if (!readable(board, boardJson)) throw ReportsBoardRefused(RefusalCode::reportsUnreadable);
    auto row = db::ReportsBoardCacheCompanion::insert(identity.shopId, reportsBoardName(board), std::move(from),
                                                      std::move(to), sortKeyOf(board), std::move(boardJson),
                                                      fetchedAtMs);
    auto task = db_->transaction([row = std::move(row)](db::Tx& tx) { tx.insertOrUpdate(kCache, row); });
    co_await std::move(task);
}

template <class Board>
Subscription ReportsBoardCacheRepository::watchBoard(std::optional<DeviceIdentity> identity, ReportsBoard board,
                                                     QString from, QString to,
                                                     std::optional<Board> (*parse)(const QString&),
                                                     OnSnapshot<Board> onValue, OnError onError) {
    using Snapshot = std::optional<BoardSnapshot<Board>>;
    if (!identity || !identity->canViewProfit())
        return singleValueStream<Snapshot>(db_, std::nullopt, std::move(onValue));
    const QString shopId = identity->shopId;
    return db_->watch<Snapshot>(
        {kCacheName},
        [shopId, name = reportsBoardName(board), sortKey = sortKeyOf(board), from = std::move(from),
         to = std::move(to), parse](db::Db& d) -> Snapshot {
            const auto row = d.selectOne(
                kCache,
                QStringLiteral("WHERE shop_id = ? AND board = ? AND from_date = ? AND to_date = ? AND sort_key = ?"),
                {shopId, name, from, to, sortKey});
            if (!row) return std::nullopt;
            return BoardSnapshot<Board>{parse(row->boardJson)};
        },
        std::move(onValue), std::move(onError));
}

Subscription ReportsBoardCacheRepository::watchProducts(std::optional<DeviceIdentity> identity, QString from,
                                                        QString to, OnSnapshot<ProductsBoard> onValue,
                                                        OnError onError) {
    return watchBoard<ProductsBoard>(std::move(identity), ReportsBoard::products, std::move(from), std::move(to),
                                     &parseProductsBoard, std::move(onValue), std::move(onError));
}

Subscription ReportsBoardCacheRepository::watchHours(std::optional<DeviceIdentity> identity, QString from, QString to,
                                                     OnSnapshot<HoursBoard> onValue, OnError onError) {
    return watchBoard<HoursBoard>(std::move(identity), ReportsBoard::hours, std::move(from), std::move(to),
                                  &parseHoursBoard, std::move(onValue), std::move(onError));
}

Subscription ReportsBoardCacheRepository::watchOutlook(std::optional<DeviceIdentity> identity,
                                                       OnSnapshot<OutlookBoard> onValue, OnError onError) {
    return watchBoard<OutlookBoard>(std::move(identity), ReportsBoard::outlook, QString(), QString(),
                                    &parseOutlookBoard, std::move(onValue), std::move(onError));
}

QCoro::Task<qint64> ReportsBoardCacheRepository::pruneEndedBefore(QString date) {
    auto task = db_->transaction([date = std::move(date)](db::Tx& tx) {
        return tx.deleteWhere(kCache, QStringLiteral("to_date <> '' AND to_date < ?"), {date});
    });
    co_return co_await std::move(task);
}

QCoro::Task<void> ReportsBoardCacheRepository::clear() {
    auto task = db_->transaction([](db::Tx& tx) { tx.deleteAll(kCache); });
    co_await std::move(task);
}

}  // namespace tavelko
