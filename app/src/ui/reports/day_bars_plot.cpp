/*
 * Paints the chart's bars in one item while keeping a tree of empty child items that mirrors them.
 * A change of the model's lists marks the slots stale and asks for a polish, where rebuild() makes
 * the child items and relayout() computes the rectangles that paint() later draws. A change of
 * size runs relayout() alone, and a change of selection or colour only repaints. Pointer events
 * are turned into a slot index by slotAt() and handed to the model, whose signal then brings the
 * repaint.
 */
#include "ui/reports/day_bars_plot.h"

#include "ui/reports/day_bars_model.h"
#include "ui/reports/report_chart_geometry.h"

#include <QtQml/qqml.h>
#include <QAccessible>
#include <QMetaProperty>
#include <QPainter>
#include <QQmlProperty>

#include <algorithm>
#include <cmath>

namespace tavelko {

namespace {

QQuickItem* keyedItem(QQuickItem* parent, const QString& key) {
    // The constructor argument makes the parent both visual parent and owner, so deleting a slot
    // also deletes the parts inside it.
    auto* item = new QQuickItem(parent);
    item->setObjectName(key);
    return item;
}

}  // namespace

DayBarsPlot::DayBarsPlot(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    // A painted item keeps its last picture until update() is called, so new colours have to ask
    // for a repaint.
    connect(this, &DayBarsPlot::colorsChanged, this, [this] { update(); });
}

void DayBarsPlot::setModel(DayBarsModel* model) {
    if (model == model_) return;
    // This drops both connections made below, the lambda's too, since it was connected with this
    // item as its context.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        // A selection change emits only changed(), so it repaints without making the slots again.
        connect(model_, &DayBarsModel::listsChanged, this, &DayBarsPlot::rebuildSoon);
        connect(model_, &DayBarsModel::changed, this, [this] { update(); });
    }
    // Needed without a model as well: the rebuild then finds no days and removes the old slots.
    rebuildSoon();
    Q_EMIT modelChanged();
}

void DayBarsPlot::rebuildSoon() {
    // The days, the layout and the texts are set one after another: the slots are made once,
    // before the next frame.
    stale_ = true;
    polish();
}

void DayBarsPlot::updatePolish() {
    if (stale_) rebuild();
}

void DayBarsPlot::rebuild() {
    stale_ = false;
    // Only the outer item is deleted; its sales and profit items go with it as children.
    for (const Slot& s : slots_) delete s.slot;
    slots_.clear();
    // The old index belonged to the deleted slots, so the next pointer move over a bar counts as
    // entering it.
    hovered_ = -1;
    const int n = model_ ? model_->count() : 0;
    slots_.reserve(size_t(n));
    // Assistive tools read the label and role off the slot's attached Accessible: its type is
    // looked up by name once, then each slot's is made and written directly.
    QQmlContext* context = qmlContext(this);
    QQmlAttachedPropertiesFunc accessible = nullptr;
    QMetaProperty role, name;
    for (int i = 0; i < n; ++i) {
        const QString& date = model_->dayAt(i).date;
        QQuickItem* slot = keyedItem(this, QStringLiteral("day-bar-") + date);
        QQuickItem* sales = keyedItem(slot, QStringLiteral("day-bar-sales-") + date);
        QQuickItem* profit = keyedItem(sales, QStringLiteral("day-bar-profit-") + date);
        // If the lookup fails, accessible stays null and the next slot tries again. Without a QML
        // context the slots are made with no label or role.
        if (context && !accessible) {
            QQmlProperty first(slot, QStringLiteral("Accessible.role"), context);
            if (QObject* attached = first.object(); attached && attached != slot) {
                const QMetaObject* type = attached->metaObject();
                accessible = qmlAttachedPropertiesFunction(nullptr, type);
                role = type->property(type->indexOfProperty("role"));
                name = type->property(type->indexOfProperty("name"));
            }
        }
        if (QObject* attached = accessible ? qmlAttachedPropertiesObject(slot, accessible, true) : nullptr) {
            role.write(attached, int(QAccessible::Button));
            name.write(attached, model_->barLabel(i));
        }
        slots_.push_back({slot, sales, profit});
    }
    relayout();
}

// Works out each bar twice: in this item's coordinates for paint(), and relative to the parent for
// the child items. Both must follow the same sums, or the items found by tests and assistive tools
// drift from the painted bars.
void DayBarsPlot::relayout() {
    const int n = int(slots_.size());
    // Reset before the early return, so that without days the repaint draws no old bars.
    bars_.assign(size_t(n), {});
    if (n == 0) {
        update();
        return;
    }
    qint64 maxSales = 0;
    for (int i = 0; i < n; ++i) maxSales = std::max(maxSales, model_->dayAt(i).netSales);
    // For 365 days in a width of 730 a slot is 2 wide; the gap is then at most 2/3, which leaves a
    // bar of at least 4/3.
    const double slotWidth = width() / n;
    // A long range has slots narrower than the gap: the gap gives way so that every day keeps
    // a visible bar.
    const double gap = std::min(double(model_->gap()), slotWidth / 3);
    const double h = height();
    // With slots 100 wide, a gap of 10, a height of 100, a sales share of 0.5 and a profit share
    // of 0.4, the second bar (i = 1) is 90 wide at x 105, y 50, and its profit part is 20 high at
    // y 80. Its sales item sits at (5, 50) in the slot and its profit item at y 30 in the sales
    // item.
    for (int i = 0; i < n; ++i) {
        const ProfitDayFigures& day = model_->dayAt(i);
        const double salesHeight = chartShare(day.netSales, maxSales) * h;
        const double profitHeight = chartShare(day.profit, day.netSales) * salesHeight;
        const QRectF sales(i * slotWidth + gap / 2, h - salesHeight, std::max(0.0, slotWidth - gap), salesHeight);
        bars_[size_t(i)] = {sales, QRectF(sales.x(), h - profitHeight, sales.width(), profitHeight)};
        const Slot& s = slots_[size_t(i)];
        s.slot->setPosition({i * slotWidth, 0});
        s.slot->setSize({slotWidth, h});
        s.sales->setPosition({gap / 2, h - salesHeight});
        s.sales->setSize(sales.size());
        s.profit->setPosition({0, salesHeight - profitHeight});
        s.profit->setSize({sales.width(), profitHeight});
        s.profit->setVisible(profitHeight > 0);
    }
    update();
}

void DayBarsPlot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // While a rebuild is pending the slots may not match the model's days; rebuild() ends with a
    // relayout of its own, at the new size.
    if (newGeometry.size() != oldGeometry.size() && !stale_) relayout();
}

void DayBarsPlot::paint(QPainter* painter) {
    painter->setPen(Qt::NoPen);
    // Without a selection this is -1, which matches no bar.
    const int selected = model_ ? model_->selected() : -1;
    for (size_t i = 0; i < bars_.size(); ++i) {
        const Bar& bar = bars_[i];
        if (bar.sales.height() <= 0 || bar.sales.width() <= 0) continue;
        const QColor& colour = int(i) == selected ? selectedColor_ : barColor_;
        // Rounded top corners over a square foot; a bar too slim to show the rounding is a
        // plain box.
        const double r = std::min({4.0, bar.sales.height() / 2, bar.sales.width() / 4});
        // A bar 2 wide gives a radius of at most 0.5 and is drawn plain; one 90 wide and 50 high
        // gets the full 4.
        if (r < 1) {
            painter->fillRect(bar.sales, colour);
            if (bar.profit.height() > 0) painter->fillRect(bar.profit, profitColor_);
            continue;
        }
        // Draws a rounded piece twice the radius high, then a plain box from one radius down that
        // squares off its lower corners. For a box 50 high and a radius of 4, the piece covers 0
        // to 8 and the box 4 to 50. Only the rounded piece is anti-aliased.
        const auto topRounded = [&](const QRectF& box, const QColor& fill) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setBrush(fill);
            painter->drawRoundedRect(QRectF(box.x(), box.y(), box.width(), std::min(box.height(), 2 * r)), r, r);
            painter->setRenderHint(QPainter::Antialiasing, false);
            if (box.height() > r) painter->fillRect(box.adjusted(0, r, 0, 0), fill);
        };
        topRounded(bar.sales, colour);
        if (bar.profit.height() <= 0) continue;
        // The green part follows the bar's rounding where it reaches the top.
        if (bar.profit.top() < bar.sales.top() + r) topRounded(bar.profit, profitColor_);
        else painter->fillRect(bar.profit, profitColor_);
    }
}

int DayBarsPlot::slotAt(double x) const {
    const int n = int(slots_.size());
    // The gaps count as part of their slot, so only points outside the width, or an empty chart,
    // give -1.
    if (n == 0 || width() <= 0 || x < 0 || x >= width()) return -1;
    // With 3 slots in a width of 300, x = 150 gives 1. The clamp keeps rounding near the right
    // edge from yielding n.
    return std::clamp(int(std::floor(x * n / width())), 0, n - 1);
}

void DayBarsPlot::pointerAt(double x) {
    const int index = slotAt(x);
    // Moves inside one slot stop here, so crossing from bar 2 to bar 3 sends one leave(2) and one
    // enter(3).
    if (index == hovered_ || !model_) return;
    if (hovered_ >= 0) model_->leave(hovered_);
    hovered_ = index;
    if (index >= 0) model_->enter(index);
}

void DayBarsPlot::hoverEnterEvent(QHoverEvent* event) { pointerAt(event->position().x()); }
void DayBarsPlot::hoverMoveEvent(QHoverEvent* event) { pointerAt(event->position().x()); }
// Any x below 0 is outside the slots, so this leaves the hovered bar and enters none.
void DayBarsPlot::hoverLeaveEvent(QHoverEvent*) { pointerAt(-1); }

// A press must be accepted for its release to arrive here; one outside the slots is passed on to
// the items below.
void DayBarsPlot::mousePressEvent(QMouseEvent* event) { event->setAccepted(slotAt(event->position().x()) >= 0); }

void DayBarsPlot::mouseReleaseEvent(QMouseEvent* event) {
    const int index = slotAt(event->position().x());
    // slotAt() looks at x alone, so contains() also rejects a release above or below the chart.
    // The tap goes to the slot under the release, not the one under the press.
    if (index >= 0 && model_ && contains(event->position())) model_->tap(index);
}

}  // namespace tavelko
