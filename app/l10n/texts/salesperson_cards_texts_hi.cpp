// SalespersonCardsTexts in Hindi, as a shop owner would say them.
#include "l10n/texts/salesperson_cards_texts.h"

namespace tavelko {
namespace {

// Words the salesperson's overview cards in Hindi, covering decline reasons, shops, products sold
// and area demand. Callers obtain the object from newSalespersonCardsTextsHi() and see it as a
// SalespersonCardsTexts, so the choice of language ends at that call. Hindi often names the whole
// before the part, so several methods insert their arguments in the reverse of the parameter
// order. Most nouns used here keep one form for all counts; दुकान does not, and ocShops() handles
// that for the phrases that embed a shop count.
QString n(qint64 v) { return QString::number(v); }

class SalespersonCardsTextsHi final : public SalespersonCardsTexts {
public:
    SalespersonCardsTextsHi() : SalespersonCardsTexts(AppLanguage::Hi) {}

    // Needs no plural branch, as कोटेशन is the same for one and many: "1 कोटेशन", "4 कोटेशन".
    QString ocQuotes(qint64 v) const override { return n(v) + QStringLiteral(" कोटेशन"); }
    // The noun changes from दुकान to दुकानें. Both branches print the number through n() instead
    // of a fixed "1", so the digit stays right even if the plural rule treats 0 as singular.
    QString ocShops(qint64 v) const override {
        return pluralIsOne(v) ? n(v) + QStringLiteral(" दुकान") : n(v) + QStringLiteral(" दुकानें");
    }
    QString ocNone() const override { return QStringLiteral("कोई नहीं"); }

    QString ocDeclineTitle() const override { return QStringLiteral("ऑफ़र क्यों स्वीकार नहीं हुए"); }
    // This and the next three reasons match word for word the ones a shop picks from in the Hindi
    // restock texts. Keep them the same, so that both sides read one reason in one wording.
    QString ocReasonPriceTooHigh() const override { return QStringLiteral("दाम बहुत ज़्यादा"); }
    QString ocReasonBoughtElsewhere() const override { return QStringLiteral("कहीं और से ख़रीद लिया"); }
    QString ocReasonOutOfBudget() const override { return QStringLiteral("बजट नहीं है"); }
    QString ocReasonOther() const override { return QStringLiteral("कुछ और"); }
    QString ocReasonNone() const override { return QStringLiteral("कारण नहीं बताया"); }
    // The period leads the sentence, so the second parameter is used first: a total of 5 over 30
    // days gives "पिछले 30 दिनों में 5 ठुकराए गए".
    QString ocDeclinedInLastDays(qint64 total, qint64 days) const override {
        return QStringLiteral("पिछले ") + n(days) + QStringLiteral(" दिनों में ") + n(total) + QStringLiteral(" ठुकराए गए");
    }
    // The limit of 3 is written into the sentence, not passed in, and must match the limit applied
    // to the card.
    QString ocDeclinePrivacy() const override {
        return QStringLiteral("यहाँ दुकानों के नाम कभी नहीं दिखते। कम से कम 3 ऑफ़र ठुकराए जाने पर ही दिखता है।");
    }

    QString ocTopShopsTitle() const override { return QStringLiteral("ऑर्डर में सबसे आगे की दुकानें"); }
    // ऑर्डर stays the same for every count, so 1 and 40 give "1 ऑर्डर, 40% स्वीकार" without a
    // plural test.
    QString ocOrdersAccepted(qint64 orders, qint64 rate) const override {
        return n(orders) + QStringLiteral(" ऑर्डर, ") + n(rate) + QStringLiteral("% स्वीकार");
    }
    QString ocStoppedTitle() const override { return QStringLiteral("ऑर्डर देना बंद किया"); }
    QString ocLastOrder(const QString& ago) const override { return QStringLiteral("आख़िरी ऑर्डर ") + ago; }

    QString ocShopsTitle() const override { return QStringLiteral("दुकानें"); }
    // Takes the count from ocShops(), so 12 ends the text with "12 दुकानें" and 1 with "1 दुकान".
    QString ocSortedByValue(qint64 shops) const override {
        return QStringLiteral("ऑर्डर की रकम के क्रम में, ") + ocShops(shops);
    }
    QString ocColShop() const override { return QStringLiteral("दुकान"); }
    QString ocColQuotes() const override { return QStringLiteral("कोटेशन"); }
    QString ocColAccepted() const override { return QStringLiteral("स्वीकार"); }
    QString ocColRate() const override { return QStringLiteral("दर"); }
    QString ocColOrderValue() const override { return QStringLiteral("ऑर्डर की रकम"); }
    QString ocColLastOrder() const override { return QStringLiteral("आख़िरी ऑर्डर"); }
    QString ocColStatus() const override { return QStringLiteral("हालत"); }
    QString ocStatusReplyDue() const override { return QStringLiteral("जवाब बाकी"); }
    QString ocStatusActive() const override { return QStringLiteral("चालू"); }
    QString ocStatusStopped() const override { return QStringLiteral("बंद"); }
    QString ocStatusNoOrder() const override { return QStringLiteral("ऑर्डर नहीं"); }
    // पहली and the verb agree with the plural दुकानें, so the sentence is worded for more than one
    // shop: 20 gives "पहली 20 दुकानें दिख रही हैं।".
    QString ocShowingFirstShops(qint64 shops) const override {
        return QStringLiteral("पहली ") + n(shops) + QStringLiteral(" दुकानें दिख रही हैं।");
    }

    QString ocProductsTitle() const override { return QStringLiteral("मेरा बिका हुआ सामान"); }
    QString ocByQuantity() const override { return QStringLiteral("मात्रा"); }
    QString ocByValue() const override { return QStringLiteral("रकम"); }
    QString ocOtherItems() const override { return QStringLiteral("बाकी सामान"); }
    QString ocFromAcceptedOnly() const override { return QStringLiteral("सिर्फ़ स्वीकार हुए कोटेशन से।"); }

    QString ocAreaTitleWide() const override { return QStringLiteral("मेरे इलाक़े में अभी कमी"); }
    QString ocAreaTitle() const override { return QStringLiteral("मेरे इलाक़े में कमी"); }
    QString ocShopsShort() const override { return QStringLiteral("कमी वाली दुकानें"); }
    QString ocAreaEmpty() const override {
        return QStringLiteral("आपके इलाक़े की किसी दुकान में अभी आपके सामान की कमी नहीं है।");
    }
    // The total comes first in Hindi, the reverse of the parameters. With 5 shown of 12 the text
    // is "12 में से सबसे बड़े 5 सामान दिख रहे हैं।"; swapping the arguments would claim 12 out of
    // 5.
    QString ocAreaCut(qint64 shown, qint64 total) const override {
        return n(total) + QStringLiteral(" में से सबसे बड़े ") + n(shown) + QStringLiteral(" सामान दिख रहे हैं।");
    }
    // Explains that an amount is the shortfall up to a shop's own low-stock level, so it should
    // not be read as an order or a full refill.
    QString ocAreaAmounts() const override {
        return QStringLiteral("मात्रा उतनी है जितनी हर दुकान को अपने कम-स्टॉक स्तर तक वापस आने के लिए चाहिए।");
    }
    QString ocAreaShareWide() const override {
        return QStringLiteral("दुकानें आपसे सिर्फ़ कम स्टॉक वाला सामान बताती हैं, अपनी बिक्री या मुनाफ़ा कभी नहीं।");
    }
    QString ocAreaShare() const override {
        return QStringLiteral("दुकानें आपसे सिर्फ़ कम स्टॉक वाला सामान बताती हैं। आप उनकी बिक्री या मुनाफ़ा नहीं देख सकते।");
    }
    QString ocAllItems() const override { return QStringLiteral("सारा सामान"); }
    QString ocShopsShortNow() const override { return QStringLiteral("अभी कमी वाली दुकानें"); }
    // Same reversal as in ocAreaCut(): 3 short shops among 8 nearby read "8 में से 3".
    QString ocShopsOfNearby(qint64 shops, qint64 nearby) const override {
        return n(nearby) + QStringLiteral(" में से ") + n(shops);
    }
    // "You supply" is carried by आपके alone, and सामान does not change with the number: 4 gives
    // "आपके 4 सामान पर".
    QString ocOnItemsYouSupply(qint64 items) const override {
        return QStringLiteral("आपके ") + n(items) + QStringLiteral(" सामान पर");
    }
    QString ocBiggestGap() const override { return QStringLiteral("सबसे बड़ी कमी"); }
    QString ocAbout(const QString& quantity) const override { return QStringLiteral("लगभग ") + quantity; }
    // लगभग is already included, so the quantity must come without it: 3 and "2.5 kg" give "3
    // दुकानें, लगभग 2.5 kg".
    QString ocShopsAbout(qint64 shops, const QString& quantity) const override {
        return ocShops(shops) + QStringLiteral(", लगभग ") + quantity;
    }
};

}  // namespace

// Hands out a fresh object through the base type. Nothing here remembers or deletes it, so the
// receiver has to.
SalespersonCardsTexts* newSalespersonCardsTextsHi() { return new SalespersonCardsTextsHi; }

}  // namespace tavelko
