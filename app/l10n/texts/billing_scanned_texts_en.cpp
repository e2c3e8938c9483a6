// English: Texts of the scanned card from a phone and of the lost-scanner banner. Hindi and Kannada
// name the phone first and put the postposition after it.
#include "l10n/app_localizations.h"

#include "l10n/pos_text.h"

namespace tavelko {

// The lead-in is marked bold (markBold); the phone names follow plain.
QString AppLocalizations::scLost(const QString& names) const {
    return markBold(QStringLiteral("Phone scanner not answering: ")) + names;
}
QString AppLocalizations::scJustNow() const { return QStringLiteral("Scanned just now"); }
QString AppLocalizations::scFromPhone(const QString& phone) const { return QStringLiteral("from ") + phone; }
QString AppLocalizations::scUnknownTitle() const { return QStringLiteral("This shop does not have this barcode"); }
QString AppLocalizations::scBarcode(const QString& code) const { return QStringLiteral("barcode ") + code; }
QString AppLocalizations::scDismiss() const { return QStringLiteral("Dismiss"); }

}  // namespace tavelko
