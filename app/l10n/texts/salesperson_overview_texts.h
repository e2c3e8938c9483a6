#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the salesperson's overview figures: the notes that compare a figure with the
// period before, and durations.
class SalespersonOverviewTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString ovSameAsBefore() const = 0;
    Q_INVOKABLE virtual QString ovFewerThanBefore(qint64 n) const = 0;
    Q_INVOKABLE virtual QString ovMoreThanBefore(qint64 n) const = 0;
    // Against the window of `days` days before.
    Q_INVOKABLE virtual QString ovFewerThanLastDays(qint64 n, qint64 days) const = 0;
    Q_INVOKABLE virtual QString ovMoreThanLastDays(qint64 n, qint64 days) const = 0;
    Q_INVOKABLE virtual QString ovNothingBefore() const = 0;
    Q_INVOKABLE virtual QString ovPercentDown(qint64 n) const = 0;
    Q_INVOKABLE virtual QString ovPercentUp(qint64 n) const = 0;
    Q_INVOKABLE virtual QString ovPointsDown(qint64 n) const = 0;
    Q_INVOKABLE virtual QString ovPointsUp(qint64 n) const = 0;
    // A duration text followed by the word.
    Q_INVOKABLE virtual QString ovFaster(const QString& duration) const = 0;
    Q_INVOKABLE virtual QString ovSlower(const QString& duration) const = 0;
    // A number already written with its one decimal.
    Q_INVOKABLE virtual QString ovDays(const QString& number) const = 0;
    Q_INVOKABLE virtual QString ovHours(const QString& number) const = 0;
};

// The set of each language, one file each.
SalespersonOverviewTexts* newSalespersonOverviewTextsEn();
SalespersonOverviewTexts* newSalespersonOverviewTextsHi();
SalespersonOverviewTexts* newSalespersonOverviewTextsKn();

}  // namespace tavelko
