// CatAdminTexts in English.
#include "l10n/texts/catadmin_texts.h"

namespace tavelko {
namespace {

// English wording for an item's batches, for changing a batch's buy price and for correcting stock
// to a shelf count. Quantities, units and money arrive as finished text and are only joined with
// fixed words; no method compares or subtracts them. The caller therefore picks the message that
// fits the outcome and supplies figures that agree with each other.
class CatAdminTextsEn final : public CatAdminTexts {
public:
    CatAdminTextsEn() : CatAdminTexts(AppLanguage::En) {}

    QString btSeeBatches() const override { return QStringLiteral("See batches"); }
    QString btHeading() const override { return QStringLiteral("Batches"); }
    QString btShowFinished() const override { return QStringLiteral("Show finished"); }
    QString btTryAgain() const override { return QStringLiteral("Try again"); }
    // For an item that has had no batch at all; btNoneLeft is for one whose batches are all used
    // up.
    QString btNoneYet() const override { return QStringLiteral("No batches yet."); }
    QString btNoneLeft() const override { return QStringLiteral("No batches with stock left."); }
    QString btShowMore() const override { return QStringLiteral("Show more"); }
    // Remaining 3, initial 10 and unit kg give "3 of 10 kg left". The unit is written once, so
    // both quantities must be in that same unit.
    QString btLeft(const QString& remaining, const QString& initial, const QString& unit) const override {
        return remaining + QStringLiteral(" of ") + initial + u' ' + unit + QStringLiteral(" left");
    }
    QString btBuySell(const QString& buy, const QString& sell) const override {
        return QStringLiteral("Buy ") + buy + QStringLiteral(" · Sell ") + sell;
    }
    QString btPendingSwitch() const override {
        return QStringLiteral("Selling price waiting for the older stock to run out");
    }
    QString btFinished() const override { return QStringLiteral("Finished"); }
    QString btChangeBuyPrice() const override { return QStringLiteral("Change buy price"); }
    QString btConnectToSee() const override { return QStringLiteral("Connect to see batches."); }
    // The quantity is what is left in the batch, not what came in. The text draws the line for the
    // user: the new price covers only the unsold part, and past sales, bills and recorded losses
    // keep the old cost.
    QString btExplain(const QString& quantity, const QString& unit) const override {
        return QStringLiteral("The new price applies to the ") + quantity + u' ' + unit +
               QStringLiteral(
                   " still left in this batch. What was already sold keeps its old cost, and so do bills "
                   "already made and stock losses already recorded. If the supplier changed the price for "
                   "new stock, add it as a new Stock IN instead.");
    }
    QString btBuyPrice() const override { return QStringLiteral("Buy price"); }
    // The rupee sign is part of the literal, so the unit is passed alone: kg gives "₹ per kg".
    QString btPerUnit(const QString& unit) const override { return QStringLiteral("₹ per ") + unit; }
    QString btCancel() const override { return QStringLiteral("Cancel"); }
    QString btSave() const override { return QStringLiteral("Save"); }
    QString btSaving() const override { return QStringLiteral("Saving..."); }
    QString btConnectToChange() const override {
        return QStringLiteral("Connect to the internet to change a buy price.");
    }
    QString btCorrectTitle() const override { return QStringLiteral("Correct stock"); }
    QString btOnDevice(const QString& stock, const QString& unit) const override {
        return QStringLiteral("In stock on this device: ") + stock + u' ' + unit;
    }
    QString btCountedLabel() const override { return QStringLiteral("Quantity counted on the shelf"); }
    // Describes both directions of a count. A lower count is written off as a loss, which
    // btReduced reports; a higher one is not booked by the correction, and btCountedAbove sends
    // the user to add new stock.
    QString btCorrectExplain() const override {
        return QStringLiteral(
            "Count what is really on the shelf. If it is less than the books, the difference is taken "
            "off as a \"Count correction\" and kept as a loss. If it is more, you add the difference "
            "as new stock with its buy price. This needs the internet.");
    }
    QString btChecking() const override { return QStringLiteral("Checking..."); }
    QString btUnsentWait() const override {
        return QStringLiteral(
            "This item has changes waiting to be sent to the server. Try again in a moment, once they "
            "have been sent.");
    }
    QString btCorrectOffline() const override {
        return QStringLiteral("Connect to the internet to correct stock. It is checked against the server.");
    }
    // Takes the name first but prints it last: Rice, 8 and kg give "The server already has 8 kg of
    // Rice. Nothing was changed."
    QString btUnchanged(const QString& name, const QString& quantity, const QString& unit) const override {
        return QStringLiteral("The server already has ") + quantity + u' ' + unit + QStringLiteral(" of ") + name +
               QStringLiteral(". Nothing was changed.");
    }
    // The new total comes before the amount taken off. Rice, total 8, applied 2, kg and loss ₹90
    // give "Rice: stock is now 8 kg. 2 kg taken off, a loss of ₹90." The closing full stop is
    // added here, so the loss must not bring its own.
    QString btReduced(const QString& name, const QString& total, const QString& applied, const QString& unit,
                      const QString& loss) const override {
        return name + QStringLiteral(": stock is now ") + total + u' ' + unit + QStringLiteral(". ") + applied + u' ' +
               unit + QStringLiteral(" taken off, a loss of ") + loss + u'.';
    }
    // Counted 12, server 10 and kg give "You counted 12 kg and the server has 10 kg on its books."
    // and then the advice. The difference of 2 is left for the user to work out.
    QString btCountedAbove(const QString& counted, const QString& server, const QString& unit) const override {
        return QStringLiteral("You counted ") + counted + u' ' + unit + QStringLiteral(" and the server has ") +
               server + u' ' + unit + QStringLiteral(" on its books. Add the difference as new stock.");
    }
};

}  // namespace

// Returns the set through its base type, so callers depend only on the shared interface. No parent
// is passed to the new object, and deleting it is left to the caller.
CatAdminTexts* newCatAdminTextsEn() { return new CatAdminTextsEn; }

}  // namespace tavelko
