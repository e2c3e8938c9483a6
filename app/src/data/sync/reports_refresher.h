#pragma once

#include "core/clock.h"
#include "data/api/reply_verdict.h"
#include "data/repositories/profit_cache_repository.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "data/repositories/server_bills_repository.h"
#include "data/repositories/server_shifts_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "data/sync/report_fetch.h"
#include "data/sync/sync_worker_ports.h"
#include "domain/report_range.h"

#include <QCoro/QCoroTask>

namespace tavelko {

// The sync worker's background refresh of what only the server holds whole: the shop's
// bills (owner and cashier), and on the owner's device the profit of each preset period
// and every counter's shifts. Other devices empty the owner's caches.
class ReportsRefresher {
public:
    struct Deps {
        ReadIdentity readIdentity;
        AuthedGet get;
        ProfitCacheRepository* profits = nullptr;
        ServerBillsRepository* bills = nullptr;
        ServerShiftsRepository* shifts = nullptr;
        SyncOutboxRepository* outbox = nullptr;
        ReportsBoardCacheRepository* boards = nullptr;  // optional
        NowMillis clock;
    };

    explicit ReportsRefresher(Deps deps);

    // Asks `goOn` before every request; never throws.
    QCoro::Task<PullOutcome> refresh(SyncGoOn goOn);

    static constexpr qint64 kWindowDays = 29;           // from 29 days ago to today
    static constexpr int kBillPages = 5;
    static constexpr int kShiftPages = 3;
    static constexpr qint64 kPageSize = 200;
    static constexpr qint64 kKeepRowsMs = 90 * kDayMs;  // bills and shifts
    static constexpr qint64 kKeepReportsMs = 40 * kDayMs;
    static constexpr qint64 kPurgeAckedMs = 7 * kDayMs;

private:
    std::shared_ptr<const Deps> deps_;
};

}  // namespace tavelko
