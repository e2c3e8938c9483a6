/*
 * Builds the fixed English texts of the attention notes, and the wire names of their kinds. A full
 * note is put together from a label and, for some notes, a phrase made by one of the smaller
 * functions, so the phrases are written to fit inside a sentence: they start in lower case and
 * carry no full stop. The functions are pure and share no state.
 */
#include "data/lan/lan_attention_notes.h"

#include "l10n/rupee_format.h"

namespace tavelko {

QString wireName(LanAttentionKind kind) {
    switch (kind) {
        case LanAttentionKind::cartExpired: return QStringLiteral("CART_EXPIRED");
        case LanAttentionKind::actionExpired: return QStringLiteral("ACTION_EXPIRED");
        case LanAttentionKind::stockExpired: return QStringLiteral("STOCK_EXPIRED");
    }
    // Reached only for a value outside the enumerators, such as one cast from a number. With no
    // default in the switch, a compiler can warn when a new kind is left out.
    return QStringLiteral("ACTION_EXPIRED");
}

// The full stop after `why` is added here. Label 12 with the unreadable phrase gives "cart 12 was
// dropped: the cart could not be read again to hand it in."
QString lanActionDroppedNote(const QString& label, const QString& why) {
    return QStringLiteral("A message to the shop's Wi-Fi hub about cart ") + label + QStringLiteral(" was dropped: ") +
           why + QStringLiteral(". The counters may not agree on that cart.");
}

QString lanCartPaidNote(const QString& label, const QString& cause) {
    return QStringLiteral("Cart ") + label + QStringLiteral(": this counter took payment, but ") + cause +
           QStringLiteral(". The server will accept only one sale for it. Check that the customer was not charged "
                          "twice.");
}

// The 24 hours are plain text, not computed, so they must agree with the time limit the queue
// really uses.
QString lanActionUndeliveredNote(const QString& label, const QString& what) {
    return QStringLiteral("A message to the shop's Wi-Fi hub about cart ") + label + QStringLiteral(" (") + what +
           QStringLiteral(") could not be delivered in 24 hours and was dropped. The counters may not agree on that "
                          "cart.");
}

// QString::number writes the token as plain digits without group separators. The amount is in
// paise until formatRupees turns it into text.
QString lanCartExpiredNote(const QString& billNumber, const QString& counterCode, qint64 token, qint64 grossPaise) {
    return QStringLiteral("Cart ") + billNumber + QStringLiteral(" from ") + counterCode + QStringLiteral(" (Token #") +
           QString::number(token) + QStringLiteral(", ") + formatRupees(grossPaise) +
           QStringLiteral(") came over the shop's Wi-Fi and was not finished in 24 hours, so it was taken off this "
                          "counter's list. Check with ") +
           counterCode + QStringLiteral(" that the customer was served.");
}

// Only 1 takes the singular: 1 gives "(1 item)", while 0 and 3 give "(0 items)" and "(3 items)".
QString lanStockExpiredNote(const QString& counterCode, qint64 products) {
    return QStringLiteral("A sale at counter ") + counterCode + QStringLiteral(" (") + QString::number(products) +
           (products == 1 ? QStringLiteral(" item") : QStringLiteral(" items")) +
           QStringLiteral(") that this counter heard of over the shop's Wi-Fi never reached the server in 24 hours. "
                          "The stock it took off here was put back. Check that counter's sales.");
}

QString lanWhyUnreadablePhrase() { return QStringLiteral("the cart could not be read again to hand it in"); }
QString lanWhyCartRefusedPhrase(const QString& hubCode) {
    return QStringLiteral("it refused the cart (") + hubCode + QStringLiteral(")");
}
QString lanWhyCancelRefusedPhrase(const QString& hubCode) {
    return QStringLiteral("the hub refused to cancel it (") + hubCode + QStringLiteral(")");
}

QString lanCauseOtherCounterPhrase() { return QStringLiteral("another counter was billing it too"); }
QString lanCauseAlreadyBilledPhrase() { return QStringLiteral("it was already billed or turned down elsewhere"); }
QString lanCauseHubRefusedPhrase(const QString& hubCode) {
    return QStringLiteral("the hub refused (") + hubCode + QStringLiteral(")");
}

// The match is exact, including case. An unknown kind is returned as it is, so the undelivered
// note still has something between its brackets.
QString lanActionWhat(const QString& kind) {
    if (kind == QLatin1String("SUBMIT")) return QStringLiteral("handing the cart in");
    if (kind == QLatin1String("CLAIM")) return QStringLiteral("taking hold of the cart to bill it");
    if (kind == QLatin1String("COMPLETE")) return QStringLiteral("finishing its sale");
    if (kind == QLatin1String("CANCEL")) return QStringLiteral("taking the cart back or turning it down");
    return kind;
}

}  // namespace tavelko
