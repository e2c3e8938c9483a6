#pragma once

#include "ui/common/view_model.h"
#include "ui/history/sale_row_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>

namespace tavelko {

// What the badge of a sale shows for its state: the label, the icon's name and the one
// colour of both.
class SyncBadgeModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int state READ state WRITE setState NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)

public:
    explicit SyncBadgeModel(QObject* parent = nullptr);

    int state() const { return state_; }
    void setState(int state);
    QString label() const;
    QString icon() const;
    QColor color() const;

private:
    int state_ = SaleSync::Waiting;
};

}  // namespace tavelko
