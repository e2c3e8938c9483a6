// RefusedEventsTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/refused_events_texts.h"

namespace tavelko {
namespace {

// Gives the Hindi wording for entries the server refused or took only in part. The texts fall into
// three groups: short titles and details that say what the entry was, reEffect texts that say what
// the refusal means for the server's records, and reCause texts that say why it happened. Each
// call returns a fixed sentence or joins the caller's ready-made strings into one, and nothing is
// kept between calls. The class is local to this file, so other code gets an object through the
// factory at the end and uses it through the base type.
class RefusedEventsTextsHi final : public RefusedEventsTexts {
public:
    RefusedEventsTextsHi() : RefusedEventsTexts(AppLanguage::Hi) {}

    QString reSaleUnknown() const override { return QStringLiteral("एक बिक्री"); }
    // The space inside the literal separates the word from the bill, so bill "A-12" gives "बिक्री
    // A-12".
    QString reSaleTitle(const QString& bill) const override { return QStringLiteral("बिक्री ") + bill; }
    QString reSaleDetail(const QString& items, const QString& amount) const override {
        // Both values arrive already formatted: "3 आइटम" and "₹250" give "3 आइटम, कुल ₹250". A
        // currency sign has to be part of amount.
        return items + QStringLiteral(", कुल ") + amount;
    }
    QString reNewItem(const QString& name) const override { return QStringLiteral("नया आइटम: ") + name; }
    QString reUnknownName() const override { return QStringLiteral("अज्ञात"); }
    QString reStockIn(const QString& name) const override { return QStringLiteral("स्टॉक जोड़ा: ") + name; }
    QString reAnItem() const override { return QStringLiteral("एक आइटम"); }
    QString reQuantity(const QString& quantity) const override { return QStringLiteral("मात्रा ") + quantity; }
    QString reReduceStock(const QString& name) const override { return QStringLiteral("स्टॉक घटाया: ") + name; }
    QString reShiftOpen() const override { return QStringLiteral("शिफ्ट खोलना"); }
    QString reShiftClose() const override { return QStringLiteral("शिफ्ट बंद करना"); }
    QString reQuoteAccept() const override { return QStringLiteral("रीस्टॉक ऑफ़र स्वीकार करना"); }
    QString reQuoteDecline() const override { return QStringLiteral("रीस्टॉक ऑफ़र ठुकराना"); }
    QString reChange() const override { return QStringLiteral("एक बदलाव"); }
    // The quantity is the part the server could not take off, not the whole reduction. If the
    // phone took off 10 and the server had 7, the value that fits this sentence is "3".
    QString rePartial(const QString& quantity) const override {
        return QStringLiteral("सर्वर के पास इस आइटम का स्टॉक आपके घटाए स्टॉक से कम था, इसलिए उसकी बही से ") + quantity +
               QStringLiteral(
                   " नहीं घटाया जा सका (शायद पहले कोई बिक्री वहाँ पहुँच गई)। अगली बार सर्वर से जुड़ने पर इस फ़ोन का स्टॉक सर्वर के आँकड़े पर लौट जाएगा।");
    }
    QString reEffectSale() const override {
        return QStringLiteral("यह बिक्री सर्वर के रिकॉर्ड में नहीं है, इसलिए वहाँ इसका स्टॉक और मुनाफ़ा नहीं जुड़ा है।");
    }
    QString reEffectStockIn() const override { return QStringLiteral("यह स्टॉक सर्वर के रिकॉर्ड में नहीं है।"); }
    // The second sentence is the same promise that ends rePartial, so the two need to change
    // together.
    QString reEffectStockOut() const override {
        return QStringLiteral(
            "सर्वर ने यह स्टॉक अपनी बही से नहीं घटाया। अगली बार सर्वर से जुड़ने पर इस फ़ोन का स्टॉक सर्वर के आँकड़े पर लौट जाएगा।");
    }
    QString reEffectProductCreate() const override { return QStringLiteral("सर्वर के पास यह आइटम नहीं है।"); }
    QString reEffectShiftOpen() const override {
        return QStringLiteral("सर्वर इस शिफ्ट को नहीं जानता, इसलिए इसकी बिक्री किसी हिसाब में नहीं गिनी जाएगी।");
    }
    QString reEffectShiftClose() const override {
        return QStringLiteral("सर्वर ने यह गिनती दर्ज नहीं की, इसलिए वहाँ शिफ्ट खुली रहती है।");
    }
    // Unlike reEffectQuoteDecline, this one opens by saying that no stock was added, since
    // accepting an offer is what would have brought stock in.
    QString reEffectQuoteAccept() const override {
        return QStringLiteral("कोई स्टॉक नहीं जुड़ा: सर्वर ने आपका जवाब दर्ज नहीं किया। आप ऑफ़र का फिर से जवाब दे सकते हैं।");
    }
    QString reEffectQuoteDecline() const override {
        return QStringLiteral("सर्वर ने आपका जवाब दर्ज नहीं किया, इसलिए वहाँ ऑफ़र अब भी खुला है। आप फिर से जवाब दे सकते हैं।");
    }
    QString reEffectOther() const override { return QStringLiteral("सर्वर ने इसे नहीं लिया।"); }
    QString reCauseProductRefused() const override {
        return QStringLiteral("सर्वर ने उस आइटम को अस्वीकार कर दिया जिस पर यह निर्भर है।");
    }
    QString reCauseUnreadable() const override { return QStringLiteral("इसे इस डिवाइस पर पढ़ा नहीं जा सका।"); }
    QString reCauseUnsupported() const override { return QStringLiteral("ऐप का यह संस्करण इसे भेजना नहीं जानता।"); }
    QString reCauseInvalid() const override {
        return QStringLiteral("सर्वर को इसमें कुछ ऐसा मिला जिसे वह स्वीकार नहीं कर सकता।");
    }
    QString reCauseUnknownOffer() const override { return QStringLiteral("सर्वर इस ऑफ़र को नहीं जानता।"); }
    QString reCauseUnknownItem() const override { return QStringLiteral("सर्वर इसमें के किसी आइटम को नहीं जानता।"); }
    QString reCauseMaybeDeleted() const override {
        return QStringLiteral("हो सकता है आइटम किसी दूसरे डिवाइस पर मिटा दिया गया हो।");
    }
    QString reCauseClash() const override {
        return QStringLiteral("यह सर्वर के पास पहले से मौजूद किसी चीज़ से टकराता है (जैसे वही बिल नंबर या बारकोड)।");
    }
    // The status sits inside brackets and the danda comes after them: "409" gives "सर्वर ने इसे
    // अस्वीकार किया (409)।". With no status to show, reCauseRefused is the wording without
    // brackets.
    QString reCauseRefusedWith(const QString& status) const override {
        return QStringLiteral("सर्वर ने इसे अस्वीकार किया (") + status + QStringLiteral(")।");
    }
    QString reCauseRefused() const override { return QStringLiteral("सर्वर ने इसे अस्वीकार कर दिया।"); }
};

}  // namespace

// The object is made with new and no owner is set here, so the receiver has to manage its
// lifetime.
RefusedEventsTexts* newRefusedEventsTextsHi() { return new RefusedEventsTextsHi; }

}  // namespace tavelko
