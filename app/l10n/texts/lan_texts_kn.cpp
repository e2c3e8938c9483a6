// LanTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/lan_texts.h"

namespace tavelko {
namespace {

// Builds Kannada messages about carts, stock and the shop's Wi-Fi hub from fixed literals and the
// caller's values. Nothing is stored between calls: each method returns a fresh QString made only
// from its arguments. Some methods return whole sentences, while the lanReason, lanWhy and lanWhat
// groups return fragments shaped to fit inside the longer lan messages. Arguments go in exactly as
// given, so digits, currency signs and codes must already be in display form. The class is hidden
// in an unnamed namespace, and the factory function at the end is the way to create one.
class LanTextsKn final : public LanTexts {
public:
    // The language tag is fixed here, so an object of this class cannot be labelled with a
    // language other than the one its literals are written in.
    LanTextsKn() : LanTexts(AppLanguage::Kn) {}

    // The reason lands after the word for "but" and is followed by a full stop from the literal,
    // so it must be a clause without its own end mark. The lanReason fragments have that shape.
    // With cart "12" and lanReasonOtherCounter() the text says that cart 12 was paid here, but
    // another counter was billing it too, then asks to check for a double charge.
    QString lanCartPaidBut(const QString& cart, const QString& reason) const override {
        return QStringLiteral("ಕಾರ್ಟ್ ") + cart + QStringLiteral(": ಈ ಕೌಂಟರ್ ಪಾವತಿ ತೆಗೆದುಕೊಂಡಿತು, ಆದರೆ ") + reason +
               QStringLiteral(
                   ". ಸರ್ವರ್ ಇದಕ್ಕೆ ಒಂದು ಮಾರಾಟವನ್ನು ಮಾತ್ರ ಸ್ವೀಕರಿಸುತ್ತದೆ. ಗ್ರಾಹಕರಿಂದ ಎರಡು ಬಾರಿ ಹಣ ತೆಗೆದುಕೊಂಡಿಲ್ಲ ಎಂದು ಪರಿಶೀಲಿಸಿ.");
    }
    // The text for why follows a colon and gets its full stop from the next literal, so a lanWhy
    // fragment fits and a finished sentence would show two stops.
    QString lanMessageDropped(const QString& cart, const QString& why) const override {
        return QStringLiteral("ಕಾರ್ಟ್ ") + cart + QStringLiteral(" ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶವನ್ನು ಕೈಬಿಡಲಾಯಿತು: ") +
               why + QStringLiteral(". ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು.");
    }
    // The text for what sits in brackets right after the cart, so it has to be a short noun phrase
    // such as lanWhatClaim(). The 24 hours are written into the literal here and in the two expiry
    // messages below; if the real time limit changes, all three need editing by hand.
    QString lanMessageUndelivered(const QString& cart, const QString& what) const override {
        return QStringLiteral("ಕಾರ್ಟ್ ") + cart + QStringLiteral(" (") + what +
               QStringLiteral(
                   ") ಬಗ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ಗೆ ಕಳುಹಿಸಿದ ಸಂದೇಶ 24 ಗಂಟೆಗಳಲ್ಲಿ ತಲುಪಲಿಲ್ಲ ಮತ್ತು ಕೈಬಿಡಲಾಯಿತು. ಆ ಕಾರ್ಟ್ ಬಗ್ಗೆ ಕೌಂಟರ್ಗಳ ನಡುವೆ ಒಮ್ಮತ ಇಲ್ಲದಿರಬಹುದು.");
    }
    // The output order differs from the parameter order, because Kannada puts the source first:
    // counter, bill, token, amount, then counter again in the closing request. With bill "B12",
    // counter "C2", token "7" and amount "₹150" it opens with C2, then cart B12 and "#7, ₹150" in
    // brackets. All four are strings, so swapped arguments would still compile and only show up as
    // wrong text.
    QString lanCartExpired(const QString& bill, const QString& counter, const QString& token,
                           const QString& amount) const override {
        // The literal supplies the "#", so the token is passed without one.
        return counter + QStringLiteral(" ನಿಂದ ಕಾರ್ಟ್ ") + bill + QStringLiteral(" (ಟೋಕನ್ #") + token +
               QStringLiteral(", ") + amount +
               QStringLiteral(
                   ") ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ಬಂದಿತು ಮತ್ತು 24 ಗಂಟೆಗಳಲ್ಲಿ ಪೂರ್ಣಗೊಳ್ಳಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅದನ್ನು ಈ ಕೌಂಟರ್ನ ಪಟ್ಟಿಯಿಂದ ತೆಗೆಯಲಾಯಿತು. ಗ್ರಾಹಕರಿಗೆ ಸೇವೆ ಸಿಕ್ಕಿದೆಯೇ ಎಂದು ") +
               counter + QStringLiteral(" ಜೊತೆ ಪರಿಶೀಲಿಸಿ.");
    }
    // Tells the reader that stock lowered here for another counter's sale has been put back. This
    // method only words that event; it changes no stock, so it is true only when the caller has
    // already restored the quantities. The items are placed in brackets as one ready-made string,
    // with any separators already in it.
    QString lanStockExpired(const QString& counter, const QString& items) const override {
        return QStringLiteral("ಕೌಂಟರ್ ") + counter + QStringLiteral(" ನ ಒಂದು ಮಾರಾಟ (") + items +
               QStringLiteral(
                   ") ಈ ಕೌಂಟರ್ಗೆ ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ತಿಳಿಯಿತು, ಆದರೆ 24 ಗಂಟೆಗಳಲ್ಲಿ ಸರ್ವರ್ಗೆ ತಲುಪಲಿಲ್ಲ. ಅದು ಇಲ್ಲಿ ಕಡಿಮೆ ಮಾಡಿದ್ದ ಸ್ಟಾಕ್ ಅನ್ನು ಮರಳಿ ಸೇರಿಸಲಾಯಿತು. ಆ ಕೌಂಟರ್ನ ಮಾರಾಟವನ್ನು ಪರಿಶೀಲಿಸಿ.");
    }
    // Has no full stop on purpose, since lanCartPaidBut adds one after the reason.
    QString lanReasonOtherCounter() const override { return QStringLiteral("ಇನ್ನೊಂದು ಕೌಂಟರ್ ಕೂಡ ಅದಕ್ಕೆ ಬಿಲ್ ಮಾಡುತ್ತಿತ್ತು"); }
    // One fragment covers two outcomes, billed elsewhere or dismissed, so it can be used when the
    // caller cannot tell which of them happened.
    QString lanReasonAlreadyBilled() const override {
        return QStringLiteral("ಅದಕ್ಕೆ ಈಗಾಗಲೇ ಬೇರೆಡೆ ಬಿಲ್ ಆಗಿತ್ತು ಅಥವಾ ತಿರಸ್ಕರಿಸಲಾಗಿತ್ತು");
    }
    // The code is shown unchanged in brackets and is not translated. An empty code would leave an
    // empty pair of brackets.
    QString lanReasonHubRefused(const QString& code) const override {
        return QStringLiteral("ಹಬ್ ನಿರಾಕರಿಸಿತು (") + code + QStringLiteral(")");
    }
    QString lanWhyUnreadable() const override { return QStringLiteral("ಕಾರ್ಟ್ ಒಪ್ಪಿಸಲು ಅದನ್ನು ಮತ್ತೆ ಓದಲಾಗಲಿಲ್ಲ"); }
    // Says only "it" for the side that refused, which reads properly after lanMessageDropped has
    // already named the hub. Shown alone, the subject would be unclear.
    QString lanWhyCartRefused(const QString& code) const override {
        return QStringLiteral("ಅದು ಕಾರ್ಟ್ ಅನ್ನು ನಿರಾಕರಿಸಿತು (") + code + QStringLiteral(")");
    }
    QString lanWhyCancelRefused(const QString& code) const override {
        return QStringLiteral("ಹಬ್ ಅದನ್ನು ರದ್ದುಮಾಡಲು ನಿರಾಕರಿಸಿತು (") + code + QStringLiteral(")");
    }
    // This and the next three are action phrases, not sentences, so they can stand inside the
    // brackets of lanMessageUndelivered. An end mark added here would appear before the closing
    // bracket.
    QString lanWhatSubmit() const override { return QStringLiteral("ಕಾರ್ಟ್ ಒಪ್ಪಿಸುವುದು"); }
    QString lanWhatClaim() const override { return QStringLiteral("ಬಿಲ್ ಮಾಡಲು ಕಾರ್ಟ್ ಹಿಡಿಯುವುದು"); }
    QString lanWhatComplete() const override { return QStringLiteral("ಅದರ ಮಾರಾಟ ಪೂರ್ಣಗೊಳಿಸುವುದು"); }
    QString lanWhatCancel() const override { return QStringLiteral("ಕಾರ್ಟ್ ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳುವುದು ಅಥವಾ ತಿರಸ್ಕರಿಸುವುದು"); }
    QString lnHubNotOwner() const override { return QStringLiteral("ಮಾಲೀಕರ ಸಾಧನ ಮಾತ್ರ ಅಂಗಡಿಯ ಹಬ್ ಆಗಬಹುದು."); }
    QString lnHubOffline() const override { return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಹಬ್ ಆನ್ ಮಾಡಲು ಒಮ್ಮೆ ಇಂಟರ್ನೆಟ್ ಬೇಕು."); }
    QString lnSessionEnded() const override {
        return QStringLiteral("ನಿಮ್ಮ ಸೈನ್-ಇನ್ ಮುಗಿದಿದೆ. ಮತ್ತೆ ಸೈನ್ ಇನ್ ಮಾಡಿ, ನಂತರ ಇನ್ನೊಮ್ಮೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString lnHubNotAllowed() const override { return QStringLiteral("ಈ ಸಾಧನಕ್ಕೆ ಹಬ್ ಆಗಲು ಅನುಮತಿ ಇಲ್ಲ."); }
    QString lnUnavailable() const override {
        return QStringLiteral("ಸೇವೆಯನ್ನು ತಲುಪಲು ಆಗಲಿಲ್ಲ. ದಯವಿಟ್ಟು ಸ್ವಲ್ಪ ಸಮಯದ ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    // Asks for the hub to be switched on again while online, unlike lnHubStoreFailed, where the
    // key could not be saved and the advice is to try later.
    QString lnHubNoKey() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನ ಹಬ್‌ನ ಕೀಲಿಯನ್ನು ಕಳೆದುಕೊಂಡಿದೆ. ಆನ್‌ಲೈನ್‌ನಲ್ಲಿರುವಾಗ ಹಬ್ ಅನ್ನು ಮತ್ತೆ ಆನ್ ಮಾಡಿ.");
    }
    QString lnHubCannotListen() const override {
        return QStringLiteral("ಈ ಸಾಧನ ವೈ-ಫೈನಲ್ಲಿ ಕೇಳಿಸಿಕೊಳ್ಳಲು ಶುರುಮಾಡಲಾಗಲಿಲ್ಲ. ಇದು ಅಂಗಡಿಯ ವೈ-ಫೈಗೆ ಸಂಪರ್ಕಗೊಂಡಿದೆಯೇ ಎಂದು ನೋಡಿ.");
    }
    QString lnHubStoreFailed() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನ ಹಬ್‌ನ ಕೀಲಿಯನ್ನು ಸುರಕ್ಷಿತವಾಗಿ ಉಳಿಸಲಾಗಲಿಲ್ಲ. ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString lnKeyOffline() const override {
        return QStringLiteral(
            "ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಈ ಸಾಧನ ಆನ್‌ಲೈನ್‌ನಲ್ಲಿರುವಾಗ ವೈ-ಫೈ ಕೀಲಿಯನ್ನು ಒಮ್ಮೆ ಪಡೆಯಲಾಗುತ್ತದೆ.");
    }
    QString lnKeyNotAllowed() const override {
        return QStringLiteral("ಈ ಸಾಧನ ಈಗ ಅಂಗಡಿಯ ಭಾಗವಾಗಿಲ್ಲ, ಆದ್ದರಿಂದ ಅಂಗಡಿಯ ವೈ-ಫೈ ಹಬ್ ಬಳಸಲು ಆಗುವುದಿಲ್ಲ.");
    }
    QString lnKeyWrongDevice() const override { return QStringLiteral("ಸೇವೆ ಬೇರೆ ಸಾಧನಕ್ಕಾಗಿ ಉತ್ತರಿಸಿತು. ಏನನ್ನೂ ಉಳಿಸಲಿಲ್ಲ."); }
    // A failed save is not a full failure here: the text promises that the hub keeps working until
    // the app closes. That holds only while the caller still keeps the key in memory after the
    // save fails.
    QString lnKeyStoreFailed() const override {
        return QStringLiteral("ಈ ಸಾಧನ ಕೀಲಿಯನ್ನು ಸುರಕ್ಷಿತವಾಗಿ ಉಳಿಸಲಾಗಲಿಲ್ಲ. ಆ್ಯಪ್ ಮುಚ್ಚುವವರೆಗೆ ಹಬ್ ಕೆಲಸ ಮಾಡುತ್ತದೆ; ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString lnReachNoKey() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನಕ್ಕೆ ಇನ್ನೂ ವೈ-ಫೈ ಕೀಲಿ ಇಲ್ಲ. ಒಮ್ಮೆ ಇಂಟರ್ನೆಟ್‌ಗೆ ಸಂಪರ್ಕಿಸಿ, ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString lnReachUnreachable() const override {
        return QStringLiteral("ಆ ವಿಳಾಸದಲ್ಲಿ ಯಾರೂ ಉತ್ತರಿಸಲಿಲ್ಲ. ಮಾಲೀಕರ ಫೋನ್ ಅದೇ ವೈ-ಫೈನಲ್ಲಿದೆಯೇ ಮತ್ತು ಹಬ್ ಆನ್ ಆಗಿದೆಯೇ ಎಂದು ನೋಡಿ.");
    }
    // Here the other side answered and refused this device, so the text offers two causes, another
    // shop's hub or a wrong address. In lnReachUntrusted it is this device that rejects the
    // answer, so the two are not interchangeable.
    QString lnReachUnauthorized() const override {
        return QStringLiteral("ಏನೋ ಉತ್ತರಿಸಿತು, ಆದರೆ ಈ ಸಾಧನವನ್ನು ಒಪ್ಪಲಿಲ್ಲ. ಅದು ಬೇರೆ ಅಂಗಡಿಯ ಹಬ್ ಆಗಿರಬಹುದು, ಅಥವಾ ವಿಳಾಸ ತಪ್ಪಾಗಿರಬಹುದು.");
    }
    QString lnReachKeyOutOfDate() const override {
        return QStringLiteral(
            "ಹಬ್ ಹೊಸ ಕೀಲಿಯನ್ನು ಬಳಸುತ್ತದೆ. ಈ ಸಾಧನ ಅದನ್ನು ಪಡೆಯಲು ಒಮ್ಮೆ ಇಂಟರ್ನೆಟ್‌ಗೆ ಸಂಪರ್ಕಿಸಿ.");
    }
    QString lnReachClockOff() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನದ ಗಡಿಯಾರ ಹಬ್‌ನ ಗಡಿಯಾರದಿಂದ ತುಂಬಾ ದೂರವಿದೆ. ಎರಡರಲ್ಲೂ ಸಮಯವನ್ನು ಸ್ವಯಂಚಾಲಿತಕ್ಕೆ ಹೊಂದಿಸಿ.");
    }
    QString lnReachUntrusted() const override {
        return QStringLiteral("ಏನೋ ಉತ್ತರಿಸಿತು, ಆದರೆ ಅದು ಅಂಗಡಿಯ ಹಬ್ ಅಲ್ಲ, ಆದ್ದರಿಂದ ಅದನ್ನು ಕಡೆಗಣಿಸಲಾಯಿತು.");
    }
    QString lnReachNoneFound() const override {
        return QStringLiteral("ವೈ-ಫೈನಲ್ಲಿ ಈ ಅಂಗಡಿಯ ಯಾವುದೇ ಹಬ್ ಸಿಗಲಿಲ್ಲ. ಹಬ್ ಆನ್ ಮಾಡಲು ಮಾಲೀಕರಿಗೆ ಹೇಳಿ, ಅಥವಾ ಅದರ ವಿಳಾಸವನ್ನು ಟೈಪ್ ಮಾಡಿ.");
    }
    QString lnAddressEmpty() const override {
        return QStringLiteral(
            "ಹಬ್‌ನ ವಿಳಾಸವನ್ನು ಟೈಪ್ ಮಾಡಿ, ಉದಾಹರಣೆಗೆ 192.168.1.20:47831.");
    }
    // Shows the address both with and without a port, telling the reader that the port may be left
    // out. The sample port also appears in lnAddressEmpty, so the two examples should be changed
    // together.
    QString lnAddressUnreadable() const override {
        return QStringLiteral("ಅದು ವಿಳಾಸವಲ್ಲ. 192.168.1.20 ಅಥವಾ 192.168.1.20:47831 ರೂಪದಲ್ಲಿ ಬರೆಯಿರಿ.");
    }
    // The stated range leaves out 0 and ends at 65535, the largest value a 16-bit port can hold.
    // The limits are plain text, so the check that leads to this message has to use the same ones.
    QString lnAddressBadPort() const override { return QStringLiteral("ಪೋರ್ಟ್ 1 ರಿಂದ 65535 ರವರೆಗಿನ ಸಂಖ್ಯೆಯಾಗಿರಬೇಕು."); }
    // Names the owner's hub screen, as lcTypeIntro does. Renaming that screen means changing both
    // texts, or readers will look for a title that is not there.
    QString lnAddressNotLocal() const override {
        return QStringLiteral(
            "ಆ ವಿಳಾಸ ಅಂಗಡಿಯ ಸ್ವಂತ ನೆಟ್‌ವರ್ಕ್‌ನಲ್ಲಿ ಇಲ್ಲ. ಮಾಲೀಕರ ಲೋಕಲ್ ಹಬ್ ಪರದೆಯಲ್ಲಿ ತೋರಿಸಿರುವ ವಿಳಾಸವನ್ನು ಬಳಸಿ.");
    }
    // Written for the phone that acts as the hub, so "this phone" receives the carts. lcIntro
    // describes the same feature from the side of the other counters, and swapping them would
    // reverse the roles.
    QString lhIntro() const override {
        return QStringLiteral(
            "ಇಂಟರ್ನೆಟ್ ಇಲ್ಲದಿದ್ದಾಗಲೂ ನಿಮ್ಮ ಅಂಗಡಿಯ ಕೌಂಟರ್‌ಗಳು ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ಈ ಫೋನ್‌ಗೆ ಕಾರ್ಟ್ ಕೊಡಬಹುದು ಮತ್ತು ಸ್ಟಾಕ್ ಬಗ್ಗೆ ಒಂದಕ್ಕೊಂದು ತಿಳಿಸಬಹುದು. ಬಿಲ್ಲಿಂಗ್ ಇದಕ್ಕಾಗಿ ಎಂದೂ ಕಾಯುವುದಿಲ್ಲ.");
    }
    QString lhSwitchTitle() const override { return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಅಂಗಡಿಯ ಹಬ್ ಆಗಿ ಬಳಸಿ"); }
    QString lhStatusOff() const override { return QStringLiteral("ಹಬ್ ಆಫ್ ಆಗಿದೆ."); }
    QString lhStatusStarting() const override { return QStringLiteral("ಆನ್ ಆಗುತ್ತಿದೆ…"); }
    QString lhStatusOn() const override { return QStringLiteral("ಹಬ್ ಆನ್ ಆಗಿದೆ."); }
    QString lhKeyChecked() const override { return QStringLiteral("ಅಂಗಡಿಯ ವೈ-ಫೈ ಕೀಲಿಯನ್ನು ಸೇವೆಯೊಂದಿಗೆ ಪರಿಶೀಲಿಸಲಾಗಿದೆ."); }
    QString lhFootnote() const override {
        return QStringLiteral(
            "ಅಂಗಡಿಯ ವೈ-ಫೈನಲ್ಲಿ ಈ ಆ್ಯಪ್ ತೆರೆದಿಡಿ. ಅದನ್ನು ಮುಚ್ಚಿದರೆ ಅಥವಾ ಫೋನ್ ಸ್ಲೀಪ್ ಆದರೆ ಹಬ್ ನಿಲ್ಲುತ್ತದೆ. ಇಂಟರ್ನೆಟ್ ಮರಳಿದಾಗ ಕೌಂಟರ್‌ಗಳ ಎಲ್ಲಾ ಕೆಲಸ ಎಂದಿನಂತೆ ಕ್ಲೌಡ್ ತಲುಪುತ್ತದೆ.");
    }
    QString lhAnnounced() const override {
        return QStringLiteral(
            "ಅದೇ ವೈ-ಫೈನಲ್ಲಿರುವ ಕೌಂಟರ್‌ಗಳು ಹಬ್ ಅನ್ನು ತಾವಾಗಿಯೇ ಹುಡುಕಿಕೊಳ್ಳುತ್ತವೆ.");
    }
    // The opposite of lhAnnounced: counters will not find the hub by themselves, so each has to be
    // given the address by hand.
    QString lhNotAnnounced() const override {
        return QStringLiteral(
            "ಹಬ್ ಈ ವೈ-ಫೈನಲ್ಲಿ ತನ್ನನ್ನು ಘೋಷಿಸಿಕೊಳ್ಳಲು ಆಗಲಿಲ್ಲ. ಕೌಂಟರ್‌ಗಳು ಅದರ ವಿಳಾಸವನ್ನು ಟೈಪ್ ಮಾಡಬೇಕು.");
    }
    QString lhPortChanged() const override {
        return QStringLiteral(
            "ಸಾಮಾನ್ಯ ಪೋರ್ಟ್ ಬಳಕೆಯಲ್ಲಿತ್ತು, ಆದ್ದರಿಂದ ಬೇರೆಯದನ್ನು ಆರಿಸಲಾಯಿತು. ಹಳೆಯ ವಿಳಾಸ ಟೈಪ್ ಮಾಡಿದ್ದ ಕೌಂಟರ್‌ಗಳಿಗೆ ಹೊಸ ವಿಳಾಸ ಬೇಕು.");
    }
    // Ends in a colon because the addresses are meant to follow it. With no address to list,
    // lhNoAddress is the text that fits.
    QString lhAddressesIntro() const override {
        return QStringLiteral(
            "ಯಾವುದಾದರೂ ಕೌಂಟರ್‌ಗೆ ಹಬ್ ಸಿಗದಿದ್ದರೆ, ಅಲ್ಲಿ ಈ ವಿಳಾಸಗಳಲ್ಲಿ ಒಂದನ್ನು ಟೈಪ್ ಮಾಡಿ:");
    }
    QString lhNoAddress() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನ ಈಗ ಯಾವುದೇ ವೈ-ಫೈ ನೆಟ್‌ವರ್ಕ್‌ನಲ್ಲಿ ಇಲ್ಲ.");
    }
    QString lhCopy() const override { return QStringLiteral("ಕಾಪಿ ಮಾಡಿ"); }
    QString lhCheckKey() const override { return QStringLiteral("ವೈ-ಫೈ ಕೀಲಿಯನ್ನು ಸೇವೆಯೊಂದಿಗೆ ಪರಿಶೀಲಿಸಿ"); }
    QString lcIntro() const override {
        return QStringLiteral(
            "ಇಂಟರ್ನೆಟ್ ಇಲ್ಲದಿದ್ದಾಗ ಈ ಸಾಧನ ಅಂಗಡಿಯ ವೈ-ಫೈನಲ್ಲಿ ಮಾಲೀಕರ ಫೋನ್ ಮೂಲಕ ಬೇರೆ ಕೌಂಟರ್‌ಗಳಿಗೆ ಕಾರ್ಟ್ ಕೊಡಬಹುದು ಮತ್ತು ಸ್ಟಾಕ್ ಮಾಹಿತಿ ಹಂಚಿಕೊಳ್ಳಬಹುದು. ಬಿಲ್ಲಿಂಗ್ ಇದಕ್ಕಾಗಿ ಎಂದೂ ಕಾಯುವುದಿಲ್ಲ.");
    }
    QString lcHasKey() const override { return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ವೈ-ಫೈ ಕೀಲಿ ಇದೆ."); }
    QString lcNoKey() const override { return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಇನ್ನೂ ವೈ-ಫೈ ಕೀಲಿ ಇಲ್ಲ."); }
    QString lcGetKey() const override { return QStringLiteral("ಕೀಲಿ ಪಡೆಯಿರಿ"); }
    QString lcFind() const override { return QStringLiteral("ಹಬ್ ಹುಡುಕಿ"); }
    QString lcLastHub(const QString& address) const override { return QStringLiteral("ಹಿಂದಿನ ಹಬ್: ") + address; }
    QString lcForget() const override { return QStringLiteral("ಮರೆತುಬಿಡಿ"); }
    QString lcTypeIntro() const override {
        return QStringLiteral("ಹಬ್ ಸಿಗದಿದ್ದರೆ, ಮಾಲೀಕರ ಲೋಕಲ್ ಹಬ್ ಪರದೆಯಲ್ಲಿ ತೋರಿಸಿದ ವಿಳಾಸವನ್ನು ಟೈಪ್ ಮಾಡಿ:");
    }
    QString lcAddressLabel() const override { return QStringLiteral("ಹಬ್ ವಿಳಾಸ"); }
    QString lcTry() const override { return QStringLiteral("ಈ ವಿಳಾಸ ಪ್ರಯತ್ನಿಸಿ"); }
    // The address stands in the middle because the Kannada word for "at" comes after it. The
    // leading space in the last literal keeps that word apart from the address.
    QString lcFound(const QString& address) const override {
        return QStringLiteral("ಅಂಗಡಿಯ ಹಬ್ ") + address + QStringLiteral(" ನಲ್ಲಿ ಸಿಕ್ಕಿತು.");
    }
};

}  // namespace

// Returns a new heap object through the base type. Nothing here keeps or deletes the pointer, so
// releasing it is left to the code that receives it.
LanTexts* newLanTextsKn() { return new LanTextsKn; }

}  // namespace tavelko
