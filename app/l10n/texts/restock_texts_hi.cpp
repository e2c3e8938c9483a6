// RestockTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/restock_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording for the whole course of a restock offer: inbox and banner, offer
// page, accept and decline dialogs, and the outcome after an answer. A caller gets the object from
// newRestockTextsHi() and reads it through the RestockTexts interface. Texts are built from
// literals and arguments on each call, and the class adds no fields, so calls may come in any
// order. Numbers pass through n(), which gives ASCII digits without grouping: 12500 becomes
// "12500". Day, age, amount and item texts arrive ready formatted and are inserted unchanged.
QString n(qint64 v) { return QString::number(v); }

// The unnamed namespace keeps this class and n() local to this source. The Kannada set defines an
// n() with the same signature in the same outer namespace, and the two would clash at link time
// without it.
class RestockTextsHi final : public RestockTexts {
public:
    RestockTextsHi() : RestockTexts(AppLanguage::Hi) {}

    // An accept and a decline have separate refusal texts because an accept raises the question of
    // stock: this one says outright that none was added. Both invite another try, so they suit
    // only a refusal the user may repeat.
    QString rsRefusedAccept() const override {
        return QStringLiteral("सर्वर ने आपका जवाब नहीं लिया, इसलिए कोई स्टॉक नहीं जुड़ा। आप फिर कोशिश कर सकते हैं।");
    }
    QString rsRefusedDecline() const override {
        return QStringLiteral("सर्वर ने आपका जवाब नहीं लिया। आप फिर कोशिश कर सकते हैं।");
    }
    // The answer is saved on the phone but has not reached the server. The last sentence says that
    // stock changes after the server has it, so that nobody counts the goods too early.
    QString rsPendingAccept() const override {
        return QStringLiteral(
            "भेजने के इंतज़ार में। आपका जवाब सेव है और फ़ोन ऑनलाइन होने पर चला जाएगा। सर्वर के पास पहुँचने के बाद स्टॉक बदलेगा।");
    }
    QString rsPendingDecline() const override {
        return QStringLiteral("भेजने के इंतज़ार में। आपका जवाब सेव है और फ़ोन ऑनलाइन होने पर चला जाएगा।");
    }
    QString rsSettledAccepted() const override { return QStringLiteral("स्वीकार हुआ। स्टॉक जोड़ दिया गया।"); }
    QString rsSettledDeclined() const override { return QStringLiteral("ठुकरा दिया गया।"); }
    // First of five outcomes for an accept that did not go through. Each names its own cause and
    // closes with "कुछ नहीं जुड़ा।", so the user learns every time that stock is unchanged.
    QString rsNotAcceptedExpired() const override {
        return QStringLiteral("आपका जवाब सर्वर तक पहुँचने से पहले यह ऑफ़र समाप्त हो गया। कुछ नहीं जुड़ा।");
    }
    QString rsNotAcceptedCancelled() const override {
        return QStringLiteral("सेल्सपर्सन ने यह ऑफ़र वापस ले लिया। कुछ नहीं जुड़ा।");
    }
    QString rsNotAcceptedDeclined() const override {
        return QStringLiteral("यह ऑफ़र पहले ही ठुकराया जा चुका था। कुछ नहीं जुड़ा।");
    }
    QString rsNotAcceptedUnavailable() const override {
        return QStringLiteral("यह सेल्सपर्सन अब उपलब्ध नहीं है। कुछ नहीं जुड़ा।");
    }
    QString rsNotAcceptedNothingToAdd() const override {
        return QStringLiteral("इनमें से कोई आइटम अभी जोड़ा नहीं जा सकता। कुछ नहीं जुड़ा।");
    }
    // First of three outcomes for a decline that came too late. Here the offer had already been
    // accepted, so the closing words of the rsNotAccepted texts, that nothing was added, would be
    // wrong.
    QString rsNotDeclinedAccepted() const override {
        return QStringLiteral("यह ऑफ़र पहले ही स्वीकार हो चुका था, इसलिए ठुकराया नहीं गया।");
    }
    QString rsNotDeclinedCancelled() const override { return QStringLiteral("सेल्सपर्सन यह ऑफ़र पहले ही वापस ले चुका था।"); }
    QString rsNotDeclinedExpired() const override { return QStringLiteral("इस ऑफ़र की अवधि पहले ही समाप्त हो चुकी थी।"); }
    QString rsServerHasAnswer() const override { return QStringLiteral("सर्वर के पास आपका जवाब है।"); }
    // Uses the opening words of rsPendingAccept() and rsPendingDecline(), so chip and full text
    // read as one state; change them together.
    QString rsChipPending() const override { return QStringLiteral("भेजने के इंतज़ार में"); }
    QString rsChipRefused() const override { return QStringLiteral("भेजा नहीं गया"); }
    QString rsChipNew() const override { return QStringLiteral("नया"); }
    QString rsChipAccepted() const override { return QStringLiteral("स्वीकार किया"); }
    QString rsChipDeclined() const override { return QStringLiteral("ठुकराया"); }
    QString rsChipWithdrawn() const override { return QStringLiteral("वापस ले लिया"); }
    QString rsChipExpired() const override { return QStringLiteral("समय समाप्त"); }
    QString rsInboxTitle() const override { return QStringLiteral("रीस्टॉक ऑफ़र"); }
    QString rsEmpty() const override { return QStringLiteral("कोई रीस्टॉक ऑफ़र नहीं"); }
    QString rsASalesperson() const override { return QStringLiteral("एक सेल्सपर्सन"); }
    // Both branches give the same wording, because ऑफ़र keeps one form for singular and plural: 1
    // gives "1 रीस्टॉक ऑफ़र इंतज़ार में" and 4 differs only in the digit. Zero has no wording of
    // its own.
    QString rsBannerWaiting(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 रीस्टॉक ऑफ़र इंतज़ार में") : n(count) + QStringLiteral(" रीस्टॉक ऑफ़र इंतज़ार में");
    }
    QString rsBannerWaitingSubtitle() const override {
        return QStringLiteral("सेल्सपर्सन ने आपके कम पड़ते आइटम भरने का ऑफ़र दिया");
    }
    QString rsBannerPastSubtitle() const override { return QStringLiteral("पुराने ऑफ़र देखें"); }
    QString rsBannerOpen() const override { return QStringLiteral("रीस्टॉक कोटेशन खोलें"); }
    QString rsOfferedBy() const override { return QStringLiteral("ऑफ़र किसने भेजा"); }
    QString rsPhone() const override { return QStringLiteral("फ़ोन"); }
    QString rsPhotoLabel() const override { return QStringLiteral("सेल्सपर्सन की फ़ोटो"); }
    QString rsPhotoUnavailable() const override { return QStringLiteral("फ़ोटो अभी उपलब्ध नहीं है।"); }
    // This is a promise to the user: storing the photo on the phone would make the text untrue.
    QString rsPhotoNote() const override {
        return QStringLiteral("फ़ोटो सिर्फ़ तब तक दिखती है जब तक आप देख रहे हैं। यह इस फ़ोन में सेव नहीं होती।");
    }
    QString rsHidePhoto() const override { return QStringLiteral("फ़ोटो छिपाएँ"); }
    QString rsLoadingPhoto() const override { return QStringLiteral("फ़ोटो लोड हो रही है…"); }
    QString rsPhotoOffline() const override { return QStringLiteral("इंटरनेट नहीं है। फ़ोन ऑनलाइन होने पर फिर कोशिश करें।"); }
    QString rsShowPhoto() const override { return QStringLiteral("फ़ोटो दिखाएँ"); }
    QString rsOfferTitle() const override { return QStringLiteral("रीस्टॉक ऑफ़र"); }
    QString rsOfferMissing() const override { return QStringLiteral("यह ऑफ़र अब इस फ़ोन पर नहीं है।"); }
    QString rsOpenUntil(const QString& day) const override { return day + QStringLiteral(" तक खुला"); }
    // Expects a complete age text. rsHoursAgo(2) gives "2 घंटे पहले", which becomes "2 घंटे पहले
    // ऑफ़र किया गया"; a bare "2 घंटे" would lose the sense of "ago".
    QString rsOfferedAgo(const QString& age) const override { return age + QStringLiteral(" ऑफ़र किया गया"); }
    QString rsOfferExpired() const override { return QStringLiteral("इस ऑफ़र की अवधि समाप्त हो गई है।"); }
    QString rsLineAdded() const override { return QStringLiteral("स्टॉक में जोड़ा गया"); }
    QString rsLineSkipped() const override { return QStringLiteral("छोड़ा गया (आइटम बंद है)"); }
    QString rsAcceptStock() const override { return QStringLiteral("स्टॉक स्वीकार करें"); }
    QString rsDecline() const override { return QStringLiteral("ठुकराएँ"); }
    QString rsAcceptTitle() const override { return QStringLiteral("यह स्टॉक स्वीकार करें?"); }
    // The amount is placed before the items, the reverse of the parameter order, because Hindi
    // says "₹500 के 3 आइटम". Both parameters are strings, so the compiler will not notice swapped
    // arguments. The blank line sets the warning apart: accepting cannot be undone and is meant
    // for when the goods are being handed over.
    QString rsAcceptText(const QString& items, const QString& amount) const override {
        return QStringLiteral("बताए गए दामों पर ") + amount + QStringLiteral(" के ") + items +
               QStringLiteral(" आपके स्टॉक में जोड़े जाएँगे। आपके बेचने के दाम वैसे ही रहेंगे।") + QStringLiteral("\n\n") +
               QStringLiteral(
                   "स्वीकार तभी करें जब सेल्सपर्सन अभी आपके सामने हो और यह स्टॉक पहुँचा रहा हो। स्वीकार करने के बाद "
                   "यह आपके स्टॉक में जुड़ जाएगा और वापस नहीं हो सकेगा।");
    }
    QString rsCancel() const override { return QStringLiteral("रद्द करें"); }
    QString rsProceed() const override { return QStringLiteral("आगे बढ़ें"); }
    // The sender comes first in the sentence but second in the parameters: "₹500" and "एक
    // सेल्सपर्सन" give "एक सेल्सपर्सन का ₹500 का ऑफ़र ठुकराएँ?".
    QString rsDeclineSummary(const QString& amount, const QString& from) const override {
        return from + QStringLiteral(" का ") + amount + QStringLiteral(" का ऑफ़र ठुकराएँ?");
    }
    QString rsDeclineTitle() const override { return QStringLiteral("यह ऑफ़र ठुकराएँ?"); }
    QString rsDeclineWhy() const override { return QStringLiteral("आप क्यों ठुकरा रहे हैं? एक चुनें।"); }
    QString rsReasonPriceTooHigh() const override { return QStringLiteral("दाम बहुत ज़्यादा"); }
    QString rsReasonBoughtElsewhere() const override { return QStringLiteral("कहीं और से ख़रीद लिया"); }
    QString rsReasonOutOfBudget() const override { return QStringLiteral("बजट नहीं है"); }
    QString rsReasonOther() const override { return QStringLiteral("कुछ और"); }
    QString rsDeclinePrivacy() const override {
        return QStringLiteral(
            "सेल्सपर्सन को सिर्फ़ यह दिखता है कि कितनी दुकानों ने कौन-सा कारण बताया, आपकी दुकान का नाम कभी नहीं।");
    }
    QString rsNotNow() const override { return QStringLiteral("अभी नहीं"); }
    QString rsOnlyOwner() const override { return QStringLiteral("रीस्टॉक ऑफ़र का जवाब सिर्फ़ दुकान का मालिक दे सकता है।"); }
    QString rsQueued() const override { return QStringLiteral("सेव हो गया। यह फ़ोन ऑनलाइन होते ही सर्वर को चला जाएगा।"); }
    QString rsAlreadyPending() const override { return QStringLiteral("आपका जवाब पहले से रास्ते में है।"); }
    QString rsNotAllowed() const override { return QStringLiteral("इस ऑफ़र का अब जवाब नहीं दिया जा सकता।"); }
    QString rsJustNow() const override { return QStringLiteral("अभी-अभी"); }
    // No unit is converted here, so 90 stays "90 मिनट पहले"; the caller picks between minutes,
    // hours and days. The Hindi words need no separate singular in these phrases.
    QString rsMinutesAgo(qint64 v) const override { return n(v) + QStringLiteral(" मिनट पहले"); }
    QString rsHoursAgo(qint64 v) const override { return n(v) + QStringLiteral(" घंटे पहले"); }
    QString rsDaysAgo(qint64 v) const override { return n(v) + QStringLiteral(" दिन पहले"); }
};

}  // namespace

// Returns a new object on each call and keeps no pointer to it, so its lifetime is up to the
// caller.
RestockTexts* newRestockTextsHi() { return new RestockTextsHi; }

}  // namespace tavelko
