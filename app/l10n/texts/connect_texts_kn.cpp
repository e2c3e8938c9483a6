// ConnectTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/connect_texts.h"

namespace tavelko {
namespace {

// Returns the Kannada wording for the ConnectTexts methods, both the short screen texts and the
// longer guide. Most methods hand back one literal; the ones that take a value join it into the
// sentence where Kannada grammar wants it, with separate forms for one and for many in the ages.
// No method stores anything or relies on an earlier call. Names of buttons and jobs are repeated
// by hand within the guide, so labels and guide have to be edited together.
class ConnectTextsKn final : public ConnectTexts {
public:
    // The base class receives Kn, the only link between this object and the app's language setting
    // that is made in this class.
    ConnectTextsKn() : ConnectTexts(AppLanguage::Kn) {}

    // The same two words appear between ** marks in cgWay1Step2 and cgWay2Step3, where they tell
    // the reader which menu entry to open.
    QString cnTitle() const override { return QStringLiteral("ಸಾಧನಗಳನ್ನು ಜೋಡಿಸಿ"); }
    QString cnIntro() const override {
        return QStringLiteral(
            "ನಿಮ್ಮ ಬಳಿ ಇರುವ ಫೋನ್ ಅಥವಾ ಟ್ಯಾಬ್ಲೆಟ್ ಅನ್ನೇ ಬಾರ್‌ಕೋಡ್ ಸ್ಕ್ಯಾನರ್ ಅಥವಾ ಗ್ರಾಹಕರ ಪರದೆಯಾಗಿ ಬಳಸಿ. ಎರಡೂ ಈ PC "
            "ಇರುವ ವೈ-ಫೈನಲ್ಲೇ ಇರಬೇಕು. ಏನನ್ನೂ ಕೊಳ್ಳಬೇಕಿಲ್ಲ.");
    }
    QString cnClose() const override { return QStringLiteral("ಮುಚ್ಚಿ"); }
    QString cnAddTitle() const override { return QStringLiteral("ಫೋನ್ ಅಥವಾ ಟ್ಯಾಬ್ಲೆಟ್ ಸೇರಿಸಿ"); }
    // An invisible zero-width non-joiner stands between "ಫೋನ್" and its ending "ನಲ್ಲಿ". It stops
    // the two letters from merging into one conjunct shape. Many words in this file need it, and
    // retyping or stripping invisible characters would change how they look.
    QString cnStep1() const override {
        return QStringLiteral("ಫೋನ್‌ನಲ್ಲಿ Tavelko ತೆರೆಯಿರಿ.");
    }
    // The ending "ಗೆ" is attached directly to "PC" and lies inside the ** marks, so the stressed
    // part is the whole button name. cgWay1Step3 and cgWay2Step4 repeat it in the same form.
    QString cnStep2() const override { return QStringLiteral("**PCಗೆ ಜೋಡಿಸಿ** ಒತ್ತಿ (ಮೊದಲ ಪರದೆಯಲ್ಲೇ ಇದೆ, ಲಾಗಿನ್ ಬೇಕಿಲ್ಲ)."); }
    QString cnStep3() const override { return QStringLiteral("ಈ ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ, ನಂತರ ಫೋನ್ ಏನು ಕೆಲಸ ಮಾಡಬೇಕು ಎಂದು ಆರಿಸಿ."); }
    // Splitting at the null characters gives "ಕ್ಯಾಮೆರಾ ಇಲ್ಲವೇ? ವಿಳಾಸ ", " ಮತ್ತು ಕೋಡ್ " and " ಟೈಪ್
    // ಮಾಡಿ.". Exactly two marks, address before code, must remain after any rewording, because the
    // text itself does not say which is which.
    QString cnTypeAddress() const override {
        return QStringLiteral("ಕ್ಯಾಮೆರಾ ಇಲ್ಲವೇ? ವಿಳಾಸ ") + QChar(u'\0') + QStringLiteral(" ಮತ್ತು ಕೋಡ್ ") + QChar(u'\0') +
               QStringLiteral(" ಟೈಪ್ ಮಾಡಿ.");
    }
    // As with the other languages, the 5 is part of the sentence and does not follow the real
    // lifetime of a code by itself.
    QString cnCodeLasts() const override { return QStringLiteral("ಈ ಕೋಡ್ 5 ನಿಮಿಷ ಕೆಲಸ ಮಾಡುತ್ತದೆ, ನಂತರ ಹೊಸದು ಬರುತ್ತದೆ."); }
    // The countdown comes first, with the case ending after it: "4:59" gives "4:59 ನಲ್ಲಿ ಹೊಸ
    // ಕೋಡ್". A caller that put the value after the text itself would break this order.
    QString cnNewCodeIn(const QString& countdown) const override { return countdown + QStringLiteral(" ನಲ್ಲಿ ಹೊಸ ಕೋಡ್"); }
    QString cnConnectedNow() const override { return QStringLiteral("ಈಗ ಜೋಡಿಸಿರುವವು"); }
    QString cnNone() const override { return QStringLiteral("ಇನ್ನೂ ಯಾವ ಫೋನ್ ಜೋಡಿಸಿಲ್ಲ"); }
    // cgWay1Step4 quotes this name and that of cnJobDisplay. A search for it has to include the
    // zero-width non-joiner inside the first word, or it finds nothing.
    QString cnJobScanner() const override {
        return QStringLiteral("ಬಾರ್‌ಕೋಡ್ ಸ್ಕ್ಯಾನರ್");
    }
    QString cnJobDisplay() const override { return QStringLiteral("ಗ್ರಾಹಕರ ಪರದೆ"); }
    QString cnJobChoosing() const override { return QStringLiteral("ಕೆಲಸ ಆರಿಸುತ್ತಿದೆ"); }
    QString cnDisconnect() const override { return QStringLiteral("ಸಂಪರ್ಕ ತೆಗೆಯಿರಿ"); }
    QString cnUsbTitle() const override { return QStringLiteral("USB ಸ್ಕ್ಯಾನರ್"); }
    QString cnUsbChip() const override { return QStringLiteral("ಕೀಬೋರ್ಡ್ ಮೋಡ್"); }
    QString cnUsbDetail() const override {
        return QStringLiteral(
            "ಸಿದ್ಧವಾಗಿದೆ, ಏನೂ ಜೋಡಿಸಬೇಕಿಲ್ಲ · ಇದು ಹುಡುಕುವ ಬಾಕ್ಸ್‌ನಲ್ಲಿ ನೇರವಾಗಿ ಟೈಪ್ ಮಾಡುತ್ತದೆ");
    }
    QString cnMonitorTitle() const override { return QStringLiteral("ಎರಡನೇ ಮಾನಿಟರ್ ಅಥವಾ TV"); }
    QString cnMonitorChip() const override { return QStringLiteral("ವೆಬ್ ಪುಟ"); }
    QString cnMonitorDetail() const override { return QStringLiteral("ಮುಂದೆ · ಗ್ರಾಹಕರ ಪರದೆಯನ್ನು ಬ್ರೌಸರ್ ವಿಂಡೋದಲ್ಲಿ ತೆರೆಯಿರಿ"); }
    QString cnOpen() const override { return QStringLiteral("ತೆರೆಯಿರಿ"); }
    // cnDisconnect holds the same phrase without the first word, so that word alone tells the two
    // buttons apart. cgFix6Text quotes the full form.
    QString cnDisconnectAll() const override { return QStringLiteral("ಎಲ್ಲದರ ಸಂಪರ್ಕ ತೆಗೆಯಿರಿ"); }
    // The word before the colon is what cgFix6Text uses as the short name of this button, so it
    // should stay at the front.
    QString cnTest() const override { return QStringLiteral("ಪರೀಕ್ಷೆ: ಪರದೆಗೆ ಮಾದರಿ ಬಿಲ್ ಕಳುಹಿಸಿ"); }
    // One test has two visible results, depending on the job the phone has: a scanner vibrates and
    // a customer screen shows a bill. The sentence names both, so it needs no argument for the
    // job.
    QString cnTestSent() const override {
        return QStringLiteral("ಪರೀಕ್ಷೆ ಕಳುಹಿಸಲಾಗಿದೆ. ಸ್ಕ್ಯಾನರ್ ಫೋನ್ ಕಂಪಿಸುತ್ತದೆ. ಗ್ರಾಹಕರ ಪರದೆ 5 ಸೆಕೆಂಡ್ ಮಾದರಿ ಬಿಲ್ ತೋರಿಸುತ್ತದೆ.");
    }
    QString cnNote() const override {
        return QStringLiteral(
            "ಈ ಆ್ಯಪ್ ಮುಚ್ಚಿದಾಗ ಸಂಪರ್ಕಗಳು ಮುಗಿಯುತ್ತವೆ. ವೈ-ಫೈ ಕಡಿತವಾದರೆ ಫೋನ್‌ನಲ್ಲಿ ಕೆಂಪು ಪಟ್ಟಿ ಕಾಣುತ್ತದೆ, ಮತ್ತು ಯಾವ "
            "ಸ್ಕ್ಯಾನ್ ಕೂಡ ಕಾದು ನಂತರ ಹೋಗುವುದಿಲ್ಲ, ಹಾಗಾಗಿ ತಡವಾದ ಸ್ಕ್ಯಾನ್ ತಪ್ಪು ಬಿಲ್‌ಗೆ ಸೇರುವುದಿಲ್ಲ.");
    }
    QString cnGuideLink() const override { return QStringLiteral("ಜೋಡಣೆ ಆಗುತ್ತಿಲ್ಲವೇ? ಹೇಗೆಂದು ನೋಡಿ"); }
    QString cnSampleItem() const override { return QStringLiteral("ಮಾದರಿ ವಸ್ತು"); }
    QString cnLost() const override { return QStringLiteral("ಉತ್ತರಿಸುತ್ತಿಲ್ಲ"); }
    QString cnChoosing() const override { return QStringLiteral("ಜೋಡಿಸಲಾಗಿದೆ · ಫೋನ್ ತನ್ನ ಕೆಲಸ ಆರಿಸುತ್ತಿದೆ"); }
    QString cnNoScanYet() const override { return QStringLiteral("ಜೋಡಿಸಲಾಗಿದೆ · ಇನ್ನೂ ಸ್ಕ್ಯಾನ್ ಇಲ್ಲ"); }
    // Both arguments go in unchanged, so the age must already be in Kannada, as cnSecondsAgo and
    // cnMinutesAgo return it. An age of "3 ನಿಮಿಷಗಳ ಹಿಂದೆ" and the product "Soap" end the line with
    // "3 ನಿಮಿಷಗಳ ಹಿಂದೆ: Soap".
    QString cnLastScan(const QString& age, const QString& product) const override {
        return QStringLiteral("ಜೋಡಿಸಲಾಗಿದೆ · ಕೊನೆಯ ಸ್ಕ್ಯಾನ್ ") + age + QStringLiteral(": ") + product;
    }
    // Only the part after the colon differs from cnLastScan: a fixed phrase for a barcode the shop
    // does not have replaces the product name.
    QString cnLastScanUnknown(const QString& age) const override {
        return QStringLiteral("ಜೋಡಿಸಲಾಗಿದೆ · ಕೊನೆಯ ಸ್ಕ್ಯಾನ್ ") + age +
               QStringLiteral(": ಈ ಅಂಗಡಿಯಲ್ಲಿ ಇಲ್ಲದ ಬಾರ್‌ಕೋಡ್");
    }
    QString cnSecondsAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 ಸೆಕೆಂಡ್ ಹಿಂದೆ")
                      : QString::number(n) + QStringLiteral(" ಸೆಕೆಂಡ್‌ಗಳ ಹಿಂದೆ");
    }
    // The plural adds "ಗಳ" to the noun: 1 gives "1 ನಿಮಿಷ ಹಿಂದೆ" and 10 gives "10 ನಿಮಿಷಗಳ ಹಿಂದೆ".
    // Without the separate branch a single minute would be shown in the plural.
    QString cnMinutesAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 ನಿಮಿಷ ಹಿಂದೆ") : QString::number(n) + QStringLiteral(" ನಿಮಿಷಗಳ ಹಿಂದೆ");
    }
    QString cnShowingWelcome() const override { return QStringLiteral("ಜೋಡಿಸಲಾಗಿದೆ · ಸ್ವಾಗತ ಪರದೆ ತೋರಿಸುತ್ತಿದೆ"); }
    QString cnShowingBill() const override { return QStringLiteral("ಜೋಡಿಸಲಾಗಿದೆ · ಈಗಿನ ಬಿಲ್ ತೋರಿಸುತ್ತಿದೆ"); }
    QString cnShowingUpi() const override { return QStringLiteral("ಜೋಡಿಸಲಾಗಿದೆ · UPI QR ತೋರಿಸುತ್ತಿದೆ"); }
    QString cnShowingPaid() const override { return QStringLiteral("ಜೋಡಿಸಲಾಗಿದೆ · ಹಣ ಬಂದಿದೆ ಎಂದು ತೋರಿಸುತ್ತಿದೆ"); }

    QString cgTitle() const override { return QStringLiteral("ಫೋನ್ ಅನ್ನು ನಿಮ್ಮ PCಗೆ ಜೋಡಿಸಿ"); }
    // The stressed part takes in the case ending, because splitting a Kannada word with ** would
    // put marks in the middle of it.
    QString cgIntro() const override {
        return QStringLiteral(
            "ಫೋನ್ ಅಥವಾ ಟ್ಯಾಬ್ಲೆಟ್ PCಗಾಗಿ ವಸ್ತುಗಳ ಬಾರ್‌ಕೋಡ್ ಓದಬಲ್ಲದು, ಅಥವಾ ಗ್ರಾಹಕರಿಗೆ ಬಿಲ್ ಮತ್ತು UPI QR "
            "ತೋರಿಸಬಲ್ಲದು. ಎರಡೂ ಸಾಧನಗಳು **ಒಂದೇ ನೆಟ್‌ವರ್ಕ್‌ನಲ್ಲಿ** ಇರಬೇಕು. ನಿಮ್ಮ ಅಂಗಡಿಗೆ ಸರಿಹೊಂದುವ ದಾರಿ ಆರಿಸಿ.");
    }
    QString cgBefore() const override {
        return QStringLiteral(
            "**ಶುರು ಮಾಡುವ ಮೊದಲು:** ಫೋನ್‌ನಲ್ಲಿ Tavelko (ಹೊಸ ಆವೃತ್ತಿ) ಇರಲಿ, PCಯಲ್ಲಿ ತೆರೆದಿರಲಿ. ಫೋನ್ ಅನ್ನು ಚಾರ್ಜ್‌ಗೆ "
            "ಹಾಕಿ, ಏಕೆಂದರೆ ಕ್ಯಾಮೆರಾ ಮತ್ತು ಪರದೆ ತುಂಬಾ ಬ್ಯಾಟರಿ ತಿನ್ನುತ್ತವೆ. ಮೊಬೈಲ್ ಡೇಟಾ ಮಾತ್ರದಿಂದ ಆಗುವುದಿಲ್ಲ: PC ಇರುವ "
            "ವೈ-ಫೈ ಅಥವಾ ಹಾಟ್‌ಸ್ಪಾಟ್‌ನಲ್ಲೇ ಫೋನ್ ಇರಬೇಕು.");
    }
    QString cgWay1Title() const override { return QStringLiteral("ಅಂಗಡಿಯ ವೈ-ಫೈ"); }
    QString cgWay1Tag() const override { return QStringLiteral("ಅತ್ಯಂತ ಸುಲಭ. ರೂಟರ್ ಇದ್ದರೆ ಇದನ್ನೇ ಬಳಸಿ"); }
    QString cgWay1Step1() const override {
        return QStringLiteral(
            "ಫೋನ್ ಮತ್ತು PC ಎರಡನ್ನೂ **ಒಂದೇ ವೈ-ಫೈ ಹೆಸರಿಗೆ** ಜೋಡಿಸಿ. ಅದೇ ರೂಟರ್‌ಗೆ LAN ಕೇಬಲ್‌ನಿಂದ ಜೋಡಿಸಿದ PC ಕೂಡ "
            "ಸರಿ.");
    }
    QString cgWay1Step2() const override { return QStringLiteral("PCಯಲ್ಲಿ: ಮೆನು, **ಸಾಧನಗಳನ್ನು ಜೋಡಿಸಿ**."); }
    QString cgWay1Step3() const override {
        return QStringLiteral(
            "ಫೋನ್‌ನಲ್ಲಿ: Tavelko ತೆರೆಯಿರಿ, **PCಗೆ ಜೋಡಿಸಿ** ಒತ್ತಿ, PCಯ ಮೇಲಿನ ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ.");
    }
    // This line has to list the same two jobs, in the same words, as the phone's job labels
    // cnJobScanner and cnJobDisplay.
    QString cgWay1Step4() const override {
        return QStringLiteral(
            "**ಬಾರ್‌ಕೋಡ್ ಸ್ಕ್ಯಾನರ್** ಅಥವಾ **ಗ್ರಾಹಕರ ಪರದೆ** ಆರಿಸಿ.");
    }
    QString cgWay1Foot() const override {
        return QStringLiteral(
            "ರೂಟರ್‌ನ **ಗೆಸ್ಟ್ ವೈ-ಫೈ** ಬಳಸಬೇಡಿ: ಅದರಲ್ಲಿ ಸಾಮಾನ್ಯವಾಗಿ ಸಾಧನಗಳು ಒಂದನ್ನೊಂದು ಕಾಣುವುದಿಲ್ಲ.");
    }
    QString cgWay2Title() const override { return QStringLiteral("ಫೋನ್ ಹಾಟ್‌ಸ್ಪಾಟ್"); }
    QString cgWay2Tag() const override { return QStringLiteral("ಅಂಗಡಿಯಲ್ಲಿ ವೈ-ಫೈ ಇಲ್ಲ, ಅಥವಾ ವೈ-ಫೈ ಸಾಧನಗಳನ್ನು ತಡೆಯುತ್ತದೆ"); }
    QString cgWay2Step1() const override {
        return QStringLiteral(
            "ಫೋನ್‌ನಲ್ಲಿ: ಸೆಟ್ಟಿಂಗ್ಸ್, **ಹಾಟ್‌ಸ್ಪಾಟ್**, ಆನ್ ಮಾಡಿ. ಅದರ ಹೆಸರು ಮತ್ತು ಪಾಸ್‌ವರ್ಡ್ ಬರೆದಿಡಿ.");
    }
    QString cgWay2Step2() const override { return QStringLiteral("PCಯಲ್ಲಿ: ಆ ವೈ-ಫೈ ಹೆಸರಿಗೆ ಸೇರಿ."); }
    QString cgWay2Step3() const override {
        return QStringLiteral("PCಯಲ್ಲಿ: ಮೆನು, **ಸಾಧನಗಳನ್ನು ಜೋಡಿಸಿ**. ವಿಳಾಸ ಕಾಣುವವರೆಗೆ ಕಾಯಿರಿ.");
    }
    // The words in brackets name the phone that runs the hotspot, since cgWay2Foot warns that a
    // second phone on it may not be able to reach the PC.
    QString cgWay2Step4() const override {
        return QStringLiteral(
            "ಫೋನ್‌ನಲ್ಲಿ (ಹಾಟ್‌ಸ್ಪಾಟ್ ಇರುವ ಫೋನ್): Tavelko ತೆರೆಯಿರಿ, **PCಗೆ ಜೋಡಿಸಿ** ಒತ್ತಿ, ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ.");
    }
    QString cgWay2Foot() const override {
        return QStringLiteral(
            "ಆಗ PC ಸಿಂಕ್‌ಗಾಗಿ ಈ ಫೋನ್‌ನ ಮೊಬೈಲ್ ಡೇಟಾ ಬಳಸುತ್ತದೆ. ಬಿಲ್‌ಗಳು ಆಗಲೂ ಮೊದಲು PCಯಲ್ಲೇ ಉಳಿಯುತ್ತವೆ. ಫೋನ್ ಚಾರ್ಜ್‌ನಲ್ಲೇ "
            "ಇರಲಿ. ಎರಡನೇ ಫೋನ್ ಕೂಡ ಅದೇ ಹಾಟ್‌ಸ್ಪಾಟ್‌ಗೆ ಸೇರಬಹುದು, ಆದರೆ ಕೆಲವು ಫೋನ್‌ಗಳು ಹಾಟ್‌ಸ್ಪಾಟ್ ಬಳಕೆದಾರರು ಒಬ್ಬರನ್ನೊಬ್ಬರು "
            "ಕಾಣದಂತೆ ತಡೆಯುತ್ತವೆ.");
    }
    QString cgFixesTitle() const override { return QStringLiteral("ಜೋಡಣೆ ಆಗದಿದ್ದರೆ"); }
    QString cgFix1Title() const override { return QStringLiteral("ಒಂದೇ ಹೆಸರೇ?"); }
    QString cgFix1Text() const override { return QStringLiteral("ಎರಡರಲ್ಲೂ ವೈ-ಫೈ ಸೆಟ್ಟಿಂಗ್ಸ್ ತೆರೆಯಿರಿ. ಹೆಸರು ಸರಿಯಾಗಿ ಒಂದೇ ಇರಬೇಕು."); }
    QString cgFix2Title() const override { return QStringLiteral("VPN ಆಫ್ ಮಾಡಿ"); }
    QString cgFix2Text() const override {
        return QStringLiteral(
            "ಫೋನ್‌ನ VPN ಟ್ರಾಫಿಕ್ ಅನ್ನು ಅಂಗಡಿಯ ನೆಟ್‌ವರ್ಕ್‌ನಿಂದ ಹೊರಗೆ ಕಳುಹಿಸುತ್ತದೆ.");
    }
    QString cgFix5Title() const override { return QStringLiteral("ಗೆಸ್ಟ್ ಅಥವಾ ಆಫೀಸ್ ವೈ-ಫೈ?"); }
    // "ದಾರಿ 2" counts on the hotspot way being shown second; the bracketed name still helps the
    // reader if the number is missed.
    QString cgFix5Text() const override {
        return QStringLiteral(
            "ದಾರಿ 2 (ಫೋನ್ ಹಾಟ್‌ಸ್ಪಾಟ್) ಬಳಸಿ. ಸಾಮಾನ್ಯವಾಗಿ ಅದು ಕೆಲಸ ಮಾಡುತ್ತದೆ.");
    }
    QString cgFix6Title() const override { return QStringLiteral("ಇನ್ನೂ ಆಗುತ್ತಿಲ್ಲವೇ?"); }
    // Follows the labels of cnDisconnectAll and cnTest, the latter only up to its colon. A change
    // to either label needs a matching change in this sentence.
    QString cgFix6Text() const override {
        return QStringLiteral("PCಯಲ್ಲಿ **ಎಲ್ಲದರ ಸಂಪರ್ಕ ತೆಗೆಯಿರಿ** ಒತ್ತಿ, ನಂತರ **ಪರೀಕ್ಷೆ**, ಮತ್ತು ಹೊಸ ಕೋಡ್ ಸ್ಕ್ಯಾನ್ ಮಾಡಿ.");
    }
    QString cgLast() const override {
        return QStringLiteral(
            "QR ಸ್ಕ್ಯಾನ್ ಮಾಡುವ ಬದಲು ಕೋಡ್ ಟೈಪ್ ಮಾಡುವುದು ಸ್ವಲ್ಪ ಕಡಿಮೆ ಸುರಕ್ಷಿತ: ಆ ಕ್ಷಣದಲ್ಲಿ ನಿಮ್ಮ ವೈ-ಫೈ ಗಮನಿಸುತ್ತಿರುವವರು "
            "ಸಂಪರ್ಕವನ್ನು ನಕಲು ಮಾಡಬಹುದು. QR ಅನ್ನೇ ಬಳಸಿ.");
    }
};

}  // namespace

// Hands out a newly allocated object through the base pointer and keeps no copy of it, so two
// calls give two independent objects. Deleting it is up to whoever takes the pointer.
ConnectTexts* newConnectTextsKn() { return new ConnectTextsKn; }

}  // namespace tavelko
