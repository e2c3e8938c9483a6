/*
 * Turns a report period into words in English, Hindi or Kannada. The range picks one getter by its
 * key and calls it on the texts object it is handed, so the caller chooses the language. The last
 * getter of each language words a limit on picked ranges and is no period label.
 */
#include "domain/report_range.h"
#include "l10n/app_localizations.h"

// Texts of the report periods.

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
    // Reached only when key matches no case above. The range's own stored label is then returned
    // as it is, whatever language texts has.
    return label;
}

// --- English ---

QString AppLocalizations::rgToday() const { return QStringLiteral("Today"); }
QString AppLocalizations::rgYesterday() const { return QStringLiteral("Yesterday"); }
QString AppLocalizations::rgLast7Days() const { return QStringLiteral("7 days"); }
QString AppLocalizations::rgLast30Days() const { return QStringLiteral("30 days"); }
QString AppLocalizations::rgThisMonth() const { return QStringLiteral("This month"); }
QString AppLocalizations::rgCustom() const { return QStringLiteral("Custom"); }
// The 366 is written into the text of all three languages and nothing here enforces it, so a new
// limit means editing each one.
QString AppLocalizations::rgPickUpTo366Days() const { return QStringLiteral("Pick up to 366 days."); }

// --- Hindi ---

QString AppLocalizationsHi::rgToday() const { return QStringLiteral("आज"); }
// कल can also mean tomorrow; it reads as yesterday through the other periods around it.
QString AppLocalizationsHi::rgYesterday() const { return QStringLiteral("कल"); }
QString AppLocalizationsHi::rgLast7Days() const { return QStringLiteral("7 दिन"); }
QString AppLocalizationsHi::rgLast30Days() const { return QStringLiteral("30 दिन"); }
QString AppLocalizationsHi::rgThisMonth() const { return QStringLiteral("इस महीने"); }
QString AppLocalizationsHi::rgCustom() const { return QStringLiteral("अपनी तारीखें"); }
QString AppLocalizationsHi::rgPickUpTo366Days() const { return QStringLiteral("ज़्यादा से ज़्यादा 366 दिन चुनें।"); }

// --- Kannada ---

QString AppLocalizationsKn::rgToday() const { return QStringLiteral("ಇಂದು"); }
QString AppLocalizationsKn::rgYesterday() const { return QStringLiteral("ನಿನ್ನೆ"); }
QString AppLocalizationsKn::rgLast7Days() const { return QStringLiteral("7 ದಿನ"); }
QString AppLocalizationsKn::rgLast30Days() const { return QStringLiteral("30 ದಿನ"); }
QString AppLocalizationsKn::rgThisMonth() const { return QStringLiteral("ಈ ತಿಂಗಳು"); }
QString AppLocalizationsKn::rgCustom() const { return QStringLiteral("ನಿಮ್ಮ ದಿನಾಂಕಗಳು"); }
QString AppLocalizationsKn::rgPickUpTo366Days() const { return QStringLiteral("ಗರಿಷ್ಠ 366 ದಿನಗಳನ್ನು ಆರಿಸಿ."); }

}  // namespace tavelko
