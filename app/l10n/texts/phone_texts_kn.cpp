// PhoneTexts in Kannada, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/phone_texts.h"

namespace tavelko {
namespace {

class PhoneTextsKn final : public PhoneTexts {
public:
    PhoneTextsKn() : PhoneTexts(AppLanguage::Kn) {}

    QString phProblemNoNetwork() const override {
        return QStringLiteral(
            "ಈ PC ಫೋನ್ ಸೇರಬಹುದಾದ ಯಾವುದೇ ನೆಟ್‌ವರ್ಕ್‌ನಲ್ಲಿ ಇಲ್ಲ. ಇದನ್ನು Wi-Fi ಗೆ ಸಂಪರ್ಕಿಸಿ ಅಥವಾ ಹಾಟ್‌ಸ್ಪಾಟ್ ಆನ್ ಮಾಡಿ.");
    }
    QString phProblemCannotListen() const override {
        return QStringLiteral("ಈ PC Tavelko ಗೆ ಸಂಪರ್ಕ ತೆರೆಯಲು ಬಿಡಲಿಲ್ಲ. ಆ್ಯಪ್ ಮುಚ್ಚಿ ಮತ್ತೆ ತೆರೆಯಿರಿ.");
    }
};

}  // namespace

PhoneTexts* newPhoneTextsKn() { return new PhoneTextsKn; }

}  // namespace tavelko
