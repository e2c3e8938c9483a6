#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the salesperson's Live Low Stocks screen: its header, body, shop tiles, sort row
// and location strip.
class SalespersonLiveTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString slRefresh() const = 0;
    Q_INVOKABLE virtual QString slChangeArea() const = 0;
    Q_INVOKABLE virtual QString slLoadMore() const = 0;
    Q_INVOKABLE virtual QString slEmpty() const = 0;
    Q_INVOKABLE virtual QString slEmptyHint() const = 0;
    Q_INVOKABLE virtual QString slEmptyWiden() const = 0;
    Q_INVOKABLE virtual QString slRecent() const = 0;
    Q_INVOKABLE virtual QString slNearest() const = 0;
    Q_INVOKABLE virtual QString slAskText() const = 0;
    Q_INVOKABLE virtual QString slUseMyLocation() const = 0;
    Q_INVOKABLE virtual QString slNotNow() const = 0;
    Q_INVOKABLE virtual QString slBlockedText() const = 0;
    Q_INVOKABLE virtual QString slOffText() const = 0;
    Q_INVOKABLE virtual QString slOpenSettings() const = 0;
    Q_INVOKABLE virtual QString slFindingText() const = 0;
    Q_INVOKABLE virtual QString slNoFixText() const = 0;
    Q_INVOKABLE virtual QString slTryAgain() const = 0;
    // "Updated " and the clock time.
    Q_INVOKABLE virtual QString slUpdated(const QString& time) const = 0;
    // The map's counts in a wide window.
    Q_INVOKABLE virtual QString slWideSummary(qint64 matching, qint64 radiusKm, qint64 low) const = 0;
    // The map's counts in a narrow window.
    Q_INVOKABLE virtual QString slNarrowSummary(qint64 matching, qint64 radiusKm, qint64 low) const = 0;
    // The one-form for exactly one item, in every language.
    Q_INVOKABLE virtual QString slItemsLow(qint64 count) const = 0;
    // By the language's plural rule, always with the real number.
    Q_INVOKABLE virtual QString slShopsLow(qint64 count) const = 0;
    // A shop's latest low item: its product, category and how long it has been low.
    Q_INVOKABLE virtual QString slLatestLow(const QString& product, const QString& category,
                                            const QString& age) const = 0;
    Q_INVOKABLE virtual QString slRouteTo(const QString& shop) const = 0;
};

// The set of each language, one file each.
SalespersonLiveTexts* newSalespersonLiveTextsEn();
SalespersonLiveTexts* newSalespersonLiveTextsHi();
SalespersonLiveTexts* newSalespersonLiveTextsKn();

}  // namespace tavelko
