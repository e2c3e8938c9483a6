#pragma once

#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

namespace tavelko {

class Container;

// The sentence over a list that a reload could not replace: the problem, and how old the
// list still shown is. The clock is read once, when the banner is made; the age does not
// move until the banner is made again.
class StaleBannerModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The failed reload's sentence (`problemText`).
    Q_PROPERTY(QString problemText READ problemText WRITE setProblemText NOTIFY changed)
    // When the list still shown was loaded, in milliseconds since the epoch; nothing (or
    // undefined) when it is not known.
    Q_PROPERTY(QVariant loadedAtMs READ loadedAtMs WRITE setLoadedAtMs NOTIFY changed)
    Q_PROPERTY(QString sentence READ sentence NOTIFY changed)
public:
    explicit StaleBannerModel(QObject* parent = nullptr);
    StaleBannerModel(Container& container, QObject* parent = nullptr);

    QString problemText() const { return problemText_; }
    void setProblemText(const QString& text);
    QVariant loadedAtMs() const { return loadedAtMs_; }
    void setLoadedAtMs(const QVariant& ms);
    QString sentence() const;

private:
    qint64 now_ = 0;
    QString problemText_;
    QVariant loadedAtMs_;
};

}  // namespace tavelko
