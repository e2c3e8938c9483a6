#include "l10n/app_localizations.h"
#include "l10n/pos_text.h"

// Texts of the scanned card from a phone and of the lost-scanner banner. Hindi and Kannada
// name the phone first and put the postposition after it.

namespace tavelko {

// --- English ---

// The lead-in is marked bold (markBold); the phone names follow plain.
QString AppLocalizations::scLost(const QString& names) const {
    return markBold(QStringLiteral("Phone scanner not answering: ")) + names;
}
QString AppLocalizations::scJustNow() const { return QStringLiteral("Scanned just now"); }
QString AppLocalizations::scFromPhone(const QString& phone) const { return QStringLiteral("from ") + phone; }
QString AppLocalizations::scUnknownTitle() const { return QStringLiteral("This shop does not have this barcode"); }
QString AppLocalizations::scBarcode(const QString& code) const { return QStringLiteral("barcode ") + code; }
QString AppLocalizations::scDismiss() const { return QStringLiteral("Dismiss"); }

// --- Hindi ---

QString AppLocalizationsHi::scLost(const QString& names) const {
    return markBold(QStringLiteral("फ़ोन स्कैनर जवाब नहीं दे रहा: ")) + names;
}
QString AppLocalizationsHi::scJustNow() const { return QStringLiteral("अभी स्कैन हुआ"); }
QString AppLocalizationsHi::scFromPhone(const QString& phone) const { return phone + QStringLiteral(" से"); }
QString AppLocalizationsHi::scUnknownTitle() const { return QStringLiteral("इस दुकान में यह बारकोड नहीं है"); }
QString AppLocalizationsHi::scBarcode(const QString& code) const { return QStringLiteral("बारकोड ") + code; }
QString AppLocalizationsHi::scDismiss() const { return QStringLiteral("हटाएँ"); }

// --- Kannada ---

QString AppLocalizationsKn::scLost(const QString& names) const {
    return markBold(QStringLiteral("ಫೋನ್ ಸ್ಕ್ಯಾನರ್ ಉತ್ತರಿಸುತ್ತಿಲ್ಲ: ")) + names;
}
QString AppLocalizationsKn::scJustNow() const { return QStringLiteral("ಈಗಷ್ಟೇ ಸ್ಕ್ಯಾನ್ ಆಯಿತು"); }
QString AppLocalizationsKn::scFromPhone(const QString& phone) const { return phone + QStringLiteral(" ನಿಂದ"); }
QString AppLocalizationsKn::scUnknownTitle() const { return QStringLiteral("ಈ ಅಂಗಡಿಯಲ್ಲಿ ಈ ಬಾರ್‌ಕೋಡ್ ಇಲ್ಲ"); }
QString AppLocalizationsKn::scBarcode(const QString& code) const { return QStringLiteral("ಬಾರ್‌ಕೋಡ್ ") + code; }
QString AppLocalizationsKn::scDismiss() const { return QStringLiteral("ಮುಚ್ಚಿ"); }

}  // namespace tavelko
