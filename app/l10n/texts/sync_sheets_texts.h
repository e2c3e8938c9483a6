#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The sheets that the sync status bar opens: relabel notices, the shop Wi-Fi's notes, the
// changes the server refused, and the question before a counter is paired again.
class SyncSheetsTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Relabel sheet.
    Q_INVOKABLE virtual QString rlTitle() const = 0;
    Q_INVOKABLE virtual QString rlIntro() const = 0;
    Q_INVOKABLE virtual QString rlNothing() const = 0;
    // "Toor Dal: #12 is now #40"; the name is the product's, the numbers in digits.
    Q_INVOKABLE virtual QString rlNumbers(const QString& name, qint64 oldCode, qint64 newCode) const = 0;
    Q_INVOKABLE virtual QString rlMovedForOther(qint64 oldCode) const = 0;
    Q_INVOKABLE virtual QString rlServerCode() const = 0;
    Q_INVOKABLE virtual QString rlDone() const = 0;
    // Wi-Fi notes and refused changes.
    Q_INVOKABLE virtual QString lnTitle() const = 0;
    Q_INVOKABLE virtual QString rfTitleRefused() const = 0;
    Q_INVOKABLE virtual QString rfTitleAttention() const = 0;
    Q_INVOKABLE virtual QString seenThis() const = 0;
    // Pair-again dialog; `waiting` is at least 1 in paLost.
    Q_INVOKABLE virtual QString paTitle() const = 0;
    Q_INVOKABLE virtual QString paWiped() const = 0;
    Q_INVOKABLE virtual QString paLost(qint64 waiting) const = 0;
    Q_INVOKABLE virtual QString paCancel() const = 0;
    Q_INVOKABLE virtual QString paConfirm() const = 0;
};

// The set of each language, one file each.
SyncSheetsTexts* newSyncSheetsTextsEn();
SyncSheetsTexts* newSyncSheetsTextsHi();
SyncSheetsTexts* newSyncSheetsTextsKn();

}  // namespace tavelko
