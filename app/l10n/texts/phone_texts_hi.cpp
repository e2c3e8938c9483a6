// Hindi: Why the computer cannot be offered to phones.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::phProblemNoNetwork() const {
    return QStringLiteral("यह PC किसी ऐसे नेटवर्क पर नहीं है जिससे फ़ोन जुड़ सके। इसे Wi-Fi से जोड़ें या हॉटस्पॉट चालू करें।");
}
QString AppLocalizationsHi::phProblemCannotListen() const {
    return QStringLiteral("इस PC ने Tavelko को कनेक्शन खोलने नहीं दिया। ऐप बंद करके फिर से खोलें।");
}

}  // namespace tavelko
