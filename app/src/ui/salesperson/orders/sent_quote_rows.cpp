/*
 * Turns sent quotes and their lines into rows of finished strings, and serves those rows to QML by
 * role. The clock and the texts come in as arguments, so a row is a snapshot: its age, status and
 * language stay as they were until the caller builds it again. The status label and tone and the
 * withdrawal messages are plain mappings from enums, each with a fallback after its switch.
 */
#include "ui/salesperson/orders/sent_quote_rows.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/catalog_text.h"
#include "l10n/rupee_format.h"
#include "l10n/salesperson_feed_text.h"
#include "l10n/texts/salesperson_orders_texts.h"

namespace tavelko {

QString sentStatusLabel(SentQuoteStatus status, const AppLocalizations& texts) {
    const auto& t = texts.salespersonOrders();
    // No default case, so compilers that check enum switches can warn when a new status has no
    // label. The return below serves a value outside the enum.
    switch (status) {
        case SentQuoteStatus::sent: return t.roStatusSent();
        case SentQuoteStatus::accepted: return t.roStatusAccepted();
        case SentQuoteStatus::declined: return t.roStatusDeclined();
        case SentQuoteStatus::cancelled: return t.roStatusCancelled();
        case SentQuoteStatus::expired: return t.roStatusExpired();
    }
    return t.roStatusSent();
}

QString sentStatusTone(SentQuoteStatus status) {
    switch (status) {
        case SentQuoteStatus::accepted: return QStringLiteral("green");
        case SentQuoteStatus::sent: return QStringLiteral("amber");
        case SentQuoteStatus::declined: return QStringLiteral("red");
        case SentQuoteStatus::cancelled:
        // Both share the grey below with any value outside the enum.
        case SentQuoteStatus::expired: break;
    }
    return QStringLiteral("grey");
}

QString cancelMessage(CancelResult result, const AppLocalizations& texts) {
    const auto& t = texts.salespersonOrders();
    switch (result) {
        case CancelResult::done: return t.roDone();
        case CancelResult::alreadyDecided: return t.roAlreadyDecided();
        case CancelResult::gone: return t.roGone();
        case CancelResult::offline: return t.roOffline();
        case CancelResult::rateLimited: return t.roRateLimited();
        case CancelResult::unavailable: return t.roUnavailable();
        case CancelResult::notSalesperson: return t.roNotSalesperson();
        case CancelResult::sessionEnded: return t.roSessionEnded();
        case CancelResult::busy: return t.roBusy();
    }
    // A value outside the enum is reported as unavailable, not as a success.
    return t.roUnavailable();
}

// Paise are shown only when there are some: 12500 takes the whole-rupee form for 125 rupees, 12550
// the full form for 125.50. Zero counts as whole.
QString listTotalText(qint64 paise) { return paise % 100 == 0 ? formatRupeesWhole(paise) : formatRupees(paise); }

SentQuoteRow sentQuoteRowOf(const SentQuote& quote, const QDateTime& now, const AppLocalizations& texts) {
    const auto& t = texts.salespersonOrders();
    // Worked out once, so the label and the tone of a card cannot disagree.
    const SentQuoteStatus status = quote.statusAt(now);
    // The values are matched to the fields by position, so their order must follow the declaration
    // of SentQuoteRow. The item count is the number of lines, not of pieces: two lines of ten
    // pieces each count as 2.
    return SentQuoteRow{
        quote.quoteId,
        quote.shopName,
        t.roItems(qint64(quote.lines.size())) + QStringLiteral(" · ") + listTotalText(quote.totalPaise),
        t.roSent(formatAge(now, quote.createdAt, texts)),
        sentStatusLabel(status, texts),
        sentStatusTone(status),
    };
}

// QML delegates read the fields by these names, so a renamed one has to change there as well. A
// new role needs an entry here and a case in roleData().
QHash<int, QByteArray> SentQuoteListModel::roleNames() const {
    return {{QuoteIdRole, "quoteId"},   {ShopNameRole, "shopName"},     {SizeTextRole, "sizeText"},
            {SentTextRole, "sentText"}, {StatusTextRole, "statusText"}, {StatusToneRole, "statusTone"}};
}

QVariant SentQuoteListModel::roleData(const SentQuoteRow& row, int role) const {
    switch (role) {
        case QuoteIdRole: return row.quoteId;
        case ShopNameRole: return row.shopName;
        case SizeTextRole: return row.sizeText;
        case SentTextRole: return row.sentText;
        case StatusTextRole: return row.statusText;
        case StatusToneRole: return row.statusTone;
        // An unknown role gives an invalid QVariant, which QML sees as undefined.
        default: return {};
    }
}

// Puts two rows of text into one string: quantity × unit price, then the category name after the
// line break. Prices here use the full form even for whole rupees, unlike the total on a list
// card.
QuoteLineRow quoteLineRowOf(const SentQuoteLine& line, const AppLocalizations& texts) {
    // The unit without the quantity: one piece is "pcs" here too.
    const QString detail = formatQuantityIn(line.quantityMilli, line.unitType) + QStringLiteral(" × ") +
                           formatRupees(line.unitPricePaise) + u'\n' + categoryNameOf(line.categoryCode, texts);
    // The total is the one the line carries; it is not multiplied out again from the quantity and
    // price shown beside it.
    return QuoteLineRow{line.shopProductId, line.productName, detail, formatRupees(line.lineTotalPaise)};
}

QHash<int, QByteArray> QuoteLineListModel::roleNames() const {
    return {{ShopProductIdRole, "shopProductId"},
            {ProductNameRole, "productName"},
            {DetailTextRole, "detailText"},
            {TotalTextRole, "totalText"}};
}

// Covers the same four roles as roleNames(); the two have to be kept in step.
QVariant QuoteLineListModel::roleData(const QuoteLineRow& row, int role) const {
    switch (role) {
        case ShopProductIdRole: return row.shopProductId;
        case ProductNameRole: return row.productName;
        case DetailTextRole: return row.detailText;
        case TotalTextRole: return row.totalText;
        default: return {};
    }
}

}  // namespace tavelko
