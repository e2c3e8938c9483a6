// BillingOwnerTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/billing_owner_texts.h"

namespace tavelko {
namespace {

// Follows the English set method by method, but the verb often moves to the end of the sentence.
// Literals that come after a value therefore carry more of the text, and their leading spaces
// matter.
class BillingOwnerTextsHi final : public BillingOwnerTexts {
public:
    BillingOwnerTextsHi() : BillingOwnerTexts(AppLanguage::Hi) {}

    QString oaUpiSettings() const override { return QStringLiteral("UPI सेटिंग"); }
    QString oaCustomerSearch() const override { return QStringLiteral("ग्राहक खोज"); }
    QString oaSignOut() const override { return QStringLiteral("साइन आउट करें"); }
    QString oaUnpairDevice() const override { return QStringLiteral("इस डिवाइस को अनपेयर करें"); }
    QString oaRoleOwner() const override { return QStringLiteral("मालिक"); }
    QString oaRoleCashier() const override { return QStringLiteral("कैशियर"); }
    QString oaRoleHelper() const override { return QStringLiteral("हेल्पर"); }
    QString oaDeviceInfo(const QString& counterCode, const QString& role) const override {
        return QStringLiteral("काउंटर ") + counterCode + QStringLiteral(" · ") + role;
    }
    // The verb follows the closing bracket, where English puts it before the name: "Rice" and "12"
    // give "Rice (#12) जोड़ा गया".
    QString oaAdded(const QString& name, const QString& itemNumber) const override {
        return name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") जोड़ा गया");
    }
    QString oaBroughtBack(const QString& name, const QString& itemNumber) const override {
        return name + QStringLiteral(" (#") + itemNumber + QStringLiteral(") वापस लाया गया");
    }
    // The word for stock comes before the quantity, so "Rice", "2.5" and "kg" give "Rice: स्टॉक
    // 2.5 kg", and the unit ends the line.
    QString oaInStock(const QString& name, const QString& qty, const QString& unit) const override {
        return name + QStringLiteral(": स्टॉक ") + qty + QStringLiteral(" ") + unit;
    }
    QString oaSavedSending() const override { return QStringLiteral("सेव हो गया। सर्वर को भेजा जा रहा है…"); }
    QString oaSavedSent() const override { return QStringLiteral("सेव हो गया और सर्वर को भेज दिया गया।"); }
    // The last words name the menu entry exactly as oaCustomerSearch gives it, "ग्राहक खोज". If
    // that label changes, this sentence has to follow or it sends the owner to an entry that is
    // not there.
    QString oaSavedRefused() const override {
        return QStringLiteral(
            "सिर्फ़ इस डिवाइस पर सेव हुआ: सर्वर ने यह चुनाव नहीं माना, इसलिए ग्राहकों को यह नहीं दिखता। इसे बदलने के लिए "
            "ग्राहक खोज खोलें।");
    }
    // Makes clear that the choice is kept on the device but has not reached the server, and that
    // it will be sent without another save.
    QString oaSavedNotYet() const override {
        return QStringLiteral(
            "इस डिवाइस पर सेव हो गया। अभी सर्वर को नहीं भेजा गया; जैसे ही यह डिवाइस सर्वर तक पहुँचेगा, यह भेज दिया "
            "जाएगा।");
    }
    QString oaUnpairTitle() const override { return QStringLiteral("इस डिवाइस को अनपेयर करें?"); }
    QString oaSignOutTitle() const override { return QStringLiteral("साइन आउट करें?"); }
    // Warns of lasting effects before the owner confirms: the data leaves this device, what was
    // sent stays on the server, and the device stays in the owner's list until removed there.
    QString oaUnpairText() const override {
        return QStringLiteral(
            "यह डिवाइस दुकान का काउंटर नहीं रहेगा और इसका डेटा इससे हटा दिया जाएगा। जो पहले ही सर्वर को भेजा जा चुका है, "
            "वह वहीं रहेगा। मालिक जब तक इसे हटाते नहीं, यह उनके काउंटर में दिखता रहेगा। इसे फिर से इस्तेमाल करने के लिए "
            "मालिक को नया पेयरिंग कोड दिखाना होगा।");
    }
    QString oaSignOutText() const override {
        return QStringLiteral("इससे दुकान का डेटा इस डिवाइस से हट जाएगा। जो पहले ही सर्वर को भेजा जा चुका है, वह वहीं रहेगा।");
    }
    QString oaUnpair() const override { return QStringLiteral("अनपेयर करें"); }
    QString oaUnsentChanges(qint64 n) const override {
        // The noun "बदलाव" is the same in both sentences, so the difference is easy to miss. The
        // verb and pronoun change: "भेजा गया है" and "यह" for one, "भेजे गए हैं" and "ये" for
        // more.
        if (pluralIsOne(n)) {
            return QString::number(n) + QStringLiteral(
                                            " बदलाव अभी सर्वर को नहीं भेजा गया है। अभी साइन आउट करने पर यह खो जाएगा। इसके भेजे "
                                            "जाने के बाद फिर से कोशिश करें।");
        }
        // The count is followed by a literal that starts with a space, so 3 gives "3 बदलाव अभी
        // सर्वर को नहीं भेजे गए हैं".
        return QString::number(n) + QStringLiteral(
                                        " बदलाव अभी सर्वर को नहीं भेजे गए हैं। अभी साइन आउट करने पर ये खो जाएँगे। इनके भेजे जाने "
                                        "के बाद फिर से कोशिश करें।");
    }
    QString oaNeedsAttention(qint64 n) const override {
        // Here the noun changes too: "1 चीज़ पर" against "3 चीज़ों पर", with "उसे" and "उन्हें"
        // later on. Which counts take the singular is left to pluralIsOne, so that rule must not
        // be repeated here.
        if (pluralIsOne(n)) {
            return QString::number(n) +
                   QStringLiteral(
                       " चीज़ पर आपका ध्यान चाहिए (सर्वर ने कोई बदलाव नहीं माना, या दुकान के वाई-फ़ाई से कुछ "
                       "छूट गया) और उसे अभी देखा नहीं गया है। पहले उसे देखें (नीचे की लाल पट्टी), फिर साइन "
                       "आउट करें।");
        }
        // Gives the order of steps, first look at the items and then sign out, as the singular
        // sentence does; an edit to one belongs in the other.
        return QString::number(n) +
               QStringLiteral(
                   " चीज़ों पर आपका ध्यान चाहिए (सर्वर ने कोई बदलाव नहीं माना, या दुकान के वाई-फ़ाई से कुछ छूट "
                   "गया) और उन्हें अभी देखा नहीं गया है। पहले उन्हें देखें (नीचे की लाल पट्टी), फिर साइन आउट "
                   "करें।");
    }
    QString oaSettingsLine() const override { return QStringLiteral("दुकान की सेटिंग, डिवाइस और आपका अकाउंट"); }
};

}  // namespace

// The returned object belongs to whoever calls this. Nothing is cached, so two calls give two
// separate sets with the same wording.
BillingOwnerTexts* newBillingOwnerTextsHi() { return new BillingOwnerTextsHi; }

}  // namespace tavelko
