#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

namespace tavelko {

// The shared look of the report views, as the QML singleton ReportKit: the colours the
// cards and charts agree on, by role.
class ReportKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor slate READ slate CONSTANT)
    Q_PROPERTY(QColor slateDark READ slateDark CONSTANT)
    Q_PROPERTY(QColor tipGround READ tipGround CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor amberBrown READ amberBrown CONSTANT)
    Q_PROPERTY(QColor track READ track CONSTANT)
    Q_PROPERTY(QColor chipSelected READ chipSelected CONSTANT)
    Q_PROPERTY(QColor valueInk READ valueInk CONSTANT)

public:
    using QObject::QObject;

    static QColor green() { return QColor::fromRgba(0xFF22A05A); }
    static QColor slate() { return QColor::fromRgba(0xFFCBD5E1); }
    static QColor slateDark() { return QColor::fromRgba(0xFF64748B); }
    static QColor tipGround() { return QColor::fromRgba(0xFF0E5834); }
    static QColor red() { return QColor::fromRgba(0xFFB91C1C); }
    static QColor amber() { return QColor::fromRgba(0xFFB45309); }
    static QColor amberBrown() { return QColor::fromRgba(0xFF92400E); }
    static QColor track() { return QColor::fromRgba(0xFFE2E8F0); }
    static QColor chipSelected() { return QColor::fromRgba(0xFF0E5834); }
    static QColor valueInk() { return QColor::fromRgba(0xFF111827); }

    // Green for "up", red for "down", grey for "plain" and anything else.
    Q_INVOKABLE QColor noteColor(const QString& tone) const;
    // The heat scale: level 0 (no bills, almost white) to 5 (dark green).
    Q_INVOKABLE QColor heatColor(int level) const;
};

}  // namespace tavelko
