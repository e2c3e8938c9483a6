#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The home shell: its tabs, the exit dialog, the language sheet and the role switcher.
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
};

// The set of each language, one file each.
ShellTexts* newShellTextsEn();
ShellTexts* newShellTextsHi();
ShellTexts* newShellTextsKn();

}  // namespace tavelko
