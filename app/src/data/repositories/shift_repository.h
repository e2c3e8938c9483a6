#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/db/app_database.h"
#include "data/repositories/sync_outbox_repository.h"
#include "domain/device_identity.h"
#include "domain/shift_amount.h"
#include "domain/uuid7_generator.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace tavelko {

// The counter's shifts and their "SHIFT_OPEN" / "SHIFT_CLOSE" events. Raises ShiftRefused.
class ShiftRepository {
public:
    using OnShift = std::function<void(const std::optional<db::CounterShiftRow>&)>;
    using OnError = std::function<void(std::exception_ptr)>;

    // Largest amount a drawer count may hold, in paise.
    static constexpr qint64 kMaxAmountPaise = kMaxShiftAmountPaise;

    ShiftRepository(db::AppDatabase* database, SyncOutboxRepository* outbox, const Uuid7Generator* ids,
                    NowMillis clock);

    QCoro::Task<db::CounterShiftRow> open(DeviceIdentity identity, qint64 openingCashPaise);
    QCoro::Task<db::CounterShiftRow> close(qint64 declaredCashPaise, qint64 declaredUpiPaise, DeviceIdentity identity);
    QCoro::Task<std::optional<db::CounterShiftRow>> current();
    Subscription watchOpen(OnShift onValue, OnError onError = {});
    Subscription watchLastClosed(OnShift onValue, OnError onError = {});

    static std::optional<db::CounterShiftRow> openShift(db::Db& d);

private:
    db::AppDatabase* db_;
    SyncOutboxRepository* outbox_;
    const Uuid7Generator* ids_;
    NowMillis clock_;
};

}  // namespace tavelko
