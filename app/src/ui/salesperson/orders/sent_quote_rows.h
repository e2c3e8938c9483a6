#pragma once

#include "domain/salesperson/quote_records.h"
#include "providers/quote_controllers.h"
#include "ui/common/keyed_list_model.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <vector>

namespace tavelko {

class AppLocalizations;

// The label of a quote's status, and the tone of its chip ("green", "amber", "red", "grey").
QString sentStatusLabel(SentQuoteStatus status, const AppLocalizations& texts);
QString sentStatusTone(SentQuoteStatus status);
// The message shown when a withdrawal ends.
QString cancelMessage(CancelResult result, const AppLocalizations& texts);
// The list's total: whole rupees when there are no paise, else with them.
QString listTotalText(qint64 paise);

// One sent quote as its card in Restock Orders shows it, at the time the list was built.
struct SentQuoteRow {
    QString quoteId;
    QString shopName;
    QString sizeText;  // "3 items · ₹1,250"
    QString sentText;  // "Sent 5 min ago"
    QString statusText;
    QString statusTone;
    bool operator==(const SentQuoteRow&) const = default;
};
SentQuoteRow sentQuoteRowOf(const SentQuote& quote, const QDateTime& now, const AppLocalizations& texts);

class SentQuoteListModel : public KeyedListModel<SentQuoteRow> {
    Q_OBJECT
public:
    enum Role {
        QuoteIdRole = Qt::UserRole + 1,
        ShopNameRole,
        SizeTextRole,
        SentTextRole,
        StatusTextRole,
        StatusToneRole
    };
    Q_ENUM(Role)
    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<SentQuoteRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const SentQuoteRow& row) const override { return row.quoteId; }
    QVariant roleData(const SentQuoteRow& row, int role) const override;
};

// One line of a sent quote on its page.
struct QuoteLineRow {
    QString shopProductId;
    QString productName;
    QString detailText;  // "2 kg × ₹45.50", a line break, the category's name
    QString totalText;
    bool operator==(const QuoteLineRow&) const = default;
};
QuoteLineRow quoteLineRowOf(const SentQuoteLine& line, const AppLocalizations& texts);

class QuoteLineListModel : public KeyedListModel<QuoteLineRow> {
    Q_OBJECT
public:
    enum Role { ShopProductIdRole = Qt::UserRole + 1, ProductNameRole, DetailTextRole, TotalTextRole };
    Q_ENUM(Role)
    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<QuoteLineRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const QuoteLineRow& row) const override { return row.shopProductId; }
    QVariant roleData(const QuoteLineRow& row, int role) const override;
};

}  // namespace tavelko
