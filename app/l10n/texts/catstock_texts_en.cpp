// CatStockTexts in English.
#include "l10n/texts/catstock_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording behind the CatStockTexts interface. Fixed labels come back as one
// literal, while sentences are built by joining literals around values that arrive as ready text,
// so rounding and number format are settled before the call; ckDays alone formats a number itself.
// Code elsewhere holds a base pointer from newCatStockTextsEn, and virtual dispatch leads to these
// overrides. The class keeps no state of its own, so the texts can be asked for in any order.
class CatStockTextsEn final : public CatStockTexts {
public:
    // The language tag travels to TextArea through the inherited constructor. It has to match the
    // wording below, since nothing else in the class ties the two together.
    CatStockTextsEn() : CatStockTexts(AppLanguage::En) {}

    QString ckStockIn() const override { return QStringLiteral("Stock IN"); }
    // The unit is written twice, once per number: "5", "kg" and "2" give "In stock: 5 kg ·
    // low-stock alert at 2 kg".
    QString ckStockLine(const QString& stock, const QString& unit, const QString& alert) const override {
        return QStringLiteral("In stock: ") + stock + QStringLiteral(" ") + unit +
               QStringLiteral(" · low-stock alert at ") + alert + QStringLiteral(" ") + unit;
    }
    QString ckQtyAdded() const override { return QStringLiteral("Quantity added"); }
    QString ckPurchasePrice() const override { return QStringLiteral("Purchase price"); }
    QString ckSellingPrice() const override { return QStringLiteral("Selling price"); }
    QString ckBelowCost() const override { return QStringLiteral("Selling below the purchase price"); }
    QString ckSave() const override { return QStringLiteral("Save"); }
    QString ckPriceTitle() const override { return QStringLiteral("The selling price is changing"); }
    QString ckPriceText() const override {
        return QStringLiteral(
            "Apply the new selling price immediately to all stock, or auto-switch after the existing batch finishes?");
    }
    QString ckPriceCancel() const override { return QStringLiteral("Cancel"); }
    QString ckPriceAfter() const override { return QStringLiteral("After existing stock"); }
    QString ckPriceNow() const override { return QStringLiteral("Apply now"); }
    QString ckReduceTitle() const override { return QStringLiteral("Reduce stock"); }
    QString ckInStock(const QString& stock, const QString& unit) const override {
        return QStringLiteral("In stock: ") + stock + QStringLiteral(" ") + unit;
    }
    QString ckQtyOff() const override { return QStringLiteral("Quantity to take off"); }
    QString ckWhy() const override { return QStringLiteral("Why?"); }
    QString ckWhatHappened() const override { return QStringLiteral("What happened?"); }
    QString ckNoteOptional() const override { return QStringLiteral("Note (optional)"); }
    // The two literals are joined with nothing between them, so the space after "cost of" has to
    // stay.
    QString ckOfflineNote() const override {
        return QStringLiteral(
            "This works without internet. The server is told when this device is online, and it works out the cost of "
            "what is taken off and keeps it as a loss.");
    }
    QString ckTakeOff() const override { return QStringLiteral("Take off stock"); }
    QString ckSignInToSee() const override { return QStringLiteral("Sign in to see low stock"); }
    QString ckNothingLow() const override { return QStringLiteral("Nothing is low on stock"); }
    QString ckColItem() const override { return QStringLiteral("Item"); }
    QString ckColInStock() const override { return QStringLiteral("In stock"); }
    QString ckColAlertAt() const override { return QStringLiteral("Alert at"); }
    QString ckColDaysLeft() const override { return QStringLiteral("Days left"); }
    // The "**" pair encloses the value only: "12" gives "In stock **12**", and the words before it
    // stay plain.
    QString ckPhoneInStock(const QString& stock) const override {
        return QStringLiteral("In stock **") + stock + QStringLiteral("**");
    }
    QString ckPhoneAlertAt(const QString& alert) const override { return QStringLiteral("Alert at ") + alert; }
    QString ckNowInStock(const QString& name, const QString& qty, const QString& unit) const override {
        return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" in stock");
    }
    QString ckDaysOut() const override { return QStringLiteral("Out"); }
    QString ckDaysUnderOne() const override { return QStringLiteral("under 1 day"); }
    // Only exactly 1 takes the singular, so 0 gives "0 days" and 3 gives "3 days". Stock that is
    // out or under a day has its own text, and the caller has to choose it.
    QString ckDays(qint64 days) const override {
        return days == 1 ? QStringLiteral("1 day") : QString::number(days) + QStringLiteral(" days");
    }
};

}  // namespace

// The object is created without a parent, so the caller takes it over. The class is local to this
// source file, which makes this function the way in from outside.
CatStockTexts* newCatStockTextsEn() { return new CatStockTextsEn; }

}  // namespace tavelko
