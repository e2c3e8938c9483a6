// SalespersonSignupTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_signup_texts.h"

namespace tavelko {
namespace {

// Turns the steps, distances and counts below into text. A negative value would keep its minus
// sign, as nothing here limits the range.
QString n(qint64 v) { return QString::number(v); }

// Overrides the same texts as the other languages. The joins differ where Kannada wants the value
// elsewhere, so check the word order before copying a change across.
class SalespersonSignupTextsKn final : public SalespersonSignupTexts {
public:
    // The tag is set once, when the object is built; another language means another object, not a
    // switch on this one.
    SalespersonSignupTextsKn() : SalespersonSignupTexts(AppLanguage::Kn) {}

    // The word for salesperson holds an invisible zero-width non-joiner between its two halves. It
    // keeps the letters from merging into a conjunct, so copy the word rather than retyping it.
    QString suTitle() const override {
        return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ರಚಿಸಿ");
    }
    // 2 and 5 give "ಹಂತ 2 / 5"; both numbers come from the caller, and the total is not fixed at
    // five here.
    QString suProgress(qint64 step, qint64 count) const override {
        return QStringLiteral("ಹಂತ ") + n(step) + QStringLiteral(" / ") + n(count);
    }
    QString suHeadingAbout() const override { return QStringLiteral("ನಿಮ್ಮ ಬಗ್ಗೆ"); }
    QString suHeadingPhoto() const override { return QStringLiteral("ನಿಮ್ಮ ಫೋಟೋ"); }
    QString suHeadingWhere() const override { return QStringLiteral("ನೀವು ಎಲ್ಲಿ ಕೆಲಸ ಮಾಡುತ್ತೀರಿ"); }
    QString suHeadingSupply() const override { return QStringLiteral("ನೀವು ಏನು ಪೂರೈಸುತ್ತೀರಿ"); }
    QString suHeadingCheck() const override { return QStringLiteral("ಪರಿಶೀಲಿಸಿ ಮತ್ತು ರಚಿಸಿ"); }
    // Carries the same invisible character as suTitle(), so a search for the word typed without it
    // would miss both.
    QString suCreate() const override {
        return QStringLiteral("ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ರಚಿಸಿ");
    }
    QString suCreating() const override { return QStringLiteral("ರಚಿಸಲಾಗುತ್ತಿದೆ…"); }
    QString suUploading() const override { return QStringLiteral("ಫೋಟೋ ಕಳುಹಿಸಲಾಗುತ್ತಿದೆ…"); }

    QString suName() const override { return QStringLiteral("ನಿಮ್ಮ ಹೆಸರು"); }
    QString suNameEmpty() const override { return QStringLiteral("ನಿಮ್ಮ ಹೆಸರು ಬರೆಯಿರಿ"); }
    QString suCompany() const override { return QStringLiteral("ಕಂಪನಿ ಅಥವಾ ಸಂಸ್ಥೆ (ಬೇಕಿದ್ದರೆ)"); }
    QString suCompanyNote() const override {
        return QStringLiteral("ಇದನ್ನು ನೀವೇ ಬರೆಯುತ್ತೀರಿ. Tavelko ಇದನ್ನು ಪರಿಶೀಲಿಸುವುದಿಲ್ಲ.");
    }
    QString suPhone() const override { return QStringLiteral("ನಿಮ್ಮ ಮೊಬೈಲ್ ಸಂಖ್ಯೆ"); }
    QString suPhoneNote() const override {
        return QStringLiteral("ಇದೇ ಸಂಖ್ಯೆಯಿಂದ ನೀವು ಸೈನ್ ಇನ್ ಮಾಡಿದ್ದೀರಿ. ಅಂಗಡಿಯವರು ಇದನ್ನು ನೋಡುತ್ತಾರೆ.");
    }

    QString suNoCamera() const override {
        return QStringLiteral(
            "ಈ ಸಾಧನದಲ್ಲಿ ಕ್ಯಾಮೆರಾ ಇಲ್ಲ. ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆಗೆ ಸೆಲ್ಫಿ ಬೇಕು, ಆದ್ದರಿಂದ ಫೋನ್ ಬಳಸಿ.");
    }
    QString suTakeSelfie() const override { return QStringLiteral("ಸೆಲ್ಫಿ ತೆಗೆಯಿರಿ"); }
    QString suRetakeSelfie() const override { return QStringLiteral("ಮತ್ತೆ ತೆಗೆಯಿರಿ"); }
    QString suSelfieHint() const override {
        return QStringLiteral("ಚೆನ್ನಾಗಿ ಬೆಳಕಿರುವಲ್ಲಿ ಕ್ಯಾಮೆರಾ ನೋಡಿ. ಅಂಗಡಿಯವರು ಈ ಫೋಟೋ ನೋಡುತ್ತಾರೆ.");
    }
    QString suSelfieTaken() const override { return QStringLiteral("ನಿಮ್ಮ ಸೆಲ್ಫಿ ಸಿದ್ಧವಾಗಿದೆ."); }
    QString suSelfieFailed() const override { return QStringLiteral("ಫೋಟೋ ಬರಲಿಲ್ಲ. ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ."); }

    QString suLocationIntro() const override {
        return QStringLiteral("ನಿಮ್ಮ ಸ್ಥಳದ ಮೇಲೆ ನಿಮಗೆ ಯಾವ ಅಂಗಡಿಗಳು ಕಾಣುತ್ತವೆ ಎಂಬುದು ನಿರ್ಧಾರವಾಗುತ್ತದೆ.");
    }
    // The limit appears here as plain digits in the text; keep it equal to the figures in the
    // English and Hindi versions.
    QString suLocationChanges() const override { return QStringLiteral("24 ಗಂಟೆಗಳಲ್ಲಿ ನಿಮ್ಮ ಸ್ಥಳವನ್ನು 3 ಬಾರಿಯವರೆಗೆ ಬದಲಿಸಬಹುದು."); }
    QString suLocationSet() const override { return QStringLiteral("ನಿಮ್ಮ ಸ್ಥಳ GPS ಮೂಲಕ ಉಳಿಸಲಾಗಿದೆ."); }
    // The part in quotes repeats the label of the current-location button in Kannada, so the two
    // must be changed together.
    QString suLocationNeeded() const override {
        return QStringLiteral(
            "ಮುಂದುವರಿಯಲು \"ನನ್ನ ಈಗಿನ ಸ್ಥಳ ಬಳಸಿ\" ಒತ್ತಿರಿ. ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಸ್ಥಳವನ್ನು ಟೈಪ್ ಮಾಡುವಂತಿಲ್ಲ.");
    }
    // 3 gives "ನಿಮ್ಮ ವ್ಯಾಪ್ತಿ: 3 ಕಿಮೀ". The space before the unit is in the literal.
    QString suRadius(qint64 km) const override {
        return QStringLiteral("ನಿಮ್ಮ ವ್ಯಾಪ್ತಿ: ") + n(km) + QStringLiteral(" ಕಿಮೀ");
    }

    QString suSupplyIntro() const override {
        return QStringLiteral("ನೀವು ಏನು ಪೂರೈಸುತ್ತೀರಿ ಎಂದು ಆರಿಸಿ. ಇವು ಕಡಿಮೆಯಾಗುತ್ತಿರುವ ಅಂಗಡಿಗಳು ನಿಮಗೆ ಕಾಣುತ್ತವೆ.");
    }
    QString suChooseOne() const override { return QStringLiteral("ಕನಿಷ್ಠ ಒಂದನ್ನು ಆರಿಸಿ."); }

    QString suSummaryName(const QString& name) const override { return QStringLiteral("ಹೆಸರು: ") + name; }
    QString suSummaryCompany(const QString& company) const override { return QStringLiteral("ಕಂಪನಿ: ") + company; }
    // The number follows the words for "around your location", as in Hindi: 3 gives "ವ್ಯಾಪ್ತಿ:
    // ನಿಮ್ಮ ಸ್ಥಳದ ಸುತ್ತ 3 ಕಿಮೀ".
    QString suSummaryCoverage(qint64 km) const override {
        return QStringLiteral("ವ್ಯಾಪ್ತಿ: ನಿಮ್ಮ ಸ್ಥಳದ ಸುತ್ತ ") + n(km) + QStringLiteral(" ಕಿಮೀ");
    }
    // The count ends the line, as in English, with no noun after it that would have to agree: 4
    // gives "ನೀವು ಪೂರೈಸುವ ವಿಭಾಗಗಳು: 4".
    QString suSummaryGroups(qint64 count) const override { return QStringLiteral("ನೀವು ಪೂರೈಸುವ ವಿಭಾಗಗಳು: ") + n(count); }
    // Says the same as the Kannada spgSetupProfileBody() in slightly different words, so a search
    // for the exact sentence finds only one of them.
    QString suNotice() const override {
        return QStringLiteral("ಅಂಗಡಿಯವರು ನಿಮ್ಮ ಹೆಸರು, ಸೆಲ್ಫಿ ಮತ್ತು ಫೋನ್ ಸಂಖ್ಯೆ ನೋಡುತ್ತಾರೆ. Tavelko ಗುರುತನ್ನು ಪರಿಶೀಲಿಸುವುದಿಲ್ಲ.");
    }

    QString suNotAllowed() const override {
        return QStringLiteral(
            "ಈ ಖಾತೆಯಿಂದ ಸೇಲ್ಸ್‌ಪರ್ಸನ್ ಖಾತೆ ರಚಿಸಲಾಗದು.");
    }
};

}  // namespace

// Hands out the set as its base type. Nothing in this file remembers the object, so a dropped
// pointer would leak it.
SalespersonSignupTexts* newSalespersonSignupTextsKn() { return new SalespersonSignupTextsKn(); }

}  // namespace tavelko
