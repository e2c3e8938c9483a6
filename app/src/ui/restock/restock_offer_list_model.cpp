/*
 * Formats stored offers and their quoted lines for two list models. Each show() stores the context
 * the texts depend on and passes the rows to setRows() of the keyed base; roleData() then formats
 * a cell when it is read. Since language and time are not part of a row, a change in them is
 * announced separately with dataChanged.
 */
#include "ui/restock/restock_offer_list_model.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/catalog_text.h"
#include "l10n/restock_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/restock_texts.h"

namespace tavelko {

namespace {
const AppLocalizations& textsOr(const AppLocalizations* t) { return t ? *t : englishTexts(); }
}  // namespace

QString offerChipTone(const db::RestockQuoteRow& row, qint64 nowMs) {
    // The decision is tested before the status, so an offer that is still sent but has a PENDING
    // answer is amber, not green.
    if (row.decisionState == QStringLiteral("REFUSED")) return QStringLiteral("red");
    if (row.decisionState == QStringLiteral("PENDING")) return QStringLiteral("amber");
    const auto status = offerStatusFromCode(row.status);
    // The status is judged at nowMs, so a sent offer can lose its green through time alone. An
    // unknown status code falls through to grey.
    if (status && offerStatusAt(*status, row.expiresAtMs, nowMs) == OfferStatus::sent) return QStringLiteral("green");
    return QStringLiteral("grey");
}

// QML delegates bind to these names, so renaming one breaks them without a compile error.
QHash<int, QByteArray> RestockOfferListModel::roleNames() const {
    return {{QuoteIdRole, "quoteId"}, {FromRole, "from"},       {ItemsLineRole, "itemsLine"},
            {AgeRole, "age"},         {ChipRole, "chip"},        {ChipToneRole, "chipTone"}};
}

void RestockOfferListModel::show(std::vector<db::RestockQuoteRow> rows, qint64 nowMs, const AppLocalizations* texts) {
    const bool redraw = nowMs != now_ || texts != texts_;
    // Time and texts are stored before setRows(), because views may read cells as soon as rows
    // change.
    now_ = nowMs;
    texts_ = texts;
    setRows(std::move(rows));
    // Covers rows whose stored data is the same but whose wording is not: with 5 rows, indexes 0
    // to 4. An empty list is skipped, as there is no last row to point to.
    if (redraw && rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

QVariant RestockOfferListModel::roleData(const db::RestockQuoteRow& row, int role) const {
    const AppLocalizations& t = textsOr(texts_);
    switch (role) {
        case QuoteIdRole: return row.quoteId;
        case FromRole: return offerFrom(row.salespersonName, t);
        case ItemsLineRole:
            return offerItemsText(row.itemCount, t) + QStringLiteral(" · ") + formatRupees(row.totalPaise);
        case AgeRole: return formatAge(now_, row.createdAtMs, t);
        case ChipRole: return offerChipText(row.status, row.expiresAtMs, row.decisionState, now_, t);
        case ChipToneRole: return offerChipTone(row, now_);
    }
    return {};
}

QHash<int, QByteArray> RestockOfferLineListModel::roleNames() const {
    return {{PositionRole, "position"},
            {ProductNameRole, "productName"},
            {QuantityLineRole, "quantityLine"},
            {CategoryLineRole, "categoryLine"},
            {TotalRole, "total"}};
}

void RestockOfferLineListModel::show(std::vector<db::RestockQuoteLineRow> lines, const AppLocalizations* texts) {
    // Only the texts are compared here, since no cell of a line depends on the time.
    const bool redraw = texts != texts_;
    texts_ = texts;
    setRows(std::move(lines));
    if (redraw && rowCount() > 0) Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

QString RestockOfferLineListModel::quantityLine(const db::RestockQuoteLineRow& line) {
    // Quantities are in thousandths and prices in paise: 2000 and 4000 give "2" and "₹40.00".
    return formatQuantity(line.quantityMilli) + QLatin1Char(' ') + unitShortLabel(line.unitType) +
           QStringLiteral(" × ") + formatRupees(line.unitPricePaise);
}

QString RestockOfferLineListModel::categoryLine(const db::RestockQuoteLineRow& line, const AppLocalizations& t) {
    QString text = categoryNameOf(line.categoryCode, t);
    // Without an outcome the category stands alone; any outcome other than ADDED is worded as
    // skipped.
    if (line.outcome) {
        text += QStringLiteral(" · ") +
                (*line.outcome == QLatin1String("ADDED") ? t.restock().rsLineAdded() : t.restock().rsLineSkipped());
    }
    return text;
}

QVariant RestockOfferLineListModel::roleData(const db::RestockQuoteLineRow& line, int role) const {
    switch (role) {
        case PositionRole: return line.position;
        case ProductNameRole: return line.productName;
        case QuantityLineRole: return quantityLine(line);
        case CategoryLineRole: return categoryLine(line, textsOr(texts_));
        case TotalRole: return formatRupees(line.linePaise);
    }
    // A role not listed above gives an invalid QVariant.
    return {};
}

}  // namespace tavelko
