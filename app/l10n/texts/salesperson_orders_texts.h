#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the salesperson's Restock Orders tab and a sent quote's page: the list of sent
// quotes, their statuses, the quote's lines and its withdrawal with every outcome.
class SalespersonOrdersTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString roRefresh() const = 0;
    Q_INVOKABLE virtual QString roEmpty() const = 0;
    Q_INVOKABLE virtual QString roLoadMore() const = 0;
    // The singular form for exactly one item only.
    Q_INVOKABLE virtual QString roItems(qint64 count) const = 0;
    // `age` is a formatted age: "5 min ago".
    Q_INVOKABLE virtual QString roSent(const QString& age) const = 0;
    Q_INVOKABLE virtual QString roStatusSent() const = 0;
    Q_INVOKABLE virtual QString roStatusAccepted() const = 0;
    Q_INVOKABLE virtual QString roStatusDeclined() const = 0;
    Q_INVOKABLE virtual QString roStatusCancelled() const = 0;
    Q_INVOKABLE virtual QString roStatusExpired() const = 0;
    // The page's title when its quote is not in the list.
    Q_INVOKABLE virtual QString roQuote() const = 0;
    Q_INVOKABLE virtual QString roMissing() const = 0;
    // `day` is a day and month: "12 Jan".
    Q_INVOKABLE virtual QString roOpenUntil(const QString& day) const = 0;
    Q_INVOKABLE virtual QString roWithdraw() const = 0;
    Q_INVOKABLE virtual QString roWithdrawing() const = 0;
    Q_INVOKABLE virtual QString roWithdrawTitle() const = 0;
    Q_INVOKABLE virtual QString roWithdrawText(const QString& shopName) const = 0;
    Q_INVOKABLE virtual QString roKeep() const = 0;
    Q_INVOKABLE virtual QString roWithdrawConfirm() const = 0;
    // The outcome of one withdrawal.
    Q_INVOKABLE virtual QString roDone() const = 0;
    Q_INVOKABLE virtual QString roAlreadyDecided() const = 0;
    Q_INVOKABLE virtual QString roGone() const = 0;
    Q_INVOKABLE virtual QString roOffline() const = 0;
    Q_INVOKABLE virtual QString roRateLimited() const = 0;
    Q_INVOKABLE virtual QString roUnavailable() const = 0;
    Q_INVOKABLE virtual QString roNotSalesperson() const = 0;
    Q_INVOKABLE virtual QString roSessionEnded() const = 0;
    Q_INVOKABLE virtual QString roBusy() const = 0;
};

// The set of each language, one file each.
SalespersonOrdersTexts* newSalespersonOrdersTextsEn();
SalespersonOrdersTexts* newSalespersonOrdersTextsHi();
SalespersonOrdersTexts* newSalespersonOrdersTextsKn();

}  // namespace tavelko
