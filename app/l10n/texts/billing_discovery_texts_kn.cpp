// BillingDiscoveryTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_discovery_texts.h"

namespace tavelko {
namespace {

class BillingDiscoveryTextsKn final : public BillingDiscoveryTexts {
public:
    // Hands the language to the base class, which is the only setup this set needs. The tag must
    // agree with the wording below, since nothing here checks one against the other.
    BillingDiscoveryTextsKn() : BillingDiscoveryTexts(AppLanguage::Kn) {}

    QString csSearchTitle() const override { return QStringLiteral("ಗ್ರಾಹಕರು ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಹುಡುಕುವುದು"); }
    // Keeps the same promise as the other languages: shoppers get yes or no, and see neither
    // prices nor quantities. A change in one language has to be made in all three to keep the
    // promise equal.
    QString csSearchExplainer() const override {
        return QStringLiteral(
            "ಗ್ರಾಹಕರ ಹುಡುಕಾಟ ಆನ್ ಆಗಿದ್ದಾಗ, ನಿಮ್ಮ ಹತ್ತಿರದ ಗ್ರಾಹಕರು ಒಂದು ವಸ್ತುವನ್ನು ಹುಡುಕಿ ಅದು ನಿಮ್ಮ "
            "ಅಂಗಡಿಯಲ್ಲಿ ಸ್ಟಾಕ್‌ನಲ್ಲಿ ಇದೆಯೇ ಎಂದು ನೋಡಬಹುದು: ಹೌದು ಅಥವಾ ಇಲ್ಲ ಮಾತ್ರ. ಅವರು ನಿಮ್ಮ ಬೆಲೆಗಳನ್ನಾಗಲೀ "
            "ನಿಮ್ಮ ಬಳಿ ಎಷ್ಟು ಇದೆ ಎಂಬುದನ್ನಾಗಲೀ ಎಂದಿಗೂ ನೋಡುವುದಿಲ್ಲ.");
    }
    QString csSearchSwitchLine() const override {
        return QStringLiteral("ಮೊದಲಿನಿಂದಲೇ ಆನ್ ಆಗಿದೆ. ನಿಮ್ಮ ಅಂಗಡಿಯನ್ನು ಗ್ರಾಹಕರ ಹುಡುಕಾಟದಿಂದ ಹೊರಗಿಡಲು ಇದನ್ನು ಆಫ್ ಮಾಡಿ.");
    }
    // Speaks of the search as a whole not being on yet, so it does not say whether this shop's
    // choice has reached the server.
    QString csSearchNotLive() const override {
        return QStringLiteral(
            "ಗ್ರಾಹಕರ ಹುಡುಕಾಟ ಇನ್ನೂ ಆನ್ ಆಗಿಲ್ಲ. ನಿಮ್ಮ ಆಯ್ಕೆ ಈ ಸಾಧನದಲ್ಲಿ ಉಳಿದಿದೆ ಮತ್ತು ಅದು ಆನ್ ಆದಾಗ "
            "ಜಾರಿಯಾಗುತ್ತದೆ.");
    }
    QString csShopLocation() const override { return QStringLiteral("ಅಂಗಡಿಯ ಸ್ಥಳ"); }
    QString csSearchLocationHelp() const override {
        // The pieces inside one QStringLiteral are joined by the compiler, the three
        // QStringLiteral parts by the plus signs at run time. Both kinds of seam need their space
        // written out; the last part begins with one for that reason.
        return QStringLiteral(
                   "ಸ್ಥಳ ಇರುವ ಅಂಗಡಿಗಳನ್ನು ಮಾತ್ರ ಗ್ರಾಹಕರು ಹುಡುಕಬಹುದು. ಮ್ಯಾಪ್ ಆ್ಯಪ್‌ನಲ್ಲಿ ನಿಮ್ಮ ಅಂಗಡಿಯ ಮೇಲೆ ಒತ್ತಿ "
                   "ಹಿಡಿಯಿರಿ, ಸಂಖ್ಯೆಗಳನ್ನು ಕಾಪಿ ಮಾಡಿ ಇಲ್ಲಿ ಪೇಸ್ಟ್ ಮಾಡಿ, ಮೊದಲು ಅಕ್ಷಾಂಶ (latitude). ಗ್ರಾಹಕರು ನಿಮ್ಮ "
                   "ಅಂಗಡಿಯ ಹೆಸರು ಮತ್ತು ಅವರಿಂದ ಎಷ್ಟು ದೂರ ಎಂದು ನೋಡುತ್ತಾರೆ. ") +
               QStringLiteral(
                   "ನಿಮ್ಮ ಕಡಿಮೆ ಸ್ಟಾಕ್ ನೋಡುವ ಮಾರಾಟಗಾರರೂ (ಮೆನುವಿನಲ್ಲಿ, ಮಾರಾಟಗಾರರೊಂದಿಗೆ ಹಂಚಿಕೊಳ್ಳಿ) ಇದೇ ಸ್ಥಳವನ್ನು "
                   "ಬಳಸುತ್ತಾರೆ.") +
               QStringLiteral(" ಸ್ಥಳವನ್ನು ತೆಗೆದುಹಾಕಲು ಇದನ್ನು ಖಾಲಿ ಬಿಡಿ.");
    }
    // Tells the owner that a location exists although the field looks empty. Without it, an empty
    // field could be taken to mean that the shop has no location at all.
    QString csSavedLocationNote() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಅಂಗಡಿಗೆ ಸರ್ವರ್‌ನಲ್ಲಿ ಈಗಾಗಲೇ ಒಂದು ಸ್ಥಳ ಉಳಿಸಲಾಗಿದೆ, ಆದರೆ ಈ ಸಾಧನ ಅದನ್ನು ತೋರಿಸಲಾರದು. "
            "ಅದನ್ನು ಉಳಿಸಿಕೊಳ್ಳಲು ಫೀಲ್ಡ್ ಖಾಲಿ ಬಿಡಿ, ಅಥವಾ ಬದಲಿಸಲು ಹೊಸ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಪೇಸ್ಟ್ ಮಾಡಿ.");
    }
    // Pairs with the two labels below: removal is only marked at this point and happens with the
    // save.
    QString csSavedLocationRemoved() const override {
        return QStringLiteral("ನೀವು ಉಳಿಸಿದಾಗ ಉಳಿಸಿದ ಸ್ಥಳವನ್ನು ತೆಗೆದುಹಾಕಲಾಗುತ್ತದೆ.");
    }
    QString csRemoveSavedLocation() const override { return QStringLiteral("ಉಳಿಸಿದ ಸ್ಥಳವನ್ನು ತೆಗೆದುಹಾಕಿ"); }
    QString csKeepSavedLocation() const override { return QStringLiteral("ಉಳಿಸಿದ ಸ್ಥಳವನ್ನು ಇಟ್ಟುಕೊಳ್ಳಿ"); }
    QString csClearLocation() const override { return QStringLiteral("ಸ್ಥಳವನ್ನು ಅಳಿಸಿ"); }
    // Says both where the choice is kept and that customers do not see it, so the owner does not
    // take a local save for a published one.
    QString csSearchRefused() const override {
        return QStringLiteral(
            "ಸರ್ವರ್ ಈ ಆಯ್ಕೆಯನ್ನು ನಿರಾಕರಿಸಿದೆ, ಹಾಗಾಗಿ ಇದು ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಉಳಿದಿದೆ ಮತ್ತು ಗ್ರಾಹಕರಿಗೆ "
            "ಕಾಣುವುದಿಲ್ಲ. ಇದನ್ನು ಬದಲಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಲು ಉಳಿಸಿ.");
    }
    // Sending follows by itself once the device is online, so the text asks the owner for nothing.
    QString csSearchPending() const override {
        return QStringLiteral(
            "ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈ ಸಾಧನ ಆನ್‌ಲೈನ್ ಆದ ತಕ್ಷಣ ಕಳುಹಿಸಲಾಗುತ್ತದೆ.");
    }
    QString csUseCurrentLocation() const override { return QStringLiteral("ನನ್ನ ಈಗಿನ ಸ್ಥಳ ಬಳಸಿ"); }
    QString csLocating() const override { return QStringLiteral("ನಿಮ್ಮ ಸ್ಥಳವನ್ನು ಹುಡುಕುತ್ತಿದೆ…"); }
    QString csLocationUnavailable() const override {
        return QStringLiteral("ಈ ಸಾಧನಕ್ಕೆ ತನ್ನ ಸ್ಥಳ ಕಂಡುಹಿಡಿಯಲು ಆಗುವುದಿಲ್ಲ. ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ ಅಥವಾ ಪೇಸ್ಟ್ ಮಾಡಿ.");
    }
    // Permission for this app is the cause here, and the cure is in the settings. csLocationOff is
    // about the whole device, so the two must not be swapped.
    QString csLocationBlocked() const override {
        return QStringLiteral(
            "ಈ ಆ್ಯಪ್‌ಗೆ ಸ್ಥಳವನ್ನು ತಡೆಯಲಾಗಿದೆ. ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿ ಅನುಮತಿ ನೀಡಿ, ಅಥವಾ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ.");
    }
    QString csLocationOff() const override {
        return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಸ್ಥಳ ಆಫ್ ಆಗಿದೆ. ಅದನ್ನು ಆನ್ ಮಾಡಿ, ಅಥವಾ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ.");
    }
    // The lookup ran but gave no position in time, so trying again is worth suggesting;
    // csLocationUnavailable does not suggest it.
    QString csLocationNoFix() const override {
        return QStringLiteral("ಸಮಯಕ್ಕೆ ಸರಿಯಾಗಿ ಸ್ಥಳ ಸಿಗಲಿಲ್ಲ. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ, ಅಥವಾ ನಿರ್ದೇಶಾಂಕಗಳನ್ನು ಬರೆಯಿರಿ.");
    }
    QString csSellerLocationUnavailable() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನಕ್ಕೆ ತನ್ನ ಸ್ಥಳ ಕಂಡುಹಿಡಿಯಲು ಆಗುವುದಿಲ್ಲ. ಸ್ಥಳ ಆನ್ ಇರುವ ಫೋನ್‌ನಲ್ಲಿ ಪ್ರಯತ್ನಿಸಿ.");
    }
    // Ends with "try again" after the permission is granted, where csLocationBlocked offers typed
    // coordinates instead.
    QString csSellerLocationBlocked() const override {
        return QStringLiteral(
            "ಈ ಆ್ಯಪ್‌ಗೆ ಸ್ಥಳವನ್ನು ತಡೆಯಲಾಗಿದೆ. ಸೆಟ್ಟಿಂಗ್‌ಗಳಲ್ಲಿ ಅನುಮತಿ ನೀಡಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString csSellerLocationOff() const override {
        return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಸ್ಥಳ ಆಫ್ ಆಗಿದೆ. ಅದನ್ನು ಆನ್ ಮಾಡಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString csSellerLocationNoFix() const override { return QStringLiteral("ಸಮಯಕ್ಕೆ ಸರಿಯಾಗಿ ಸ್ಥಳ ಸಿಗಲಿಲ್ಲ. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }
};

}  // namespace

// A method that is pure virtual in the base and has no override above would make the class
// abstract, and this line would then fail to compile. That is how a forgotten translation shows
// up.
BillingDiscoveryTexts* newBillingDiscoveryTextsKn() { return new BillingDiscoveryTextsKn; }

}  // namespace tavelko
