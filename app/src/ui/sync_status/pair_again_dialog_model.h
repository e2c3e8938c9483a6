#pragma once

#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace tavelko {

// The pair-again question's text: what wiping this counter removes, and how many changes
// that the shop has not received go with it.
class PairAgainDialogModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 waiting READ waiting WRITE setWaiting NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    explicit PairAgainDialogModel(QObject* parent = nullptr) : ViewModel(parent) {}

    qint64 waiting() const { return waiting_; }
    void setWaiting(qint64 waiting);
    QString message() const;

private:
    qint64 waiting_ = 0;
};

}  // namespace tavelko
