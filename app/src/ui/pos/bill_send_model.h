#pragma once

#include "core/observable.h"
#include "domain/bill_math.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class AppLocalizations;
class Container;
template <class T>
class Live;

// The helper's bill form: the cart's total and sending it to the cash counter.
class BillSendModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString draftId READ draftId WRITE setDraftId NOTIFY changed)
    // A send is being written: the form's controls wait.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(qint64 subtotalPaise READ subtotalPaise NOTIFY changed)
    Q_PROPERTY(QString subtotalText READ subtotalText NOTIFY changed)
    // Not busy and at least one paisa to hand over (free items alone are not sent).
    Q_PROPERTY(bool canSend READ canSend NOTIFY changed)

public:
    explicit BillSendModel(QObject* parent = nullptr);
    explicit BillSendModel(Container& container, QObject* parent = nullptr);
    ~BillSendModel() override;

    QString draftId() const { return draftId_; }
    void setDraftId(const QString& id);
    bool busy() const { return busy_; }
    qint64 subtotalPaise() const { return totals_.subtotalPaise; }
    QString subtotalText() const;
    bool canSend() const { return !busy_ && totals_.subtotalPaise >= 1; }

    Q_INVOKABLE void send();
    // Asks before the cart is discarded.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    // The cart was handed over: the form's container reacts (the drawer collapses).
    void finished();

private:
    QCoro::Task<void> sendAsync();
    // Opens the helper's token dialog for the cart just sent.
    void showTokenDialog(const QString& billId);

    QString draftId_;
    bool busy_ = false;
    BillTotals totals_;
    std::shared_ptr<Live<BillTotals>> totalsLive_;
    Subscription totalsWatch_;  // after the entry: ends before it
};

}  // namespace tavelko
