// BillingPagesTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_pages_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi page titles through the BillingPagesTexts interface. The factory creates the
// object, whose constructor passes AppLanguage::Hi to the base, and a call through the base
// pointer then lands on the literals here. Nothing is computed or stored.
class BillingPagesTextsHi final : public BillingPagesTexts {
public:
    BillingPagesTextsHi() : BillingPagesTexts(AppLanguage::Hi) {}

    // The Hindi word has the same form for one counter and for several, so no plural ending is
    // missing.
    QString pgCounters() const override { return QStringLiteral("काउंटर"); }
    QString pgLanHub() const override { return QStringLiteral("लोकल हब"); }
    QString pgShopWifi() const override { return QStringLiteral("दुकान का वाई-फ़ाई"); }
    QString pgSignInDevices() const override { return QStringLiteral("साइन इन और डिवाइस"); }
    // जोड़ें means "connect" here and "add" in pgAddItem(); the noun before it tells the two
    // apart.
    QString pgConnectDevices() const override { return QStringLiteral("डिवाइस जोड़ें"); }
    QString pgPcSignIn() const override { return QStringLiteral("कंप्यूटर पर साइन इन करें"); }
    QString pgShift() const override { return QStringLiteral("काउंटर शिफ़्ट"); }
    QString pgTallies() const override { return QStringLiteral("शिफ़्ट का हिसाब"); }
    QString pgSentCarts() const override { return QStringLiteral("भेजे गए कार्ट"); }
    QString pgAddItem() const override { return QStringLiteral("सामान जोड़ें"); }
    QString pgStockIn() const override { return QStringLiteral("स्टॉक इन"); }
    QString pgLowStockSharing() const override { return QStringLiteral("सेल्सपर्सन के साथ साझा करें"); }
    QString pgItemDetails() const override { return QStringLiteral("सामान का विवरण"); }
    QString pgRestockOffers() const override { return QStringLiteral("रीस्टॉक ऑफ़र"); }
    QString pgHelperCarts() const override { return QStringLiteral("हेल्पर डिवाइस से आए कार्ट"); }
    QString pgReduceStock() const override { return QStringLiteral("स्टॉक घटाएँ"); }
    QString pgCorrectStock() const override { return QStringLiteral("स्टॉक सुधारें"); }
    QString pgLowStock() const override { return QStringLiteral("कम स्टॉक"); }
    // "रीस्टॉक ऑफ़र" reads the same in singular and plural, so विवरण ("details") is added to keep
    // this title distinct from pgRestockOffers().
    QString pgRestockOffer() const override { return QStringLiteral("रीस्टॉक ऑफ़र विवरण"); }
    // Ends with the Hindi danda (।) instead of a full stop, as it is a whole sentence.
    QString pgNotOnDeviceYet() const override { return QStringLiteral("यह स्क्रीन अभी इस डिवाइस पर नहीं है।"); }
};

}  // namespace

// The only way for other files to obtain the Hindi set, since its class has internal linkage.
BillingPagesTexts* newBillingPagesTextsHi() { return new BillingPagesTextsHi; }

}  // namespace tavelko
