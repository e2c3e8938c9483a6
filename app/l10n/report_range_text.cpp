// Texts of the report periods.
#include "domain/report_range.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/reports_texts.h"

namespace tavelko {

QString ReportRange::labelOf(const AppLocalizations& texts) const {
    switch (key) {
        case ReportRangeKey::today: return texts.reports().rgToday();
        case ReportRangeKey::yesterday: return texts.reports().rgYesterday();
        case ReportRangeKey::last7Days: return texts.reports().rgLast7Days();
        case ReportRangeKey::last30Days: return texts.reports().rgLast30Days();
        case ReportRangeKey::thisMonth: return texts.reports().rgThisMonth();
        case ReportRangeKey::custom: return texts.reports().rgCustom();
    }
    return label;
}

}  // namespace tavelko
