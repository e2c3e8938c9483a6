// CountersTexts in Kannada.
#include "l10n/texts/counters_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording for the owner's counter screens and for pairing a new device. Every
// method depends on its arguments alone, so the strings can be asked for in any order and as often
// as needed. Names and codes from the caller are placed unchanged, mostly at the front, because
// Kannada puts case words and verbs after them. The ct and pd strings use the same words for
// device, code and pairing, and a change of term has to run through the whole class.
// newCountersTextsKn creates the object for other files.
class CountersTextsKn final : public CountersTexts {
public:
    CountersTextsKn() : CountersTexts(AppLanguage::Kn) {}

    QString ctRefresh() const override { return QStringLiteral("ರಿಫ್ರೆಶ್ ಮಾಡಿ"); }
    QString ctAddCashier() const override { return QStringLiteral("ಕ್ಯಾಷಿಯರ್ ಕೌಂಟರ್ ಸೇರಿಸಿ"); }
    QString ctAddHelper() const override { return QStringLiteral("ಹೆಲ್ಪರ್ ಸಾಧನ ಸೇರಿಸಿ"); }
    QString ctOwnerThisDevice() const override { return QStringLiteral("ಮಾಲೀಕ · ಇದೇ ಸಾಧನ"); }
    // Joins role, fixed middle and time without checking any of them. An empty time would leave
    // the text ending in the middle part and its trailing space.
    QString ctLastSeen(const QString& role, const QString& seen) const override {
        return role + QStringLiteral(" · ಕೊನೆಯದಾಗಿ ಕಂಡದ್ದು ") + seen;
    }
    QString ctRemovedRole(const QString& role) const override { return role + QStringLiteral(" · ತೆಗೆದುಹಾಕಲಾಗಿದೆ"); }
    // The literal begins with a space, so "Till 2" gives "Till 2 ತೆಗೆದುಹಾಕಿ" and not one
    // run-together word.
    QString ctRemoveTip(const QString& name) const override { return name + QStringLiteral(" ತೆಗೆದುಹಾಕಿ"); }
    // The object marker "ಅನ್ನು" is written as a word of its own. That lets it follow any name, in
    // Latin or Kannada script, without joining to its last letter; ctRemovedNotice does the same.
    QString ctRemoveTitle(const QString& name) const override { return name + QStringLiteral(" ಅನ್ನು ತೆಗೆದುಹಾಕಬೇಕೇ?"); }
    QString ctRemoveText(const QString& counterCode) const override {
        return QStringLiteral("ಕೌಂಟರ್ ") + counterCode +
               QStringLiteral(
                   " ತಕ್ಷಣ ಕೆಲಸ ನಿಲ್ಲಿಸುತ್ತದೆ ಮತ್ತು ಮತ್ತೆ ಮಾರಾಟ ಮಾಡಲು ಆಗುವುದಿಲ್ಲ. ಅದು ಈಗಾಗಲೇ ಕಳುಹಿಸಿದ ಬಿಲ್‌ಗಳು ನಿಮ್ಮ ದಾಖಲೆಗಳಲ್ಲಿ ಉಳಿಯುತ್ತವೆ. ಇನ್ನೂ ಕಳುಹಿಸದೇ ಇರುವುದನ್ನು ಸ್ವೀಕರಿಸಲಾಗುವುದಿಲ್ಲ, ಆದ್ದರಿಂದ ಕೌಂಟರ್ ತನ್ನ ಮಾರಾಟಗಳನ್ನು ಕಳುಹಿಸಿದ ನಂತರವೇ ಅದನ್ನು ತೆಗೆದುಹಾಕಿ. ಅದರ ಕೌಂಟರ್ ಸಂಖ್ಯೆಯನ್ನು ಮತ್ತೆ ಬಳಸುವುದಿಲ್ಲ.");
    }
    QString ctRemove() const override { return QStringLiteral("ತೆಗೆದುಹಾಕಿ"); }
    QString ctRemovedNotice(const QString& name) const override { return name + QStringLiteral(" ಅನ್ನು ತೆಗೆದುಹಾಕಲಾಗಿದೆ."); }
    QString ctCashierText() const override {
        return QStringLiteral(
            "ಕ್ಯಾಷಿಯರ್ ಕೌಂಟರ್ ಬಿಲ್ ಮಾಡುತ್ತದೆ ಮತ್ತು ಪಾವತಿ ತೆಗೆದುಕೊಳ್ಳುತ್ತದೆ. ನಿಮ್ಮ ಖರೀದಿ ಬೆಲೆ ಅಥವಾ ಲಾಭ ಅದಕ್ಕೆ ಎಂದಿಗೂ ಕಾಣುವುದಿಲ್ಲ.");
    }
    // Payment is the difference from the cashier text; the promise about purchase prices and
    // profit is the same in both and should stay so.
    QString ctHelperText() const override {
        return QStringLiteral(
            "ಹೆಲ್ಪರ್ ಸಾಧನ ಸಾಮಾನು ಪ್ಯಾಕ್ ಮಾಡಿ ಬಿಲ್ ಅನ್ನು ನಿಮ್ಮ ಕೌಂಟರ್‌ಗೆ ಕಳುಹಿಸುತ್ತದೆ. ಅದು ಪಾವತಿ ತೆಗೆದುಕೊಳ್ಳಲು ಆಗುವುದಿಲ್ಲ, ಮತ್ತು ನಿಮ್ಮ ಖರೀದಿ ಬೆಲೆ ಅಥವಾ ಲಾಭ ಅದಕ್ಕೆ ಎಂದಿಗೂ ಕಾಣುವುದಿಲ್ಲ.");
    }
    QString ctNameLabel() const override { return QStringLiteral("ಹೆಸರು (ಬೇಕಿದ್ದರೆ)"); }
    QString ctCashierCounter() const override { return QStringLiteral("ಕ್ಯಾಷಿಯರ್ ಕೌಂಟರ್"); }
    QString ctHelperDevice() const override { return QStringLiteral("ಹೆಲ್ಪರ್ ಸಾಧನ"); }
    QString ctShowCode() const override { return QStringLiteral("ಕೋಡ್ ತೋರಿಸಿ"); }
    // The quoted phrase equals pdTitle. The reader matches the two by eye, so even a small change
    // of ending in one should be made in the other.
    QString ctQrInstruction() const override {
        return QStringLiteral("ಹೊಸ ಸಾಧನದಲ್ಲಿ Tavelko ತೆರೆಯಿರಿ, \"ಈ ಸಾಧನವನ್ನು ಜೋಡಿಸಿ\" ಆರಿಸಿ ಮತ್ತು ಈ ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ.");
    }
    QString ctQrLabel() const override { return QStringLiteral("ಹೊಸ ಸಾಧನವನ್ನು ಅಂಗಡಿಗೆ ಜೋಡಿಸುವ QR ಕೋಡ್"); }
    // The time left goes between "ಇನ್ನು" and "ವರೆಗೆ", so "9:41" reads "ಇನ್ನು 9:41 ವರೆಗೆ ಮಾತ್ರ".
    // The value is not parsed or checked, so its format is the caller's choice.
    QString ctQrTimeCashier(const QString& clock) const override {
        return QStringLiteral("ಇದು ಒಂದೇ ಬಾರಿ, ಇನ್ನು ") + clock +
               QStringLiteral(
                   " ವರೆಗೆ ಮಾತ್ರ ಕೆಲಸ ಮಾಡುತ್ತದೆ. ಅಷ್ಟರೊಳಗೆ ಇದನ್ನು ಸ್ಕ್ಯಾನ್ ಮಾಡುವ ಯಾರಾದರೂ ನಿಮ್ಮ ಅಂಗಡಿಗೆ ಕ್ಯಾಷಿಯರ್ ಆಗಿ ಸೇರಬಹುದು, ಆದ್ದರಿಂದ ಇದನ್ನು ಆ ಸಾಧನಕ್ಕೆ ಮಾತ್ರ ತೋರಿಸಿ.");
    }
    // Repeats the cashier sentence with "ಹೆಲ್ಪರ್" as the role. The two are full sentences of their
    // own, so neither picks up edits made to the other.
    QString ctQrTimeHelper(const QString& clock) const override {
        return QStringLiteral("ಇದು ಒಂದೇ ಬಾರಿ, ಇನ್ನು ") + clock +
               QStringLiteral(
                   " ವರೆಗೆ ಮಾತ್ರ ಕೆಲಸ ಮಾಡುತ್ತದೆ. ಅಷ್ಟರೊಳಗೆ ಇದನ್ನು ಸ್ಕ್ಯಾನ್ ಮಾಡುವ ಯಾರಾದರೂ ನಿಮ್ಮ ಅಂಗಡಿಗೆ ಹೆಲ್ಪರ್ ಆಗಿ ಸೇರಬಹುದು, ಆದ್ದರಿಂದ ಇದನ್ನು ಆ ಸಾಧನಕ್ಕೆ ಮಾತ್ರ ತೋರಿಸಿ.");
    }
    QString ctCopyCode() const override { return QStringLiteral("ಬದಲಿಗೆ ಕೋಡ್ ಕಾಪಿ ಮಾಡಿ"); }
    QString ctDone() const override { return QStringLiteral("ಮುಗಿಯಿತು"); }
    QString ctExpired() const override {
        return QStringLiteral("ಈ ಕೋಡ್‌ನ ಅವಧಿ ಮುಗಿದಿದೆ.");
    }
    QString ctExpiredHint() const override { return QStringLiteral("ಸಾಧನ ಜೋಡಿಸಲು ಹೊಸ ಕೋಡ್ ಮಾಡಿ."); }
    QString ctNewCode() const override { return QStringLiteral("ಹೊಸ ಕೋಡ್ ಮಾಡಿ"); }
    QString ctCopied() const override { return QStringLiteral("ಕೋಡ್ ಕಾಪಿ ಆಯಿತು. ಅದನ್ನು ಹೊಸ ಸಾಧನದಲ್ಲಿ ಪೇಸ್ಟ್ ಮಾಡಿ."); }
    QString pdTitle() const override { return QStringLiteral("ಈ ಸಾಧನವನ್ನು ಜೋಡಿಸಿ"); }
    // Follows the owner's steps in order: menu, counters, add a device, scan. It has to change if
    // that path through the screens does.
    QString pdIntro() const override {
        return QStringLiteral(
            "ಮಾಲೀಕರ ಫೋನ್‌ನಲ್ಲಿ ಮೆನು ತೆರೆಯಿರಿ, ಕೌಂಟರ್‌ಗಳು ಆರಿಸಿ ಮತ್ತು ಕ್ಯಾಷಿಯರ್ ಕೌಂಟರ್ ಅಥವಾ ಹೆಲ್ಪರ್ ಸಾಧನ ಸೇರಿಸಿ. ನಂತರ ಅದು ತೋರಿಸುವ ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ.");
    }
    QString pdNote() const override {
        return QStringLiteral("ಈ ಹಂತಕ್ಕೆ ಮಾತ್ರ ಈ ಸಾಧನಕ್ಕೆ ಇಂಟರ್ನೆಟ್ ಬೇಕು. ನಂತರ ಅದು ಇಂಟರ್ನೆಟ್ ಇಲ್ಲದೆಯೂ ಕೆಲಸ ಮಾಡುತ್ತದೆ.");
    }
    QString pdCodeLabel() const override { return QStringLiteral("ಜೋಡಿಸುವ ಕೋಡ್"); }
    QString pdPaste() const override { return QStringLiteral("ಪೇಸ್ಟ್ ಮಾಡಿ"); }
    QString pdPairing() const override { return QStringLiteral("ಜೋಡಿಸಲಾಗುತ್ತಿದೆ…"); }
    // Both causes are worded as possibilities, so the message holds whichever one applies. The
    // number 10 is plain text here and must agree with the other languages.
    QString pdInvalidCode() const override {
        return QStringLiteral(
            "ಆ ಕೋಡ್ ಕೆಲಸ ಮಾಡಲಿಲ್ಲ. ಅದನ್ನು ಈಗಾಗಲೇ ಬಳಸಿರಬಹುದು, ಅಥವಾ ಅದರ ಅವಧಿ ಮುಗಿದಿರಬಹುದು (ಒಂದು ಕೋಡ್ ಒಂದೇ ಬಾರಿ, 10 ನಿಮಿಷ ಕೆಲಸ ಮಾಡುತ್ತದೆ). ಹೊಸದನ್ನು ತೋರಿಸಲು ಮಾಲೀಕರಿಗೆ ಹೇಳಿ.");
    }
    QString pdDeviceLimit() const override {
        return QStringLiteral(
            "ಅಂಗಡಿಯಲ್ಲಿ ಈಗಾಗಲೇ ಗರಿಷ್ಠ ಕೌಂಟರ್‌ಗಳಿವೆ. ಮೊದಲು ಒಂದನ್ನು ತೆಗೆದುಹಾಕಲು ಮಾಲೀಕರಿಗೆ ಹೇಳಿ.");
    }
    QString pdDeviceNotEmpty() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನದಲ್ಲಿ ಇನ್ನೂ ಒಂದು ಅಂಗಡಿಯ ಡೇಟಾ ಇದೆ. ಆ ಅಂಗಡಿಯ ಮಾಲೀಕರಾಗಿ ಸೈನ್ ಇನ್ ಮಾಡಿ, ಅಥವಾ ಮೊದಲು ಸೈನ್ ಔಟ್ ಮಾಡಿ, ನಂತರ ಇದನ್ನು ಜೋಡಿಸಿ.");
    }
    // The part in brackets repeats the point of pdNote, that the internet is needed once, for
    // pairing.
    QString pdOffline() const override {
        return QStringLiteral("ಇಂಟರ್ನೆಟ್ ಸಂಪರ್ಕ ಇಲ್ಲ. ಸಂಪರ್ಕಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ. (ಜೋಡಿಸಲು ಒಮ್ಮೆ ಇಂಟರ್ನೆಟ್ ಬೇಕು.)");
    }
};

}  // namespace

// Gives out a plain owning pointer to a new object. Calling it twice makes two independent sets,
// and neither is remembered here.
CountersTexts* newCountersTextsKn() { return new CountersTextsKn; }

}  // namespace tavelko
