// English: Why the computer cannot be offered to phones.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizations::phProblemNoNetwork() const {
    return QStringLiteral("This PC is not on a network a phone can join. Connect it to Wi-Fi or turn on a hotspot.");
}
QString AppLocalizations::phProblemCannotListen() const {
    return QStringLiteral("This PC would not let Tavelko open a connection. Close the app and open it again.");
}

}  // namespace tavelko
