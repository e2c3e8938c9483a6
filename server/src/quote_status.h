#pragma once

#include "store.h"

#include <QString>

namespace tavelko::server {

// A restock quote's status as the shop and its salesperson see it: a sent quote past its
// expiry has expired, whether or not the row says so yet.
inline QString effectiveQuoteStatus(const Row& q, qint64 now) {
    const QString status = q.text("status");
    if (status == QLatin1String("SENT") && q.integer("expires_at_ms") <= now) return QStringLiteral("EXPIRED");
    return status;
}

}  // namespace tavelko::server
