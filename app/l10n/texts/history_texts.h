#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the sales history: the History tab, its rows and badges, the bill page, and the
// words for a payment.
class HistoryTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Delivery state of a local sale.
    Q_INVOKABLE virtual QString hsSyncWaiting() const = 0;
    Q_INVOKABLE virtual QString hsSyncSentToHub() const = 0;
    Q_INVOKABLE virtual QString hsSyncSynced() const = 0;
    Q_INVOKABLE virtual QString hsSyncRejected() const = 0;

    // Payment methods, and the cash part of a split ("Cash " before the amount).
    Q_INVOKABLE virtual QString hsPayCash() const = 0;
    Q_INVOKABLE virtual QString hsPayPending() const = 0;
    Q_INVOKABLE virtual QString hsPaySplit() const = 0;
    Q_INVOKABLE virtual QString hsPayUnknown() const = 0;
    Q_INVOKABLE virtual QString hsPartCash() const = 0;

    // The History tab.
    Q_INVOKABLE virtual QString hsTitle() const = 0;
    Q_INVOKABLE virtual QString hsSignIn() const = 0;
    Q_INVOKABLE virtual QString hsCaptionRecent() const = 0;
    Q_INVOKABLE virtual QString hsCaptionDevice() const = 0;
    Q_INVOKABLE virtual QString hsEmpty() const = 0;
    Q_INVOKABLE virtual QString hsCancelled() const = 0;
    Q_INVOKABLE virtual QString hsUnreadableTitle() const = 0;
    Q_INVOKABLE virtual QString hsUnreadableLine(qint64 seq) const = 0;
    // "1 item" for exactly one, else the number and " items" (0 included).
    Q_INVOKABLE virtual QString hsItems(qint64 count) const = 0;

    // The bill page.
    Q_INVOKABLE virtual QString hsBillTitle() const = 0;
    Q_INVOKABLE virtual QString hsBillMissing() const = 0;
    Q_INVOKABLE virtual QString hsItemsCard() const = 0;
    Q_INVOKABLE virtual QString hsItemsTotal() const = 0;
    Q_INVOKABLE virtual QString hsDiscount() const = 0;
    Q_INVOKABLE virtual QString hsTotal() const = 0;
    // " · counter " and the code, after the payment text.
    Q_INVOKABLE virtual QString hsAtCounter(const QString& code) const = 0;
    // The item count, then that the lines are not kept here.
    Q_INVOKABLE virtual QString hsNoLines(qint64 count) const = 0;
    Q_INVOKABLE virtual QString hsUnknownItem() const = 0;
};

HistoryTexts* newHistoryTextsEn();
HistoryTexts* newHistoryTextsHi();
HistoryTexts* newHistoryTextsKn();

}  // namespace tavelko
