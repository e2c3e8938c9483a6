/*
 * Paints the map's ground and single pins as Qt Quick items. MapPainter takes a finished layout
 * from its canvas model; each paint with a model stores the radius, label and grey points it
 * draws, and follow compares these with the model to decide whether a change needs a repaint.
 * TeardropPainter draws one pin from its own properties. Both get the pin's shape from teardrop,
 * and their setters ignore an equal value, otherwise signal the change and ask for a repaint.
 */
#include "ui/salesperson/live/map_painters.h"

#include "ui/salesperson/live/map_canvas_model.h"
#include "ui/salesperson/live/map_geometry.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace tavelko {

namespace {

const QColor kField = QColor::fromRgb(0xEEF0E8);
const QColor kCoverage = QColor::fromRgb(0x15803D);
const QColor kGreyPin = QColor::fromRgb(0x9CA3AF);

constexpr double kGreyPinWidth = 24;

}  // namespace

MapPainter::MapPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Holds while the corners are square, since the field then fills the whole item;
    // setCornerRadius turns it off for rounded corners, which leave pixels unpainted.
    setOpaquePainting(true);
    labelFont_.setFamily(QStringLiteral("Inter"));
    labelFont_.setPixelSize(11);
    labelFont_.setBold(true);
}

void MapPainter::setModel(MapCanvasModel* model) {
    if (model == model_) return;
    // Without this the former model, if still alive, would go on calling follow.
    QObject::disconnect(watch_);
    model_ = model;
    if (model_) watch_ = connect(model_, &ViewModel::changed, this, &MapPainter::follow);
    Q_EMIT modelChanged();
    // Forgetting the old points lets follow see a difference when the new model brings a list,
    // even if radius and label happen to match.
    paintedGrey_.reset();
    update();
}

void MapPainter::setLabelFont(const QFont& font) {
    if (font == labelFont_) return;
    labelFont_ = font;
    Q_EMIT labelFontChanged();
    update();
}

void MapPainter::setCornerRadius(qreal radius) {
    if (radius == cornerRadius_) return;
    cornerRadius_ = radius;
    setOpaquePainting(radius <= 0);
    // The cornerRadius property declares this signal as its notifier too.
    Q_EMIT labelFontChanged();
    update();
}

void MapPainter::follow() {
    if (!model_) return;
    // The grey points are compared by pointer, not one by one: the check costs the same for any
    // number of pins, and a new list counts as a change even with equal points.
    if (model_->circleRadius() == paintedRadius_ && model_->radiusLabel() == paintedLabel_ &&
        model_->greyPoints() == paintedGrey_)
        return;
    update();
}

void MapPainter::paint(QPainter* painter) {
    const QSizeF size(width(), height());
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (cornerRadius_ > 0) {
        QPainterPath frame;
        frame.addRoundedRect(QRectF(QPointF(0, 0), size), cornerRadius_, cornerRadius_);
        // The clip must be set before the field is filled, or the fill would cover the corners.
        painter->setClipPath(frame);
    }
    painter->fillRect(QRectF(QPointF(0, 0), size), kField);
    // With no model, or after it was destroyed, only the bare field is shown.
    if (!model_) return;
    // The drawing below uses these stored values, so what follow compares is what is on screen.
    paintedRadius_ = model_->circleRadius();
    paintedLabel_ = model_->radiusLabel();
    paintedGrey_ = model_->greyPoints();

    const QPointF centre(size.width() / 2, size.height() / 2);
    QColor fill = kCoverage;
    // 0x1A is 26 of 255, about a tenth opaque, so the field shows through the circle; the outline
    // is drawn separately at full strength.
    fill.setAlpha(0x1A);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawEllipse(centre, paintedRadius_, paintedRadius_);
    painter->setPen(QPen(kCoverage, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(centre, paintedRadius_, paintedRadius_);

    // One outline for every grey pin, moved to each point: its tip touches the point.
    const QPainterPath pin = teardrop({kGreyPinWidth, kGreyPinWidth * 1.3});
    painter->setPen(Qt::NoPen);
    for (const QPointF& p : *paintedGrey_) {
        // Each pin's shift is undone by restore; otherwise the shifts would add up from pin to
        // pin.
        painter->save();
        // The pin is 24 × 31.2 px with its tip at (12, 31.2), so a point at (100, 100) puts its
        // box at (88, 68.8).
        painter->translate(p.x() - kGreyPinWidth / 2, p.y() - kGreyPinWidth * 1.3);
        painter->setBrush(kGreyPin);
        painter->drawPath(pin);
        painter->setBrush(Qt::white);
        // The centre (12, 12) is the middle of the head for a 24 px pin and must change together
        // with kGreyPinWidth.
        painter->drawEllipse(QPointF(12, 12), 0.19 * kGreyPinWidth, 0.19 * kGreyPinWidth);
        painter->restore();
    }

    const QFontMetricsF metrics(labelFont_);
    const QSizeF text(metrics.horizontalAdvance(paintedLabel_), metrics.height());
    const QRectF pill = mapLabelPill(size, paintedRadius_, text);
    painter->setPen(QPen(Qt::white, 1.5));
    painter->setBrush(kCoverage);
    painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter->setFont(labelFont_);
    painter->setPen(Qt::white);
    painter->setLayoutDirection(QGuiApplication::layoutDirection());
    // Offsets of 7 and 3 are half of the 14 and 6 px that mapLabelPill adds to the text's size.
    painter->drawText(QRectF(pill.left() + 7, pill.top() + 3, text.width(), text.height()),
                      Qt::AlignLeft | Qt::AlignTop, paintedLabel_);
}

TeardropPainter::TeardropPainter(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void TeardropPainter::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    Q_EMIT changed();
    update();
}

void TeardropPainter::setElevated(bool elevated) {
    if (elevated == elevated_) return;
    elevated_ = elevated;
    Q_EMIT changed();
    update();
}

void TeardropPainter::setMargin(qreal margin) {
    if (margin == margin_) return;
    margin_ = margin;
    Q_EMIT changed();
    update();
}

void TeardropPainter::paint(QPainter* painter) {
    const double w = width() - 2 * margin_;
    const double h = height() - 2 * margin_;
    // Nothing is left to draw when the margins use up the item, or before it has a size.
    if (w <= 0 || h <= 0) return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(margin_, margin_);
    const QPainterPath path = teardrop({w, h});
    painter->setPen(Qt::NoPen);
    if (elevated_) {
        // A soft shadow below the pin: the outline a little lower, in widening faint rings.
        for (int i = 3; i >= 1; --i) {
            // The widest ring comes first and is the faintest: widths 3, 2 and 1 get alpha 21, 28
            // and 42 by integer division, so the shadow darkens towards the outline.
            painter->setBrush(QColor(0, 0, 0, 0x55 / (i + 1)));
            painter->save();
            painter->translate(0, 2);
            painter->setPen(QPen(QColor(0, 0, 0, 0x55 / (i + 1)), i));
            painter->drawPath(path);
            painter->restore();
        }
        painter->setPen(Qt::NoPen);
    }
    painter->setBrush(color_);
    painter->drawPath(path);
    if (elevated_) {
        // The stroke is centred on the outline, so half of its 1.5 px falls outside the shape,
        // into the margin.
        painter->setPen(QPen(Qt::white, 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
        painter->setPen(Qt::NoPen);
    }
    painter->setBrush(Qt::white);
    // The head is a circle of radius w / 2 at the top of the box, so its middle lies w / 2 down,
    // not at half the height.
    painter->drawEllipse(QPointF(w / 2, w / 2), 0.19 * w, 0.19 * w);
}

}  // namespace tavelko
