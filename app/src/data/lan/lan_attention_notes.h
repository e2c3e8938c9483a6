#pragma once

#include <QString>
#include <QtGlobal>

namespace tavelko {

// The English sentences of the LAN attention notes. They are a stored format: the screens
// translate a note by recognising its exact wording (refusalText), so none of these words
// may change.

// The kinds a note is stored with.
enum class LanAttentionKind { cartExpired, actionExpired, stockExpired };
// "CART_EXPIRED", "ACTION_EXPIRED", "STOCK_EXPIRED".
QString wireName(LanAttentionKind kind);

// A hand-in or cancellation the hub turned down, or a hand-in that could not be built.
// `label` is the cart's bill number or the last 8 characters of its bill id.
QString lanActionDroppedNote(const QString& label, const QString& why);
// The hub turned down the completion of a cart that this counter took payment for.
QString lanCartPaidNote(const QString& label, const QString& cause);
// A queued action that the hub did not take within 24 hours; `what` from lanActionWhat.
QString lanActionUndeliveredNote(const QString& label, const QString& what);
// An incoming cart that only the hub knew and that was not finished within 24 hours.
QString lanCartExpiredNote(const QString& billNumber, const QString& counterCode, qint64 token, qint64 grossPaise);
// A heard sale of `products` rows whose stock was given back after 24 hours.
QString lanStockExpiredNote(const QString& counterCode, qint64 products);

// The "why" phrases of lanActionDroppedNote.
QString lanWhyUnreadablePhrase();
QString lanWhyCartRefusedPhrase(const QString& hubCode);
QString lanWhyCancelRefusedPhrase(const QString& hubCode);
// The "cause" phrases of lanCartPaidNote.
QString lanCauseOtherCounterPhrase();
QString lanCauseAlreadyBilledPhrase();
QString lanCauseHubRefusedPhrase(const QString& hubCode);
// What an action of `kind` ("SUBMIT", "CLAIM", "COMPLETE", "CANCEL") was doing; the kind
// itself for any other kind.
QString lanActionWhat(const QString& kind);

}  // namespace tavelko
