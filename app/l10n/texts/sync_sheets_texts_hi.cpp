// SyncSheetsTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/sync_sheets_texts.h"

namespace tavelko {
namespace {

// Builds the Hindi wording for the relabel, Wi-Fi note, refused change and pair-again sheets.
// Values are placed inside Hindi sentences by joining literals around them, and n() keeps the
// numbers in plain Western digits. No method changes any state, and one text, paWiped(), is reused
// inside paLost(). The factory at the end returns the set as its base type.
QString n(qint64 v) { return QString::number(v); }

class SyncSheetsTextsHi final : public SyncSheetsTexts {
public:
    SyncSheetsTextsHi() : SyncSheetsTexts(AppLanguage::Hi) {}

    QString rlTitle() const override { return QStringLiteral("इन बोरियों पर नया नंबर लिखें"); }
    QString rlIntro() const override {
        return QStringLiteral("सर्वर सामान को नंबर देता है ताकि दो फ़ोन कभी एक ही नंबर न लगाएँ। बोरी पर नया नंबर लिख दें।");
    }
    QString rlNothing() const override { return QStringLiteral("नया नंबर लिखने को कुछ नहीं है।"); }
    // The verb follows the new number, so a piece is needed after it: 12 and 40 give ": #12 अब #40
    // है" after the name.
    QString rlNumbers(const QString& name, qint64 oldCode, qint64 newCode) const override {
        return name + QStringLiteral(": #") + n(oldCode) + QStringLiteral(" अब #") + n(newCode) + QStringLiteral(" है");
    }
    // The number falls in the middle of the sentence, so the second literal starts with a space to
    // keep it off the next word.
    QString rlMovedForOther(qint64 oldCode) const override {
        return QStringLiteral("इसका नंबर बदला गया ताकि उस दूसरे सामान को जगह मिले जिसे सर्वर ने #") + n(oldCode) +
               QStringLiteral(" नंबर दिया है।");
    }
    QString rlServerCode() const override { return QStringLiteral("सर्वर ने इसे यह नंबर दिया है।"); }
    QString rlDone() const override { return QStringLiteral("हो गया"); }
    QString lnTitle() const override { return QStringLiteral("दुकान के वाई-फ़ाई से"); }
    QString rfTitleRefused() const override { return QStringLiteral("सर्वर ने नहीं माना"); }
    QString rfTitleAttention() const override { return QStringLiteral("आपका ध्यान चाहिए"); }
    QString seenThis() const override { return QStringLiteral("मैंने देख लिया"); }
    QString paTitle() const override { return QStringLiteral("इस डिवाइस को फिर से जोड़ें?"); }
    QString paWiped() const override {
        return QStringLiteral("इस डिवाइस का डेटा हटा दिया जाएगा, ताकि आप मालिक से नया कोड लेकर इसे फिर से जोड़ सकें।");
    }
    QString paLost(qint64 waiting) const override {
        // The verbs agree with the count, "पहुँचा" and "खो जाएगा" against "पहुँचे" and "खो
        // जाएँगे", so each form has its own full sentence.
        const QString lost = waiting == 1 ? QStringLiteral("इस डिवाइस का 1 बदलाव, जो दुकान तक नहीं पहुँचा, खो जाएगा।")
                                          : QStringLiteral("इस डिवाइस के ") + n(waiting) +
                                                QStringLiteral(" बदलाव, जो दुकान तक नहीं पहुँचे, खो जाएँगे।");
        // The middle sentence carries a space at both ends because neither the text before it nor
        // paWiped() supplies one.
        return lost + QStringLiteral(" दुकान अब इस काउंटर को नहीं मानती। ") + paWiped();
    }
    QString paCancel() const override { return QStringLiteral("रद्द करें"); }
    QString paConfirm() const override { return QStringLiteral("हटाएँ और फिर से जोड़ें"); }
};

}  // namespace

SyncSheetsTexts* newSyncSheetsTextsHi() { return new SyncSheetsTextsHi; }

}  // namespace tavelko
