#pragma once

#include "data/db/db.h"

#include <QString>

namespace tavelko {

// Work owed to the shop hub about a handed-over cart, kept in lan_actions. All three run
// inside the caller's transaction.
inline const QString kLanSubmit = QStringLiteral("SUBMIT");
inline const QString kLanClaim = QStringLiteral("CLAIM");
inline const QString kLanComplete = QStringLiteral("COMPLETE");
inline const QString kLanCancel = QStringLiteral("CANCEL");

// Queues one action; an action already queued for the bill stays as it is.
void queueLanAction(db::Db& d, const QString& kind, const QString& billId, qint64 nowMs);
// Deletes the bill's queued SUBMIT.
void dropLanAction(db::Db& d, const QString& billId);
// Whether the bill's SUBMIT is still queued.
bool hasLanAction(db::Db& d, const QString& billId);

}  // namespace tavelko
