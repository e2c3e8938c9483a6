// BillingStateTexts in English.
#include "l10n/texts/billing_state_texts.h"

namespace tavelko {
namespace {

// English wording for finishing a bill and for short stock. The three completion texts match the
// ways of paying: split, UPI only and cash only. Each warns that the step cannot be undone in the
// app, so a change to that rule touches all three.
class BillingStateTextsEn final : public BillingStateTexts {
public:
    BillingStateTextsEn() : BillingStateTexts(AppLanguage::En) {}

    QString posActionFailed() const override { return QStringLiteral("That did not work. Please try again."); }
    QString bsCompleteTitle() const override { return QStringLiteral("Complete this bill?"); }
    // Cash ₹200, UPI ₹300 and total ₹500 give "Cash ₹200 and UPI ₹300 make ₹500." followed by the
    // question. The sum is not worked out or checked here; the caller must pass amounts that
    // agree.
    QString bsCompleteSplit(const QString& cash, const QString& upi, const QString& total) const override {
        return QStringLiteral("Cash ") + cash + QStringLiteral(" and UPI ") + upi + QStringLiteral(" make ") + total +
               QStringLiteral(". Is all of the money really there? A sale cannot be undone in the app.");
    }
    QString bsCompleteUpi(const QString& total) const override {
        // The literal starts with a space because the amount comes straight before it.
        return total + QStringLiteral(
                           " received by UPI. This cannot be undone in the app. Continue only if the money shows "
                           "in your bank or UPI app.");
    }
    QString bsCompleteCash(const QString& total) const override {
        return total + QStringLiteral(
                           " received in cash. This cannot be undone in the app. Continue only if you have the cash.");
    }
    QString bsGoBack() const override { return QStringLiteral("Go back"); }
    QString bsYesComplete() const override { return QStringLiteral("Yes, complete bill"); }
    QString bsNotEnoughTitle() const override { return QStringLiteral("Not enough stock"); }
    QString bsStockIn() const override { return QStringLiteral("Stock IN"); }
    QString bsOk() const override { return QStringLiteral("OK"); }
};

}  // namespace

BillingStateTexts* newBillingStateTextsEn() { return new BillingStateTextsEn; }

}  // namespace tavelko
