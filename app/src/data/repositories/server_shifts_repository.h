#pragma once

#include "core/observable.h"
#include "data/db/app_database.h"
#include "domain/device_identity.h"
#include "domain/server_shift.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <vector>

namespace tavelko {

// The owner's cache of every counter's shifts as the server reports them (table
// server_shifts). Only the owner's device keeps them; raises ServerShiftsRefused.
class ServerShiftsRepository {
public:
    using Rows = std::vector<db::ServerShiftRow>;
    using OnError = std::function<void(std::exception_ptr)>;

    explicit ServerShiftsRepository(db::AppDatabase* database) : db_(database) {}

    // Writes every shift (each row replaced whole) in one transaction; answers how many
    // were new, or changed their status, a variance or their shop.
    QCoro::Task<qint64> upsertAll(DeviceIdentity identity, std::vector<ServerShift> shifts, qint64 nowMs);
    // Deletes the shifts opened before `cutoffMs`; answers how many.
    QCoro::Task<qint64> pruneOlderThan(qint64 cutoffMs);
    QCoro::Task<void> clear();
    // The 200 most recently opened shifts, newest first, again after every change.
    Subscription watchRecent(std::function<void(const Rows&)> onValue, OnError onError = {});

    static qint64 upsertAll(db::Tx& tx, const DeviceIdentity& identity, const std::vector<ServerShift>& shifts,
                            qint64 nowMs);
    static Rows recent(db::Db& d);

    static constexpr int kChunk = 500;
    static constexpr int kRecentLimit = 200;

private:
    db::AppDatabase* db_;
};

}  // namespace tavelko
