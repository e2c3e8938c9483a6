// SignedInTexts in Hindi.
#include "l10n/texts/signed_in_texts.h"

namespace tavelko {
namespace {

// A private copy for this file; the unnamed namespace keeps it from clashing with the English one
// at link time. It produces Latin digits, which match the "1" and "15" typed into the Hindi
// sentences.
QString n(qint64 v) { return QString::number(v); }

// The Hindi wording behind the same SignedInTexts interface. Word order and agreement differ from
// English, so names and counts land in other places and the singular and plural texts are split
// where Hindi needs it. Translating the English pieces one by one would not give correct
// sentences.
class SignedInTextsHi final : public SignedInTexts {
public:
    SignedInTextsHi() : SignedInTexts(AppLanguage::Hi) {}

    QString sdRefresh() const override { return QStringLiteral("रीफ़्रेश करें"); }
    QString sdSessionEnded() const override {
        return QStringLiteral("आपका साइन इन ख़त्म हो गया है। अपने डिवाइस देखने और संभालने के लिए फिर से साइन इन करें।");
    }
    QString sdSignInAgain() const override { return QStringLiteral("फिर से साइन इन करें"); }
    QString sdTryAgain() const override { return QStringLiteral("फिर कोशिश करें"); }
    QString sdThisDevice() const override { return QStringLiteral("यह डिवाइस"); }
    QString sdOtherDevices() const override { return QStringLiteral("आपके दूसरे डिवाइस"); }
    QString sdNoOthers() const override { return QStringLiteral("आप किसी दूसरे डिवाइस पर साइन इन नहीं हैं।"); }
    QString sdCountersTitle() const override { return QStringLiteral("काउंटर"); }
    QString sdCountersLine() const override {
        return QStringLiteral("आपकी दुकान के कैशियर और हेल्पर काउंटर। उन्हें वहीं जोड़ें या हटाएँ।");
    }
    QString sdSignOutAllLine() const override {
        return QStringLiteral("इस खाते के सारे साइन इन ख़त्म करता है, इस फ़ोन का भी।");
    }
    QString sdSignOutAll() const override { return QStringLiteral("सभी डिवाइस से साइन आउट करें"); }
    // The 15 minutes and the remark that there is no app lock yet also stand in the English text.
    // They are facts about the app, so a change to either has to be made in each language.
    QString sdLimitNote() const override {
        return QStringLiteral(
            "किसी डिवाइस को साइन आउट करने से बस उसका सिंक रुकता है। खोए हुए फ़ोन पर दुकान का जो डेटा पहले से है, "
            "वह उसी पर रहता है, और अभी ऐप लॉक नहीं है। साइन आउट के बाद भी वह डिवाइस 15 मिनट तक काम कर सकता है।");
    }
    QString sdPhone() const override { return QStringLiteral("फ़ोन"); }
    QString sdShopkeeper() const override { return QStringLiteral("दुकानदार"); }
    QString sdSalesperson() const override { return QStringLiteral("सेल्सपर्सन"); }
    QString sdCounter(const QString& code) const override { return QStringLiteral("काउंटर ") + code; }
    QString sdSeenJustNow() const override { return QStringLiteral("अभी-अभी देखा गया"); }
    // The count sits between a shared opening and a shared ending. The Hindi word for minute is
    // the same in both numbers, so the two branches differ only in where the digit comes from: 5
    // gives "5 मिनट पहले".
    QString sdSeenMinutes(qint64 v) const override {
        return QStringLiteral("आख़िरी बार ") +
               (v == 1 ? QStringLiteral("1 मिनट पहले") : n(v) + QStringLiteral(" मिनट पहले")) +
               QStringLiteral(" देखा गया");
    }
    QString sdSeenHours(qint64 v) const override {
        // Here the split does matter: one hour takes "घंटा" and other counts take "घंटे", so 1
        // gives "1 घंटा पहले" and 3 gives "3 घंटे पहले".
        return QStringLiteral("आख़िरी बार ") +
               (v == 1 ? QStringLiteral("1 घंटा पहले") : n(v) + QStringLiteral(" घंटे पहले")) + QStringLiteral(" देखा गया");
    }
    // Built like sdSeenMinutes, since "दिन" does not change with the number either.
    QString sdSeenDays(qint64 v) const override {
        return QStringLiteral("आख़िरी बार ") +
               (v == 1 ? QStringLiteral("1 दिन पहले") : n(v) + QStringLiteral(" दिन पहले")) + QStringLiteral(" देखा गया");
    }
    QString sdSignOut() const override { return QStringLiteral("साइन आउट"); }
    // The name comes first because "को" has to follow it, the reverse of the English order. The
    // literal starts with the space that separates them.
    QString sdSignOutOneTitle(const QString& name) const override { return name + QStringLiteral(" को साइन आउट करें?"); }
    // Points to the note below, as the English text does, so sdLimitNote has to remain under it on
    // the screen.
    QString sdSignOutOneBody() const override {
        return QStringLiteral(
            "यह डिवाइस आपकी दुकान के साथ सिंक करना बंद कर देगा और इसे कोड से फिर साइन इन करना होगा। इस पर दुकान का "
            "जो डेटा पहले से है, वह इसी पर रहेगा (नीचे का नोट देखें)।");
    }
    QString sdCancel() const override { return QStringLiteral("रद्द करें"); }
    // The verb is fixed in the masculine singular, which agrees with words such as "फ़ोन" but does
    // not adapt to the name passed in.
    QString sdSignedOut(const QString& name) const override { return name + QStringLiteral(" साइन आउट हो गया।"); }
    QString sdAllBodySeller() const override {
        return QStringLiteral(
            "आप इस फ़ोन पर और हर उस फ़ोन या कंप्यूटर पर साइन आउट हो जाएँगे जहाँ आप साइन इन हैं। फिर से साइन इन करने "
            "के लिए नया वन-टाइम कोड चाहिए होगा।");
    }
    // Compares the removal of shop data with an ordinary sign-out by using the words of sdSignOut.
    // If that label changes, this sentence should follow it.
    QString sdAllBody() const override {
        return QStringLiteral(
            "आप इस फ़ोन पर और हर उस फ़ोन या कंप्यूटर पर साइन आउट हो जाएँगे जहाँ आप साइन इन हैं। कैशियर और हेल्पर "
            "काउंटर चलते रहेंगे। फिर से साइन इन करने के लिए नया वन-टाइम कोड चाहिए होगा। साइन आउट की तरह, दुकान का "
            "डेटा इस फ़ोन से हटा दिया जाएगा।");
    }
    QString sdRemoveCounters() const override { return QStringLiteral("सारे कैशियर और हेल्पर काउंटर भी हटा दें"); }
    // Spells out that sales not yet sent are lost along with the counter's data, so the warning
    // belongs next to the sdRemoveCounters choice, before the user confirms.
    QString sdRemoveWarning() const override {
        return QStringLiteral("काउंटर हटाने से उस डिवाइस पर उसका डेटा मिट जाता है, अभी तक न भेजी गई बिक्री भी।");
    }
    QString sdAllConfirm() const override { return QStringLiteral("हर जगह से साइन आउट करें"); }
    QString sdUnsent(qint64 v) const override {
        // Verb and pronoun change with the count: one change takes "भेजा गया है" and "वह", several
        // take "भेजे गए हैं" and "वे". Swapping just the number into one text would be
        // ungrammatical.
        if (v == 1)
            return QStringLiteral(
                "1 बदलाव अभी सर्वर पर नहीं भेजा गया है। अभी साइन आउट करने से वह खो जाएगा। उसके भेजे जाने के बाद फिर "
                "कोशिश करें।");
        return n(v) + QStringLiteral(
                          " बदलाव अभी सर्वर पर नहीं भेजे गए हैं। अभी साइन आउट करने से वे खो जाएँगे। उनके भेजे जाने के "
                          "बाद फिर कोशिश करें।");
    }
    QString sdAttention(qint64 v) const override {
        if (v == 1)
            return QStringLiteral(
                "1 चीज़ पर आपका ध्यान चाहिए (सर्वर ने कोई बदलाव नहीं माना, या दुकान के वाई-फ़ाई से कुछ छूट गया) और उसे "
                "अभी देखा नहीं गया है। पहले उसे देख लें (नीचे की लाल पट्टी), फिर साइन आउट करें।");
        // The plural uses "चीज़ों", the form required before "पर", and "उन्हें" in place of "उसे".
        // With 4 the text begins "4 चीज़ों पर".
        return n(v) + QStringLiteral(
                          " चीज़ों पर आपका ध्यान चाहिए (सर्वर ने कोई बदलाव नहीं माना, या दुकान के वाई-फ़ाई से कुछ छूट "
                          "गया) और उन्हें अभी देखा नहीं गया है। पहले उन्हें देख लें (नीचे की लाल पट्टी), फिर साइन "
                          "आउट करें।");
    }
    QString sdStillSignedIn() const override { return QStringLiteral("आप इस फ़ोन पर अभी भी साइन इन हैं।"); }
    // The number falls after the opening words, not at the start as in English, and the verb
    // shifts from "हटाया" to "हटाए" for more than one counter.
    QString sdCountersRemoved(qint64 v) const override {
        return v == 1 ? QStringLiteral("समस्या से पहले 1 काउंटर हटाया जा चुका था।")
                      : QStringLiteral("समस्या से पहले ") + n(v) + QStringLiteral(" काउंटर हटाए जा चुके थे।");
    }
    QString sdNotAllowed() const override { return QStringLiteral("इस डिवाइस को यह करने की अनुमति नहीं है।"); }
    QString sdNotAccepted() const override { return QStringLiteral("सर्वर ने इसे नहीं माना। कृपया फिर कोशिश करें।"); }
    QString sdTooManyUnknown() const override {
        return QStringLiteral("बहुत ज़्यादा कोशिशें हो गईं। थोड़ी देर रुककर फिर कोशिश करें।");
    }
    // No separate text for 1 is needed: "सेकंड" keeps its form, so 1 and 30 both read correctly.
    // The same goes for "मिनट" in sdTooManyMinutes.
    QString sdTooManySeconds(qint64 v) const override {
        return QStringLiteral("बहुत ज़्यादा कोशिशें हो गईं। कृपया ") + n(v) + QStringLiteral(" सेकंड रुककर फिर कोशिश करें।");
    }
    QString sdTooManyMinutes(qint64 v) const override {
        return QStringLiteral("बहुत ज़्यादा कोशिशें हो गईं। कृपया ") + n(v) + QStringLiteral(" मिनट रुककर फिर कोशिश करें।");
    }
    // Also says that billing is not affected, so that a shopkeeper who sees this problem does not
    // stop selling.
    QString sdOffline() const override {
        return QStringLiteral("इंटरनेट कनेक्शन नहीं है। इस स्क्रीन को इंटरनेट चाहिए। बिलिंग पर कोई असर नहीं है।");
    }
    QString sdUnavailable() const override {
        return QStringLiteral("सेवा तक नहीं पहुँच पाए। कृपया थोड़ी देर में फिर कोशिश करें।");
    }
};

}  // namespace

// The one name in this file that other source files can link to. Each call allocates another
// object, and the caller is responsible for it.
SignedInTexts* newSignedInTextsHi() { return new SignedInTextsHi; }

}  // namespace tavelko
