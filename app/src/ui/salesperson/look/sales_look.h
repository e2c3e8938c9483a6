#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

namespace tavelko {

// The shared look of the salesperson's pages, as the QML singleton SalesLook: the colours that
// carry meaning and the measures of the figure tiles.
class SalesLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor noteColor READ noteColor CONSTANT)
    Q_PROPERTY(QColor barColor READ barColor CONSTANT)
public:
    // How a figure moved against the previous period; it colours a tile's note.
    enum class TrendWay { Good, Bad, Warn, Flat };
    Q_ENUM(TrendWay)
    // The overview's sections, one at a time on a narrow window.
    enum class OverviewSection { Summary, Area, Shops };
    Q_ENUM(OverviewSection)

    // From this window width on, tiles use their large size.
    static constexpr qreal kLargeTileWidth = 600;

    explicit SalesLook(QObject* parent = nullptr) : QObject(parent) {}

    static QColor noteColor() { return QColor::fromRgb(0x6B7280); }
    static QColor barColor() { return QColor::fromRgb(0x1B7A45); }
    static QColor colorOf(TrendWay way);
    // The same for a TrendWay as QML holds it; any other number is flat.
    Q_INVOKABLE static QColor trendColor(int way);
    // The width of each of `columns` tiles across `width` with `spacing` between them, not
    // rounded.
    Q_INVOKABLE static qreal tileWidth(qreal width, int columns, qreal spacing);
    // Whether a tile in a window this wide uses its large size: the window decides, not the
    // tile.
    Q_INVOKABLE static bool largeTile(qreal windowWidth) { return windowWidth >= kLargeTileWidth; }
    // A bar's filled fraction, held within 0 … 1.
    Q_INVOKABLE static qreal barFraction(qreal value);
};

}  // namespace tavelko
