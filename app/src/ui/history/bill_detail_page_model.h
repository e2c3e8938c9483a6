#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "data/repositories/sales_history_repository.h"
#include "providers/live_entry.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

namespace tavelko {

class Container;

// A sold line with its place in the bill, so a product sold on two lines stays two rows.
struct PlacedSaleLine {
    int position = 0;
    SaleLineSummary line;
    bool operator==(const PlacedSaleLine&) const = default;
};

// The lines of a local sale, in the bill's order.
class SoldLineListModel : public KeyedListModel<PlacedSaleLine, int> {
    Q_OBJECT
public:
    enum Role { PositionRole = Qt::UserRole + 1, ProductIdRole, QtySoldRole, UnitSellingPriceRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(const std::vector<SaleLineSummary>& lines);

protected:
    int keyOf(const PlacedSaleLine& line) const override { return line.position; }
    QVariant roleData(const PlacedSaleLine& line, int role) const override;
};

// One bill, local or from the server, as its page shows it; it follows the entry, so the
// badge changes as the sale is delivered and the page says so when the entry goes.
class BillDetailPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString entryKey READ entryKey WRITE setEntryKey NOTIFY changed)
    // The entry is there and readable: a local sale with its summary or a server bill.
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(bool serverBill READ serverBill NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString when READ when NOTIFY changed)
    Q_PROPERTY(QString detail READ detail NOTIFY changed)
    Q_PROPERTY(int syncState READ syncState NOTIFY changed)
    // Under the badge, in the error colour: a refused sale's reason, or "Cancelled".
    Q_PROPERTY(QString note READ note NOTIFY changed)
    // Each {"label", "amount", "strong"}.
    Q_PROPERTY(QVariantList totals READ totals NOTIFY changed)
    Q_PROPERTY(QString noLinesNote READ noLinesNote NOTIFY changed)
    Q_PROPERTY(tavelko::SoldLineListModel* lines READ lines CONSTANT)

public:
    explicit BillDetailPageModel(QObject* parent = nullptr);
    BillDetailPageModel(Container& container, QObject* parent = nullptr);
    ~BillDetailPageModel() override;

    QString entryKey() const { return entryKey_; }
    void setEntryKey(const QString& key);

    bool available() const { return entry_ && (entry_->bill || entry_->summary); }
    bool serverBill() const { return entry_ && entry_->bill; }
    QString title() const;
    QString when() const;
    QString detail() const;
    int syncState() const;
    QString note() const;
    QVariantList totals() const;
    QString noLinesNote() const;
    SoldLineListModel* lines() const { return lines_; }

private:
    void textsSet() override;
    void follow();
    void refresh();

    QString entryKey_;
    std::shared_ptr<Live<std::optional<SaleHistoryEntry>>> live_;
    Subscription sub_;
    std::optional<SaleHistoryEntry> entry_;
    SoldLineListModel* lines_;
};

// One line of a local sale's page: the product's name from the local catalogue, or
// "Unknown item" when it is not there; the amounts always from the sale.
class BillLineRowModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productId READ productId WRITE setProductId NOTIFY changed)
    Q_PROPERTY(qint64 qtySold READ qtySold WRITE setQtySold NOTIFY changed)
    Q_PROPERTY(qint64 unitSellingPrice READ unitSellingPrice WRITE setUnitSellingPrice NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString quantityLine READ quantityLine NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)

public:
    explicit BillLineRowModel(QObject* parent = nullptr);
    BillLineRowModel(Container& container, QObject* parent = nullptr);
    ~BillLineRowModel() override;

    QString productId() const { return productId_; }
    void setProductId(const QString& id);
    qint64 qtySold() const { return line_.qtySold; }
    void setQtySold(qint64 milli);
    qint64 unitSellingPrice() const { return line_.unitSellingPrice; }
    void setUnitSellingPrice(qint64 paise);

    QString name() const;
    QString quantityLine() const;
    QString total() const;

private:
    QString productId_;
    SaleLineSummary line_;
    std::shared_ptr<Live<std::optional<db::ShopProductRow>>> product_;
    Subscription productSub_;
};

}  // namespace tavelko
