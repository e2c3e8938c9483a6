#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the salesperson's live feed shared by its screens: how long ago something was.
class SalespersonFeedTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString sfJustNow() const = 0;
    Q_INVOKABLE virtual QString sfMinutesAgo(qint64 n) const = 0;
    Q_INVOKABLE virtual QString sfHoursAgo(qint64 n) const = 0;
    // The form follows the language's plural rule; the number is always the one given.
    Q_INVOKABLE virtual QString sfDaysAgo(qint64 n) const = 0;
};

// The set of each language, one file each.
SalespersonFeedTexts* newSalespersonFeedTextsEn();
SalespersonFeedTexts* newSalespersonFeedTextsHi();
SalespersonFeedTexts* newSalespersonFeedTextsKn();

}  // namespace tavelko
