// ShiftTexts in Hindi.
#include "l10n/texts/shift_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi shift texts behind the ShiftTexts interface. Parameters are placed where
// Hindi word order wants them, so a time or amount may open the sentence where English has it
// later; callers pass the same arguments in the same order for every language. There is no
// branching in this set, and even the bill count uses one pattern. Instances are made by
// newShiftTextsHi and hold only the language tag in their base.
class ShiftTextsHi final : public ShiftTexts {
public:
    ShiftTextsHi() : ShiftTexts(AppLanguage::Hi) {}

    QString shNoCollect() const override {
        return QStringLiteral("यह डिवाइस पेमेंट नहीं लेता, इसलिए इस पर कोई शिफ्ट नहीं होती।");
    }
    QString shNoneOpen() const override { return QStringLiteral("इस काउंटर पर अभी कोई शिफ्ट खुली नहीं है।"); }
    QString shStartHint() const override {
        return QStringLiteral("गल्ले में अभी जितना कैश है, उससे शिफ्ट शुरू करें। शिफ्ट खुली रहने तक की हर बिक्री इसी में गिनी जाएगी।");
    }
    QString shOpeningLabel() const override { return QStringLiteral("गल्ले में कैश (₹)"); }
    QString shStart() const override { return QStringLiteral("शिफ्ट शुरू करें"); }
    // The time sits in the middle, followed by a postposition, so the text needs a fragment on
    // both sides of it. The spaces at the inner ends of the fragments keep the value from running
    // into the words.
    QString shLastClosed(const QString& time) const override {
        return QStringLiteral("पिछली शिफ्ट ") + time + QStringLiteral(" को बंद हुई");
    }
    // Uses a past form for a count made earlier, whereas shConfirmText says the same about a count
    // just entered. The two endings differ on purpose of tense and should not be merged into one
    // shared string.
    QString shYouCounted(const QString& cash, const QString& upi) const override {
        return QStringLiteral("आपने कैश ") + cash + QStringLiteral(" और UPI ") + upi + QStringLiteral(" गिना था।");
    }
    QString shOpen() const override { return QStringLiteral("एक शिफ्ट खुली है।"); }
    // The time comes first here, so the sentence starts with the caller's string. With "10:00" and
    // "₹500", the output begins with "10:00" and has "₹500" after the words for the cash drawer.
    QString shStarted(const QString& time, const QString& amount) const override {
        return time + QStringLiteral(" को गल्ले में ") + amount + QStringLiteral(" के साथ शुरू हुई।");
    }
    QString shBlindNote() const override {
        return QStringLiteral(
            "बंद करने के लिए गल्ले का कैश गिनें और मिले हुए UPI पेमेंट जोड़ें। बिलों का जोड़ आपको नहीं दिखाया जाएगा: मालिक ख़ुद मिलान करेंगे।");
    }
    QString shCashLabel() const override { return QStringLiteral("गिना हुआ कैश (₹)"); }
    QString shUpiLabel() const override { return QStringLiteral("मिला हुआ UPI (₹)"); }
    QString shClose() const override { return QStringLiteral("शिफ्ट बंद करें"); }
    QString shAmountError() const override { return QStringLiteral("500 या 500.50 जैसी रकम लिखें"); }
    QString shFailed() const override { return QStringLiteral("शिफ्ट इस डिवाइस पर सेव नहीं हो पाई। फिर से कोशिश करें।"); }
    QString shConfirmTitle() const override { return QStringLiteral("शिफ्ट बंद करें?"); }
    QString shConfirmText(const QString& cash, const QString& upi) const override {
        return QStringLiteral("आपने कैश ") + cash + QStringLiteral(" और UPI ") + upi +
               QStringLiteral(" गिना है। इसे बाद में बदला नहीं जा सकेगा। मालिक देखेंगे कि यह बिलों से कितना मेल खाता है।");
    }
    QString shCancel() const override { return QStringLiteral("रद्द करें"); }
    QString tlOwnerOnly() const override { return QStringLiteral("शिफ्ट का हिसाब सिर्फ़ मालिक देख सकते हैं।"); }
    QString tlEmpty() const override {
        return QStringLiteral("अभी कोई शिफ्ट नहीं है। किसी काउंटर की शिफ्ट बंद होकर इस डिवाइस पर आते ही यहाँ दिखेगी।");
    }
    // The 30-day period is part of the literal and has to agree with the number in the English and
    // Kannada sets.
    QString tlUpdated(const QString& time) const override { return time + QStringLiteral(" को अपडेट हुआ। पिछले 30 दिन।"); }
    // The adjective is feminine to agree with the word for shift, as is the verb in tlOpened. A
    // different noun for shift could require other endings in both.
    QString tlOpenChip() const override { return QStringLiteral("खुली"); }
    QString tlClosedChip() const override { return QStringLiteral("बंद"); }
    QString tlOpened(const QString& time) const override { return time + QStringLiteral(" को खुली"); }
    QString tlSpan(const QString& from, const QString& to) const override {
        return from + QStringLiteral(" से ") + to + QStringLiteral(" तक");
    }
    QString tlOpeningLine(const QString& amount) const override {
        return QStringLiteral("शुरुआती कैश ") + amount + QStringLiteral("। अभी बंद नहीं हुई।");
    }
    QString tlCash() const override { return QStringLiteral("कैश"); }
    // The stand-alone label is written in Devanagari, while the sentences and the input label of
    // the shift screen keep UPI in Latin letters. A search for one spelling does not find the
    // other.
    QString tlUpi() const override { return QStringLiteral("यूपीआई"); }
    QString tlLine(const QString& label, const QString& expected, const QString& counted) const override {
        return label + QStringLiteral(": होना चाहिए ") + expected + QStringLiteral(", गिना ") + counted;
    }
    QString tlCashNote(const QString& opening, const QString& sales) const override {
        return QStringLiteral("शुरुआत ") + opening + QStringLiteral(" + बिक्री ") + sales;
    }
    // No singular case is needed, because the Hindi word for bill is the same for one and for
    // many. Counts of 1 and 5 differ only in the digit, which still satisfies the rule in the
    // header that a one-form is for exactly 1.
    QString tlBills(qint64 n) const override {
        return QStringLiteral("इस शिफ्ट में ") + QString::number(n) + QStringLiteral(" बिल");
    }
};

}  // namespace

// Ownership passes to the caller with the returned pointer, as nothing in this file holds on to
// the new object.
ShiftTexts* newShiftTextsHi() { return new ShiftTextsHi; }

}  // namespace tavelko
