// CatAdminTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/catadmin_texts.h"

namespace tavelko {
namespace {

// Supplies the Kannada wording for batch lists, buying price changes and stock corrections. The
// class is hidden in this source file and handed out as a CatAdminTexts by newCatAdminTextsKn, so
// callers work through the base interface and its virtual methods. Each call builds its answer
// from literals and the strings passed in, with nothing remembered between calls. Where a Kannada
// case ending follows a value, it stands as a separate word, so it can follow a number, unit or
// name of any spelling.
class CatAdminTextsKn final : public CatAdminTexts {
public:
    // The tag must name the language of the literals in this class, as no check compares the two.
    CatAdminTextsKn() : CatAdminTexts(AppLanguage::Kn) {}

    QString btSeeBatches() const override { return QStringLiteral("ಬ್ಯಾಚ್ಗಳನ್ನು ನೋಡಿ"); }
    QString btHeading() const override { return QStringLiteral("ಬ್ಯಾಚ್ಗಳು"); }
    QString btShowFinished() const override { return QStringLiteral("ಮುಗಿದ ಬ್ಯಾಚ್ಗಳನ್ನೂ ತೋರಿಸಿ"); }
    QString btTryAgain() const override { return QStringLiteral("ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ"); }
    // Meant for an item without a single batch; btNoneLeft says instead that no batch with stock
    // remains, which can be true while finished ones exist.
    QString btNoneYet() const override { return QStringLiteral("ಇನ್ನೂ ಬ್ಯಾಚ್ಗಳಿಲ್ಲ."); }
    QString btNoneLeft() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಉಳಿದಿರುವ ಬ್ಯಾಚ್ಗಳಿಲ್ಲ."); }
    QString btShowMore() const override { return QStringLiteral("ಇನ್ನಷ್ಟು ತೋರಿಸಿ"); }
    // The starting amount is printed first although it is the second argument: remaining "4",
    // initial "10" and unit "kg" give "10 kg ರಲ್ಲಿ 4 ಉಳಿದಿದೆ". Swapping the first two would still
    // compile and would claim that 10 of 4 are left.
    QString btLeft(const QString& remaining, const QString& initial, const QString& unit) const override {
        return initial + u' ' + unit + QStringLiteral(" ರಲ್ಲಿ ") + remaining + QStringLiteral(" ಉಳಿದಿದೆ");
    }
    QString btBuySell(const QString& buy, const QString& sell) const override {
        return QStringLiteral("ಖರೀದಿ ") + buy + QStringLiteral(" · ಮಾರಾಟ ") + sell;
    }
    QString btPendingSwitch() const override { return QStringLiteral("ಹಳೆಯ ಸ್ಟಾಕ್ ಮುಗಿಯಲು ಮಾರಾಟ ಬೆಲೆ ಕಾಯುತ್ತಿದೆ"); }
    QString btFinished() const override { return QStringLiteral("ಮುಗಿದಿದೆ"); }
    QString btChangeBuyPrice() const override { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ ಬದಲಿಸಿ"); }
    QString btConnectToSee() const override { return QStringLiteral("ಬ್ಯಾಚ್ಗಳನ್ನು ನೋಡಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ."); }
    // The first literal ends with a space and the second begins with one, so the amount stands
    // apart on both sides. The long tail is several literals that the compiler joins into one, and
    // each piece keeps its own trailing space, or two words would run together.
    QString btExplain(const QString& quantity, const QString& unit) const override {
        return QStringLiteral("ಹೊಸ ಬೆಲೆ ಈ ಬ್ಯಾಚ್ನಲ್ಲಿ ಇನ್ನೂ ಉಳಿದಿರುವ ") + quantity + u' ' + unit +
               QStringLiteral(
                   " ಗೆ ಅನ್ವಯಿಸುತ್ತದೆ. ಈಗಾಗಲೇ ಮಾರಾಟವಾದದ್ದು ತನ್ನ ಹಳೆಯ ವೆಚ್ಚವನ್ನೇ ಇಟ್ಟುಕೊಳ್ಳುತ್ತದೆ, ಮಾಡಿದ "
                   "ಬಿಲ್ಗಳು ಮತ್ತು ದಾಖಲಿಸಿದ ಸ್ಟಾಕ್ ನಷ್ಟಗಳೂ ಹಾಗೆಯೇ. ಪೂರೈಕೆದಾರರು ಹೊಸ ಸ್ಟಾಕ್ನ ಬೆಲೆ "
                   "ಬದಲಿಸಿದ್ದರೆ, ಅದನ್ನು ಹೊಸ ಸ್ಟಾಕ್ ಸೇರಿಸಿ ಆಗಿ ಸೇರಿಸಿ.");
    }
    QString btBuyPrice() const override { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ"); }
    QString btPerUnit(const QString& unit) const override { return QStringLiteral("₹ ಪ್ರತಿ ") + unit; }
    QString btCancel() const override { return QStringLiteral("ರದ್ದು ಮಾಡಿ"); }
    QString btSave() const override { return QStringLiteral("ಉಳಿಸಿ"); }
    QString btSaving() const override { return QStringLiteral("ಉಳಿಸಲಾಗುತ್ತಿದೆ..."); }
    QString btConnectToChange() const override { return QStringLiteral("ಖರೀದಿ ಬೆಲೆ ಬದಲಿಸಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ."); }
    QString btCorrectTitle() const override { return QStringLiteral("ಸ್ಟಾಕ್ ತಿದ್ದಿ"); }
    // This is the device's own stock figure; btCountedAbove shows the server's, and the two can
    // differ.
    QString btOnDevice(const QString& stock, const QString& unit) const override {
        return QStringLiteral("ಈ ಸಾಧನದಲ್ಲಿ ಸ್ಟಾಕ್ನಲ್ಲಿ: ") + stock + u' ' + unit;
    }
    QString btCountedLabel() const override { return QStringLiteral("ಶೆಲ್ಫ್ನಲ್ಲಿ ಎಣಿಸಿದ ಪ್ರಮಾಣ"); }
    // Lays out the two results of a wrong count: too little is taken off as a loss, which
    // btReduced reports, and too much has to be added as new stock, which btCountedAbove asks for.
    // The three texts should keep telling the same story.
    QString btCorrectExplain() const override {
        return QStringLiteral(
            "ಶೆಲ್ಫ್ನಲ್ಲಿ ನಿಜವಾಗಿ ಇರುವುದನ್ನು ಎಣಿಸಿ. ಅದು ಲೆಕ್ಕಕ್ಕಿಂತ ಕಡಿಮೆ ಇದ್ದರೆ, ವ್ಯತ್ಯಾಸವನ್ನು \"ಎಣಿಕೆ "
            "ತಿದ್ದುಪಡಿ\" ಆಗಿ ತೆಗೆದು ನಷ್ಟವೆಂದು ಇಡಲಾಗುತ್ತದೆ. ಹೆಚ್ಚು ಇದ್ದರೆ, ವ್ಯತ್ಯಾಸವನ್ನು ಖರೀದಿ "
            "ಬೆಲೆಯೊಂದಿಗೆ ಹೊಸ ಸ್ಟಾಕ್ ಆಗಿ ಸೇರಿಸಿ. ಇದಕ್ಕೆ ಇಂಟರ್ನೆಟ್ ಬೇಕು.");
    }
    QString btChecking() const override { return QStringLiteral("ಪರಿಶೀಲಿಸಲಾಗುತ್ತಿದೆ..."); }
    QString btUnsentWait() const override {
        return QStringLiteral(
            "ಈ ಐಟಂನ ಬದಲಾವಣೆಗಳು ಸರ್ವರ್ಗೆ ಕಳುಹಿಸಲು ಕಾಯುತ್ತಿವೆ. ಅವು ಕಳುಹಿಸಲ್ಪಟ್ಟ ನಂತರ ಸ್ವಲ್ಪ "
            "ಸಮಯದಲ್ಲಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString btCorrectOffline() const override {
        return QStringLiteral("ಸ್ಟಾಕ್ ತಿದ್ದಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ. ಇದನ್ನು ಸರ್ವರ್ನೊಂದಿಗೆ ಹೋಲಿಸಿ ಪರಿಶೀಲಿಸಲಾಗುತ್ತದೆ.");
    }
    QString btUnchanged(const QString& name, const QString& quantity, const QString& unit) const override {
        return QStringLiteral("ಸರ್ವರ್ನಲ್ಲಿ ") + name + QStringLiteral(" ನ ") + quantity + u' ' + unit +
               QStringLiteral(" ಈಗಾಗಲೇ ಇದೆ. ಏನೂ ಬದಲಾಗಿಲ್ಲ.");
    }
    // unit is passed once but printed after both amounts, so total and applied must be in the same
    // unit: total "8", applied "2" and unit "kg" show "8 kg" and then "2 kg". loss is printed as
    // given, with no currency sign added.
    QString btReduced(const QString& name, const QString& total, const QString& applied, const QString& unit,
                      const QString& loss) const override {
        return name + QStringLiteral(": ಸ್ಟಾಕ್ ಈಗ ") + total + u' ' + unit + QStringLiteral(". ") + applied + u' ' +
               unit + QStringLiteral(" ತೆಗೆಯಲಾಗಿದೆ, ") + loss + QStringLiteral(" ನಷ್ಟ.");
    }
    QString btCountedAbove(const QString& counted, const QString& server, const QString& unit) const override {
        return QStringLiteral("ನೀವು ") + counted + u' ' + unit + QStringLiteral(" ಎಣಿಸಿದ್ದೀರಿ ಮತ್ತು ಸರ್ವರ್ನ ಲೆಕ್ಕದಲ್ಲಿ ") +
               server + u' ' + unit + QStringLiteral(" ಇದೆ. ವ್ಯತ್ಯಾಸವನ್ನು ಹೊಸ ಸ್ಟಾಕ್ ಆಗಿ ಸೇರಿಸಿ.");
    }
};

}  // namespace

// The only way to create this set, because its class cannot be named outside this source file.
CatAdminTexts* newCatAdminTextsKn() { return new CatAdminTextsKn; }

}  // namespace tavelko
