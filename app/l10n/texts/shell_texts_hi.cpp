// ShellTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/shell_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording for the same shell getters that the English set overrides, so a
// screen written against ShellTexts works with either. The texts are literals compiled into the
// program, and only roleWaitingSales assembles its result at run time. The constructor marks the
// set as AppLanguage::Hi in the base and the class stores nothing more. Callers get an instance
// from newShellTextsHi, since the type cannot be named outside its own source file.
class ShellTextsHi final : public ShellTexts {
public:
    ShellTextsHi() : ShellTexts(AppLanguage::Hi) {}

    // Shell, dialogs, sheets and shared views.
    QString tabBilling() const override { return QStringLiteral("बिलिंग"); }
    QString tabReports() const override { return QStringLiteral("रिपोर्ट"); }
    QString tabHistory() const override { return QStringLiteral("हिस्ट्री"); }
    QString tabRestock() const override { return QStringLiteral("स्टॉक कोटेशन"); }
    QString tabSettings() const override { return QStringLiteral("सेटिंग्स"); }
    QString exitTitle() const override { return QStringLiteral("Tavelko बंद करें?"); }
    QString exitText() const override { return QStringLiteral("ऐप बंद हो जाएगा।"); }
    QString exitTextBillSaved() const override { return QStringLiteral("ऐप बंद हो जाएगा। आपका चालू बिल सेव है।"); }
    QString exitCancel() const override { return QStringLiteral("रद्द करें"); }
    // Repeats the verb of exitTitle, so that the button answers the question the dialog asks.
    // Changing the verb in one place calls for the same change in the other, and in the first
    // sentence of exitText and exitTextBillSaved, which use it too.
    QString exitYes() const override { return QStringLiteral("बंद करें"); }
    QString languageTitle() const override { return QStringLiteral("भाषा"); }
    QString languageNote() const override {
        return QStringLiteral("सिर्फ़ इस डिवाइस पर लागू। सामान, दुकान और ग्राहकों के नाम वैसे ही रहेंगे जैसे आपने लिखे।");
    }
    QString roleSheetTitle() const override { return QStringLiteral("रोल बदलें"); }
    QString roleShopkeeper() const override { return QStringLiteral("दुकानदार"); }
    QString roleSalesperson() const override { return QStringLiteral("सेल्सपर्सन"); }
    QString roleCurrent() const override { return QStringLiteral("अभी का रोल"); }
    // Quotes the role exactly as roleShopkeeper shows it, so the user can find the matching
    // choice. roleOfflineShopkeeper, roleWaitingSales and spSignOutBlocked carry the same word,
    // and a new role name has to reach all of them.
    QString roleShopNotHere() const override {
        return QStringLiteral(
            "आपकी दुकान अभी इस फ़ोन पर नहीं है। दुकानदार चुनने पर दुकान यहाँ आ जाएगी और इस फ़ोन का अपना काउंटर बनेगा।");
    }
    // The Salesperson role name is written into this warning and into roleOfflineSalesperson as
    // well as being returned by roleSalesperson, so the three must stay alike.
    QString roleHubWarning() const override {
        return QStringLiteral("जब तक आप सेल्सपर्सन हैं, दुकान का Wi-Fi हब बंद रहेगा। काउंटर अपने फ़ोन पर बिलिंग करते रहेंगे।");
    }
    QString roleSwitching() const override { return QStringLiteral("बदल रहे हैं…"); }
    QString roleOfflineShopkeeper() const override {
        return QStringLiteral(
            "दुकानदार पर जाने के लिए इस फ़ोन पर इंटरनेट चाहिए, ताकि आपकी दुकान यहाँ आ सके। फ़ोन ऑनलाइन होने पर फिर कोशिश करें।");
    }
    QString roleOfflineSalesperson() const override {
        return QStringLiteral("सेल्सपर्सन पर जाने के लिए इंटरनेट चाहिए। फ़ोन ऑनलाइन होने पर फिर कोशिश करें।");
    }
    QString roleNotAllowed() const override { return QStringLiteral("यह अकाउंट साइन इन नहीं कर सकता।"); }
    QString roleUnavailable() const override {
        return QStringLiteral("सेवा तक नहीं पहुँच सके। कृपया थोड़ी देर में फिर कोशिश करें।");
    }
    // Both branches print the real count, unlike the English text with its fixed 1, so the number
    // shown stays right whichever values pluralIsOne accepts. The choice affects grammar only: the
    // noun and the verb both change between singular and plural. A count of 5 takes the second
    // form if pluralIsOne(5) is false, and the text then starts with "5 " and the plural noun. The
    // space after the number belongs to the literal.
    QString roleWaitingSales(qint64 count) const override {
        return pluralIsOne(count)
                   ? QString::number(count) + QStringLiteral(" बिक्री भेजनी बाकी है। भेजने के लिए दुकानदार पर जाएँ।")
                   : QString::number(count) + QStringLiteral(" बिक्रियाँ भेजनी बाकी हैं। भेजने के लिए दुकानदार पर जाएँ।");
    }
    QString spTabLive() const override { return QStringLiteral("लाइव कम स्टॉक"); }
    QString spTabOverview() const override { return QStringLiteral("सारांश"); }
    QString spTabDigests() const override { return QStringLiteral("डाइजेस्ट"); }
    QString spTabRestock() const override { return QStringLiteral("रीस्टॉक ऑर्डर"); }
    QString spMore() const override { return QStringLiteral("और"); }
    QString spMyCoverage() const override { return QStringLiteral("मेरा इलाका"); }
    QString spMyDetails() const override { return QStringLiteral("मेरी जानकारी"); }
    QString spSignInDevices() const override { return QStringLiteral("साइन-इन और डिवाइस"); }
    QString spSignOut() const override { return QStringLiteral("साइन आउट"); }
    QString spSignOutTitle() const override { return QStringLiteral("साइन आउट करें?"); }
    QString spSignOutText() const override {
        return QStringLiteral("दोबारा साइन इन करने के लिए आपको नया वन-टाइम कोड चाहिए होगा।");
    }
    // This is a warning about data loss, so a rewording must keep both facts: the shop is on this
    // device, and signing out removes its data from here.
    QString spSignOutWipesShop() const override {
        return QStringLiteral("इस डिवाइस पर आपकी दुकान भी है। साइन आउट करने पर दुकान का डेटा इस डिवाइस से हट जाएगा।");
    }
    QString spCancel() const override { return QStringLiteral("रद्द करें"); }
    QString spSignOutBlocked() const override {
        return QStringLiteral(
            "आपकी दुकान की बिक्री या बदलाव अभी भेजे जाने बाकी हैं। उन्हें भेजने के लिए दुकानदार पर जाएँ, फिर साइन आउट करें।");
    }
};

}  // namespace

// The object comes from plain new and is not remembered here, which leaves its lifetime to the
// caller. Returning the base type keeps the concrete class private to this file.
ShellTexts* newShellTextsHi() { return new ShellTextsHi; }

}  // namespace tavelko
