// PhoneTexts in English.
#include "l10n/texts/phone_texts.h"

namespace tavelko {
namespace {

// Pairs each problem with what the user can do about it: without a usable network, join Wi-Fi or
// start a hotspot; after a refused connection, restart the app.
class PhoneTextsEn final : public PhoneTexts {
public:
    PhoneTextsEn() : PhoneTexts(AppLanguage::En) {}

    QString phProblemNoNetwork() const override {
        return QStringLiteral(
            "This PC is not on a network a phone can join. Connect it to Wi-Fi or turn on a hotspot.");
    }
    QString phProblemCannotListen() const override {
        return QStringLiteral("This PC would not let Tavelko open a connection. Close the app and open it again.");
    }
};

}  // namespace

PhoneTexts* newPhoneTextsEn() { return new PhoneTextsEn; }

}  // namespace tavelko
