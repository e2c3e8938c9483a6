#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The report periods and the slow-stock card.
class ReportsTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Reports, slow-stock card: money tied up in slow items and the stock value at cost.
    Q_INVOKABLE virtual QString rbSlowFooter(const QString& amount, qint64 count, const QString& stockValue) const = 0;
    // reports and report caches.
    // The report periods' names as shown, and the custom range's limit.
    Q_INVOKABLE virtual QString rgToday() const = 0;
    Q_INVOKABLE virtual QString rgYesterday() const = 0;
    Q_INVOKABLE virtual QString rgLast7Days() const = 0;
    Q_INVOKABLE virtual QString rgLast30Days() const = 0;
    Q_INVOKABLE virtual QString rgThisMonth() const = 0;
    Q_INVOKABLE virtual QString rgCustom() const = 0;
    Q_INVOKABLE virtual QString rgPickUpTo366Days() const = 0;

protected:
    virtual QString rbSlowItems(qint64 n) const = 0;
};

// The set of each language, one file each.
ReportsTexts* newReportsTextsEn();
ReportsTexts* newReportsTextsHi();
ReportsTexts* newReportsTextsKn();

}  // namespace tavelko
