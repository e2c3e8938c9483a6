// Hindi: Counts, waiting after too many tries, device administration problems, QR codes and
// texts shared by several views.
#include "l10n/app_localizations.h"

namespace tavelko {

QString AppLocalizationsHi::itemCount(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" आइटम") : QString::number(n) + QStringLiteral(" आइटम");
}
QString AppLocalizationsHi::waitSeconds(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" सेकंड") : QString::number(n) + QStringLiteral(" सेकंड");
}
QString AppLocalizationsHi::waitMinutes(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" मिनट") : QString::number(n) + QStringLiteral(" मिनट");
}
QString AppLocalizationsHi::spOvShortBanner(qint64 shops, qint64 items) const {
    return spOvShops(shops) + QStringLiteral(" आपके ") + spOvItems(items) + QStringLiteral(" कम हैं");
}
QString AppLocalizationsHi::tooManyTriesUnknown() const {
    return QStringLiteral("बहुत ज़्यादा कोशिशें हो गईं। थोड़ी देर रुककर फिर कोशिश करें।");
}
QString AppLocalizationsHi::tooManyTriesWait(const QString& wait) const {
    return QStringLiteral("बहुत ज़्यादा कोशिशें हो गईं। कृपया ") + wait + QStringLiteral(" रुकें और फिर कोशिश करें।");
}
QString AppLocalizationsHi::adSessionEnded() const {
    return QStringLiteral("आपका साइन-इन समाप्त हो गया। काउंटर सँभालने के लिए दोबारा साइन इन करें।");
}
QString AppLocalizationsHi::adNotAllowed() const { return QStringLiteral("इस डिवाइस को यह करने की अनुमति नहीं है।"); }
QString AppLocalizationsHi::adNotFound() const { return QStringLiteral("वह काउंटर अब दुकान में नहीं है।"); }
QString AppLocalizationsHi::adDeviceLimit() const {
    return QStringLiteral("दुकान में पहले से उतने काउंटर हैं जितने हो सकते हैं। पहले एक हटाएँ।");
}
QString AppLocalizationsHi::adInvalid() const { return QStringLiteral("यह स्वीकार नहीं हुआ। जाँचकर दोबारा कोशिश करें।"); }
QString AppLocalizationsHi::adOffline() const {
    return QStringLiteral("इंटरनेट नहीं है। काउंटर तभी जोड़े या हटाए जा सकते हैं जब यह डिवाइस ऑनलाइन हो।");
}
QString AppLocalizationsHi::adUnavailable() const {
    return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।");
}
QString AppLocalizationsHi::qrTooLong() const { return QStringLiteral("यह QR कोड बनाने के लिए बहुत लंबा है"); }
QString AppLocalizationsHi::qrPayLabel() const { return QStringLiteral("UPI से पेमेंट के लिए QR कोड"); }
QString AppLocalizationsHi::ownerOnly() const { return QStringLiteral("सिर्फ़ मालिक"); }
QString AppLocalizationsHi::hdrCounter(const QString& code) const { return QStringLiteral("काउंटर ") + code; }
QString AppLocalizationsHi::spOvShops(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" दुकान में")
                          : QString::number(n) + QStringLiteral(" दुकानों में");
}
QString AppLocalizationsHi::spOvItems(qint64 n) const {
    return pluralIsOne(n) ? QString::number(n) + QStringLiteral(" सामान")
                          : QString::number(n) + QStringLiteral(" सामान");
}

}  // namespace tavelko
