// PhoneTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/phone_texts.h"

namespace tavelko {
namespace {

class PhoneTextsHi final : public PhoneTexts {
public:
    PhoneTextsHi() : PhoneTexts(AppLanguage::Hi) {}

    QString phProblemNoNetwork() const override {
        return QStringLiteral("यह PC किसी ऐसे नेटवर्क पर नहीं है जिससे फ़ोन जुड़ सके। इसे Wi-Fi से जोड़ें या हॉटस्पॉट चालू करें।");
    }
    QString phProblemCannotListen() const override {
        return QStringLiteral("इस PC ने Tavelko को कनेक्शन खोलने नहीं दिया। ऐप बंद करके फिर से खोलें।");
    }
};

}  // namespace

PhoneTexts* newPhoneTextsHi() { return new PhoneTextsHi; }

}  // namespace tavelko
