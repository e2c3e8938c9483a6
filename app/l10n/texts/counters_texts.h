/*
 * Sets out the texts that each language must supply for managing counters and pairing a new
 * device. The methods are pure virtual, so a language class that misses one cannot be created, and
 * Q_INVOKABLE lets QML call them by name through the base type. Callers pick one of the three
 * functions at the end and then work only with CountersTexts. Constructors are inherited from
 * TextArea, so a language class can pass its arguments straight on.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the owner's counters screen, its pairing code page, and the new device's
// "Pair this device" screen with its problems.
class CountersTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // The counters screen.
    Q_INVOKABLE virtual QString ctRefresh() const = 0;
    Q_INVOKABLE virtual QString ctAddCashier() const = 0;
    Q_INVOKABLE virtual QString ctAddHelper() const = 0;
    Q_INVOKABLE virtual QString ctOwnerThisDevice() const = 0;
    // The role and the time arrive as finished phrases, so a language class decides only their
    // order and the words between them.
    Q_INVOKABLE virtual QString ctLastSeen(const QString& role, const QString& seen) const = 0;
    Q_INVOKABLE virtual QString ctRemovedRole(const QString& role) const = 0;
    Q_INVOKABLE virtual QString ctRemoveTip(const QString& name) const = 0;
    Q_INVOKABLE virtual QString ctRemoveTitle(const QString& name) const = 0;
    // Takes the counter's code, while the title and tip of the same removal take its name, so the
    // two must not be swapped: both are strings and the compiler would accept either.
    Q_INVOKABLE virtual QString ctRemoveText(const QString& counterCode) const = 0;
    Q_INVOKABLE virtual QString ctRemove() const = 0;
    Q_INVOKABLE virtual QString ctRemovedNotice(const QString& name) const = 0;
    // The name dialog.
    Q_INVOKABLE virtual QString ctCashierText() const = 0;
    // Cashier and helper have separate methods instead of a role argument, so a language can word
    // each as a full sentence.
    Q_INVOKABLE virtual QString ctHelperText() const = 0;
    Q_INVOKABLE virtual QString ctNameLabel() const = 0;
    Q_INVOKABLE virtual QString ctCashierCounter() const = 0;
    Q_INVOKABLE virtual QString ctHelperDevice() const = 0;
    Q_INVOKABLE virtual QString ctShowCode() const = 0;
    // The pairing code page.
    Q_INVOKABLE virtual QString ctQrInstruction() const = 0;
    Q_INVOKABLE virtual QString ctQrLabel() const = 0;
    // The clock is text the caller has already formatted, and has to be passed again whenever the
    // shown time changes.
    Q_INVOKABLE virtual QString ctQrTimeCashier(const QString& clock) const = 0;
    Q_INVOKABLE virtual QString ctQrTimeHelper(const QString& clock) const = 0;
    Q_INVOKABLE virtual QString ctCopyCode() const = 0;
    Q_INVOKABLE virtual QString ctDone() const = 0;
    Q_INVOKABLE virtual QString ctExpired() const = 0;
    Q_INVOKABLE virtual QString ctExpiredHint() const = 0;
    Q_INVOKABLE virtual QString ctNewCode() const = 0;
    Q_INVOKABLE virtual QString ctCopied() const = 0;
    // "Pair this device".
    Q_INVOKABLE virtual QString pdTitle() const = 0;
    Q_INVOKABLE virtual QString pdIntro() const = 0;
    Q_INVOKABLE virtual QString pdNote() const = 0;
    Q_INVOKABLE virtual QString pdCodeLabel() const = 0;
    Q_INVOKABLE virtual QString pdPaste() const = 0;
    Q_INVOKABLE virtual QString pdPairing() const = 0;
    // This and the next three methods each describe one pairing problem; they take no details, so
    // the caller has to choose the matching one.
    Q_INVOKABLE virtual QString pdInvalidCode() const = 0;
    Q_INVOKABLE virtual QString pdDeviceLimit() const = 0;
    Q_INVOKABLE virtual QString pdDeviceNotEmpty() const = 0;
    Q_INVOKABLE virtual QString pdOffline() const = 0;
};

// The set of each language, one file each.
CountersTexts* newCountersTextsEn();
// A further language needs its own declaration beside these, as callers have no other way here to
// reach its class.
CountersTexts* newCountersTextsHi();
CountersTexts* newCountersTextsKn();

}  // namespace tavelko
