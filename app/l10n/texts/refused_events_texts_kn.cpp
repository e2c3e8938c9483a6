// RefusedEventsTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/refused_events_texts.h"

namespace tavelko {
namespace {

// Gives the Kannada wording for entries the server refused or took only in part. Titles name the
// entry, reEffect texts tell the shop owner what the server's records now lack, and reCause texts
// give the reason. Values are placed into the sentences exactly as the caller passes them, with no
// number or currency formatting done here. The object has no fields of its own, so calls can come
// in any order, and the factory at the end hands it out as the base type.
class RefusedEventsTextsKn final : public RefusedEventsTexts {
public:
    // The language given to the base has to agree with the words below and with the Kn factory,
    // because this is where the object is tied to its language.
    RefusedEventsTextsKn() : RefusedEventsTexts(AppLanguage::Kn) {}

    QString reSaleUnknown() const override { return QStringLiteral("ಒಂದು ಮಾರಾಟ"); }
    QString reSaleTitle(const QString& bill) const override { return QStringLiteral("ಮಾರಾಟ ") + bill; }
    // Items lead and the total follows the comma: "2 ಐಟಂ" and "₹90" give "2 ಐಟಂ, ಒಟ್ಟು ₹90".
    QString reSaleDetail(const QString& items, const QString& amount) const override {
        return items + QStringLiteral(", ಒಟ್ಟು ") + amount;
    }
    QString reNewItem(const QString& name) const override { return QStringLiteral("ಹೊಸ ಐಟಂ: ") + name; }
    QString reUnknownName() const override { return QStringLiteral("ಗೊತ್ತಿಲ್ಲ"); }
    QString reStockIn(const QString& name) const override { return QStringLiteral("ಸ್ಟಾಕ್ ಸೇರಿಸಲಾಗಿದೆ: ") + name; }
    QString reAnItem() const override { return QStringLiteral("ಒಂದು ಐಟಂ"); }
    QString reQuantity(const QString& quantity) const override { return QStringLiteral("ಪ್ರಮಾಣ ") + quantity; }
    // Like reStockIn, this is worded as something already done, and the name follows a colon, so
    // it needs no Kannada case ending.
    QString reReduceStock(const QString& name) const override { return QStringLiteral("ಸ್ಟಾಕ್ ಕಡಿಮೆ ಮಾಡಲಾಗಿದೆ: ") + name; }
    QString reShiftOpen() const override { return QStringLiteral("ಶಿಫ್ಟ್ ತೆರೆಯುವುದು"); }
    QString reShiftClose() const override { return QStringLiteral("ಶಿಫ್ಟ್ ಮುಚ್ಚುವುದು"); }
    QString reQuoteAccept() const override { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ ಸ್ವೀಕರಿಸುವುದು"); }
    QString reQuoteDecline() const override { return QStringLiteral("ರೀಸ್ಟಾಕ್ ಆಫರ್ ತಿರಸ್ಕರಿಸುವುದು"); }
    QString reChange() const override { return QStringLiteral("ಒಂದು ಬದಲಾವಣೆ"); }
    // The quantity lands in mid-sentence, so the literal before it ends with a space and the one
    // after it begins with one. With a reduction of 5 against a server stock of 3, the amount left
    // over is "2".
    QString rePartial(const QString& quantity) const override {
        return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ಈ ಐಟಂ ನೀವು ಕಡಿಮೆ ಮಾಡಿದ್ದಕ್ಕಿಂತ ಕಡಿಮೆ ಇತ್ತು, ಆದ್ದರಿಂದ ಅದರ ಲೆಕ್ಕದಿಂದ ") + quantity +
               QStringLiteral(
                   " ಕಡಿಮೆ ಮಾಡಲಾಗಲಿಲ್ಲ (ಬಹುಶಃ ಮೊದಲು ಒಂದು ಮಾರಾಟ ಅಲ್ಲಿಗೆ ತಲುಪಿರಬಹುದು). ಮುಂದಿನ ಬಾರಿ ಸರ್ವರ್ನೊಂದಿಗೆ ಸಂಪರ್ಕಿಸಿದ ನಂತರ ಈ ಫೋನ್ನ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ಸಂಖ್ಯೆಗೆ ಮರಳುತ್ತದೆ.");
    }
    QString reEffectSale() const override {
        return QStringLiteral("ಈ ಮಾರಾಟ ಸರ್ವರ್ನ ದಾಖಲೆಗಳಲ್ಲಿ ಇಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಅದರ ಸ್ಟಾಕ್ ಮತ್ತು ಲಾಭ ಸೇರಿಲ್ಲ.");
    }
    QString reEffectStockIn() const override { return QStringLiteral("ಈ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ದಾಖಲೆಗಳಲ್ಲಿ ಇಲ್ಲ."); }
    QString reEffectStockOut() const override {
        return QStringLiteral(
            "ಸರ್ವರ್ ಈ ಸ್ಟಾಕ್ ಅನ್ನು ತನ್ನ ಲೆಕ್ಕದಿಂದ ಕಡಿಮೆ ಮಾಡಲಿಲ್ಲ. ಮುಂದಿನ ಬಾರಿ ಸರ್ವರ್ನೊಂದಿಗೆ ಸಂಪರ್ಕಿಸಿದ ನಂತರ ಈ ಫೋನ್ನ ಸ್ಟಾಕ್ ಸರ್ವರ್ನ ಸಂಖ್ಯೆಗೆ ಮರಳುತ್ತದೆ.");
    }
    QString reEffectProductCreate() const override { return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ಈ ಐಟಂ ಇಲ್ಲ."); }
    // A refused opening reaches further than the shift itself: the text warns that the shift's
    // sales will not be counted in any account.
    QString reEffectShiftOpen() const override {
        return QStringLiteral("ಸರ್ವರ್ಗೆ ಈ ಶಿಫ್ಟ್ ಗೊತ್ತಿಲ್ಲ, ಆದ್ದರಿಂದ ಅದರ ಮಾರಾಟ ಯಾವುದೇ ಲೆಕ್ಕದಲ್ಲಿ ಸೇರುವುದಿಲ್ಲ.");
    }
    // Here the effect is the opposite of reEffectShiftOpen: the server knows the shift but still
    // holds it open, as the closing count was not recorded.
    QString reEffectShiftClose() const override {
        return QStringLiteral("ಸರ್ವರ್ ಈ ಎಣಿಕೆಯನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಶಿಫ್ಟ್ ತೆರೆದೇ ಇರುತ್ತದೆ.");
    }
    QString reEffectQuoteAccept() const override {
        return QStringLiteral("ಯಾವುದೇ ಸ್ಟಾಕ್ ಸೇರಿಲ್ಲ: ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ. ನೀವು ಆಫರ್ಗೆ ಮತ್ತೆ ಉತ್ತರಿಸಬಹುದು.");
    }
    QString reEffectQuoteDecline() const override {
        return QStringLiteral("ಸರ್ವರ್ ನಿಮ್ಮ ಉತ್ತರವನ್ನು ದಾಖಲಿಸಲಿಲ್ಲ, ಆದ್ದರಿಂದ ಅಲ್ಲಿ ಆಫರ್ ಇನ್ನೂ ತೆರೆದಿದೆ. ನೀವು ಮತ್ತೆ ಉತ್ತರಿಸಬಹುದು.");
    }
    QString reEffectOther() const override { return QStringLiteral("ಸರ್ವರ್ ಇದನ್ನು ತೆಗೆದುಕೊಳ್ಳಲಿಲ್ಲ."); }
    QString reCauseProductRefused() const override { return QStringLiteral("ಇದು ಅವಲಂಬಿಸಿರುವ ಐಟಂ ಅನ್ನು ಸರ್ವರ್ ತಿರಸ್ಕರಿಸಿತು."); }
    QString reCauseUnreadable() const override { return QStringLiteral("ಇದನ್ನು ಈ ಸಾಧನದಲ್ಲಿ ಓದಲಾಗಲಿಲ್ಲ."); }
    QString reCauseUnsupported() const override { return QStringLiteral("ಆ್ಯಪ್ನ ಈ ಆವೃತ್ತಿಗೆ ಇದನ್ನು ಕಳುಹಿಸುವುದು ಗೊತ್ತಿಲ್ಲ."); }
    QString reCauseInvalid() const override { return QStringLiteral("ಇದರಲ್ಲಿ ಸರ್ವರ್ಗೆ ಸ್ವೀಕರಿಸಲಾಗದ ಏನೋ ಸಿಕ್ಕಿತು."); }
    QString reCauseUnknownOffer() const override { return QStringLiteral("ಸರ್ವರ್ಗೆ ಈ ಆಫರ್ ಗೊತ್ತಿಲ್ಲ."); }
    QString reCauseUnknownItem() const override { return QStringLiteral("ಇದರಲ್ಲಿರುವ ಒಂದು ಐಟಂ ಸರ್ವರ್ಗೆ ಗೊತ್ತಿಲ್ಲ."); }
    QString reCauseMaybeDeleted() const override { return QStringLiteral("ಐಟಂ ಬೇರೊಂದು ಸಾಧನದಲ್ಲಿ ಅಳಿಸಲ್ಪಟ್ಟಿರಬಹುದು."); }
    QString reCauseClash() const override {
        return QStringLiteral("ಇದು ಸರ್ವರ್ನಲ್ಲಿ ಈಗಾಗಲೇ ಇರುವ ಯಾವುದೋ ಒಂದರೊಂದಿಗೆ ಸಂಘರ್ಷಿಸುತ್ತದೆ (ಉದಾಹರಣೆಗೆ ಅದೇ ಬಿಲ್ ಸಂಖ್ಯೆ ಅಥವಾ ಬಾರ್ಕೋಡ್).");
    }
    // The closing bracket and full stop are in the last literal, so status must come without them:
    // "422" gives "ಸರ್ವರ್ ಇದನ್ನು ತಿರಸ್ಕರಿಸಿತು (422).".
    QString reCauseRefusedWith(const QString& status) const override {
        return QStringLiteral("ಸರ್ವರ್ ಇದನ್ನು ತಿರಸ್ಕರಿಸಿತು (") + status + QStringLiteral(").");
    }
    QString reCauseRefused() const override { return QStringLiteral("ಸರ್ವರ್ ಇದನ್ನು ತಿರಸ್ಕರಿಸಿತು."); }
};

}  // namespace

// Returns a new object on each call, with no sharing or caching, and leaves its lifetime to the
// receiver.
RefusedEventsTexts* newRefusedEventsTextsKn() { return new RefusedEventsTextsKn; }

}  // namespace tavelko
