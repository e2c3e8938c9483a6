#pragma once

#include "ui/common/view_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tavelko {

class AppLocalizations;

// What a days-left badge shows for a look ("none", "out", "underOne", "soon", "fine") and its
// days text: a grey dash for "none" or no text, otherwise a pill whose tone and words follow
// the look.
class DaysLeftBadgeModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString look READ look WRITE setLook NOTIFY changed)
    // The days text the look was judged from; empty for none.
    Q_PROPERTY(QString daysLeft READ daysLeft WRITE setDaysLeft NOTIFY changed)
    Q_PROPERTY(bool dash READ dash NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString tone READ tone NOTIFY changed)
    // "days-left-" and the look's name.
    Q_PROPERTY(QString pillKey READ pillKey NOTIFY changed)

public:
    explicit DaysLeftBadgeModel(QObject* parent = nullptr);

    QString look() const { return look_; }
    void setLook(const QString& look);
    QString daysLeft() const { return daysLeft_; }
    void setDaysLeft(const QString& daysLeft);

    bool dash() const;
    QString text() const;
    QString tone() const;
    QString pillKey() const { return QStringLiteral("days-left-") + look_; }

private:
    QString look_ = QStringLiteral("none");
    QString daysLeft_;
};

}  // namespace tavelko
