// Hindi: Texts of the restock offers: the inbox, the banner, the seller card, the offer page and
// its dialogs, and the sentence under an answered offer.
#include "l10n/app_localizations.h"

namespace tavelko {

namespace {
QString n(qint64 v) { return QString::number(v); }
}  // namespace

QString AppLocalizationsHi::rsRefusedAccept() const {
    return QStringLiteral("सर्वर ने आपका जवाब नहीं लिया, इसलिए कोई स्टॉक नहीं जुड़ा। आप फिर कोशिश कर सकते हैं।");
}
QString AppLocalizationsHi::rsRefusedDecline() const {
    return QStringLiteral("सर्वर ने आपका जवाब नहीं लिया। आप फिर कोशिश कर सकते हैं।");
}
QString AppLocalizationsHi::rsPendingAccept() const {
    return QStringLiteral(
        "भेजने के इंतज़ार में। आपका जवाब सेव है और फ़ोन ऑनलाइन होने पर चला जाएगा। सर्वर के पास पहुँचने के बाद स्टॉक बदलेगा।");
}
QString AppLocalizationsHi::rsPendingDecline() const {
    return QStringLiteral("भेजने के इंतज़ार में। आपका जवाब सेव है और फ़ोन ऑनलाइन होने पर चला जाएगा।");
}
QString AppLocalizationsHi::rsSettledAccepted() const { return QStringLiteral("स्वीकार हुआ। स्टॉक जोड़ दिया गया।"); }
QString AppLocalizationsHi::rsSettledDeclined() const { return QStringLiteral("ठुकरा दिया गया।"); }
QString AppLocalizationsHi::rsNotAcceptedExpired() const {
    return QStringLiteral("आपका जवाब सर्वर तक पहुँचने से पहले यह ऑफ़र समाप्त हो गया। कुछ नहीं जुड़ा।");
}
QString AppLocalizationsHi::rsNotAcceptedCancelled() const {
    return QStringLiteral("सेल्सपर्सन ने यह ऑफ़र वापस ले लिया। कुछ नहीं जुड़ा।");
}
QString AppLocalizationsHi::rsNotAcceptedDeclined() const {
    return QStringLiteral("यह ऑफ़र पहले ही ठुकराया जा चुका था। कुछ नहीं जुड़ा।");
}
QString AppLocalizationsHi::rsNotAcceptedUnavailable() const {
    return QStringLiteral("यह सेल्सपर्सन अब उपलब्ध नहीं है। कुछ नहीं जुड़ा।");
}
QString AppLocalizationsHi::rsNotAcceptedNothingToAdd() const {
    return QStringLiteral("इनमें से कोई आइटम अभी जोड़ा नहीं जा सकता। कुछ नहीं जुड़ा।");
}
QString AppLocalizationsHi::rsNotDeclinedAccepted() const {
    return QStringLiteral("यह ऑफ़र पहले ही स्वीकार हो चुका था, इसलिए ठुकराया नहीं गया।");
}
QString AppLocalizationsHi::rsNotDeclinedCancelled() const {
    return QStringLiteral("सेल्सपर्सन यह ऑफ़र पहले ही वापस ले चुका था।");
}
QString AppLocalizationsHi::rsNotDeclinedExpired() const {
    return QStringLiteral("इस ऑफ़र की अवधि पहले ही समाप्त हो चुकी थी।");
}
QString AppLocalizationsHi::rsServerHasAnswer() const { return QStringLiteral("सर्वर के पास आपका जवाब है।"); }
QString AppLocalizationsHi::rsChipPending() const { return QStringLiteral("भेजने के इंतज़ार में"); }
QString AppLocalizationsHi::rsChipRefused() const { return QStringLiteral("भेजा नहीं गया"); }
QString AppLocalizationsHi::rsChipNew() const { return QStringLiteral("नया"); }
QString AppLocalizationsHi::rsChipAccepted() const { return QStringLiteral("स्वीकार किया"); }
QString AppLocalizationsHi::rsChipDeclined() const { return QStringLiteral("ठुकराया"); }
QString AppLocalizationsHi::rsChipWithdrawn() const { return QStringLiteral("वापस ले लिया"); }
QString AppLocalizationsHi::rsChipExpired() const { return QStringLiteral("समय समाप्त"); }
QString AppLocalizationsHi::rsInboxTitle() const { return QStringLiteral("रीस्टॉक ऑफ़र"); }
QString AppLocalizationsHi::rsEmpty() const { return QStringLiteral("कोई रीस्टॉक ऑफ़र नहीं"); }
QString AppLocalizationsHi::rsASalesperson() const { return QStringLiteral("एक सेल्सपर्सन"); }
QString AppLocalizationsHi::rsBannerWaiting(qint64 count) const {
    return count == 1 ? QStringLiteral("1 रीस्टॉक ऑफ़र इंतज़ार में") : n(count) + QStringLiteral(" रीस्टॉक ऑफ़र इंतज़ार में");
}
QString AppLocalizationsHi::rsBannerWaitingSubtitle() const {
    return QStringLiteral("सेल्सपर्सन ने आपके कम पड़ते आइटम भरने का ऑफ़र दिया");
}
QString AppLocalizationsHi::rsBannerPastSubtitle() const { return QStringLiteral("पुराने ऑफ़र देखें"); }
QString AppLocalizationsHi::rsBannerOpen() const { return QStringLiteral("रीस्टॉक कोटेशन खोलें"); }
QString AppLocalizationsHi::rsOfferedBy() const { return QStringLiteral("ऑफ़र किसने भेजा"); }
QString AppLocalizationsHi::rsPhone() const { return QStringLiteral("फ़ोन"); }
QString AppLocalizationsHi::rsPhotoLabel() const { return QStringLiteral("सेल्सपर्सन की फ़ोटो"); }
QString AppLocalizationsHi::rsPhotoUnavailable() const { return QStringLiteral("फ़ोटो अभी उपलब्ध नहीं है।"); }
QString AppLocalizationsHi::rsPhotoNote() const {
    return QStringLiteral("फ़ोटो सिर्फ़ तब तक दिखती है जब तक आप देख रहे हैं। यह इस फ़ोन में सेव नहीं होती।");
}
QString AppLocalizationsHi::rsHidePhoto() const { return QStringLiteral("फ़ोटो छिपाएँ"); }
QString AppLocalizationsHi::rsLoadingPhoto() const { return QStringLiteral("फ़ोटो लोड हो रही है…"); }
QString AppLocalizationsHi::rsPhotoOffline() const {
    return QStringLiteral("इंटरनेट नहीं है। फ़ोन ऑनलाइन होने पर फिर कोशिश करें।");
}
QString AppLocalizationsHi::rsShowPhoto() const { return QStringLiteral("फ़ोटो दिखाएँ"); }
QString AppLocalizationsHi::rsOfferTitle() const { return QStringLiteral("रीस्टॉक ऑफ़र"); }
QString AppLocalizationsHi::rsOfferMissing() const { return QStringLiteral("यह ऑफ़र अब इस फ़ोन पर नहीं है।"); }
QString AppLocalizationsHi::rsOpenUntil(const QString& day) const { return day + QStringLiteral(" तक खुला"); }
QString AppLocalizationsHi::rsOfferedAgo(const QString& age) const { return age + QStringLiteral(" ऑफ़र किया गया"); }
QString AppLocalizationsHi::rsOfferExpired() const { return QStringLiteral("इस ऑफ़र की अवधि समाप्त हो गई है।"); }
QString AppLocalizationsHi::rsLineAdded() const { return QStringLiteral("स्टॉक में जोड़ा गया"); }
QString AppLocalizationsHi::rsLineSkipped() const { return QStringLiteral("छोड़ा गया (आइटम बंद है)"); }
QString AppLocalizationsHi::rsAcceptStock() const { return QStringLiteral("स्टॉक स्वीकार करें"); }
QString AppLocalizationsHi::rsDecline() const { return QStringLiteral("ठुकराएँ"); }
QString AppLocalizationsHi::rsAcceptTitle() const { return QStringLiteral("यह स्टॉक स्वीकार करें?"); }
QString AppLocalizationsHi::rsAcceptText(const QString& items, const QString& amount) const {
    return QStringLiteral("बताए गए दामों पर ") + amount + QStringLiteral(" के ") + items +
           QStringLiteral(" आपके स्टॉक में जोड़े जाएँगे। आपके बेचने के दाम वैसे ही रहेंगे।") + QStringLiteral("\n\n") +
           QStringLiteral(
               "स्वीकार तभी करें जब सेल्सपर्सन अभी आपके सामने हो और यह स्टॉक पहुँचा रहा हो। स्वीकार करने के बाद "
               "यह आपके स्टॉक में जुड़ जाएगा और वापस नहीं हो सकेगा।");
}
QString AppLocalizationsHi::rsCancel() const { return QStringLiteral("रद्द करें"); }
QString AppLocalizationsHi::rsProceed() const { return QStringLiteral("आगे बढ़ें"); }
QString AppLocalizationsHi::rsDeclineSummary(const QString& amount, const QString& from) const {
    return from + QStringLiteral(" का ") + amount + QStringLiteral(" का ऑफ़र ठुकराएँ?");
}
QString AppLocalizationsHi::rsDeclineTitle() const { return QStringLiteral("यह ऑफ़र ठुकराएँ?"); }
QString AppLocalizationsHi::rsDeclineWhy() const { return QStringLiteral("आप क्यों ठुकरा रहे हैं? एक चुनें।"); }
QString AppLocalizationsHi::rsReasonPriceTooHigh() const { return QStringLiteral("दाम बहुत ज़्यादा"); }
QString AppLocalizationsHi::rsReasonBoughtElsewhere() const { return QStringLiteral("कहीं और से ख़रीद लिया"); }
QString AppLocalizationsHi::rsReasonOutOfBudget() const { return QStringLiteral("बजट नहीं है"); }
QString AppLocalizationsHi::rsReasonOther() const { return QStringLiteral("कुछ और"); }
QString AppLocalizationsHi::rsDeclinePrivacy() const {
    return QStringLiteral("सेल्सपर्सन को सिर्फ़ यह दिखता है कि कितनी दुकानों ने कौन-सा कारण बताया, आपकी दुकान का नाम कभी नहीं।");
}
QString AppLocalizationsHi::rsNotNow() const { return QStringLiteral("अभी नहीं"); }
QString AppLocalizationsHi::rsOnlyOwner() const {
    return QStringLiteral("रीस्टॉक ऑफ़र का जवाब सिर्फ़ दुकान का मालिक दे सकता है।");
}
QString AppLocalizationsHi::rsQueued() const {
    return QStringLiteral("सेव हो गया। यह फ़ोन ऑनलाइन होते ही सर्वर को चला जाएगा।");
}
QString AppLocalizationsHi::rsAlreadyPending() const { return QStringLiteral("आपका जवाब पहले से रास्ते में है।"); }
QString AppLocalizationsHi::rsNotAllowed() const { return QStringLiteral("इस ऑफ़र का अब जवाब नहीं दिया जा सकता।"); }
QString AppLocalizationsHi::rsJustNow() const { return QStringLiteral("अभी-अभी"); }
QString AppLocalizationsHi::rsMinutesAgo(qint64 v) const { return n(v) + QStringLiteral(" मिनट पहले"); }
QString AppLocalizationsHi::rsHoursAgo(qint64 v) const { return n(v) + QStringLiteral(" घंटे पहले"); }
QString AppLocalizationsHi::rsDaysAgo(qint64 v) const { return n(v) + QStringLiteral(" दिन पहले"); }

}  // namespace tavelko
