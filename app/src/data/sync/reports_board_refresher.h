#pragma once

#include "core/clock.h"
#include "data/repositories/profit_cache_repository.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "data/sync/report_fetch.h"
#include "domain/report_range.h"

#include <QCoro/QCoroTask>

namespace tavelko {

enum class BoardRefresh { done, failed, skipped };

// Fetches the Reports board of one period on demand: the products, hours-and-payments and
// stock-outlook boards and the profit of the period and of the one before it. Every request
// is asked even after one failed; what was stored stays.
class ReportsBoardRefresher {
public:
    ReportsBoardRefresher(ReportsBoardCacheRepository* boards, ProfitCacheRepository* profits, NowMillis clock,
                          ReadIdentity readIdentity, AuthedGet get);

    // Never throws for a failed request or a refused answer.
    QCoro::Task<BoardRefresh> refresh(ReportRange range);

    // Cached boards live this long after their period ended.
    static constexpr qint64 kKeepMs = 40 * kDayMs;

private:
    ReportsBoardCacheRepository* boards_;
    ProfitCacheRepository* profits_;
    NowMillis clock_;
    ReadIdentity readIdentity_;
    AuthedGet get_;
};

}  // namespace tavelko
