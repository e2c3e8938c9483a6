#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the batches section, the buy-price dialog and the correct-stock sheet. Hindi and
// Kannada name what came in before what is left, and put the item's name first.
class CatAdminTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // item admin, batches and stock count.
    // The batches section of the item page.
    Q_INVOKABLE virtual QString btSeeBatches() const = 0;
    Q_INVOKABLE virtual QString btHeading() const = 0;
    Q_INVOKABLE virtual QString btShowFinished() const = 0;
    Q_INVOKABLE virtual QString btTryAgain() const = 0;
    Q_INVOKABLE virtual QString btNoneYet() const = 0;
    Q_INVOKABLE virtual QString btNoneLeft() const = 0;
    Q_INVOKABLE virtual QString btShowMore() const = 0;
    // A batch's quantities: what is left of what came in, with the unit label.
    Q_INVOKABLE virtual QString btLeft(const QString& remaining, const QString& initial, const QString& unit) const = 0;
    Q_INVOKABLE virtual QString btBuySell(const QString& buy, const QString& sell) const = 0;
    Q_INVOKABLE virtual QString btPendingSwitch() const = 0;
    Q_INVOKABLE virtual QString btFinished() const = 0;
    Q_INVOKABLE virtual QString btChangeBuyPrice() const = 0;
    Q_INVOKABLE virtual QString btConnectToSee() const = 0;
    // The buy-price dialog.
    Q_INVOKABLE virtual QString btExplain(const QString& quantity, const QString& unit) const = 0;
    Q_INVOKABLE virtual QString btBuyPrice() const = 0;
    Q_INVOKABLE virtual QString btPerUnit(const QString& unit) const = 0;
    Q_INVOKABLE virtual QString btCancel() const = 0;
    Q_INVOKABLE virtual QString btSave() const = 0;
    Q_INVOKABLE virtual QString btSaving() const = 0;
    Q_INVOKABLE virtual QString btConnectToChange() const = 0;
    // The correct-stock sheet; its title is also its button.
    Q_INVOKABLE virtual QString btCorrectTitle() const = 0;
    Q_INVOKABLE virtual QString btOnDevice(const QString& stock, const QString& unit) const = 0;
    Q_INVOKABLE virtual QString btCountedLabel() const = 0;
    Q_INVOKABLE virtual QString btCorrectExplain() const = 0;
    Q_INVOKABLE virtual QString btChecking() const = 0;
    Q_INVOKABLE virtual QString btUnsentWait() const = 0;
    Q_INVOKABLE virtual QString btCorrectOffline() const = 0;
    // The sheet's outcomes: quantities already written, `unit` the short unit label.
    Q_INVOKABLE virtual QString btUnchanged(const QString& name, const QString& quantity,
                                            const QString& unit) const = 0;
    Q_INVOKABLE virtual QString btReduced(const QString& name, const QString& total, const QString& applied,
                                          const QString& unit, const QString& loss) const = 0;
    Q_INVOKABLE virtual QString btCountedAbove(const QString& counted, const QString& server,
                                               const QString& unit) const = 0;
};

// The set of each language, one file each.
CatAdminTexts* newCatAdminTextsEn();
CatAdminTexts* newCatAdminTextsHi();
CatAdminTexts* newCatAdminTextsKn();

}  // namespace tavelko
