#pragma once

#include "core/clock.h"
#include "data/db/app_database.h"
#include "data/repositories/lan_notice.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tavelko {

// The server's answer about events: which it applied and which it turned down, ids in
// lower case.
struct EventStatusAnswer {
    std::set<QString> applied;
    std::set<QString> rejected;

    // An object whose "applied" and "rejected" are lists of texts; nothing for any other shape.
    static std::optional<EventStatusAnswer> parse(const nlohmann::ordered_json& json);
    bool operator==(const EventStatusAnswer&) const = default;
};

// The end of a settling pass; it carries nothing.
struct SettleResult {
    bool operator==(const SettleResult&) const = default;
};

// A heard sale that expired: its event, its counter and how many product rows it held.
struct ExpiredHeldSale {
    QString eventId;
    QString fromCounterCode;
    qint64 products = 0;
    bool operator==(const ExpiredHeldSale&) const = default;
};

// Asks the server about up to 200 event ids; nothing when it gave no usable answer.
using EventStatusAsk = std::function<QCoro::Task<std::optional<EventStatusAnswer>>(std::vector<QString>)>;

// The stock this counter took off for sales of other counters heard through the shop hub
// (lan_stock_overlay), held until the server says what became of each sale.
class StockOverlayRepository {
public:
    StockOverlayRepository(db::AppDatabase* database, NowMillis clock) : db_(database), clock_(std::move(clock)) {}

    // Ids asked about in one request.
    static constexpr int kChunk = 200;

    // Holds the sold quantities of the notices and lowers the stock by them, in one
    // transaction; a sale of this device, stock received and products this device does not
    // have are skipped, and a sale already held adds nothing. Gives the rows added.
    QCoro::Task<int> applyNotices(std::vector<LanNotice> notices);
    // The held rows, by createdAtMs and then eventId.
    QCoro::Task<std::vector<db::LanOverlayRow>> held();
    // Settles the held sales that `ask` names as applied (the reduction stays) or rejected
    // (it is given back), 200 ids at a time. Stops at the first chunk without an answer;
    // an error of `ask` stops it too and reaches the caller.
    QCoro::Task<SettleResult> settle(EventStatusAsk ask);
    // Settles every held row created before the cutoff and gives its stock back; one record
    // per sale, in the order of its first row.
    QCoro::Task<std::vector<ExpiredHeldSale>> expireHeldBefore(qint64 cutoffMs);
    // Deletes the rows settled before the cutoff.
    QCoro::Task<void> purgeSettledBefore(qint64 cutoffMs);
    // Adds deltaMilli to the product's stock.
    QCoro::Task<void> shift(QString shopProductId, qint64 deltaMilli);

    // The same, inside a caller's transaction.
    static int applyNotices(db::Tx& tx, const std::vector<LanNotice>& notices, qint64 nowMs);
    static std::vector<db::LanOverlayRow> held(db::Db& d);
    static void settleChunk(db::Tx& tx, const std::vector<QString>& eventIds, const EventStatusAnswer& answer,
                            qint64 nowMs);
    static std::vector<ExpiredHeldSale> expireHeldBefore(db::Tx& tx, qint64 cutoffMs, qint64 nowMs);
    static void purgeSettledBefore(db::Tx& tx, qint64 cutoffMs);
    static void shift(db::Db& d, const QString& shopProductId, qint64 deltaMilli);

private:
    db::AppDatabase* db_;
    NowMillis clock_;
};

// Per product, the sum of deltaMilli over its held rows; products without held rows are absent.
std::map<QString, qint64> overlayDeltas(db::Db& d);

}  // namespace tavelko
