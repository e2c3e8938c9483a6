#pragma once

#include "data/db/tables/restock_tables.h"
#include "ui/common/keyed_list_model.h"

#include <QPointer>

namespace tavelko {

class AppLocalizations;

// The inbox's entries, one per stored offer in the store's order.
class RestockOfferListModel : public KeyedListModel<db::RestockQuoteRow> {
    Q_OBJECT
public:
    enum Role { QuoteIdRole = Qt::UserRole + 1, FromRole, ItemsLineRole, AgeRole, ChipRole, ChipToneRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;

    // A new list, or the same list seen at another time or in another language.
    void show(std::vector<db::RestockQuoteRow> rows, qint64 nowMs, const AppLocalizations* texts);

protected:
    QString keyOf(const db::RestockQuoteRow& row) const override { return row.quoteId; }
    QVariant roleData(const db::RestockQuoteRow& row, int role) const override;

private:
    qint64 now_ = 0;
    const AppLocalizations* texts_ = nullptr;
};

// The quoted lines of one offer, by position.
class RestockOfferLineListModel : public KeyedListModel<db::RestockQuoteLineRow, qint64> {
    Q_OBJECT
public:
    enum Role { PositionRole = Qt::UserRole + 1, ProductNameRole, QuantityLineRole, CategoryLineRole, TotalRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;

    void show(std::vector<db::RestockQuoteLineRow> lines, const AppLocalizations* texts);

    // "2 pcs × ₹40.00": the quantity without trailing zeros, the short unit, the price.
    static QString quantityLine(const db::RestockQuoteLineRow& line);
    static QString categoryLine(const db::RestockQuoteLineRow& line, const AppLocalizations& texts);

protected:
    qint64 keyOf(const db::RestockQuoteLineRow& line) const override { return line.position; }
    QVariant roleData(const db::RestockQuoteLineRow& line, int role) const override;

private:
    const AppLocalizations* texts_ = nullptr;
};

// The tone of an offer's chip: green while it waits for an answer, amber while the
// answer is on its way or was not sent, grey otherwise.
QString offerChipTone(const db::RestockQuoteRow& row, qint64 nowMs);

}  // namespace tavelko
