// BillingPagesTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_pages_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada page titles through the BillingPagesTexts interface. The class carries no
// Q_OBJECT of its own: invokable calls are found through the base's meta-object, and virtual
// dispatch brings them to the overrides here. The titles are constant and share no state.
class BillingPagesTextsKn final : public BillingPagesTexts {
public:
    BillingPagesTextsKn() : BillingPagesTexts(AppLanguage::Kn) {}

    // An invisible zero-width non-joiner stands before ಗಳು, and in other titles before similar
    // suffixes. Without it, ರ್ and ಗ would be drawn as one conjunct.
    QString pgCounters() const override { return QStringLiteral("ಕೌಂಟರ್‌ಗಳು"); }
    QString pgLanHub() const override { return QStringLiteral("ಲೋಕಲ್ ಹಬ್"); }
    QString pgShopWifi() const override { return QStringLiteral("ಅಂಗಡಿಯ ವೈ-ಫೈ"); }
    QString pgSignInDevices() const override { return QStringLiteral("ಸೈನ್ ಇನ್ ಮತ್ತು ಸಾಧನಗಳು"); }
    // Kannada uses ಜೋಡಿಸಿ for connecting devices and ಸೇರಿಸಿ for adding an item in pgAddItem(),
    // where Hindi has one verb for both.
    QString pgConnectDevices() const override { return QStringLiteral("ಸಾಧನಗಳನ್ನು ಜೋಡಿಸಿ"); }
    QString pgPcSignIn() const override {
        return QStringLiteral("ಕಂಪ್ಯೂಟರ್‌ನಲ್ಲಿ ಸೈನ್ ಇನ್ ಮಾಡಿ");
    }
    QString pgShift() const override { return QStringLiteral("ಕೌಂಟರ್ ಶಿಫ್ಟ್"); }
    QString pgTallies() const override { return QStringLiteral("ಶಿಫ್ಟ್ ಲೆಕ್ಕಗಳು"); }
    QString pgSentCarts() const override {
        return QStringLiteral("ಕಳುಹಿಸಿದ ಕಾರ್ಟ್‌ಗಳು");
    }
    QString pgAddItem() const override { return QStringLiteral("ವಸ್ತು ಸೇರಿಸಿ"); }
    QString pgStockIn() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಇನ್"); }
    QString pgLowStockSharing() const override { return QStringLiteral("ಮಾರಾಟ ಪ್ರತಿನಿಧಿಗಳ ಜೊತೆ ಹಂಚಿಕೊಳ್ಳಿ"); }
    QString pgItemDetails() const override { return QStringLiteral("ವಸ್ತುವಿನ ವಿವರ"); }
    QString pgRestockOffers() const override {
        return QStringLiteral("ಮರುಸ್ಟಾಕ್ ಆಫರ್‌ಗಳು");
    }
    QString pgHelperCarts() const override {
        return QStringLiteral("ಸಹಾಯಕ ಸಾಧನಗಳಿಂದ ಬಂದ ಕಾರ್ಟ್‌ಗಳು");
    }
    QString pgReduceStock() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಿ"); }
    QString pgCorrectStock() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಸರಿಪಡಿಸಿ"); }
    QString pgLowStock() const override { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್"); }
    // Adds ವಿವರ ("details") to the singular, so the single-offer page differs from
    // pgRestockOffers() by more than the plural ending.
    QString pgRestockOffer() const override { return QStringLiteral("ಮರುಸ್ಟಾಕ್ ಆಫರ್ ವಿವರ"); }
    QString pgNotOnDeviceYet() const override { return QStringLiteral("ಈ ಪರದೆ ಇನ್ನೂ ಈ ಸಾಧನದಲ್ಲಿ ಇಲ್ಲ."); }
};

}  // namespace

// Each call makes a new object and gives it to the caller; nothing is cached here.
BillingPagesTexts* newBillingPagesTextsKn() { return new BillingPagesTextsKn; }

}  // namespace tavelko
