// ShiftTexts in English.
#include "l10n/texts/shift_texts.h"

namespace tavelko {
namespace {

// Supplies the English shift texts. Fixed labels come back as literals, while getters with
// parameters join the given strings to fragments of a sentence with plain concatenation. The
// values go in unchanged and unchecked, so an empty one leaves a gap in the sentence. Only tlBills
// chooses between two forms. Nothing is stored beyond the language given to the base, and
// newShiftTextsEn creates the object.
class ShiftTextsEn final : public ShiftTexts {
public:
    ShiftTextsEn() : ShiftTexts(AppLanguage::En) {}

    QString shNoCollect() const override {
        return QStringLiteral("This device does not collect payment, so it has no shift.");
    }
    QString shNoneOpen() const override { return QStringLiteral("No shift is open on this counter."); }
    QString shStartHint() const override {
        return QStringLiteral(
            "Start a shift with the cash in the drawer now. Sales you make while it is open are counted in it.");
    }
    QString shOpeningLabel() const override { return QStringLiteral("Cash in the drawer (₹)"); }
    QString shStart() const override { return QStringLiteral("Start shift"); }
    QString shLastClosed(const QString& time) const override { return QStringLiteral("Last shift closed ") + time; }
    // Fragments carry their own spaces, since concatenation adds none. With "₹500" and "₹200" the
    // result is "You counted ₹500 in cash and ₹200 by UPI."
    QString shYouCounted(const QString& cash, const QString& upi) const override {
        return QStringLiteral("You counted ") + cash + QStringLiteral(" in cash and ") + upi +
               QStringLiteral(" by UPI.");
    }
    QString shOpen() const override { return QStringLiteral("A shift is open."); }
    QString shStarted(const QString& time, const QString& amount) const override {
        return QStringLiteral("Started ") + time + QStringLiteral(" with ") + amount +
               QStringLiteral(" in the drawer.");
    }
    // Tells the person at the counter that the total of the bills is withheld until the owner
    // compares it. A screen that shows this note must therefore not display the expected amounts.
    QString shBlindNote() const override {
        return QStringLiteral(
            "To close it, count the cash in the drawer and add up the UPI payments you received. You will not be shown what the bills add up to: the owner compares them.");
    }
    QString shCashLabel() const override { return QStringLiteral("Cash counted (₹)"); }
    QString shUpiLabel() const override { return QStringLiteral("UPI received (₹)"); }
    QString shClose() const override { return QStringLiteral("Close shift"); }
    // The sample amounts are bare numbers because the rupee sign already stands in the field
    // labels.
    QString shAmountError() const override { return QStringLiteral("Enter an amount like 500 or 500.50"); }
    QString shFailed() const override {
        return QStringLiteral("The shift could not be saved on this device. Try again.");
    }
    QString shConfirmTitle() const override { return QStringLiteral("Close the shift?"); }
    // Begins with the same words as shYouCounted, then warns that the count is final. The caller
    // should pass the very amounts about to be saved, as this is the user's last look at them
    // before closing.
    QString shConfirmText(const QString& cash, const QString& upi) const override {
        return QStringLiteral("You counted ") + cash + QStringLiteral(" in cash and ") + upi +
               QStringLiteral(
                   " by UPI. You cannot change this afterwards. The owner will see how it compares with the bills.");
    }
    QString shCancel() const override { return QStringLiteral("Cancel"); }
    QString tlOwnerOnly() const override { return QStringLiteral("Only the owner can see shift tallies."); }
    QString tlEmpty() const override {
        return QStringLiteral(
            "No shifts yet. A counter's shift appears here after it has been closed and this device has received it.");
    }
    // The 30 days are fixed in the text of each language. If the period covered by the tallies
    // changes, all three sets need the new number.
    QString tlUpdated(const QString& time) const override {
        return QStringLiteral("Updated ") + time + QStringLiteral(". The last 30 days.");
    }
    QString tlOpenChip() const override { return QStringLiteral("Open"); }
    QString tlClosedChip() const override { return QStringLiteral("Closed"); }
    QString tlOpened(const QString& time) const override { return QStringLiteral("Opened ") + time; }
    QString tlSpan(const QString& from, const QString& to) const override { return from + QStringLiteral(" to ") + to; }
    QString tlOpeningLine(const QString& amount) const override {
        return QStringLiteral("Opening cash ") + amount + QStringLiteral(". Not closed yet.");
    }
    QString tlCash() const override { return QStringLiteral("Cash"); }
    QString tlUpi() const override { return QStringLiteral("UPI"); }
    // For the label "Cash", an expected "₹1,500" and a counted "₹1,450", this gives "Cash: should
    // be ₹1,500, counted ₹1,450". The difference is not worked out here.
    QString tlLine(const QString& label, const QString& expected, const QString& counted) const override {
        return label + QStringLiteral(": should be ") + expected + QStringLiteral(", counted ") + counted;
    }
    // Shows how the expected cash is made up, for example "opening ₹500 + sales ₹1,000". The plus
    // sign is only text, and the sum has to come from the caller.
    QString tlCashNote(const QString& opening, const QString& sales) const override {
        return QStringLiteral("opening ") + opening + QStringLiteral(" + sales ") + sales;
    }
    // The test is for exactly 1, so 0 takes the plural: "0 bills in this shift".
    QString tlBills(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 bill in this shift")
                      : QString::number(n) + QStringLiteral(" bills in this shift");
    }
};

}  // namespace

// Creates an independent object on each call and gives up the pointer, so deletion falls to the
// caller.
ShiftTexts* newShiftTextsEn() { return new ShiftTextsEn; }

}  // namespace tavelko
