// SyncStatusTexts in Hindi, as a shop owner would say them; values keep their digits.
#include "l10n/texts/sync_status_texts.h"

namespace tavelko {
namespace {

// Produces the Hindi banner texts, button labels and PC status bar segments that report on
// syncing. The situation is chosen by the caller; each counted method picks the singular or plural
// sentence, and arg() fills in the values. Hindi verbs, and sometimes nouns and pronouns, change
// with number and gender, so full sentences are kept for each form instead of being joined from
// shared parts. There is no state between calls, and the factory at the end hands out the set.
class SyncStatusTextsHi final : public SyncStatusTexts {
public:
    SyncStatusTextsHi() : SyncStatusTexts(AppLanguage::Hi) {}

    // The verb moves from "माना" to "माने" and the pronoun from "इसे" to "इन्हें", though the noun
    // "बदलाव" looks the same in both.
    QString ssRefused(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 बदलाव सर्वर ने नहीं माना। इसे आपको देखना होगा।");
        return QStringLiteral("%1 बदलाव सर्वर ने नहीं माने। इन्हें आपको देखना होगा।").arg(count);
    }
    // Before "पर" the plural noun becomes "बदलावों", a form the other counted texts about changes
    // do not need.
    QString ssNeedAttention(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 बदलाव पर आपका ध्यान चाहिए।");
        return QStringLiteral("%1 बदलावों पर आपका ध्यान चाहिए।").arg(count);
    }
    // The count sits inside the sentence here: 3 gives "3 सूचनाएँ आई हैं", with both noun and verb
    // in the plural.
    QString ssLanNotes(qint64 count) const override {
        if (count == 1) return QStringLiteral("दुकान के Wi-Fi से 1 सूचना आई है, एक बार देख लें।");
        return QStringLiteral("दुकान के Wi-Fi से %1 सूचनाएँ आई हैं, एक बार देख लें।").arg(count);
    }
    // The three setting names are fixed in the sentence and have to be kept in step with the
    // English text by hand.
    QString ssSettingsRefused() const override {
        return QStringLiteral(
            "आपने जो सेटिंग बदली (UPI ID, ग्राहक खोज या लोकेशन), उसे सर्वर ने नहीं माना। वह अभी सिर्फ़ इसी डिवाइस पर रखी है। वह सेटिंग खोलें, उसे बदलें और फिर से सेव करें।");
    }
    QString ssUnlinked() const override {
        return QStringLiteral("यह डिवाइस अब दुकान से जुड़ा नहीं है (शायद मालिक ने इसे हटा दिया है)। मालिक से नया पेयरिंग कोड माँगें।");
    }
    // Leaves out the request for a new pairing code that ssUnlinked ends with, and gives the
    // number of unsent changes instead.
    QString ssUnlinkedWaiting(qint64 count) const override {
        if (count == 1)
            return QStringLiteral(
                "यह डिवाइस अब दुकान से जुड़ा नहीं है (शायद मालिक ने इसे हटा दिया है)। इस पर 1 बदलाव भेजा नहीं जा सकता।");
        return QStringLiteral(
                   "यह डिवाइस अब दुकान से जुड़ा नहीं है (शायद मालिक ने इसे हटा दिया है)। इस पर %1 बदलाव भेजे नहीं जा सकते।")
            .arg(count);
    }
    // Says outright that the changes are held back from sending, "रुका है" for one and "रुके हैं"
    // for more, and that nothing is lost.
    QString ssExpired(qint64 count) const override {
        if (count == 1) return QStringLiteral("आपका साइन-इन खत्म हो गया। 1 बदलाव भेजने के लिए रुका है। कुछ भी खोया नहीं है।");
        return QStringLiteral("आपका साइन-इन खत्म हो गया। %1 बदलाव भेजने के लिए रुके हैं। कुछ भी खोया नहीं है।").arg(count);
    }
    QString ssBlocked(qint64 count) const override {
        if (count == 1)
            return QStringLiteral("सर्वर ने इस डिवाइस को रोक दिया है, इसलिए कुछ भी नहीं भेजा जा रहा। 1 बदलाव रुका हुआ है।");
        return QStringLiteral("सर्वर ने इस डिवाइस को रोक दिया है, इसलिए कुछ भी नहीं भेजा जा रहा। %1 बदलाव रुके हुए हैं।")
            .arg(count);
    }
    // "भेजना बाकी है" becomes "भेजने बाकी हैं" in the plural. The next two texts use the same
    // pair, so a change of wording here belongs in all three.
    QString ssWaitingOffline(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 बदलाव भेजना बाकी है। इंटरनेट नहीं है।");
        return QStringLiteral("%1 बदलाव भेजने बाकी हैं। इंटरनेट नहीं है।").arg(count);
    }
    QString ssWaitingServer(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 बदलाव भेजना बाकी है। सर्वर जवाब नहीं दे रहा।");
        return QStringLiteral("%1 बदलाव भेजने बाकी हैं। सर्वर जवाब नहीं दे रहा।").arg(count);
    }
    QString ssWaiting(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 बदलाव भेजना बाकी है।");
        return QStringLiteral("%1 बदलाव भेजने बाकी हैं।").arg(count);
    }
    QString ssLanConnected() const override { return QStringLiteral("दुकान का Wi-Fi हब: जुड़ा है।"); }
    QString ssLanSearching() const override { return QStringLiteral("दुकान का Wi-Fi हब ढूँढ रहे हैं..."); }
    QString ssLanUnreachable() const override {
        return QStringLiteral("दुकान के Wi-Fi हब तक नहीं पहुँच पाए। फिर से कोशिश कर रहे हैं।");
    }
    // The number follows "अब तक" without a noun, so the sentence needs no singular form; 40 gives
    // "(अब तक 40)".
    QString ssPulling(qint64 received) const override {
        return QStringLiteral("सर्वर से आपका सामान आ रहा है (अब तक %1)...").arg(received);
    }
    // Nearly every word after the count changes form: 2 gives "2 सामानों के नंबर बदल गए हैं", then
    // "उनकी बोरियों" in place of "उसकी बोरी".
    QString ssRelabel(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 सामान का नंबर बदल गया है। उसकी बोरी पर नया नंबर लिखें।");
        return QStringLiteral("%1 सामानों के नंबर बदल गए हैं। उनकी बोरियों पर नए नंबर लिखें।").arg(count);
    }
    // Has the same wording as ssSee, so the two actions cannot be told apart by their Hindi label.
    QString ssReview() const override { return QStringLiteral("देखें"); }
    QString ssPairAgain() const override { return QStringLiteral("फिर से पेयर करें"); }
    QString ssSignInAgain() const override { return QStringLiteral("फिर से साइन इन करें"); }
    QString ssTryAgain() const override { return QStringLiteral("फिर से कोशिश करें"); }
    QString ssSee() const override { return QStringLiteral("देखें"); }
    QString pcOnlineAllSent() const override { return QStringLiteral("ऑनलाइन, सारे बिल भेज दिए"); }
    QString pcOfflineNothingWaiting() const override { return QStringLiteral("ऑफ़लाइन, भेजने को कुछ बाकी नहीं"); }
    // arg() with two values fills both places at once, so text inside the counter code is never
    // taken for a placeholder. The role should arrive already in Hindi, since it is not translated
    // here.
    QString pcCounter(const QString& counterCode, const QString& role) const override {
        return QStringLiteral("काउंटर %1, %2").arg(counterCode, role);
    }
    // "स्कैनर" is masculine, hence "जुड़ा है"; the customer screen below is feminine and takes
    // "जुड़ी है".
    QString pcScanner(const QString& name) const override { return QStringLiteral("फ़ोन स्कैनर: %1, जुड़ा है").arg(name); }
    QString pcScannerLost(const QString& name) const override {
        return QStringLiteral("फ़ोन स्कैनर: %1, जवाब नहीं दे रहा").arg(name);
    }
    QString pcDisplay(const QString& name) const override { return QStringLiteral("ग्राहक स्क्रीन: %1, जुड़ी है").arg(name); }
    // Ends in "रही" to agree with "स्क्रीन", where the scanner and phone texts end in "रहा", so
    // the endings must not be made uniform.
    QString pcDisplayLost(const QString& name) const override {
        return QStringLiteral("ग्राहक स्क्रीन: %1, जवाब नहीं दे रही").arg(name);
    }
    QString pcChoosing(const QString& name) const override { return QStringLiteral("फ़ोन: %1, काम चुन रहा है").arg(name); }
    QString pcPhoneLost(const QString& name) const override {
        return QStringLiteral("फ़ोन: %1, जवाब नहीं दे रहा").arg(name);
    }
};

}  // namespace

// The object is made with new and returned as a bare pointer, leaving its release to whoever
// receives it.
SyncStatusTexts* newSyncStatusTextsHi() { return new SyncStatusTextsHi; }

}  // namespace tavelko
