// Texts of the report periods.
#include "domain/report_range.h"
#include "l10n/app_localizations.h"

namespace tavelko {

QString ReportRange::labelOf(const AppLocalizations& texts) const {
    switch (key) {
        case ReportRangeKey::today: return texts.rgToday();
        case ReportRangeKey::yesterday: return texts.rgYesterday();
        case ReportRangeKey::last7Days: return texts.rgLast7Days();
        case ReportRangeKey::last30Days: return texts.rgLast30Days();
        case ReportRangeKey::thisMonth: return texts.rgThisMonth();
        case ReportRangeKey::custom: return texts.rgCustom();
    }
    return label;
}

}  // namespace tavelko
