#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the salesperson's Digests tab: its header, the empty inbox and each note.
class SalespersonDigestsTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString dgPinnedShop() const = 0;
    Q_INVOKABLE virtual QString dgEmpty() const = 0;
    // A note's second line: what is left, its group and how long it has been low.
    Q_INVOKABLE virtual QString dgNoteLine(const QString& quantity, const QString& unit, const QString& category,
                                           const QString& age) const = 0;
};

// The set of each language, one file each.
SalespersonDigestsTexts* newSalespersonDigestsTextsEn();
SalespersonDigestsTexts* newSalespersonDigestsTextsHi();
SalespersonDigestsTexts* newSalespersonDigestsTextsKn();

}  // namespace tavelko
