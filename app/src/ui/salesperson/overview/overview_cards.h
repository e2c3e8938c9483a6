#pragma once

#include "domain/salesperson/overview_records.h"
#include "ui/salesperson/look/sales_look.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;

// One figure tile of the overview's grid.
struct OverviewTile {
    QString label;
    QString value;
    QString note;  // empty: no note
    SalesLook::TrendWay way = SalesLook::TrendWay::Flat;
    QString valueKey;
    QString tileKey;
};

// The overview's figure tiles in their order, leaving out those whose figure the server did
// not state. `comparisonDays` names the fixed window the count of quotes is measured against
// (7 or 30), none for any other period; `wide` picks the wide set.
std::vector<OverviewTile> summaryTiles(const AppLocalizations& texts, const SalespersonOverview& overview,
                                       std::optional<qint64> comparisonDays, bool wide);
// {label, value, note, way, valueKey, tileKey} of each tile, for the figure grid.
QVariantList tileList(const std::vector<OverviewTile>& tiles);

// Which days of a chart `width` wide over `days` days carry a date label: at most six, the
// first and the last always.
std::vector<int> dateTickIndices(int days, qreal width);

// The layout rules of the overview's charts, as the QML singleton OverviewLook.
class OverviewLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The outcome colours, the same in every overview card and legend.
    Q_PROPERTY(QColor acceptedColor READ acceptedColor CONSTANT)
    Q_PROPERTY(QColor waitingColor READ waitingColor CONSTANT)
    Q_PROPERTY(QColor notAcceptedColor READ notAcceptedColor CONSTANT)
    Q_PROPERTY(QColor notAcceptedBorder READ notAcceptedBorder CONSTANT)
public:
    static QColor acceptedColor() { return QColor::fromRgb(0x1B7A45); }
    static QColor waitingColor() { return QColor::fromRgb(0x7B8CA3); }
    static QColor notAcceptedColor() { return QColor::fromRgb(0xE1E7EF); }
    static QColor notAcceptedBorder() { return QColor::fromRgb(0x8795A8); }

    static constexpr qreal kTickWidth = 64;

    explicit OverviewLook(QObject* parent = nullptr) : QObject(parent) {}

    // The free room kept between two day bars of a slot this wide.
    Q_INVOKABLE static qreal dayGap(qreal slot, bool wide);
    // The date labels under `days` bars across `width`: {index, x, align} with align -1
    // (start), 0 (centre) or 1 (end).
    Q_INVOKABLE static QVariantList dateTicks(int days, qreal width);
    // A bar's height for `sent` against the day with the most.
    Q_INVOKABLE static qreal barHeight(qreal height, qreal sent, qreal maxSent);
    // The part of a bar's height one count takes among the three outcome counts.
    Q_INVOKABLE static qreal partHeight(qreal barHeight, qreal count, qreal accepted, qreal waiting, qreal notAccepted);
};

}  // namespace tavelko
