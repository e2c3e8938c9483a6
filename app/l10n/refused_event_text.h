#pragma once

#include "data/db/tables/outbox_tables.h"
#include "l10n/app_localizations.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace tavelko {

// An outbox event that needs the owner's attention, in words: what it was, what it held,
// and why it matters. The detail is empty when there is nothing to add.
struct RefusedEventText {
    QString title;
    QString detail;
    QString reasonText;

    bool operator==(const RefusedEventText&) const = default;
};

// What the row shows of a sale read back from its payload.
struct RefusedSale {
    QString billNumber;
    qint64 lineCount = 0;
    qint64 totalPaise = 0;
};

// What the caller knows beyond the row. Each may be left empty: it then knows nothing.
struct RefusedEventLookups {
    // The product's current name by id (from shop_products), or nothing.
    std::function<std::optional<QString>(const QString& productId)> productNameOf;
    // The sale of a "SALE_DELTA" payload, or nothing when it cannot be read; `occurredAt` is
    // the sale's time when the payload has none.
    std::function<std::optional<RefusedSale>(const QString& payloadJson, const QDateTime& occurredAt)> saleOf;
    // A stock-reduction reason code in the language of the set; unknown codes as they are.
    std::function<QString(const QString& code, const AppLocalizations& l10n)> stockReasonLabelOf;
};

RefusedEventText describeRefusedEvent(const QString& eventType, const AppLocalizations& l10n,
                                      const std::optional<QString>& lastError, const QString& payloadJson,
                                      const RefusedEventLookups& lookups, const QDateTime& occurredAt);
RefusedEventText describeRefusedEvent(const db::OutboxEvent& event, const AppLocalizations& l10n,
                                      const RefusedEventLookups& lookups);

// Asks the user to wait after the server's rate limit: seconds below 90, else whole minutes
// rounded up; a fixed sentence when no wait is known.
QString tooManyTriesText(std::optional<qint64> retryAfterSeconds, const AppLocalizations& l10n);

}  // namespace tavelko
