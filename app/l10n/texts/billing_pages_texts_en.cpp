// BillingPagesTexts in English.
#include "l10n/texts/billing_pages_texts.h"

namespace tavelko {
namespace {

// Supplies the English page titles as fixed literals behind the BillingPagesTexts interface. The
// factory at the end creates the object, and the constructor hands its language to the base. There
// is no state and no formatting, so calls are independent of each other.
class BillingPagesTextsEn final : public BillingPagesTexts {
public:
    // The language tag must match the wording below, since the base is told the language only
    // here.
    BillingPagesTextsEn() : BillingPagesTexts(AppLanguage::En) {}

    QString pgCounters() const override { return QStringLiteral("Counters"); }
    QString pgLanHub() const override { return QStringLiteral("Local hub"); }
    QString pgShopWifi() const override { return QStringLiteral("Shop Wi-Fi"); }
    QString pgSignInDevices() const override { return QStringLiteral("Sign-in and devices"); }
    QString pgConnectDevices() const override { return QStringLiteral("Connect devices"); }
    QString pgPcSignIn() const override { return QStringLiteral("Sign in on a computer"); }
    QString pgShift() const override { return QStringLiteral("Counter shift"); }
    QString pgTallies() const override { return QStringLiteral("Shift tallies"); }
    QString pgSentCarts() const override { return QStringLiteral("Sent carts"); }
    QString pgAddItem() const override { return QStringLiteral("Add item"); }
    QString pgStockIn() const override { return QStringLiteral("Stock in"); }
    // The title names the act of sharing and leaves out low stock, which only the method name
    // mentions.
    QString pgLowStockSharing() const override { return QStringLiteral("Share with salespeople"); }
    QString pgItemDetails() const override { return QStringLiteral("Item details"); }
    QString pgRestockOffers() const override { return QStringLiteral("Restock offers"); }
    QString pgHelperCarts() const override { return QStringLiteral("Carts from helper devices"); }
    QString pgReduceStock() const override { return QStringLiteral("Reduce stock"); }
    QString pgCorrectStock() const override { return QStringLiteral("Correct stock"); }
    QString pgLowStock() const override { return QStringLiteral("Low stock"); }
    // Only the final "s" separates this from the list title in pgRestockOffers().
    QString pgRestockOffer() const override { return QStringLiteral("Restock offer"); }
    // A complete sentence with a full stop, unlike the short titles above, so it needs more room.
    QString pgNotOnDeviceYet() const override { return QStringLiteral("This screen is not on this device yet."); }
};

}  // namespace

// Returns the base type because the class itself is invisible outside this file; the caller
// receives the raw pointer and must manage its lifetime.
BillingPagesTexts* newBillingPagesTextsEn() { return new BillingPagesTextsEn; }

}  // namespace tavelko
