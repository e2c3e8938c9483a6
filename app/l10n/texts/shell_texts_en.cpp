// ShellTexts in English.
#include "l10n/texts/shell_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording of the app shell: tab names, the exit and language dialogs, role
// switching and the sign-out prompts. All getters return a fixed literal except roleWaitingSales,
// which builds its sentence from a count. The class adds no data members: its constructor only
// hands AppLanguage::En to the base, so the getters depend on no call order. Because it sits in an
// unnamed namespace, other code obtains it through newShellTextsEn and sees just the ShellTexts
// interface.
class ShellTextsEn final : public ShellTexts {
public:
    ShellTextsEn() : ShellTexts(AppLanguage::En) {}

    // Shell, dialogs, sheets and shared views.
    QString tabBilling() const override { return QStringLiteral("Billing"); }
    QString tabReports() const override { return QStringLiteral("Reports"); }
    QString tabHistory() const override { return QStringLiteral("History"); }
    QString tabRestock() const override { return QStringLiteral("Restock quotes"); }
    QString tabSettings() const override { return QStringLiteral("Settings"); }
    QString exitTitle() const override { return QStringLiteral("Exit Tavelko?"); }
    QString exitText() const override { return QStringLiteral("The app will close."); }
    // Opens with the same sentence as exitText and adds a promise about the bill. The getter
    // checks nothing itself, so the caller must pick it only when the current bill really has been
    // saved.
    QString exitTextBillSaved() const override {
        return QStringLiteral("The app will close. Your current bill is saved.");
    }
    QString exitCancel() const override { return QStringLiteral("Cancel"); }
    QString exitYes() const override { return QStringLiteral("Exit"); }
    QString languageTitle() const override { return QStringLiteral("Language"); }
    QString languageNote() const override {
        return QStringLiteral("Used on this device only. Names of items, shops and customers stay as you typed them.");
    }
    QString roleSheetTitle() const override { return QStringLiteral("Switch role"); }
    QString roleShopkeeper() const override { return QStringLiteral("Shopkeeper"); }
    QString roleSalesperson() const override { return QStringLiteral("Salesperson"); }
    QString roleCurrent() const override { return QStringLiteral("Current role"); }
    // The role is named here by the exact word that roleShopkeeper returns. The same word is
    // written into roleOfflineShopkeeper, roleWaitingSales and spSignOutBlocked, so renaming the
    // role means editing all of them together.
    QString roleShopNotHere() const override {
        return QStringLiteral(
            "Your shop is not on this phone yet. Choosing Shopkeeper brings it here and gives this phone its own counter.");
    }
    QString roleHubWarning() const override {
        return QStringLiteral(
            "Your shop's Wi-Fi hub stops while you are a salesperson. Counters keep billing on their own phones.");
    }
    QString roleSwitching() const override { return QStringLiteral("Switching…"); }
    QString roleOfflineShopkeeper() const override {
        return QStringLiteral(
            "Switching to Shopkeeper needs internet on this phone to bring your shop here. Try again when this phone is online.");
    }
    QString roleOfflineSalesperson() const override {
        return QStringLiteral("Switching to Salesperson needs internet. Try again when this phone is online.");
    }
    QString roleNotAllowed() const override { return QStringLiteral("This account cannot sign in."); }
    QString roleUnavailable() const override {
        return QStringLiteral("We could not reach the service. Please try again in a moment.");
    }
    // The singular text has its 1 written into the literal, so it reads correctly only if
    // pluralIsOne accepts no other number for English. In the other branch the literal starts with
    // a space because the number is joined directly in front of it: a count of 3 gives "3 sales
    // are waiting to be sent." followed by the advice to switch.
    QString roleWaitingSales(qint64 count) const override {
        return pluralIsOne(count)
                   ? QStringLiteral("1 sale is waiting to be sent. Switch to Shopkeeper to send it.")
                   : QString::number(count) +
                         QStringLiteral(" sales are waiting to be sent. Switch to Shopkeeper to send them.");
    }
    QString spTabLive() const override { return QStringLiteral("Live Low Stocks"); }
    QString spTabOverview() const override { return QStringLiteral("Overview"); }
    QString spTabDigests() const override { return QStringLiteral("Digests"); }
    QString spTabRestock() const override { return QStringLiteral("Restock Orders"); }
    QString spMore() const override { return QStringLiteral("More"); }
    QString spMyCoverage() const override { return QStringLiteral("My coverage"); }
    QString spMyDetails() const override { return QStringLiteral("My details"); }
    QString spSignInDevices() const override { return QStringLiteral("Sign-in and devices"); }
    QString spSignOut() const override { return QStringLiteral("Sign out"); }
    QString spSignOutTitle() const override { return QStringLiteral("Sign out?"); }
    QString spSignOutText() const override {
        return QStringLiteral("You will need a new one-time code to sign in again.");
    }
    QString spSignOutWipesShop() const override {
        return QStringLiteral(
            "This device also holds your shop. Signing out removes the shop's data from this device.");
    }
    QString spCancel() const override { return QStringLiteral("Cancel"); }
    // The order in this sentence matters to the user: unsent shop data goes out first, from the
    // Shopkeeper role, and signing out follows. It complements spSignOutWipesShop, which says that
    // signing out removes the shop's data from the device.
    QString spSignOutBlocked() const override {
        return QStringLiteral(
            "Sales or changes of your shop are waiting to be sent. Switch to Shopkeeper to send them, then sign out.");
    }
};

}  // namespace

// Each call allocates a new object and keeps no pointer to it, so the receiver has to arrange for
// its deletion.
ShellTexts* newShellTextsEn() { return new ShellTextsEn; }

}  // namespace tavelko
