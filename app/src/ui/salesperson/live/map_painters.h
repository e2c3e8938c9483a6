#pragma once

#include "ui/salesperson/live/map_canvas_model.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>

#include <memory>
#include <vector>

namespace tavelko {

// The map's ground: the pale field, the coverage circle round the view's middle, the grey
// pins and the radius pill, as its canvas model lays them out. It repaints when the model
// lays out again, never for a pin of its own.
class MapPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavelko::MapCanvasModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY labelFontChanged)
    // The box's rounded corners: nothing is painted outside them.
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY labelFontChanged)

public:
    explicit MapPainter(QQuickItem* parent = nullptr);

    MapCanvasModel* model() const { return model_; }
    void setModel(MapCanvasModel* model);
    QFont labelFont() const { return labelFont_; }
    void setLabelFont(const QFont& font);
    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void modelChanged();
    void labelFontChanged();

private:
    void follow();

    QPointer<MapCanvasModel> model_;
    QMetaObject::Connection watch_;
    QFont labelFont_;
    qreal cornerRadius_ = 0;
    // What the last paint drew, to skip a layout that changed nothing of it.
    double paintedRadius_ = -1;
    QString paintedLabel_;
    std::shared_ptr<const std::vector<QPointF>> paintedGrey_;
};

// One pin: the teardrop filling the item less its margin, with the white hole in its head;
// elevated, with a shadow and a white outline. The margin leaves the shadow room.
class TeardropPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(bool elevated READ elevated WRITE setElevated NOTIFY changed)
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY changed)

public:
    explicit TeardropPainter(QQuickItem* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    bool elevated() const { return elevated_; }
    void setElevated(bool elevated);
    qreal margin() const { return margin_; }
    void setMargin(qreal margin);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QColor color_ = QColor::fromRgb(0x15803D);
    bool elevated_ = false;
    qreal margin_ = 0;
};

}  // namespace tavelko
