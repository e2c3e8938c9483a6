#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the salesperson's live feed shared by its screens: how long ago something was;
// the painted map, the card of a tapped pin and the map section (the "lm" texts).
class SalespersonFeedTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString sfJustNow() const = 0;
    Q_INVOKABLE virtual QString sfMinutesAgo(qint64 n) const = 0;
    Q_INVOKABLE virtual QString sfHoursAgo(qint64 n) const = 0;
    // The form follows the language's plural rule; the number is always the one given.
    Q_INVOKABLE virtual QString sfDaysAgo(qint64 n) const = 0;

    // How many of a shop's items are low, as a pin is read out and its card counts them.
    Q_INVOKABLE virtual QString lmNothingLow() const = 0;
    // "1 item low" for exactly 1; every other count prints its number.
    Q_INVOKABLE virtual QString lmItemsLow(qint64 n) const = 0;
    Q_INVOKABLE virtual QString lmYourSavedPoint() const = 0;

    Q_INVOKABLE virtual QString lmClose() const = 0;
    Q_INVOKABLE virtual QString lmNothingLowNow() const = 0;
    // `what` followed by how far the shop is.
    Q_INVOKABLE virtual QString lmFromYou(const QString& what, const QString& distance) const = 0;
    Q_INVOKABLE virtual QString lmLatestLow() const = 0;
    Q_INVOKABLE virtual QString lmSellsYourCategories() const = 0;
    Q_INVOKABLE virtual QString lmOpenList() const = 0;
    Q_INVOKABLE virtual QString lmRoute() const = 0;
    Q_INVOKABLE virtual QString lmCardHelp() const = 0;

    Q_INVOKABLE virtual QString lmRetry() const = 0;
    Q_INVOKABLE virtual QString lmChangeArea() const = 0;
    Q_INVOKABLE virtual QString lmZoomIn() const = 0;
    Q_INVOKABLE virtual QString lmZoomOut() const = 0;
    // The server sent only the nearest `n` shops for the map.
    Q_INVOKABLE virtual QString lmCutNote(qint64 n) const = 0;
    Q_INVOKABLE virtual QString lmExplain() const = 0;
    Q_INVOKABLE virtual QString lmYou() const = 0;
    Q_INVOKABLE virtual QString lmCoverage(qint64 km) const = 0;
    Q_INVOKABLE virtual QString lmInsideWide() const = 0;
    Q_INVOKABLE virtual QString lmOutsideWide() const = 0;
    Q_INVOKABLE virtual QString lmInsideNarrow() const = 0;
    Q_INVOKABLE virtual QString lmOutsideNarrow() const = 0;
};

// The set of each language, one file each.
SalespersonFeedTexts* newSalespersonFeedTextsEn();
SalespersonFeedTexts* newSalespersonFeedTextsHi();
SalespersonFeedTexts* newSalespersonFeedTextsKn();

}  // namespace tavelko
