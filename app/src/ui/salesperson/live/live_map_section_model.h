#pragma once

#include "domain/salesperson/feed_records.h"
#include "domain/salesperson/seller_rules.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/live/map_canvas_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tavelko {

// What the map section shows of the map state: the coverage and the pins (all three or
// nothing is shown), and whether the last refresh failed and with which sentence.
struct LiveMapView {
    std::optional<SellerPoint> center;
    std::optional<qint64> radiusKm;
    std::shared_ptr<const MapPinsAnswer> pins;
    // The map's own failure, when the home feed shows none of its own.
    std::optional<QString> staleProblem;
    bool loading = false;
};

// The live map section: its zoom (the one thing it holds; 0 when it is made), the map box's
// size, the stale banner, the cut note, where the selected shop's card floats on a wide map,
// and what a tap or the card's close asks of the host, which holds the selection.
class LiveMapSectionModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY changed)
    // The host's selected shop; empty when none.
    Q_PROPERTY(QString selectedShopId READ selectedShopId WRITE setSelectedShopId NOTIFY changed)
    // The square the wide layout offers; below 0 when none is offered.
    Q_PROPERTY(qreal mapSide READ mapSide WRITE setMapSide NOTIFY changed)
    Q_PROPERTY(qreal availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY changed)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY changed)

    // Off without a saved point, a radius or an answer: the section is empty then.
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(qreal boxHeight READ boxHeight NOTIFY changed)
    Q_PROPERTY(int zoom READ zoom NOTIFY changed)
    Q_PROPERTY(bool canZoomIn READ canZoomIn NOTIFY changed)
    Q_PROPERTY(bool canZoomOut READ canZoomOut NOTIFY changed)
    Q_PROPERTY(qint64 radiusKm READ radiusKm NOTIFY changed)
    Q_PROPERTY(bool staleShown READ staleShown NOTIFY changed)
    Q_PROPERTY(QString staleText READ staleText NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Empty when neither list was cut.
    Q_PROPERTY(QString cutText READ cutText NOTIFY changed)
    // The selected shop's card on a wide map: whether it shows and where.
    Q_PROPERTY(bool cardShown READ cardShown NOTIFY changed)
    Q_PROPERTY(qreal cardX READ cardX NOTIFY changed)
    Q_PROPERTY(qreal cardY READ cardY NOTIFY changed)
    Q_PROPERTY(qreal cardWidth READ cardWidth NOTIFY changed)
    Q_PROPERTY(tavelko::MapCanvasModel* canvas READ canvas CONSTANT)

public:
    explicit LiveMapSectionModel(QObject* parent = nullptr);
    LiveMapSectionModel(Container& container, QObject* parent = nullptr);
    ~LiveMapSectionModel() override;

    // The map as the section should show it.
    void show(LiveMapView view);

    bool wide() const { return wide_; }
    void setWide(bool wide);
    QString selectedShopId() const { return selected_; }
    void setSelectedShopId(const QString& shopId);
    qreal mapSide() const { return mapSide_; }
    void setMapSide(qreal side);
    qreal availableWidth() const { return width_; }
    void setAvailableWidth(qreal w);
    qreal windowHeight() const { return windowHeight_; }
    void setWindowHeight(qreal h);

    bool shown() const { return view_.center && view_.radiusKm && view_.pins; }
    qreal boxHeight() const;
    int zoom() const { return zoom_; }
    bool canZoomIn() const;
    bool canZoomOut() const;
    qint64 radiusKm() const { return view_.radiusKm.value_or(0); }
    bool staleShown() const { return view_.staleProblem.has_value(); }
    QString staleText() const { return view_.staleProblem.value_or(QString()); }
    bool loading() const { return view_.loading; }
    QString cutText() const;
    bool cardShown() const;
    qreal cardX() const { return cardAt().x(); }
    qreal cardY() const { return cardAt().y(); }
    qreal cardWidth() const;
    MapCanvasModel* canvas() const { return canvas_; }
    // The first green pin of the shown answer with this shop id; nothing for none.
    const GreenPin* pinOf(const QString& shopId) const;

    // A green pin was tapped: the selected one again deselects, another one is selected.
    Q_INVOKABLE void tapPin(const QString& shopId);
    Q_INVOKABLE void closeCard();
    // One step; nothing past the ends.
    Q_INVOKABLE void zoomIn();
    Q_INVOKABLE void zoomOut();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void changeArea();

Q_SIGNALS:
    // The host should select this shop; empty: none.
    void selectRequested(const QString& shopId);
    void retryRequested();
    void changeAreaRequested();

private:
    void textsSet() override;
    void relayout();
    const GreenPin* selectedPin() const;
    QPointF cardAt() const;

    LiveMapView view_;
    bool wide_ = false;
    QString selected_;
    qreal mapSide_ = -1;
    qreal width_ = 0;
    qreal windowHeight_ = 0;
    int zoom_ = 0;
    MapCanvasModel* canvas_;
};

}  // namespace tavelko
