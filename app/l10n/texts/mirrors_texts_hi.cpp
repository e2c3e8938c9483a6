// MirrorsTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/mirrors_texts.h"

namespace tavelko {
namespace {

// Gives the Hindi wording for last-seen times and the low-stock sharing sheet, behind the same
// interface as the other languages. Callers hold it as a MirrorsTexts and need no language checks
// of their own. Counts are turned into digits and joined to a Hindi ending, while the remaining
// methods return fixed sentences. No method depends on another having run first, and the function
// at the end creates the object.
class MirrorsTextsHi final : public MirrorsTexts {
public:
    MirrorsTextsHi() : MirrorsTexts(AppLanguage::Hi) {}

    QString mrSeenNever() const override { return QStringLiteral("कभी नहीं"); }
    QString mrSeenJustNow() const override { return QStringLiteral("अभी-अभी"); }
    // The Hindi word for minute is the same in singular and plural here, so both branches read
    // alike: 1 gives "1 मिनट पहले" and 5 gives "5 मिनट पहले". The test keeps the same shape as the
    // hour method, where it does matter.
    QString mrSeenMinutesAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 मिनट पहले") : QString::number(n) + QStringLiteral(" मिनट पहले");
    }
    // Here the choice changes the word: 1 gives "1 घंटा पहले", while 5 gives "5 घंटे पहले". Zero
    // also takes the plural form, because only an exact 1 matches.
    QString mrSeenHoursAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 घंटा पहले") : QString::number(n) + QStringLiteral(" घंटे पहले");
    }
    // The day word does not change with the count either, so 1 and 3 differ only in the digit.
    QString mrSeenDaysAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 दिन पहले") : QString::number(n) + QStringLiteral(" दिन पहले");
    }
    QString mrSharingTitle() const override { return QStringLiteral("सेल्सपर्सन के साथ कम स्टॉक साझा करें"); }
    // The closing colon leads into mrSeeShop and mrSeeProducts, so it should be shown directly
    // before them.
    QString mrSeeIntro() const override {
        return QStringLiteral("यह चालू होने पर आपके इलाक़े में काम करने वाले सेल्सपर्सन ये देख सकते हैं:");
    }
    QString mrSeeShop() const override {
        return QStringLiteral("आपकी दुकान का नाम और सही लोकेशन, और वह उनसे कितनी दूर है।");
    }
    QString mrSeeProducts() const override {
        return QStringLiteral("आपके कौन-से सामान कम हो रहे हैं: नाम, कैटेगरी, यूनिट, कितने बचे हैं, आपका अलर्ट लेवल और कब से।");
    }
    // Carries the same two promises as the other languages: immediate notice for closely followed
    // shops, and a summary about every 15 minutes for the rest. The number is typed into the
    // literal, so it must be kept in step with them by hand.
    QString mrSharingAlerts() const override {
        return QStringLiteral(
            "आपका सामान कम होने पर उन्हें बताया भी जा सकता है: जिन दुकानों पर वे क़रीब से नज़र रखते हैं उनके बारे में तुरंत, बाक़ी हर दुकान के बारे में लगभग हर 15 मिनट में एक सारांश में।");
    }
    QString mrSharingNever() const override {
        return QStringLiteral("वे आपके दाम, लागत, बिक्री, मुनाफ़ा या फ़ोन नंबर कभी नहीं देखते।");
    }
    QString mrSharingOffers() const override {
        return QStringLiteral("वे आपको रीस्टॉक ऑफ़र भेज सकते हैं। जब तक आप कोई ऑफ़र मंज़ूर नहीं करते, आपके स्टॉक में कुछ नहीं जुड़ता।");
    }
    QString mrSharingFooter() const override {
        return QStringLiteral("शुरू में बंद रहता है। बदलाव तुरंत लागू होता है। पहले से भेजे गए ऑफ़र खुले रहते हैं।");
    }
    QString mrSwitchTitle() const override { return QStringLiteral("मेरा कम स्टॉक सेल्सपर्सन के साथ साझा करें"); }
    QString mrSwitchOn() const override { return QStringLiteral("चालू: आपके इलाक़े के सेल्सपर्सन आपका कम स्टॉक देख सकते हैं।"); }
    QString mrSwitchOff() const override { return QStringLiteral("बंद: सेल्सपर्सन आपकी दुकान नहीं देख सकते।"); }
    // Points to the Hindi name of the customer search entry in the menu. If that label is
    // translated differently elsewhere, the reader cannot follow this instruction.
    QString mrNoLocation() const override {
        return QStringLiteral(
            "आपकी दुकान की अभी कोई लोकेशन नहीं है, इसलिए सेल्सपर्सन उसे नहीं देख सकते। इसे मेन्यू में ग्राहक खोज के अंदर जोड़ें। यह वही लोकेशन है।");
    }
    QString mrSharingSaved() const override { return QStringLiteral("सेव हो गया। यह तुरंत लागू होता है।"); }
    QString mrNothingChanged() const override { return QStringLiteral("कुछ भी नहीं बदला गया।"); }
    QString mrSharingSessionEnded() const override {
        return QStringLiteral("आपका साइन-इन खत्म हो गया। इसे बदलने के लिए फिर से साइन इन करें।");
    }
    QString mrSharingNotAllowed() const override { return QStringLiteral("इसे सिर्फ़ दुकान का मालिक बदल सकता है।"); }
    QString mrSharingNotFound() const override { return QStringLiteral("सर्वर पर आपकी दुकान नहीं मिली।"); }
    // Says the setting can be changed only while the device is online, so it suits a missing
    // connection. When the device is online but the service does not answer, mrSharingUnavailable
    // is the fitting text.
    QString mrSharingOffline() const override {
        return QStringLiteral("इंटरनेट कनेक्शन नहीं है। इसे सिर्फ़ तब बदला जा सकता है जब यह डिवाइस ऑनलाइन हो।");
    }
    QString mrSharingUnavailable() const override {
        return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।");
    }
};

}  // namespace

// Each call makes a separate object, and deleting it is up to whoever takes the pointer.
MirrorsTexts* newMirrorsTextsHi() { return new MirrorsTextsHi; }

}  // namespace tavelko
