#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>

#include <vector>

namespace tavelko {

class DayBarsModel;

// The bars of a `DayBarsModel` painted in one item: a year of days would otherwise be a few
// thousand Qt Quick items built up front. Each day keeps a plain keyed slot item (no contents)
// carrying its accessible label, with its sales and profit parts inside, so tests and
// assistive tools find the bars as before; the pointer and taps are read here and passed to
// the model by slot.
class DayBarsPlot : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavelko::DayBarsModel* dayBars READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QColor barColor MEMBER barColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor selectedColor MEMBER selectedColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor profitColor MEMBER profitColor_ NOTIFY colorsChanged)

public:
    explicit DayBarsPlot(QQuickItem* parent = nullptr);

    DayBarsModel* model() const { return model_; }
    void setModel(DayBarsModel* model);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void modelChanged();
    void colorsChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Bar {
        QRectF sales;
        QRectF profit;
    };
    struct Slot {
        QQuickItem* slot;
        QQuickItem* sales;
        QQuickItem* profit;
    };
    // The slot under x, or -1.
    int slotAt(double x) const;
    void pointerAt(double x);
    // New days or texts: the slots are made afresh; a new size or selection only redraws.
    void rebuildSoon();
    void rebuild();
    void relayout();

    QPointer<DayBarsModel> model_;
    QColor barColor_, selectedColor_, profitColor_;
    std::vector<Bar> bars_;
    std::vector<Slot> slots_;
    int hovered_ = -1;
    bool stale_ = false;
};

}  // namespace tavelko
