// SalespersonCardsTexts in English.
#include "l10n/texts/salesperson_cards_texts.h"

namespace tavelko {
namespace {

// Words the salesperson's overview cards in English: decline reasons, shop rankings and table,
// products sold and area demand. The object comes from newSalespersonCardsTextsEn() and is used
// through SalespersonCardsTexts, whose Q_INVOKABLE methods can also be called from QML. Counted
// nouns choose singular or plural, and longer phrases reuse ocShops() so a shop count reads the
// same wherever it is embedded. No data is fetched, sorted or checked here; the texts describe
// numbers that the caller has already worked out.
QString n(qint64 v) { return QString::number(v); }

class SalespersonCardsTextsEn final : public SalespersonCardsTexts {
public:
    SalespersonCardsTextsEn() : SalespersonCardsTexts(AppLanguage::En) {}

    // The singular is a finished literal with its own digit, so it relies on pluralIsOne()
    // accepting just 1 for English. Zero takes the other branch and reads "0 quotes".
    QString ocQuotes(qint64 v) const override {
        return pluralIsOne(v) ? QStringLiteral("1 quote") : n(v) + QStringLiteral(" quotes");
    }
    QString ocShops(qint64 v) const override {
        return pluralIsOne(v) ? QStringLiteral("1 shop") : n(v) + QStringLiteral(" shops");
    }
    QString ocNone() const override { return QStringLiteral("none"); }

    QString ocDeclineTitle() const override { return QStringLiteral("Why quotes were not accepted"); }
    QString ocReasonPriceTooHigh() const override { return QStringLiteral("Price too high"); }
    QString ocReasonBoughtElsewhere() const override { return QStringLiteral("Bought elsewhere"); }
    QString ocReasonOutOfBudget() const override { return QStringLiteral("Out of budget"); }
    QString ocReasonOther() const override { return QStringLiteral("Other"); }
    // Kept apart from "Other", which is a reason the shop did choose.
    QString ocReasonNone() const override { return QStringLiteral("No reason given"); }
    // The word "days" is fixed, so the period should be longer than one day: 5 and 30 give "5
    // declined in the last 30 days".
    QString ocDeclinedInLastDays(qint64 total, qint64 days) const override {
        return n(total) + QStringLiteral(" declined in the last ") + n(days) + QStringLiteral(" days");
    }
    // The 3 is part of the text and nothing here enforces it. If the threshold for showing the
    // reasons changes, this sentence and its Hindi counterpart must change with it.
    QString ocDeclinePrivacy() const override {
        return QStringLiteral("Shops are never named here. Shown once at least 3 quotes were declined.");
    }

    QString ocTopShopsTitle() const override { return QStringLiteral("Top shops by orders"); }
    // The rate is a whole percentage, so 40 means 40% and a fraction must be scaled before the
    // call.
    QString ocOrdersAccepted(qint64 orders, qint64 rate) const override {
        // Only the order count needs a singular: 1 order at 40 gives "1 order, 40% accepted".
        const QString count = pluralIsOne(orders) ? QStringLiteral("1 order") : n(orders) + QStringLiteral(" orders");
        return count + QStringLiteral(", ") + n(rate) + QStringLiteral("% accepted");
    }
    QString ocStoppedTitle() const override { return QStringLiteral("Stopped ordering"); }
    // The argument must be a complete phrase: "3 days ago" gives "Last order 3 days ago".
    QString ocLastOrder(const QString& ago) const override { return QStringLiteral("Last order ") + ago; }

    QString ocShopsTitle() const override { return QStringLiteral("Shops"); }
    // States an order that the caller has to provide, since no sorting happens here. With 12 the
    // text is "sorted by order value, 12 shops", and ocShops() turns 1 into "1 shop".
    QString ocSortedByValue(qint64 shops) const override {
        return QStringLiteral("sorted by order value, ") + ocShops(shops);
    }
    QString ocColShop() const override { return QStringLiteral("Shop"); }
    QString ocColQuotes() const override { return QStringLiteral("Quotes"); }
    QString ocColAccepted() const override { return QStringLiteral("Accepted"); }
    QString ocColRate() const override { return QStringLiteral("Rate"); }
    QString ocColOrderValue() const override { return QStringLiteral("Order value"); }
    QString ocColLastOrder() const override { return QStringLiteral("Last order"); }
    QString ocColStatus() const override { return QStringLiteral("Status"); }
    QString ocStatusReplyDue() const override { return QStringLiteral("Reply due"); }
    QString ocStatusActive() const override { return QStringLiteral("Active"); }
    QString ocStatusStopped() const override { return QStringLiteral("Stopped"); }
    QString ocStatusNoOrder() const override { return QStringLiteral("No order"); }
    // For a table that was cut short; the number is how many rows are shown, not how many shops
    // exist.
    QString ocShowingFirstShops(qint64 shops) const override {
        return QStringLiteral("Showing the first ") + n(shops) + QStringLiteral(" shops.");
    }

    QString ocProductsTitle() const override { return QStringLiteral("My products sold"); }
    QString ocByQuantity() const override { return QStringLiteral("Quantity"); }
    QString ocByValue() const override { return QStringLiteral("Value"); }
    QString ocOtherItems() const override { return QStringLiteral("Other items"); }
    QString ocFromAcceptedOnly() const override { return QStringLiteral("From accepted quotes only."); }

    QString ocAreaTitleWide() const override { return QStringLiteral("Short in my area now"); }
    QString ocAreaTitle() const override { return QStringLiteral("Short in my area"); }
    QString ocShopsShort() const override { return QStringLiteral("shops short"); }
    QString ocAreaEmpty() const override {
        return QStringLiteral("No shop in your area is short on your items right now.");
    }
    // Both arguments are plain numbers, so their order matters: 5 and 12 give "Showing the 5
    // biggest of 12 items." The claim "biggest" holds only if the caller kept the largest entries.
    QString ocAreaCut(qint64 shown, qint64 total) const override {
        return QStringLiteral("Showing the ") + n(shown) + QStringLiteral(" biggest of ") + n(total) +
               QStringLiteral(" items.");
    }
    QString ocAreaAmounts() const override {
        return QStringLiteral("Amounts are what each shop needs to get back to its own low-stock level.");
    }
    QString ocAreaShareWide() const override {
        return QStringLiteral("Shops share only their low-stock items with you, never their sales or profit.");
    }
    // Makes the same promise as ocAreaShareWide(), split into two sentences. A change in what
    // shops share has to reach both.
    QString ocAreaShare() const override {
        return QStringLiteral(
            "Shops share only their low-stock items with you. You can not see their sales or profit.");
    }
    QString ocAllItems() const override { return QStringLiteral("All items"); }
    QString ocShopsShortNow() const override { return QStringLiteral("Shops short now"); }
    QString ocShopsOfNearby(qint64 shops, qint64 nearby) const override {
        return n(shops) + QStringLiteral(" of ") + n(nearby);
    }
    // The number sits in mid-sentence, so the counted noun is built first: 1 gives "on 1 item you
    // supply" and 4 gives "on 4 items you supply".
    QString ocOnItemsYouSupply(qint64 items) const override {
        const QString count = pluralIsOne(items) ? QStringLiteral("1 item") : n(items) + QStringLiteral(" items");
        return QStringLiteral("on ") + count + QStringLiteral(" you supply");
    }
    QString ocBiggestGap() const override { return QStringLiteral("Biggest gap"); }
    QString ocAbout(const QString& quantity) const override { return QStringLiteral("about ") + quantity; }
    // Writes "about" itself instead of calling ocAbout(), so pass the bare quantity. Text from
    // ocAbout() would double the word.
    QString ocShopsAbout(qint64 shops, const QString& quantity) const override {
        return ocShops(shops) + QStringLiteral(", about ") + quantity;
    }
};

}  // namespace

// Each call allocates a separate object with no parent passed, so the caller decides when it is
// deleted.
SalespersonCardsTexts* newSalespersonCardsTextsEn() { return new SalespersonCardsTextsEn; }

}  // namespace tavelko
