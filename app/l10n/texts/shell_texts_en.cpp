// English: The home shell: its tabs, the exit dialog, the language sheet and the role switcher.
#include "l10n/app_localizations.h"

namespace tavelko {

// Shell, dialogs, sheets and shared views.
QString AppLocalizations::tabBilling() const { return QStringLiteral("Billing"); }
QString AppLocalizations::tabReports() const { return QStringLiteral("Reports"); }
QString AppLocalizations::tabHistory() const { return QStringLiteral("History"); }
QString AppLocalizations::tabRestock() const { return QStringLiteral("Restock quotes"); }
QString AppLocalizations::tabSettings() const { return QStringLiteral("Settings"); }
QString AppLocalizations::exitTitle() const { return QStringLiteral("Exit Tavelko?"); }
QString AppLocalizations::exitText() const { return QStringLiteral("The app will close."); }
QString AppLocalizations::exitTextBillSaved() const {
    return QStringLiteral("The app will close. Your current bill is saved.");
}
QString AppLocalizations::exitCancel() const { return QStringLiteral("Cancel"); }
QString AppLocalizations::exitYes() const { return QStringLiteral("Exit"); }
QString AppLocalizations::languageTitle() const { return QStringLiteral("Language"); }
QString AppLocalizations::languageNote() const {
    return QStringLiteral("Used on this device only. Names of items, shops and customers stay as you typed them.");
}
QString AppLocalizations::roleSheetTitle() const { return QStringLiteral("Switch role"); }
QString AppLocalizations::roleShopkeeper() const { return QStringLiteral("Shopkeeper"); }
QString AppLocalizations::roleSalesperson() const { return QStringLiteral("Salesperson"); }
QString AppLocalizations::roleCurrent() const { return QStringLiteral("Current role"); }
QString AppLocalizations::roleShopNotHere() const {
    return QStringLiteral(
        "Your shop is not on this phone yet. Choosing Shopkeeper brings it here and gives this phone its own counter.");
}
QString AppLocalizations::roleHubWarning() const {
    return QStringLiteral(
        "Your shop's Wi-Fi hub stops while you are a salesperson. Counters keep billing on their own phones.");
}
QString AppLocalizations::roleSwitching() const { return QStringLiteral("Switching…"); }
QString AppLocalizations::roleOfflineShopkeeper() const {
    return QStringLiteral(
        "Switching to Shopkeeper needs internet on this phone to bring your shop here. Try again when this phone is online.");
}
QString AppLocalizations::roleOfflineSalesperson() const {
    return QStringLiteral("Switching to Salesperson needs internet. Try again when this phone is online.");
}
QString AppLocalizations::roleNotAllowed() const { return QStringLiteral("This account cannot sign in."); }
QString AppLocalizations::roleUnavailable() const {
    return QStringLiteral("We could not reach the service. Please try again in a moment.");
}
QString AppLocalizations::roleWaitingSales(qint64 count) const {
    return pluralIsOne(count) ? QStringLiteral("1 sale is waiting to be sent. Switch to Shopkeeper to send it.")
                              : QString::number(count) +
                                    QStringLiteral(" sales are waiting to be sent. Switch to Shopkeeper to send them.");
}

}  // namespace tavelko
