#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The home shell: its tabs, the exit dialog, the language sheet and the role switcher; the
// salesperson's shell, its "More" menu and its sign-out question.
class ShellTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Home shell tabs.
    Q_INVOKABLE virtual QString tabBilling() const = 0;
    Q_INVOKABLE virtual QString tabReports() const = 0;
    Q_INVOKABLE virtual QString tabHistory() const = 0;
    Q_INVOKABLE virtual QString tabRestock() const = 0;
    Q_INVOKABLE virtual QString tabSettings() const = 0;
    // Exit dialog.
    Q_INVOKABLE virtual QString exitTitle() const = 0;
    Q_INVOKABLE virtual QString exitText() const = 0;
    Q_INVOKABLE virtual QString exitTextBillSaved() const = 0;
    Q_INVOKABLE virtual QString exitCancel() const = 0;
    Q_INVOKABLE virtual QString exitYes() const = 0;
    // Language sheet.
    Q_INVOKABLE virtual QString languageTitle() const = 0;
    Q_INVOKABLE virtual QString languageNote() const = 0;
    // Role switcher.
    Q_INVOKABLE virtual QString roleSheetTitle() const = 0;
    Q_INVOKABLE virtual QString roleShopkeeper() const = 0;
    Q_INVOKABLE virtual QString roleSalesperson() const = 0;
    Q_INVOKABLE virtual QString roleCurrent() const = 0;
    Q_INVOKABLE virtual QString roleShopNotHere() const = 0;
    Q_INVOKABLE virtual QString roleHubWarning() const = 0;
    Q_INVOKABLE virtual QString roleSwitching() const = 0;
    Q_INVOKABLE virtual QString roleOfflineShopkeeper() const = 0;
    Q_INVOKABLE virtual QString roleOfflineSalesperson() const = 0;
    Q_INVOKABLE virtual QString roleNotAllowed() const = 0;
    Q_INVOKABLE virtual QString roleUnavailable() const = 0;
    Q_INVOKABLE virtual QString roleWaitingSales(qint64 count) const = 0;
    // The salesperson's shell: its four tabs.
    Q_INVOKABLE virtual QString spTabLive() const = 0;
    Q_INVOKABLE virtual QString spTabOverview() const = 0;
    Q_INVOKABLE virtual QString spTabDigests() const = 0;
    Q_INVOKABLE virtual QString spTabRestock() const = 0;
    // The "More" menu.
    Q_INVOKABLE virtual QString spMore() const = 0;
    Q_INVOKABLE virtual QString spMyCoverage() const = 0;
    Q_INVOKABLE virtual QString spMyDetails() const = 0;
    Q_INVOKABLE virtual QString spSignInDevices() const = 0;
    Q_INVOKABLE virtual QString spSignOut() const = 0;
    // The sign-out question.
    Q_INVOKABLE virtual QString spSignOutTitle() const = 0;
    Q_INVOKABLE virtual QString spSignOutText() const = 0;
    // Added when this device also holds a shop, whose data the sign-out removes.
    Q_INVOKABLE virtual QString spSignOutWipesShop() const = 0;
    Q_INVOKABLE virtual QString spCancel() const = 0;
    // A sign-out refused because the shop still has work to send.
    Q_INVOKABLE virtual QString spSignOutBlocked() const = 0;
};

// The set of each language, one file each.
ShellTexts* newShellTextsEn();
ShellTexts* newShellTextsHi();
ShellTexts* newShellTextsKn();

}  // namespace tavelko
