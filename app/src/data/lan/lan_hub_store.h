#pragma once

#include "core/clock.h"
#include "data/db/app_database.h"
#include "data/lan/lan_wire.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace tavelko {

template <class T>
struct HubOk {
    T value;
    bool replayed = false;
    bool operator==(const HubOk&) const = default;
};

struct HubRefused {
    QString error;                  // snake case: "forbidden", "conflict", …
    std::optional<QString> reason;  // snake case, or nothing
    bool operator==(const HubRefused&) const = default;
};

template <class T>
using HubOutcome = std::variant<HubOk<T>, HubRefused>;

// The hub's record keeper: carts handed in by helpers and stock notices between counters,
// all in hub_carts and hub_stock_notices, and the counter code each device is held to.
// Every operation is one transaction that first runs the housekeeping. Runs only while
// this device is the hub.
class LanHubStore {
public:
    static constexpr int kOpenCartLimit = 100;
    static constexpr qint64 kClaimLeaseMs = 120000;
    static constexpr qint64 kClosedRetentionMs = 86400000;
    static constexpr qint64 kNoticeRetentionMs = 86400000;
    static constexpr qint64 kNoticeCountKept = 5000;

    LanHubStore(db::AppDatabase* database, NowMillis clock);

    QCoro::Task<HubOutcome<LanCartView>> submitCart(LanActor actor, LanCartSubmit submit);
    QCoro::Task<HubOutcome<LanCartView>> claim(LanActor actor, QString billId);
    QCoro::Task<HubOutcome<LanCartView>> complete(LanActor actor, QString billId);
    QCoro::Task<HubOutcome<LanCartView>> cancel(LanActor actor, QString billId);
    QCoro::Task<std::vector<LanCartView>> list(LanActor actor);

    QCoro::Task<HubOutcome<LanNotice>> addNotice(LanActor actor, LanNoticeSubmit submit);
    // limit: 200 when nothing, else clamped to 1..200. No housekeeping.
    QCoro::Task<LanNoticeList> noticesAfter(qint64 after, std::optional<int> limit = std::nullopt);

    // Every device id's pinned counter code. The pins live in local_meta, each under
    // kCounterPinKeyPrefix followed by the device id, so they outlast the hub and the app.
    QCoro::Task<std::vector<LanCounterPin>> counterPins();
    // In one transaction: pins the device id to the code unless the device id is pinned to
    // another code or the code to another device id. True when the pin holds.
    QCoro::Task<bool> pinCounter(LanCounterPin pin);
    static inline const QString kCounterPinKeyPrefix = QStringLiteral("lan_hub_pin:");

    // The hub device's own local calendar date of the instant, "YYYY-MM-DD".
    static QString dayKey(qint64 ms);
    // Inside the caller's transaction.
    static void housekeeping(db::Tx& tx, qint64 nowMs);

private:
    db::AppDatabase* db_;
    NowMillis clock_;
};

}  // namespace tavelko
