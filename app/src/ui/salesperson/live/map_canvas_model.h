#pragma once

#include "domain/salesperson/feed_records.h"
#include "domain/salesperson/seller_rules.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/live/map_geometry.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// A green pin inside the view: its box, whether it is the selected one, its badge and what
// accessibility reads out.
struct PlacedPinRow {
    QString shopId;
    QPointF topLeft;
    bool selected = false;
    qint64 lowCount = 0;
    QString label;
    bool operator==(const PlacedPinRow&) const = default;
};

// The green pins that fall inside the view, in the answer's order.
class MapPinListModel : public KeyedListModel<PlacedPinRow> {
    Q_OBJECT
public:
    enum Role { ShopIdRole = Qt::UserRole + 1, BoxXRole, BoxYRole, SelectedRole, LowCountRole, LabelRole };
    Q_ENUM(Role)
    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<PlacedPinRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const PlacedPinRow& row) const override { return row.shopId; }
    QVariant roleData(const PlacedPinRow& row, int role) const override;
};

// The painted map's layout: from the saved point, the radius, the pins, the zoom, the
// selected shop and the view's size, where the pins, the "you" mark and the coverage circle
// stand, and which pin a tap hits. It holds no state of its own beyond its inputs and calls
// nothing: what a tap does is the section's.
class MapCanvasModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal viewWidth READ viewWidth WRITE setViewWidth NOTIFY changed)
    Q_PROPERTY(qreal viewHeight READ viewHeight WRITE setViewHeight NOTIFY changed)
    Q_PROPERTY(int zoom READ zoom WRITE setZoom NOTIFY changed)
    // Empty: no pin is selected.
    Q_PROPERTY(QString selectedShopId READ selectedShopId WRITE setSelectedShopId NOTIFY changed)
    Q_PROPERTY(qreal circleRadius READ circleRadius NOTIFY changed)
    Q_PROPERTY(QString radiusLabel READ radiusLabel NOTIFY changed)
    Q_PROPERTY(tavelko::MapPinListModel* pins READ pinList CONSTANT)

public:
    explicit MapCanvasModel(QObject* parent = nullptr);
    MapCanvasModel(Container& container, QObject* parent = nullptr);
    ~MapCanvasModel() override;

    // What the map shows; a radius under 1 km is drawn as 1 km.
    void setMap(const SellerPoint& center, qint64 radiusKm, std::shared_ptr<const MapPinsAnswer> pins);

    qreal viewWidth() const { return width_; }
    void setViewWidth(qreal w);
    qreal viewHeight() const { return height_; }
    void setViewHeight(qreal h);
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    QString selectedShopId() const { return selected_; }
    void setSelectedShopId(const QString& shopId);

    qreal circleRadius() const { return circleRadius_; }
    QString radiusLabel() const;
    MapPinListModel* pinList() const { return pinList_; }
    // The grey pins inside the view, in the answer's order; a new list on every layout.
    std::shared_ptr<const std::vector<QPointF>> greyPoints() const { return grey_; }
    // The green pins' boxes in the view, in the answer's order.
    const std::vector<PinBox>& boxes() const { return boxes_; }

    // The shop id of the topmost pin box under the point; empty when there is none.
    Q_INVOKABLE QString pinAt(qreal x, qreal y) const;

private:
    void textsSet() override { layout(); }
    void layout();

    SellerPoint center_;
    qint64 radiusKm_ = 1;
    std::shared_ptr<const MapPinsAnswer> pins_;
    qreal width_ = 0;
    qreal height_ = 0;
    int zoom_ = 0;
    QString selected_;

    qreal circleRadius_ = 0;
    std::shared_ptr<const std::vector<QPointF>> grey_;
    std::vector<PinBox> boxes_;
    MapPinListModel* pinList_;
};

// What a green pin is read out as: its shop's name and how much of it is low.
QString greenPinLabel(const GreenPin& pin, const AppLocalizations& l10n);

}  // namespace tavelko
