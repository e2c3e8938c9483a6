#pragma once

#include "core/observable.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "domain/reports_board.h"
#include "providers/live_entry.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>

#include <map>
#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;

// One product of the products table as shown.
struct ProductTableRow {
    QString productId;
    QString label;
    QString qty;
    QString qtyUnit;  // the quantity and its unit, on the phone
    QString revenue;
    QString profit;
    bool profitRed = false;
    QString margin;  // "4.9%", or "–" without one
    bool hasMargin = false;
    bool marginAmber = false;
    QString stock;
    QString stockUnit;
    QString badgeLook;
    QString badgeDays;
    bool operator==(const ProductTableRow&) const = default;
};

// Every product of the cached products board, in the board's order.
class ProductTableListModel : public KeyedListModel<ProductTableRow> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        ProductIdRole = Qt::UserRole + 1,
        LabelRole,
        QtyRole,
        QtyUnitRole,
        RevenueRole,
        ProfitRole,
        ProfitRedRole,
        MarginRole,
        HasMarginRole,
        MarginAmberRole,
        StockRole,
        StockUnitRole,
        BadgeLookRole,
        BadgeDaysRole,
    };
    explicit ProductTableListModel(QObject* parent = nullptr) : KeyedListModel(parent) {}
    void show(std::vector<ProductTableRow> rows) { setRows(std::move(rows)); }
    QHash<int, QByteArray> roleNames() const override;

protected:
    QString keyOf(const ProductTableRow& row) const override { return row.productId; }
    QVariant roleData(const ProductTableRow& row, int role) const override;
};

// The products tab over the cached products and outlook boards and this device's stock:
// what each product sold and earned, the best sellers that earn too little, the stock that
// does not move and what the discounts cost.
class ProductsTabModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY changed)
    Q_PROPERTY(bool boardReadable READ boardReadable NOTIFY changed)
    Q_PROPERTY(bool noSales READ noSales NOTIFY changed)
    Q_PROPERTY(bool tableShown READ tableShown NOTIFY changed)
    Q_PROPERTY(QString tableNote READ tableNote NOTIFY changed)
    // "Showing the top …"; empty when every product is listed.
    Q_PROPERTY(QString showingText READ showingText NOTIFY changed)
    Q_PROPERTY(QObject* rows READ rows CONSTANT)
    Q_PROPERTY(bool discountsShown READ discountsShown NOTIFY changed)
    Q_PROPERTY(QString discountGiven READ discountGiven NOTIFY changed)
    Q_PROPERTY(QString discountNote READ discountNote NOTIFY changed)
    Q_PROPERTY(QString profitAfter READ profitAfter NOTIFY changed)
    Q_PROPERTY(bool profitAfterRed READ profitAfterRed NOTIFY changed)
    Q_PROPERTY(QString profitAfterNote READ profitAfterNote NOTIFY changed)
    // Up to 5 of {id, name, line, profit, profitRed}.
    Q_PROPERTY(QVariantList sellsALot READ sellsALot NOTIFY changed)
    Q_PROPERTY(bool outlookReadable READ outlookReadable NOTIFY changed)
    Q_PROPERTY(QString stockValue READ stockValue NOTIFY changed)
    Q_PROPERTY(QString slowNote READ slowNote NOTIFY changed)
    // Up to 10 of {id, name, line, tiedUp}.
    Q_PROPERTY(QVariantList slowRows READ slowRows NOTIFY changed)
    Q_PROPERTY(QString slowFooter READ slowFooter NOTIFY changed)

public:
    explicit ProductsTabModel(QObject* parent = nullptr);
    ProductsTabModel(Container& container, QObject* parent = nullptr);
    ~ProductsTabModel() override;

    bool wide() const { return wide_; }
    void setWide(bool wide);
    bool boardReadable() const { return board() != nullptr; }
    bool noSales() const;
    bool tableShown() const;
    QString tableNote() const;
    QString showingText() const;
    QObject* rows() const { return rows_; }
    bool discountsShown() const;
    QString discountGiven() const;
    QString discountNote() const;
    QString profitAfter() const;
    bool profitAfterRed() const;
    QString profitAfterNote() const;
    QVariantList sellsALot() const;
    bool outlookReadable() const { return outlook() != nullptr; }
    QString stockValue() const;
    QString slowNote() const;
    QVariantList slowRows() const;
    QString slowFooter() const;

    Q_INVOKABLE void openProduct(const QString& productId);
    // The stock alerts tab, from the running-out card's link.
    Q_INVOKABLE void showStock();

    // The texts of a board product as the tab writes them.
    static QString labelOf(const BoardProduct& p, const AppLocalizations& t);
    static QString slowLine(const SlowStockItem& item, const AppLocalizations& t);
    static QString badgeLookOf(const BoardProduct& p, const std::optional<qint64>& localStock);

private:
    const ProductsBoard* board() const;
    const OutlookBoard* outlook() const;
    const ProductDiscounts* discounts() const;
    void rebuild();
    void textsSet() override;

    std::shared_ptr<Live<std::optional<BoardSnapshot<ProductsBoard>>>> products_;
    std::shared_ptr<Live<std::optional<BoardSnapshot<OutlookBoard>>>> outlook_;
    std::shared_ptr<Live<std::map<QString, qint64>>> stock_;
    std::vector<Subscription> subs_;
    ProductTableListModel* rows_;
    bool wide_ = true;
};

}  // namespace tavelko
