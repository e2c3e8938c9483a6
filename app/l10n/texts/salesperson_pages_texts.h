#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the salesperson's pages: the notices every online screen shows (problems, a
// list kept after a failed reload, inactive access, a route no app opened), the setup
// banner and a shop's low-stock page.
class SalespersonPagesTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString spgProblemOffline() const = 0;
    Q_INVOKABLE virtual QString spgProblemRateLimited() const = 0;
    Q_INVOKABLE virtual QString spgProblemUnavailable() const = 0;
    Q_INVOKABLE virtual QString spgTryAgain() const = 0;
    Q_INVOKABLE virtual QString spgRetry() const = 0;
    Q_INVOKABLE virtual QString spgInactive() const = 0;
    Q_INVOKABLE virtual QString spgInactiveHint() const = 0;
    Q_INVOKABLE virtual QString spgSetupLocationTitle() const = 0;
    Q_INVOKABLE virtual QString spgSetupLocationBody() const = 0;
    Q_INVOKABLE virtual QString spgSetupLocationButton() const = 0;
    Q_INVOKABLE virtual QString spgSetupProfileTitle() const = 0;
    Q_INVOKABLE virtual QString spgSetupProfileBody() const = 0;
    Q_INVOKABLE virtual QString spgSetupProfileButton() const = 0;
    Q_INVOKABLE virtual QString spgShopGone() const = 0;
    Q_INVOKABLE virtual QString spgQuoteRestock() const = 0;
    // The seconds exactly as the server gave them.
    Q_INVOKABLE virtual QString spgProblemRateLimitedIn(qint64 seconds) const = 0;
    // A failed reload's sentence with the age of the list still shown.
    Q_INVOKABLE virtual QString spgStaleSentence(const QString& problem, const QString& age) const = 0;
    Q_INVOKABLE virtual QString spgRouteCopied(const QString& coordinates) const = 0;
    // `quantity` holds its unit: "3 kg".
    Q_INVOKABLE virtual QString spgInStock(const QString& quantity) const = 0;
    Q_INVOKABLE virtual QString spgAlertAt(const QString& threshold) const = 0;
    // A row's second line: the category and how long the item has been low.
    Q_INVOKABLE virtual QString spgLowSince(const QString& category, const QString& age) const = 0;
    // The note under a list the server cut.
    Q_INVOKABLE virtual QString spgShownFirst(qint64 count) const = 0;
};

// The set of each language, one file each.
SalespersonPagesTexts* newSalespersonPagesTextsEn();
SalespersonPagesTexts* newSalespersonPagesTextsHi();
SalespersonPagesTexts* newSalespersonPagesTextsKn();

}  // namespace tavelko
