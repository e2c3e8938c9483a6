/*
 * Declares the wording that a counter's shift needs, from opening it to closing it with counted
 * amounts, and that the owner's tallies need afterwards. Q_INVOKABLE makes the getters callable
 * from QML, and because they are virtual, the call lands in the language set behind the pointer.
 * The constructors are inherited, which lets each set pass its AppLanguage straight to TextArea.
 * Every getter is pure virtual, so a language that lacks one cannot be instantiated and the build
 * fails.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the counter's shift screen, its close confirmation and the owner's shift tallies.
class ShiftTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // The shift screen.
    Q_INVOKABLE virtual QString shNoCollect() const = 0;
    Q_INVOKABLE virtual QString shNoneOpen() const = 0;
    Q_INVOKABLE virtual QString shStartHint() const = 0;
    Q_INVOKABLE virtual QString shOpeningLabel() const = 0;
    Q_INVOKABLE virtual QString shStart() const = 0;
    // Times and amounts arrive as finished strings throughout this interface. The sets only place
    // them in a sentence, so any formatting must be done before the call.
    Q_INVOKABLE virtual QString shLastClosed(const QString& time) const = 0;
    Q_INVOKABLE virtual QString shYouCounted(const QString& cash, const QString& upi) const = 0;
    Q_INVOKABLE virtual QString shOpen() const = 0;
    Q_INVOKABLE virtual QString shStarted(const QString& time, const QString& amount) const = 0;
    Q_INVOKABLE virtual QString shBlindNote() const = 0;
    Q_INVOKABLE virtual QString shCashLabel() const = 0;
    Q_INVOKABLE virtual QString shUpiLabel() const = 0;
    Q_INVOKABLE virtual QString shClose() const = 0;
    Q_INVOKABLE virtual QString shAmountError() const = 0;
    Q_INVOKABLE virtual QString shFailed() const = 0;
    // The close confirmation.
    Q_INVOKABLE virtual QString shConfirmTitle() const = 0;
    Q_INVOKABLE virtual QString shConfirmText(const QString& cash, const QString& upi) const = 0;
    Q_INVOKABLE virtual QString shCancel() const = 0;
    // The owner's shift tallies.
    Q_INVOKABLE virtual QString tlOwnerOnly() const = 0;
    Q_INVOKABLE virtual QString tlEmpty() const = 0;
    Q_INVOKABLE virtual QString tlUpdated(const QString& time) const = 0;
    Q_INVOKABLE virtual QString tlOpenChip() const = 0;
    Q_INVOKABLE virtual QString tlClosedChip() const = 0;
    Q_INVOKABLE virtual QString tlOpened(const QString& time) const = 0;
    Q_INVOKABLE virtual QString tlSpan(const QString& from, const QString& to) const = 0;
    Q_INVOKABLE virtual QString tlOpeningLine(const QString& amount) const = 0;
    Q_INVOKABLE virtual QString tlCash() const = 0;
    Q_INVOKABLE virtual QString tlUpi() const = 0;
    // One pattern serves both kinds of money: the label says which one, and tlCash or tlUpi fits
    // there.
    Q_INVOKABLE virtual QString tlLine(const QString& label, const QString& expected, const QString& counted) const = 0;
    Q_INVOKABLE virtual QString tlCashNote(const QString& opening, const QString& sales) const = 0;
    // The one-form is for exactly 1 in every language.
    Q_INVOKABLE virtual QString tlBills(qint64 n) const = 0;
};

// The set of each language, one file each.
ShiftTexts* newShiftTextsEn();
// The three functions return a pointer to a new set, which the caller owns.
ShiftTexts* newShiftTextsHi();
ShiftTexts* newShiftTextsKn();

}  // namespace tavelko
