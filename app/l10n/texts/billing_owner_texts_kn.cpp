// BillingOwnerTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_owner_texts.h"

namespace tavelko {
namespace {

// Supplies Kannada wording for owner settings, device roles, stock messages, save results and the
// sign-out and unpair dialogs. Callers obtain an object from newBillingOwnerTextsKn() and use it
// through the BillingOwnerTexts base, so the choice of language is made once, at creation. The
// class adds no state, and its methods can be called in any order. Fixed texts come straight from
// literals, texts with values are joined in Kannada word order, and the two count texts choose
// between complete sentences.
class BillingOwnerTextsKn final : public BillingOwnerTexts {
public:
    BillingOwnerTextsKn() : BillingOwnerTexts(AppLanguage::Kn) {}

    // The plural suffix follows an invisible zero-width non-joiner, which stops the letters on
    // either side from merging into a conjunct. Keep it when retyping or copying.
    QString oaUpiSettings() const override { return QStringLiteral("UPI ಸೆಟ್ಟಿಂಗ್‌ಗಳು"); }
    QString oaCustomerSearch() const override { return QStringLiteral("ಗ್ರಾಹಕರ ಹುಡುಕಾಟ"); }
    QString oaSignOut() const override { return QStringLiteral("ಸೈನ್ ಔಟ್ ಮಾಡಿ"); }
    QString oaUnpairDevice() const override {
        return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಅನ್‌ಪೇರ್ ಮಾಡಿ");
    }
    QString oaRoleOwner() const override { return QStringLiteral("ಮಾಲೀಕ"); }
    QString oaRoleCashier() const override { return QStringLiteral("ಕ್ಯಾಷಿಯರ್"); }
    QString oaRoleHelper() const override { return QStringLiteral("ಹೆಲ್ಪರ್"); }
    // The role is inserted as given, so pass a translated word such as the result of
    // oaRoleOwner(). "C2" with that role gives "ಕೌಂಟರ್ C2 · ಮಾಲೀಕ".
    QString oaDeviceInfo(const QString& counterCode, const QString& role) const override {
        return QStringLiteral("ಕೌಂಟರ್ ") + counterCode + QStringLiteral(" · ") + role;
    }
    // Brackets and "#" are added here, so itemNumber must come without them: "Rice" and "12" give
    // "Rice (#12) ಸೇರಿಸಲಾಗಿದೆ". An empty number would still leave "(#)".
    QString oaAdded(const QString& name, const QString& itemNumber) const override {
        return name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") ಸೇರಿಸಲಾಗಿದೆ");
    }
    QString oaBroughtBack(const QString& name, const QString& itemNumber) const override {
        return name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") ಮತ್ತೆ ತರಲಾಗಿದೆ");
    }
    // The quantity arrives already formatted: "Rice", "5" and "kg" give "Rice: ಸ್ಟಾಕ್ 5 kg".
    QString oaInStock(const QString& name, const QString& qty, const QString& unit) const override {
        return name + QStringLiteral(": ಸ್ಟಾಕ್ ") + qty + QStringLiteral(" ") + unit;
    }
    QString oaSavedSending() const override {
        return QStringLiteral(
            "ಉಳಿಸಲಾಗಿದೆ. ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ…");
    }
    QString oaSavedSent() const override {
        return QStringLiteral(
            "ಉಳಿಸಲಾಗಿದೆ ಮತ್ತು ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಲಾಗಿದೆ.");
    }
    // Sends the user to customer search by the same words that oaCustomerSearch() returns, so
    // change both together. The first piece ends in a space because adjacent literals are joined
    // with nothing between them.
    QString oaSavedRefused() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಉಳಿಸಲಾಗಿದೆ: ಸರ್ವರ್ ಈ ಆಯ್ಕೆಯನ್ನು ಒಪ್ಪಲಿಲ್ಲ, ಹಾಗಾಗಿ ಗ್ರಾಹಕರಿಗೆ ಇದು ಕಾಣುವುದಿಲ್ಲ. ಇದನ್ನು "
            "ಬದಲಿಸಲು ಗ್ರಾಹಕರ ಹುಡುಕಾಟ ತೆರೆಯಿರಿ.");
    }
    QString oaSavedNotYet() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನದಲ್ಲಿ ಉಳಿಸಲಾಗಿದೆ. ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ; ಈ ಸಾಧನ ಸರ್ವರ್ ತಲುಪಿದ ಕೂಡಲೇ ಅದು ಹೋಗುತ್ತದೆ.");
    }
    QString oaUnpairTitle() const override {
        return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಅನ್‌ಪೇರ್ ಮಾಡಬೇಕೆ?");
    }
    QString oaSignOutTitle() const override { return QStringLiteral("ಸೈನ್ ಔಟ್ ಮಾಡಬೇಕೆ?"); }
    // Goes further than oaSignOutText(): the device also stops being a counter and needs a new
    // pairing code from the owner.
    QString oaUnpairText() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನ ಇನ್ನು ಅಂಗಡಿಯ ಕೌಂಟರ್ ಆಗಿರುವುದಿಲ್ಲ ಮತ್ತು ಇದರ ಡೇಟಾವನ್ನು ಇದರಿಂದ ತೆಗೆದುಹಾಕಲಾಗುತ್ತದೆ. ಈಗಾಗಲೇ ಸರ್ವರ್‌ಗೆ "
            "ಕಳುಹಿಸಿದ್ದು ಅಲ್ಲೇ ಉಳಿಯುತ್ತದೆ. ಮಾಲೀಕರು ತೆಗೆದುಹಾಕುವವರೆಗೆ ಇದು ಅವರ ಕೌಂಟರ್‌ಗಳ ಪಟ್ಟಿಯಲ್ಲಿ ಇರುತ್ತದೆ. ಇದನ್ನು "
            "ಮತ್ತೆ ಬಳಸಲು ಮಾಲೀಕರು ಹೊಸ ಪೇರಿಂಗ್ ಕೋಡ್ ತೋರಿಸಬೇಕು.");
    }
    QString oaSignOutText() const override {
        return QStringLiteral(
            "ಇದು ಅಂಗಡಿಯ ಡೇಟಾವನ್ನು ಈ ಸಾಧನದಿಂದ ತೆಗೆದುಹಾಕುತ್ತದೆ. ಈಗಾಗಲೇ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿದ್ದು ಅಲ್ಲೇ ಉಳಿಯುತ್ತದೆ.");
    }
    QString oaUnpair() const override { return QStringLiteral("ಅನ್‌ಪೇರ್ ಮಾಡಿ"); }
    // Noun, pronoun and verb all change with the number (ಅದು ಕಳೆದುಹೋಗುತ್ತದೆ, ಅವು ಕಳೆದುಹೋಗುತ್ತವೆ),
    // so each form is a whole sentence rather than a swapped ending.
    QString oaUnsentChanges(qint64 n) const override {
        if (pluralIsOne(n)) {
            return QString::number(n) +
                   QStringLiteral(
                       " ಬದಲಾವಣೆಯನ್ನು ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈಗ ಸೈನ್ ಔಟ್ ಮಾಡಿದರೆ ಅದು "
                       "ಕಳೆದುಹೋಗುತ್ತದೆ. ಅದು ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
        }
        return QString::number(n) +
               QStringLiteral(
                   " ಬದಲಾವಣೆಗಳನ್ನು ಇನ್ನೂ ಸರ್ವರ್‌ಗೆ ಕಳುಹಿಸಿಲ್ಲ. ಈಗ ಸೈನ್ ಔಟ್ ಮಾಡಿದರೆ ಅವು ಕಳೆದುಹೋಗುತ್ತವೆ. ಅವು "
                   "ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    // Both forms point to a red bar below the message, so the wording depends on where the screen
    // places that bar.
    QString oaNeedsAttention(qint64 n) const override {
        if (pluralIsOne(n)) {
            return QString::number(n) + QStringLiteral(
                                            " ವಿಷಯಕ್ಕೆ ನಿಮ್ಮ ಗಮನ ಬೇಕು (ಸರ್ವರ್ ಒಪ್ಪದ ಬದಲಾವಣೆ, ಅಥವಾ ಅಂಗಡಿಯ ವೈ-ಫೈ ಬಿಟ್ಟುಹೋದ ಏನೋ) "
                                            "ಮತ್ತು ಅದನ್ನು ಇನ್ನೂ ನೋಡಿಲ್ಲ. ಮೊದಲು ಅದನ್ನು ನೋಡಿ (ಕೆಳಗಿನ ಕೆಂಪು ಪಟ್ಟಿ), ನಂತರ ಸೈನ್ "
                                            "ಔಟ್ ಮಾಡಿ.");
        }
        return QString::number(n) + QStringLiteral(
                                        " ವಿಷಯಗಳಿಗೆ ನಿಮ್ಮ ಗಮನ ಬೇಕು (ಸರ್ವರ್ ಒಪ್ಪದ ಬದಲಾವಣೆ, ಅಥವಾ ಅಂಗಡಿಯ ವೈ-ಫೈ ಬಿಟ್ಟುಹೋದ ಏನೋ) "
                                        "ಮತ್ತು ಅವನ್ನು ಇನ್ನೂ ನೋಡಿಲ್ಲ. ಮೊದಲು ಅವನ್ನು ನೋಡಿ (ಕೆಳಗಿನ ಕೆಂಪು ಪಟ್ಟಿ), ನಂತರ ಸೈನ್ ಔಟ್ "
                                        "ಮಾಡಿ.");
    }
    QString oaSettingsLine() const override {
        return QStringLiteral(
            "ಅಂಗಡಿಯ ಸೆಟ್ಟಿಂಗ್‌ಗಳು, ಸಾಧನಗಳು ಮತ್ತು ನಿಮ್ಮ ಖಾತೆ");
    }
};

}  // namespace

// The class is in an unnamed namespace, so other files can create it only through this function.
// No parent is passed, and the caller must take charge of the returned object.
BillingOwnerTexts* newBillingOwnerTextsKn() { return new BillingOwnerTextsKn; }

}  // namespace tavelko
