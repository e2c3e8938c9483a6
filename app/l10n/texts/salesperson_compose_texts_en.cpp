// SalespersonComposeTexts in English.
#include "l10n/texts/salesperson_compose_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording for composing a quote, from the item fields and their input errors
// to the result of the send. The methods check nothing themselves: the caller decides which
// message applies and passes in amounts, units and names as finished text. Failed sends fall into
// two groups, those where nothing went out and those where the outcome is unknown, and the second
// group tells the user how the two retry buttons differ. The object keeps no state of its own, so
// the order of calls doesn't matter.
class SalespersonComposeTextsEn final : public SalespersonComposeTexts {
public:
    SalespersonComposeTextsEn() : SalespersonComposeTexts(AppLanguage::En) {}

    QString qcTitle(const QString& shopName) const override { return QStringLiteral("Quote restock · ") + shopName; }
    QString qcGuidance() const override {
        return QStringLiteral(
            "Type your price for each item. The shop sees this as an offer and can accept it in one tap.");
    }
    // Both values must bring their unit, since none is added here: "3 kg" and "5 kg" give "In
    // stock 3 kg · alert at 5 kg".
    QString qcStockLine(const QString& available, const QString& threshold) const override {
        return QStringLiteral("In stock ") + available + QStringLiteral(" · alert at ") + threshold;
    }
    QString qcQuantity() const override { return QStringLiteral("Quantity"); }
    QString qcPricePer(const QString& unit) const override { return QStringLiteral("Price per ") + unit; }
    QString qcLineTotal(const QString& amount) const override { return QStringLiteral("Line total ") + amount; }
    QString qcQuantityEmpty() const override { return QStringLiteral("Enter a quantity"); }
    QString qcQuantityInvalid() const override { return QStringLiteral("Not a valid quantity"); }
    QString qcQuantityTooBig() const override { return QStringLiteral("Too much"); }
    QString qcPriceEmpty() const override { return QStringLiteral("Enter a price"); }
    QString qcPriceInvalid() const override { return QStringLiteral("Not a valid price"); }
    QString qcPriceTooBig() const override { return QStringLiteral("Too high"); }
    QString qcNothingSelected() const override { return QStringLiteral("Tick at least one item."); }
    // The limit of 30 is written into the sentence, unlike the one in qcTotalTooBig, which the
    // caller passes in. If the limit changes, this text must change in each language.
    QString qcTooManyLines() const override { return QStringLiteral("A quote can have at most 30 items."); }
    QString qcTotalTooBig(const QString& amount) const override {
        return QStringLiteral("A quote can total at most ") + amount + u'.';
    }
    // For a refusal with no known waiting time; qcRateLimitedIn is the form for when the seconds
    // are known.
    QString qcRateLimited() const override {
        return QStringLiteral("You have sent a lot of quotes. Try again in a moment.");
    }
    QString qcRateLimitedIn(qint64 seconds) const override {
        // The short "s" serves every count, so no plural choice is needed: 1 gives "in 1 s." and
        // 12 gives "in 12 s."
        return QStringLiteral("You have sent a lot of quotes. Try again in ") + QString::number(seconds) +
               QStringLiteral(" s.");
    }
    // States firmly that nothing was sent, which qcOffline and qcUnavailable can't do.
    QString qcNotVisible() const override {
        return QStringLiteral("This shop or one of its items is no longer in your area. Nothing was sent.");
    }
    QString qcTooManyOpen() const override {
        return QStringLiteral("You already have 3 open quotes for this shop. Withdraw one first.");
    }
    // The reply never came, so the quote may or may not exist. The text sends the user to Restock
    // Orders before starting over, because a new quote could double one that did arrive. Both
    // button names are typed out here and must stay equal to qcTryAgain and qcStartOver.
    QString qcOffline() const override {
        return QStringLiteral(
            "Can't reach the server, so the quote may not have been sent. Try again sends this same quote; Start "
            "over makes a new one (check Restock Orders first).");
    }
    // Carries the same advice as qcOffline with a different cause, so the button names and the
    // warning need the same edits in both.
    QString qcUnavailable() const override {
        return QStringLiteral(
            "Something went wrong on our side, so the quote may not have been sent. Try again sends this same quote; "
            "Start over makes a new one (check Restock Orders first).");
    }
    QString qcNotSalesperson() const override { return QStringLiteral("Your salesperson access is not active."); }
    QString qcTryAgain() const override { return QStringLiteral("Try again"); }
    QString qcStartOver() const override { return QStringLiteral("Start over"); }
    QString qcSend() const override { return QStringLiteral("Send quote"); }
    QString qcSending() const override { return QStringLiteral("Sending..."); }
    QString qcSent(const QString& shopName) const override {
        return QStringLiteral("Quote sent to ") + shopName + u'.';
    }
};

}  // namespace

// Hands out a new object on each call and keeps no reference to it; no parent is passed either.
SalespersonComposeTexts* newSalespersonComposeTextsEn() { return new SalespersonComposeTextsEn(); }

}  // namespace tavelko
