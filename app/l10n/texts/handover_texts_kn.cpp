// HandoverTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/handover_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording for the cart handover, covering the token dialog, the sent carts
// and the counter's inbox. The texts are independent of each other in code but share terms for
// cart, token and cash counter, which should stay alike across the screens. The helper n formats
// counts and tokens as ordinary decimal digits, so 25 is shown as "25" and not in Kannada
// numerals. Where a label or code is passed in, it comes first and the Kannada words follow it.
QString n(qint64 v) { return QString::number(v); }

// The signatures are checked against HandoverTexts through override, so a changed parameter type
// there stops this file from compiling and cannot leave a text silently unused.
class HandoverTextsKn final : public HandoverTexts {
public:
    HandoverTextsKn() : HandoverTexts(AppLanguage::Kn) {}

    // The noun changes with the count here: 1 gives "1 ಐಟಂ", while 0 and 4 give "0 ಐಟಂಗಳು" and "4
    // ಐಟಂಗಳು".
    QString itemCount(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 ಐಟಂ") : n(count) + QStringLiteral(" ಐಟಂಗಳು");
    }
    QString keep() const override { return QStringLiteral("ಇರಲಿ"); }

    QString tdTitle() const override { return QStringLiteral("ಕಾರ್ಟ್ ಕಳಿಸಲಾಗಿದೆ"); }
    QString tdDone() const override { return QStringLiteral("ಆಯ್ತು"); }
    QString tdGone() const override {
        return QStringLiteral("ಈ ಕಾರ್ಟ್ ಈಗ ಈ ಡಿವೈಸ್‌ನಲ್ಲಿ ಇಲ್ಲ.");
    }
    QString tdRefused() const override {
        return QStringLiteral(
            "ಕ್ಯಾಶ್ ಕೌಂಟರ್ ಈ ಕಾರ್ಟ್ ತೆಗೆದುಕೊಳ್ಳಲಾಗಲಿಲ್ಲ. ಮಾಲೀಕರಿಗೆ ಹೇಳಿ. ಏನೂ ಕಳೆದುಹೋಗಿಲ್ಲ: ಇದು ಕೆಂಪು ಪಟ್ಟಿಯಲ್ಲಿ "
            "ಕಾಣುತ್ತದೆ.");
    }
    QString tdTakenBack() const override { return QStringLiteral("ನೀವು ಈ ಕಾರ್ಟ್ ವಾಪಸ್ ತೆಗೆದುಕೊಂಡಿದ್ದೀರಿ."); }
    QString tdCollected() const override {
        return QStringLiteral(
            "ಕ್ಯಾಶ್ ಕೌಂಟರ್ ಈ ಕಾರ್ಟ್‌ಗೆ ಈಗಾಗಲೇ ಬಿಲ್ ಮಾಡಿದೆ. ಇನ್ನೇನೂ ಮಾಡಬೇಕಿಲ್ಲ.");
    }
    QString tdWaitingSend() const override {
        return QStringLiteral(
            "ಈ ಡಿವೈಸ್ ಆನ್‌ಲೈನ್ ಆದ ತಕ್ಷಣ ಕ್ಯಾಶ್ ಕೌಂಟರ್‌ಗೆ ಕಳಿಸಲಾಗುತ್ತದೆ.");
    }
    QString tdWaitingToken() const override { return QStringLiteral("ಟೋಕನ್ ನಂಬರ್ ಇಲ್ಲಿ ಕಾಣುತ್ತದೆ."); }
    QString tdTellCashier() const override {
        return QStringLiteral("ಕ್ಯಾಶಿಯರ್‌ಗೆ ಹೇಳಿ");
    }
    // The number ends the sentence, so nothing follows it: 12 gives a text ending in "ಟೋಕನ್ #12".
    QString tdServerNumber(qint64 token) const override {
        return QStringLiteral("ಸರ್ವರ್‌ನಲ್ಲಿ ಇದರ ನಂಬರ್ ಟೋಕನ್ #") +
               n(token);
    }

    QString scTitle() const override { return QStringLiteral("ಕಳಿಸಿದ ಕಾರ್ಟ್‌ಗಳು"); }
    QString scEmpty() const override { return QStringLiteral("ಇನ್ನೂ ಯಾವ ಕಾರ್ಟ್ ಕಳಿಸಿಲ್ಲ."); }
    QString scSent() const override { return QStringLiteral("ಕಳಿಸಲಾಗಿದೆ"); }
    QString scTakenBack() const override { return QStringLiteral("ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳಲಾಗಿದೆ"); }
    QString scCollected() const override {
        return QStringLiteral("ಕ್ಯಾಶ್ ಕೌಂಟರ್‌ನಲ್ಲಿ ಬಿಲ್ ಆಗಿದೆ");
    }
    // Names the server as the one that refused, while tdRefused speaks of the cash counter.
    QString scRefused() const override { return QStringLiteral("ಸರ್ವರ್ ನಿರಾಕರಿಸಿದೆ"); }
    QString scWaiting() const override { return QStringLiteral("ಕಳಿಸಲು ಬಾಕಿ ಇದೆ"); }
    QString scOverWifi() const override { return QStringLiteral("ಅಂಗಡಿಯ ವೈ-ಫೈ ಮೂಲಕ ಕಳಿಸಲಾಗಿದೆ"); }
    QString scTakeBack() const override { return QStringLiteral("ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳಿ"); }
    // The label opens the question, so it needs no case ending: "ಟೋಕನ್ #12" gives "ಟೋಕನ್ #12 ವಾಪಸ್
    // ತೆಗೆದುಕೊಳ್ಳಬೇಕೆ?".
    QString tbTitle(const QString& label) const override { return label + QStringLiteral(" ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳಬೇಕೆ?"); }
    QString tbText() const override {
        return QStringLiteral(
            "ಕ್ಯಾಶ್ ಕೌಂಟರ್‌ಗೆ ಈ ಕಾರ್ಟ್ ಇನ್ನು ಕಾಣುವುದಿಲ್ಲ. ಈಗಾಗಲೇ ಬಿಲ್ ಆಗಿದ್ದರೆ ಇದನ್ನು ವಾಪಸ್ ತೆಗೆದುಕೊಳ್ಳಲಾಗುವುದಿಲ್ಲ.");
    }

    QString ibEmpty() const override { return QStringLiteral("ಯಾವ ಕಾರ್ಟ್ ಕೂಡ ಕಾಯುತ್ತಿಲ್ಲ."); }
    QString ibHeading() const override {
        return QStringLiteral("ಕೌಂಟರ್‌ನಲ್ಲಿ ಕಾಯುತ್ತಿವೆ");
    }
    // "ಇಂದ" (from) is kept apart from the code by a space, so "C2" gives "C2 ಇಂದ" and the code
    // stays readable as written.
    QString ibFrom(const QString& code) const override { return code + QStringLiteral(" ಇಂದ"); }
    QString ibBillIt() const override { return QStringLiteral("ಬಿಲ್ ಮಾಡಿ"); }
    QString ibReject() const override { return QStringLiteral("ತಿರಸ್ಕರಿಸಿ"); }
    QString rjTitle(const QString& label) const override { return label + QStringLiteral(" ತಿರಸ್ಕರಿಸಬೇಕೆ?"); }
    QString rjText() const override {
        return QStringLiteral(
            "ಕಾರ್ಟ್ ಕೌಂಟರ್‌ನಿಂದ ತೆಗೆಯಲಾಗುತ್ತದೆ, ಹೆಲ್ಪರ್‌ಗೆ ಇನ್ನೇನೂ ತಿಳಿಸುವುದಿಲ್ಲ. ಬಿಲ್ ಮಾಡಬಾರದ ಕಾರ್ಟ್‌ಗೆ ಇದನ್ನು "
            "ಬಳಸಿ.");
    }
};

}  // namespace

// Allocates a fresh set on each call and keeps no copy of the pointer, so the receiver is
// responsible for its lifetime.
HandoverTexts* newHandoverTextsKn() { return new HandoverTextsKn; }

}  // namespace tavelko
