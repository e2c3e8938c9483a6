// SalespersonComposeTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_compose_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording for composing a quote: prompts, complaints about what was typed,
// refusals and the final confirmation. Names, amounts and units come in as finished text and are
// set where Kannada grammar wants them, often ahead of the words that govern them. When it is
// unclear whether a quote went out, the message gives the cause and then a shared explanation of
// the two buttons, which reads their labels through the same methods that supply them. No method
// changes the object, so each can be called at any time.
class SalespersonComposeTextsKn final : public SalespersonComposeTexts {
public:
    SalespersonComposeTextsKn() : SalespersonComposeTexts(AppLanguage::Kn) {}

    QString qcTitle(const QString& shopName) const override { return QStringLiteral("ಮರುಸ್ಟಾಕ್ ಕೋಟೇಶನ್ · ") + shopName; }
    QString qcGuidance() const override {
        return QStringLiteral("ಪ್ರತಿ ಐಟಂಗೆ ನಿಮ್ಮ ಬೆಲೆ ಬರೆಯಿರಿ. ಅಂಗಡಿಯವರು ಇದನ್ನು ಆಫರ್ ಆಗಿ ನೋಡುತ್ತಾರೆ ಮತ್ತು ಒಂದೇ ಟ್ಯಾಪ್ನಲ್ಲಿ ಒಪ್ಪಿಕೊಳ್ಳಬಹುದು.");
    }
    // The available amount follows its words but the threshold comes before its own: "3 kg" and "5
    // kg" give "ಸ್ಟಾಕ್ನಲ್ಲಿ 3 kg · 5 kg ನಲ್ಲಿ ಎಚ್ಚರಿಕೆ".
    QString qcStockLine(const QString& available, const QString& threshold) const override {
        return QStringLiteral("ಸ್ಟಾಕ್ನಲ್ಲಿ ") + available + QStringLiteral(" · ") + threshold +
               QStringLiteral(" ನಲ್ಲಿ ಎಚ್ಚರಿಕೆ");
    }
    QString qcQuantity() const override { return QStringLiteral("ಪ್ರಮಾಣ"); }
    // Expects the unit alone, without a number: "kg" gives "ಪ್ರತಿ kg ಬೆಲೆ".
    QString qcPricePer(const QString& unit) const override {
        return QStringLiteral("ಪ್ರತಿ ") + unit + QStringLiteral(" ಬೆಲೆ");
    }
    QString qcLineTotal(const QString& amount) const override { return QStringLiteral("ಈ ಐಟಂನ ಒಟ್ಟು ") + amount; }
    QString qcQuantityEmpty() const override { return QStringLiteral("ಪ್ರಮಾಣ ಬರೆಯಿರಿ"); }
    QString qcQuantityInvalid() const override { return QStringLiteral("ಪ್ರಮಾಣ ಸರಿಯಿಲ್ಲ"); }
    QString qcQuantityTooBig() const override { return QStringLiteral("ತುಂಬಾ ಹೆಚ್ಚು"); }
    QString qcPriceEmpty() const override { return QStringLiteral("ಬೆಲೆ ಬರೆಯಿರಿ"); }
    QString qcPriceInvalid() const override { return QStringLiteral("ಬೆಲೆ ಸರಿಯಿಲ್ಲ"); }
    // Reads exactly like qcQuantityTooBig, so the text alone doesn't tell which value is meant; it
    // has to be shown beside its field.
    QString qcPriceTooBig() const override { return QStringLiteral("ತುಂಬಾ ಹೆಚ್ಚು"); }
    QString qcNothingSelected() const override { return QStringLiteral("ಕನಿಷ್ಠ ಒಂದು ಐಟಂ ಅನ್ನು ಟಿಕ್ ಮಾಡಿ."); }
    // Holds the limit of 30 as plain text, so it can't follow a change of the limit by itself.
    QString qcTooManyLines() const override { return QStringLiteral("ಒಂದು ಕೋಟೇಶನ್ನಲ್ಲಿ ಗರಿಷ್ಠ 30 ಐಟಂಗಳು ಇರಬಹುದು."); }
    // Here the limit does come from the caller, already formatted, so any currency sign must be
    // part of the amount.
    QString qcTotalTooBig(const QString& amount) const override {
        return QStringLiteral("ಒಂದು ಕೋಟೇಶನ್ನ ಒಟ್ಟು ಗರಿಷ್ಠ ") + amount + QStringLiteral(" ಆಗಿರಬಹುದು.");
    }
    QString qcRateLimited() const override {
        return QStringLiteral("ನೀವು ತುಂಬಾ ಕೋಟೇಶನ್ಗಳನ್ನು ಕಳುಹಿಸಿದ್ದೀರಿ. ಸ್ವಲ್ಪ ಹೊತ್ತಿನಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString qcRateLimitedIn(qint64 seconds) const override {
        // The seconds stand between the two sentence parts with a Latin "s" for every count: 12
        // gives "12 s ನಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."
        return QStringLiteral("ನೀವು ತುಂಬಾ ಕೋಟೇಶನ್ಗಳನ್ನು ಕಳುಹಿಸಿದ್ದೀರಿ. ") + QString::number(seconds) +
               QStringLiteral(" s ನಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString qcNotVisible() const override {
        return QStringLiteral("ಈ ಅಂಗಡಿ ಅಥವಾ ಅದರ ಯಾವುದೋ ಐಟಂ ಈಗ ನಿಮ್ಮ ಪ್ರದೇಶದಲ್ಲಿ ಇಲ್ಲ. ಏನನ್ನೂ ಕಳುಹಿಸಿಲ್ಲ.");
    }
    // Names 3 open quotes in fixed text and gives the way out, which is to withdraw one first.
    QString qcTooManyOpen() const override {
        return QStringLiteral("ಈ ಅಂಗಡಿಗೆ ನಿಮ್ಮ 3 ಕೋಟೇಶನ್ಗಳು ಈಗಾಗಲೇ ತೆರೆದಿವೆ. ಮೊದಲು ಒಂದನ್ನು ಹಿಂಪಡೆಯಿರಿ.");
    }
    QString qcOffline() const override {
        return QStringLiteral("ಸರ್ವರ್ ಸಂಪರ್ಕ ಸಿಗುತ್ತಿಲ್ಲ, ಹಾಗಾಗಿ ಕೋಟೇಶನ್ ಹೋಗದೇ ಇರಬಹುದು. ") + buttons();
    }
    // Differs from qcOffline only in the cause: a problem on the service's side, not a lost
    // connection. In both the quote may still have gone out, so both end with the buttons()
    // advice.
    QString qcUnavailable() const override {
        return QStringLiteral("ನಮ್ಮ ಕಡೆಯಿಂದ ಏನೋ ತಪ್ಪಾಗಿದೆ, ಹಾಗಾಗಿ ಕೋಟೇಶನ್ ಹೋಗದೇ ಇರಬಹುದು. ") + buttons();
    }
    QString qcNotSalesperson() const override { return QStringLiteral("ನಿಮ್ಮ ಮಾರಾಟಗಾರ ಪ್ರವೇಶ ಸಕ್ರಿಯವಾಗಿಲ್ಲ."); }
    QString qcTryAgain() const override { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
    // Serves as the button's label and, through buttons(), as its name in the two messages, which
    // keeps them equal after a rewording.
    QString qcStartOver() const override { return QStringLiteral("ಹೊಸದಾಗಿ ಶುರು ಮಾಡಿ"); }
    QString qcSend() const override { return QStringLiteral("ಕೋಟೇಶನ್ ಕಳುಹಿಸಿ"); }
    QString qcSending() const override { return QStringLiteral("ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ..."); }
    QString qcSent(const QString& shopName) const override { return shopName + QStringLiteral(" ಗೆ ಕೋಟೇಶನ್ ಕಳುಹಿಸಲಾಗಿದೆ."); }

private:
    // Names the buttons by exactly the labels they show.
    QString buttons() const {
        // The quotation mark that closes a label is the first character of the literal after it.
        // The finished text says that "ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ" repeats this same quote and "ಹೊಸದಾಗಿ ಶುರು
        // ಮಾಡಿ" makes a new one, so the restock orders should be looked at first.
        return u'"' + qcTryAgain() + QStringLiteral("\" ಇದೇ ಕೋಟೇಶನ್ ಅನ್ನು ಮತ್ತೆ ಕಳುಹಿಸುತ್ತದೆ; \"") + qcStartOver() +
               QStringLiteral("\" ಹೊಸದನ್ನು ಮಾಡುತ್ತದೆ (ಮೊದಲು ಮರುಸ್ಟಾಕ್ ಆರ್ಡರ್ ನೋಡಿ).");
    }
};

}  // namespace

// Returns a new, parentless object on every call and holds on to nothing.
SalespersonComposeTexts* newSalespersonComposeTextsKn() { return new SalespersonComposeTextsKn(); }

}  // namespace tavelko
