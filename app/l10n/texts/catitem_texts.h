/*
 * Declares the interface through which the item page and the add-item sheet get their wording,
 * with one concrete set per language behind it. A factory at the end creates a set, and callers
 * then hold a CatItemTexts pointer without knowing the language class. Q_INVOKABLE lets QML call a
 * method by name, and virtual sends that call on to the language's own override. As the methods
 * are pure virtual, a new text has to be added to every language class before that class can be
 * created again.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the item page and of the add-item sheet. Hindi and Kannada put the item's name
// first where their sentences need it.
class CatItemTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // item page and add item.
    Q_INVOKABLE virtual QString ipItem() const = 0;
    Q_INVOKABLE virtual QString ipEditItem() const = 0;
    Q_INVOKABLE virtual QString ipEdit() const = 0;
    Q_INVOKABLE virtual QString ipGone() const = 0;
    // The longer notice, which also says the item is gone from the bill and from search; ipDeleted
    // is the short confirmation with the name alone.
    Q_INVOKABLE virtual QString ipRemoved(const QString& name) const = 0;
    Q_INVOKABLE virtual QString ipWaiting() const = 0;
    Q_INVOKABLE virtual QString ipOnBill(const QString& name) const = 0;
    Q_INVOKABLE virtual QString ipDeleteTitle(const QString& name) const = 0;
    Q_INVOKABLE virtual QString ipNothingLeft() const = 0;
    // No set checks qty for zero, so "0" would be printed as an amount; ipNothingLeft is the
    // wording for an empty stock.
    Q_INVOKABLE virtual QString ipLeftInStock(const QString& qty, const QString& unit) const = 0;
    Q_INVOKABLE virtual QString ipDeleteExplain() const = 0;
    Q_INVOKABLE virtual QString ipNoBarcodeBack() const = 0;
    Q_INVOKABLE virtual QString ipBarcodeBack() const = 0;
    Q_INVOKABLE virtual QString ipGoBack() const = 0;
    Q_INVOKABLE virtual QString ipYesDelete() const = 0;
    Q_INVOKABLE virtual QString ipDeleted(const QString& name) const = 0;
    Q_INVOKABLE virtual QString ipDiscardTitle() const = 0;
    Q_INVOKABLE virtual QString ipDiscardText(const QString& name) const = 0;
    Q_INVOKABLE virtual QString ipKeepEditing() const = 0;
    Q_INVOKABLE virtual QString ipDiscard() const = 0;
    Q_INVOKABLE virtual QString ipThisItem() const = 0;
    Q_INVOKABLE virtual QString ipPriceCancelledTitle() const = 0;
    Q_INVOKABLE virtual QString ipPriceCancelledText(const QString& name) const = 0;
    Q_INVOKABLE virtual QString ipOk() const = 0;
    Q_INVOKABLE virtual QString ipInStockNotice(const QString& name, const QString& qty, const QString& unit) const = 0;
    Q_INVOKABLE virtual QString ipItemNumber() const = 0;
    Q_INVOKABLE virtual QString ipBarcode() const = 0;
    Q_INVOKABLE virtual QString ipNone() const = 0;
    Q_INVOKABLE virtual QString ipSellingPrice() const = 0;
    // price comes without a currency sign, because the sets put ₹ in front of it themselves;
    // passing "₹40" would show the sign twice.
    Q_INVOKABLE virtual QString ipPricePer(const QString& price, const QString& unit) const = 0;
    Q_INVOKABLE virtual QString ipInStock() const = 0;
    Q_INVOKABLE virtual QString ipLowAlert() const = 0;
    Q_INVOKABLE virtual QString ipCategory() const = 0;
    Q_INVOKABLE virtual QString ipNamed() const = 0;
    Q_INVOKABLE virtual QString ipUnit() const = 0;
    Q_INVOKABLE virtual QString ipStockIn() const = 0;
    Q_INVOKABLE virtual QString ipReduce() const = 0;
    Q_INVOKABLE virtual QString ipCorrect() const = 0;
    Q_INVOKABLE virtual QString ipDelete() const = 0;
    Q_INVOKABLE virtual QString ipProductName() const = 0;
    Q_INVOKABLE virtual QString ipBarcodeOptional() const = 0;
    Q_INVOKABLE virtual QString ipWhatIsIt() const = 0;
    // Only the sign and the unit, with no amount, unlike ipPricePer.
    Q_INVOKABLE virtual QString ipRupeePer(const QString& unit) const = 0;
    Q_INVOKABLE virtual QString ipSave() const = 0;
    Q_INVOKABLE virtual QString ipSaving() const = 0;
    Q_INVOKABLE virtual QString ipCancel() const = 0;
    Q_INVOKABLE virtual QString ipAddItem() const = 0;
    Q_INVOKABLE virtual QString ipScanHint() const = 0;
    Q_INVOKABLE virtual QString ipSackLine() const = 0;
    Q_INVOKABLE virtual QString ipOpeningStock() const = 0;
    Q_INVOKABLE virtual QString ipQuantity() const = 0;
    Q_INVOKABLE virtual QString ipPurchasePrice() const = 0;
    Q_INVOKABLE virtual QString ipBelowCost() const = 0;
    Q_INVOKABLE virtual QString ipStockInInstead(const QString& name) const = 0;
    Q_INVOKABLE virtual QString ipBringBack(const QString& name) const = 0;
    // The counterpart of ipWaiting for an item that is to be brought back, and it names that item.
    Q_INVOKABLE virtual QString ipBringBackWaiting(const QString& name) const = 0;
};

// The set of each language, one file each.
CatItemTexts* newCatItemTextsEn();
// Like its two neighbours it returns a raw pointer to the base class, so the caller has to see to
// its lifetime.
CatItemTexts* newCatItemTextsHi();
CatItemTexts* newCatItemTextsKn();

}  // namespace tavelko
