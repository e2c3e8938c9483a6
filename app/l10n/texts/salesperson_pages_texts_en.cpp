// SalespersonPagesTexts in English.
#include "l10n/texts/salesperson_pages_texts.h"

namespace tavelko {
namespace {

// Sits in the unnamed namespace, so other files reach it through newSalespersonPagesTextsEn() and
// the base type. Because each text is marked override, a base method that is renamed or gets other
// parameters stops the build here instead of leaving a stray method behind.
class SalespersonPagesTextsEn final : public SalespersonPagesTexts {
public:
    // The language is fixed here, so the factory needs no argument.
    SalespersonPagesTextsEn() : SalespersonPagesTexts(AppLanguage::En) {}

    QString spgProblemOffline() const override {
        return QStringLiteral("Can't reach the server. This screen needs the internet.");
    }
    QString spgProblemRateLimited() const override {
        return QStringLiteral("Too many requests. Try again in a moment.");
    }
    QString spgProblemUnavailable() const override {
        return QStringLiteral("Something went wrong on our side. Try again.");
    }
    QString spgTryAgain() const override { return QStringLiteral("Try again"); }
    QString spgRetry() const override { return QStringLiteral("Retry"); }
    QString spgInactive() const override { return QStringLiteral("Your salesperson access is not active."); }
    QString spgInactiveHint() const override {
        return QStringLiteral("Contact Tavelko if you think this is a mistake.");
    }
    QString spgSetupLocationTitle() const override { return QStringLiteral("Set your location to see shops"); }
    QString spgSetupLocationBody() const override {
        return QStringLiteral("You will see shops near you that are running low on what you supply.");
    }
    QString spgSetupLocationButton() const override { return QStringLiteral("Set location"); }
    QString spgSetupProfileTitle() const override { return QStringLiteral("Add your name and photo"); }
    QString spgSetupProfileBody() const override {
        return QStringLiteral(
            "Shopkeepers will see your name, selfie and phone number. Tavelko does not verify identity.");
    }
    QString spgSetupProfileButton() const override { return QStringLiteral("Add details"); }
    QString spgShopGone() const override { return QStringLiteral("This shop no longer has low stock in your area."); }
    QString spgQuoteRestock() const override { return QStringLiteral("Quote restock"); }
    // The wait is printed as passed, with no rounding or lower limit: 30 gives "Too many requests.
    // Try again in 30 s."
    QString spgProblemRateLimitedIn(qint64 seconds) const override {
        return QStringLiteral("Too many requests. Try again in ") + QString::number(seconds) + QStringLiteral(" s.");
    }
    // The problem must already be a full sentence with its own full stop, because only a space is
    // put after it. With spgProblemOffline() and "2 h ago" the end reads "needs the internet.
    // Showing the list from 2 h ago."
    QString spgStaleSentence(const QString& problem, const QString& age) const override {
        return problem + QStringLiteral(" Showing the list from ") + age + u'.';
    }
    // Only builds the message; the copying is up to the caller. The coordinates come last, with no
    // full stop that could be read as part of them.
    QString spgRouteCopied(const QString& coordinates) const override {
        return QStringLiteral("No maps app opened. The shop's location is copied: ") + coordinates;
    }
    QString spgInStock(const QString& quantity) const override { return quantity + QStringLiteral(" in stock"); }
    QString spgAlertAt(const QString& threshold) const override { return QStringLiteral("alert at ") + threshold; }
    // "Snacks" and "3 days" give "Snacks · low 3 days". The middle dot is not ASCII, so the file
    // must stay UTF-8.
    QString spgLowSince(const QString& category, const QString& age) const override {
        return category + QStringLiteral(" · low ") + age;
    }
    // The text says outright that there is more, so it fits only a list that was cut short: 50
    // gives "Showing the first 50 items. This shop has more."
    QString spgShownFirst(qint64 count) const override {
        return QStringLiteral("Showing the first ") + QString::number(count) +
               QStringLiteral(" items. This shop has more.");
    }
};

}  // namespace

// Nothing here keeps or deletes the new object, and it gets no parent, so the caller has to take
// care of its lifetime.
SalespersonPagesTexts* newSalespersonPagesTextsEn() { return new SalespersonPagesTextsEn(); }

}  // namespace tavelko
