#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the overview's cards: the decline reasons, the shop and product cards and the area
// demand section.
class SalespersonCardsTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Counted words: "1 quote", "4 quotes"; "1 shop", "4 shops".
    Q_INVOKABLE virtual QString ocQuotes(qint64 n) const = 0;
    Q_INVOKABLE virtual QString ocShops(qint64 n) const = 0;
    Q_INVOKABLE virtual QString ocNone() const = 0;

    // Why quotes were not accepted.
    Q_INVOKABLE virtual QString ocDeclineTitle() const = 0;
    Q_INVOKABLE virtual QString ocReasonPriceTooHigh() const = 0;
    Q_INVOKABLE virtual QString ocReasonBoughtElsewhere() const = 0;
    Q_INVOKABLE virtual QString ocReasonOutOfBudget() const = 0;
    Q_INVOKABLE virtual QString ocReasonOther() const = 0;
    Q_INVOKABLE virtual QString ocReasonNone() const = 0;
    Q_INVOKABLE virtual QString ocDeclinedInLastDays(qint64 total, qint64 days) const = 0;
    Q_INVOKABLE virtual QString ocDeclinePrivacy() const = 0;

    // Top shops and stopped shops.
    Q_INVOKABLE virtual QString ocTopShopsTitle() const = 0;
    // "3 orders, 40% accepted".
    Q_INVOKABLE virtual QString ocOrdersAccepted(qint64 orders, qint64 ratePercent) const = 0;
    Q_INVOKABLE virtual QString ocStoppedTitle() const = 0;
    // An "ago" text after the words.
    Q_INVOKABLE virtual QString ocLastOrder(const QString& ago) const = 0;

    // The shops table.
    Q_INVOKABLE virtual QString ocShopsTitle() const = 0;
    Q_INVOKABLE virtual QString ocSortedByValue(qint64 shops) const = 0;
    Q_INVOKABLE virtual QString ocColShop() const = 0;
    Q_INVOKABLE virtual QString ocColQuotes() const = 0;
    Q_INVOKABLE virtual QString ocColAccepted() const = 0;
    Q_INVOKABLE virtual QString ocColRate() const = 0;
    Q_INVOKABLE virtual QString ocColOrderValue() const = 0;
    Q_INVOKABLE virtual QString ocColLastOrder() const = 0;
    Q_INVOKABLE virtual QString ocColStatus() const = 0;
    Q_INVOKABLE virtual QString ocStatusReplyDue() const = 0;
    Q_INVOKABLE virtual QString ocStatusActive() const = 0;
    Q_INVOKABLE virtual QString ocStatusStopped() const = 0;
    Q_INVOKABLE virtual QString ocStatusNoOrder() const = 0;
    Q_INVOKABLE virtual QString ocShowingFirstShops(qint64 shops) const = 0;

    // Products sold.
    Q_INVOKABLE virtual QString ocProductsTitle() const = 0;
    Q_INVOKABLE virtual QString ocByQuantity() const = 0;
    Q_INVOKABLE virtual QString ocByValue() const = 0;
    Q_INVOKABLE virtual QString ocOtherItems() const = 0;
    Q_INVOKABLE virtual QString ocFromAcceptedOnly() const = 0;

    // Area demand.
    Q_INVOKABLE virtual QString ocAreaTitleWide() const = 0;
    Q_INVOKABLE virtual QString ocAreaTitle() const = 0;
    Q_INVOKABLE virtual QString ocShopsShort() const = 0;
    Q_INVOKABLE virtual QString ocAreaEmpty() const = 0;
    // `shown` products of `total`.
    Q_INVOKABLE virtual QString ocAreaCut(qint64 shown, qint64 total) const = 0;
    Q_INVOKABLE virtual QString ocAreaAmounts() const = 0;
    Q_INVOKABLE virtual QString ocAreaShareWide() const = 0;
    Q_INVOKABLE virtual QString ocAreaShare() const = 0;
    Q_INVOKABLE virtual QString ocAllItems() const = 0;
    Q_INVOKABLE virtual QString ocShopsShortNow() const = 0;
    // `shops` short of the `nearby` shops the map shows.
    Q_INVOKABLE virtual QString ocShopsOfNearby(qint64 shops, qint64 nearby) const = 0;
    Q_INVOKABLE virtual QString ocOnItemsYouSupply(qint64 items) const = 0;
    Q_INVOKABLE virtual QString ocBiggestGap() const = 0;
    // A quantity text after the word: "about 2.5 kg".
    Q_INVOKABLE virtual QString ocAbout(const QString& quantity) const = 0;
    // "3 shops, about 2.5 kg".
    Q_INVOKABLE virtual QString ocShopsAbout(qint64 shops, const QString& quantity) const = 0;
};

// The set of each language, one file each.
SalespersonCardsTexts* newSalespersonCardsTextsEn();
SalespersonCardsTexts* newSalespersonCardsTextsHi();
SalespersonCardsTexts* newSalespersonCardsTextsKn();

}  // namespace tavelko
