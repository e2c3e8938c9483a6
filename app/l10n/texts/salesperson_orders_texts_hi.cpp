// SalespersonOrdersTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_orders_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording for the list of sent quotes, a quote's page and the steps of
// withdrawing one. A quote is called "रेट" throughout, and its withdrawal uses forms of "वापस
// लेना" in the button, the question, the waiting text and the result, so the user meets the same
// words at each step. Callers get the set from newSalespersonOrdersTextsHi and pick the text that
// fits the quote's state. The methods keep nothing between calls.
class SalespersonOrdersTextsHi final : public SalespersonOrdersTexts {
public:
    SalespersonOrdersTextsHi() : SalespersonOrdersTexts(AppLanguage::Hi) {}

    QString roRefresh() const override { return QStringLiteral("रीफ़्रेश करें"); }
    // The quoted label has to match the button it points to. The quote marks are escaped because
    // they are part of the text.
    QString roEmpty() const override {
        return QStringLiteral("अभी तक कोई रेट नहीं भेजा। लाइव कम स्टॉक में कोई दुकान खोलें और \"रीस्टॉक का रेट भेजें\" दबाकर एक भेजें।");
    }
    QString roLoadMore() const override { return QStringLiteral("और दिखाएँ"); }
    QString roItems(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 आइटम") : QString::number(count) + QStringLiteral(" आइटम");
    }
    // The age goes first and must already be in Hindi: "5 मिनट पहले" gives "5 मिनट पहले भेजा गया".
    // The tail uses the same words as roStatusSent.
    QString roSent(const QString& age) const override { return age + QStringLiteral(" भेजा गया"); }
    QString roStatusSent() const override { return QStringLiteral("भेजा गया"); }
    QString roStatusAccepted() const override { return QStringLiteral("मंज़ूर"); }
    QString roStatusDeclined() const override { return QStringLiteral("मना किया"); }
    // The status reads as withdrawn, not as cancelled, which ties it to the wording of roWithdraw.
    QString roStatusCancelled() const override { return QStringLiteral("वापस लिया"); }
    QString roStatusExpired() const override { return QStringLiteral("समय खत्म"); }
    QString roQuote() const override { return QStringLiteral("रेट"); }
    QString roMissing() const override { return QStringLiteral("यह रेट अब सूची में नहीं है।"); }
    QString roOpenUntil(const QString& day) const override { return day + QStringLiteral(" तक खुला।"); }
    QString roWithdraw() const override { return QStringLiteral("रेट वापस लें"); }
    QString roWithdrawing() const override { return QStringLiteral("वापस ले रहे हैं..."); }
    QString roWithdrawTitle() const override { return QStringLiteral("यह रेट वापस लें?"); }
    // The verb "पाएगी" is feminine to agree with "दुकान", the shop, whatever name is put in front
    // of it.
    QString roWithdrawText(const QString& shopName) const override {
        return shopName + QStringLiteral(" इसे अब स्वीकार नहीं कर पाएगी।");
    }
    QString roKeep() const override { return QStringLiteral("रहने दें"); }
    QString roWithdrawConfirm() const override { return QStringLiteral("वापस लें"); }
    QString roDone() const override { return QStringLiteral("रेट वापस ले लिया गया।"); }
    // "इसलिए" ties the refusal to its two possible reasons, an answer or the end of the quote's
    // time, so the text fits only these cases. A quote that no longer exists has roGone.
    QString roAlreadyDecided() const override {
        return QStringLiteral("इस रेट का जवाब आ चुका है या इसका समय खत्म हो गया है, इसलिए इसे वापस नहीं ले सकते।");
    }
    QString roGone() const override { return QStringLiteral("यह रेट अब मौजूद नहीं है।"); }
    QString roOffline() const override { return QStringLiteral("सर्वर से जुड़ नहीं पा रहे। दोबारा कोशिश करें।"); }
    QString roRateLimited() const override { return QStringLiteral("बहुत ज़्यादा अनुरोध। थोड़ी देर में दोबारा कोशिश करें।"); }
    QString roUnavailable() const override { return QStringLiteral("हमारी तरफ़ से कुछ गड़बड़ हुई। दोबारा कोशिश करें।"); }
    QString roNotSalesperson() const override { return QStringLiteral("आपका सेल्समैन एक्सेस चालू नहीं है।"); }
    QString roSessionEnded() const override { return QStringLiteral("कृपया दोबारा साइन इन करें।"); }
    QString roBusy() const override { return QStringLiteral("यह रेट वापस ले रहे हैं..."); }
};

}  // namespace

// Each call returns a separate object with no parent passed, so the caller takes over its
// lifetime.
SalespersonOrdersTexts* newSalespersonOrdersTextsHi() { return new SalespersonOrdersTextsHi(); }

}  // namespace tavelko
