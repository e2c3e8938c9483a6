#pragma once

#include "core/observable.h"

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace tavelko {

class Container;

// How large a view draws its text: the app's text scale (textScaleProvider, the desktop's)
// held to the caps of the views around it. The rule for a screen:
//   - its root sets its cap once: `TextScale.cap: 1.3` (a bar or card inside may set a
//     lower one; caps only ever lower the factor, never raise it);
//   - every text takes its font from TextScale instead of Theme: `font: TextScale.bodyMedium`;
//     a size of its own is `font.pixelSize: Math.round(13 * TextScale.factor)`.
// A view outside any cap follows the app's scale whole. Caps are found up the visual parents
// (an item without one: the object that holds it); a popup (menu, sheet, dialog) is a tree of
// its own and sets its own cap like a screen.
class TextScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("TextScale is an attached property")
    QML_ATTACHED(TextScale)
    // The largest factor this view and what it holds may draw at; Infinity when not set.
    Q_PROPERTY(qreal cap READ cap WRITE setCap NOTIFY capChanged)
    // The app's scale, held to every cap from here up.
    Q_PROPERTY(qreal factor READ factor NOTIFY factorChanged)
    // Theme's text styles at that factor.
    Q_PROPERTY(QFont displaySmall READ displaySmall NOTIFY factorChanged)
    Q_PROPERTY(QFont headlineLarge READ headlineLarge NOTIFY factorChanged)
    Q_PROPERTY(QFont headlineMedium READ headlineMedium NOTIFY factorChanged)
    Q_PROPERTY(QFont headlineSmall READ headlineSmall NOTIFY factorChanged)
    Q_PROPERTY(QFont titleLarge READ titleLarge NOTIFY factorChanged)
    Q_PROPERTY(QFont titleMedium READ titleMedium NOTIFY factorChanged)
    Q_PROPERTY(QFont titleSmall READ titleSmall NOTIFY factorChanged)
    Q_PROPERTY(QFont bodyLarge READ bodyLarge NOTIFY factorChanged)
    Q_PROPERTY(QFont bodyMedium READ bodyMedium NOTIFY factorChanged)
    Q_PROPERTY(QFont bodySmall READ bodySmall NOTIFY factorChanged)
    Q_PROPERTY(QFont labelLarge READ labelLarge NOTIFY factorChanged)
    Q_PROPERTY(QFont labelMedium READ labelMedium NOTIFY factorChanged)
    Q_PROPERTY(QFont labelSmall READ labelSmall NOTIFY factorChanged)

public:
    TextScale(Container& c, QObject* attachee);
    explicit TextScale(QObject* attachee = nullptr);
    ~TextScale() override;

    static TextScale* qmlAttachedProperties(QObject* object);

    qreal cap() const { return cap_; }
    void setCap(qreal cap);
    qreal factor() const { return factor_; }

    // `style` at `factor`: its pixel size scaled and rounded.
    static QFont scaled(QFont style, qreal factor);

    QFont displaySmall() const;
    QFont headlineLarge() const;
    QFont headlineMedium() const;
    QFont headlineSmall() const;
    QFont titleLarge() const;
    QFont titleMedium() const;
    QFont titleSmall() const;
    QFont bodyLarge() const;
    QFont bodyMedium() const;
    QFont bodySmall() const;
    QFont labelLarge() const;
    QFont labelMedium() const;
    QFont labelSmall() const;

Q_SIGNALS:
    void capChanged();
    void factorChanged();

private:
    void update();
    void updateLater();

    QObject* attachee_;
    std::shared_ptr<Observable<qreal>> appScale_;
    Subscription appScaleSub_;
    qreal cap_;
    qreal factor_ = 1.0;
    // The items above, whose own moves change where the caps come from, and their watches.
    std::vector<QPointer<QObject>> watchedItems_;
    std::vector<QMetaObject::Connection> watched_;
    bool updateQueued_ = false;
};

}  // namespace tavelko
