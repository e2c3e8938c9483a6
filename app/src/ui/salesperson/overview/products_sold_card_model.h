#pragma once

#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/overview/overview_values.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace tavelko {

class AppLocalizations;

// One product row, or the "Other items" row, in the chosen mode.
struct ProductSoldRow {
    // "<name>-<unit>", or "other".
    QString key;
    QString name;
    QString figureText;
    double share = 0;
    bool operator==(const ProductSoldRow&) const = default;
};

// Value mode measures every bar, "Other items" included, against the largest value; quantity
// mode measures a product only against products of its own unit, and has no "Other items".
std::vector<ProductSoldRow> productSoldRows(const SalespersonOverview& overview, bool byValue,
                                            const AppLocalizations& texts);

class ProductSoldListModel : public KeyedListModel<ProductSoldRow> {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1, NameRole, FigureTextRole, ShareRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<ProductSoldRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const ProductSoldRow& row) const override { return row.key; }
    QVariant roleData(const ProductSoldRow& row, int role) const override;
};

// The card "My products sold"; it holds its mode, by value when made.
class ProductsSoldCardModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // A OverviewValue; anything else is none.
    Q_PROPERTY(QVariant overview READ overviewValue WRITE setOverviewValue NOTIFY changed)
    Q_PROPERTY(bool byValue READ byValue NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // "Quantity", "Value": the switch's segments, index 1 being value.
    Q_PROPERTY(QStringList modes READ modes NOTIFY changed)
    Q_PROPERTY(QString footnote READ footnote NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)

public:
    explicit ProductsSoldCardModel(QObject* parent = nullptr);
    ProductsSoldCardModel(Container& container, QObject* parent = nullptr);

    OverviewValue overview() const { return overview_; }
    void setOverview(const OverviewValue& overview);
    QVariant overviewValue() const { return QVariant::fromValue(overview_); }
    void setOverviewValue(const QVariant& value) { setOverview(value.value<OverviewValue>()); }
    bool byValue() const { return byValue_; }
    QString title() const;
    QStringList modes() const;
    QString footnote() const;
    QAbstractItemModel* rows() { return &rows_; }

    // The switch's choice: 1 is value, anything else quantity.
    Q_INVOKABLE void choose(int index);
    // Whether a card `width` wide at text scale `factor` keeps each row on one line.
    Q_INVOKABLE static bool oneLineRows(qreal width, qreal factor);

protected:
    void textsSet() override;

private:
    void rebuild();

    OverviewValue overview_;
    bool byValue_ = true;
    ProductSoldListModel rows_;
};

}  // namespace tavelko
