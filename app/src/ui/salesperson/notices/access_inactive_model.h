#pragma once

#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>

namespace tavelko {

class Container;

// The inactive-access view's one action: sign the salesperson out. It asks first only when
// this device also holds a shop, whose data that sign-out removes.
class AccessInactiveModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit AccessInactiveModel(QObject* parent = nullptr);
    AccessInactiveModel(Container& container, QObject* parent = nullptr);

    bool busy() const { return busy_; }
    Q_INVOKABLE void signOut();
    QCoro::Task<void> signOutAsync();

private:
    void setBusy(bool busy);
    bool busy_ = false;
};

}  // namespace tavelko
