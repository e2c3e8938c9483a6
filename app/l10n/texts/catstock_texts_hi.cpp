// CatStockTexts in Hindi, as a shop owner would say them; values keep their digits and symbols.
#include "l10n/texts/catstock_texts.h"

namespace tavelko {
namespace {

// Supplies the Hindi wording behind the CatStockTexts interface, with values set where Hindi word
// order wants them. Sentences are joined piece by piece instead of filled into a shared pattern,
// because words such as "पर" follow the value they belong to. The values come in as text and are
// copied in unchanged; the day count is the one number formatted here. A text added to the
// interface as pure virtual has to be added here too, or newCatStockTextsHi no longer compiles.
class CatStockTextsHi final : public CatStockTexts {
public:
    // Hands the Hindi tag to TextArea; keep it in step with the literals, as the compiler can't
    // notice a mismatch.
    CatStockTextsHi() : CatStockTexts(AppLanguage::Hi) {}

    QString ckStockIn() const override { return QStringLiteral("स्टॉक जोड़ें"); }
    // "पर" closes the sentence after the second unit, so "5", "kg" and "2" give "स्टॉक में: 5 kg ·
    // कम स्टॉक का अलर्ट 2 kg पर".
    QString ckStockLine(const QString& stock, const QString& unit, const QString& alert) const override {
        return QStringLiteral("स्टॉक में: ") + stock + QStringLiteral(" ") + unit + QStringLiteral(" · कम स्टॉक का अलर्ट ") +
               alert + QStringLiteral(" ") + unit + QStringLiteral(" पर");
    }
    QString ckQtyAdded() const override { return QStringLiteral("जोड़ी गई मात्रा"); }
    QString ckPurchasePrice() const override { return QStringLiteral("खरीद का दाम"); }
    QString ckSellingPrice() const override { return QStringLiteral("बिक्री का दाम"); }
    QString ckBelowCost() const override { return QStringLiteral("खरीद के दाम से कम पर बिक्री"); }
    QString ckSave() const override { return QStringLiteral("सेव करें"); }
    QString ckPriceTitle() const override { return QStringLiteral("बिक्री का दाम बदल रहा है"); }
    QString ckPriceText() const override {
        return QStringLiteral("नया बिक्री दाम तुरंत पूरे स्टॉक पर लगाएँ, या मौजूदा बैच खत्म होने के बाद अपने-आप बदलें?");
    }
    QString ckPriceCancel() const override { return QStringLiteral("रद्द करें"); }
    QString ckPriceAfter() const override { return QStringLiteral("मौजूदा स्टॉक के बाद"); }
    QString ckPriceNow() const override { return QStringLiteral("अभी लगाएँ"); }
    QString ckReduceTitle() const override { return QStringLiteral("स्टॉक घटाएँ"); }
    QString ckInStock(const QString& stock, const QString& unit) const override {
        return QStringLiteral("स्टॉक में: ") + stock + QStringLiteral(" ") + unit;
    }
    QString ckQtyOff() const override { return QStringLiteral("घटाने की मात्रा"); }
    QString ckWhy() const override { return QStringLiteral("क्यों?"); }
    QString ckWhatHappened() const override { return QStringLiteral("क्या हुआ?"); }
    QString ckNoteOptional() const override { return QStringLiteral("नोट (ज़रूरी नहीं)"); }
    // The first literal ends in a space because adjacent literals are joined as they stand;
    // without it "लागत" and "निकालकर" would run together.
    QString ckOfflineNote() const override {
        return QStringLiteral(
            "यह इंटरनेट के बिना चलता है। डिवाइस ऑनलाइन होने पर सर्वर को बताया जाता है, और वह घटाए गए माल की लागत "
            "निकालकर उसे नुकसान के रूप में रखता है।");
    }
    QString ckTakeOff() const override { return QStringLiteral("स्टॉक घटाएँ"); }
    QString ckSignInToSee() const override { return QStringLiteral("कम स्टॉक देखने के लिए साइन इन करें"); }
    QString ckNothingLow() const override { return QStringLiteral("कुछ भी कम स्टॉक में नहीं है"); }
    QString ckColItem() const override { return QStringLiteral("आइटम"); }
    QString ckColInStock() const override { return QStringLiteral("स्टॉक में"); }
    QString ckColAlertAt() const override { return QStringLiteral("अलर्ट"); }
    QString ckColDaysLeft() const override { return QStringLiteral("बचे दिन"); }
    // Both bold marks belong to the translation and have to stay paired around the value: "12"
    // gives "स्टॉक में **12**".
    QString ckPhoneInStock(const QString& stock) const override {
        return QStringLiteral("स्टॉक में **") + stock + QStringLiteral("**");
    }
    // The value sits between two literals, each with its own space: "2" gives "अलर्ट 2 पर".
    QString ckPhoneAlertAt(const QString& alert) const override {
        return QStringLiteral("अलर्ट ") + alert + QStringLiteral(" पर");
    }
    QString ckNowInStock(const QString& name, const QString& qty, const QString& unit) const override {
        return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" स्टॉक में");
    }
    QString ckDaysOut() const override { return QStringLiteral("खत्म"); }
    QString ckDaysUnderOne() const override { return QStringLiteral("1 दिन से कम"); }
    // "दिन" is the same for one and many, so both branches follow one pattern: 1 gives "1 दिन" and
    // 3 gives "3 दिन".
    QString ckDays(qint64 days) const override {
        return days == 1 ? QStringLiteral("1 दिन") : QString::number(days) + QStringLiteral(" दिन");
    }
};

}  // namespace

// Returns a new object through the base type; it has no parent at this point, so its lifetime is
// up to the caller.
CatStockTexts* newCatStockTextsHi() { return new CatStockTextsHi; }

}  // namespace tavelko
