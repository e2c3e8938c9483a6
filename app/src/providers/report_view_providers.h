#pragma once

#include "data/repositories/profit_cache_repository.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "domain/report_range.h"
#include "domain/reports_board.h"
#include "providers/container.h"
#include "providers/live_entry.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// The tabs of the reports screen, in their order; the names appear in view keys.
enum class ReportsTab { overview, products, stock };
QString reportsTabName(ReportsTab tab);

// A report period as the reports hold it. Shared and never changed, so "still the same
// range" is a question of identity: two picks of the same dates are two ranges.
using RangeRef = std::shared_ptr<const ReportRange>;

// --- what the user chose; kept for the process, signing out included ------------------

inline const StateProvider<ReportsTab> selectedReportsTabProvider{"selectedReportsTabProvider", ReportsTab::overview};
inline const StateProvider<ReportRangeKey> selectedRangeProvider{"selectedRangeProvider", ReportRangeKey::last30Days};
// The last custom range picked; stays when a preset is chosen again.
inline const StateProvider<RangeRef> customRangeProvider{"customRangeProvider"};
inline const StateProvider<ProductMeasure> topMeasureProvider{"topMeasureProvider", ProductMeasure::profit};

// --- periods --------------------------------------------------------------------------

// The five presets for the clock's reading when the entry is built; the same list while
// anyone watches it, so the chips keep their dates past the shop's midnight until a refresh
// renews them.
extern const LiveProvider<std::vector<RangeRef>> reportRangesProvider;
// Works the presets out again from the clock: after the shop's midnight the watched list,
// and the shown period with it, moves to the new day; the same dates leave it as it is.
void renewReportRanges(Container& c);
// The period the reports show: the custom range when `custom` is chosen and one is set;
// otherwise the chosen preset, or the last 30 days for `custom` without a custom range.
extern const LiveProvider<RangeRef> selectedRangeValueProvider;
// The same rule over given values, for whoever must work the period out afresh.
RangeRef rangeFor(ReportRangeKey key, const RangeRef& custom, const std::vector<RangeRef>& presets);

// --- cached server reports: the owner's only; nothing for any other device -------------

extern const LiveProvider<std::optional<ProfitSnapshot>> profitSnapshotProvider;
// The period before the shown one; one single nothing for today and this month.
extern const LiveProvider<std::optional<ProfitSnapshot>> previousProfitProvider;
extern const LiveProvider<std::optional<BoardSnapshot<ProductsBoard>>> productsBoardProvider;
extern const LiveProvider<std::optional<BoardSnapshot<HoursBoard>>> hoursBoardProvider;
// The outlook has no period and does not follow the chosen range.
extern const LiveProvider<std::optional<BoardSnapshot<OutlookBoard>>> outlookBoardProvider;

}  // namespace tavelko
