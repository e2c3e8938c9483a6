// SalespersonSetupTexts in Kannada, as a shop owner would say them.
#include "l10n/texts/salesperson_setup_texts.h"

namespace tavelko {
namespace {

// Must override each text that the base leaves pure, or the factory below could not create the
// object and the build would stop.
class SalespersonSetupTextsKn final : public SalespersonSetupTexts {
public:
    SalespersonSetupTextsKn() : SalespersonSetupTexts(AppLanguage::Kn) {}

    QString ssDetailsTitle() const override { return QStringLiteral("ನಿಮ್ಮ ವಿವರಗಳು"); }
    QString ssCoverageTitle() const override { return QStringLiteral("ನಿಮ್ಮ ವ್ಯಾಪ್ತಿ"); }
    QString ssPhotoKept() const override { return QStringLiteral("ನೀವು ಹೊಸ ಫೋಟೋ ತೆಗೆಯದಿದ್ದರೆ ಈಗಿನ ಫೋಟೋವೇ ಉಳಿಯುತ್ತದೆ."); }
    QString ssSave() const override { return QStringLiteral("ಉಳಿಸಿ"); }
    QString ssSaving() const override { return QStringLiteral("ಉಳಿಸಲಾಗುತ್ತಿದೆ…"); }
    // Promises no exact waiting time, only "later", since the method is given none.
    QString ssLocationRateLimited() const override {
        return QStringLiteral("ನಿಮ್ಮ ಸ್ಥಳವನ್ನು ದಿನಕ್ಕೆ ಕೆಲವೇ ಬಾರಿ ಬದಲಿಸಬಹುದು. ದಯವಿಟ್ಟು ನಂತರ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
};

}  // namespace

// The one way for other files to get this class, as its name is local here.
SalespersonSetupTexts* newSalespersonSetupTextsKn() { return new SalespersonSetupTextsKn(); }

}  // namespace tavelko
