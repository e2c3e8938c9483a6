#pragma once

#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class AppLocalizations;
class Container;
class ShownPage;

// Asks "Clear this bill?" (or "Clear this cart?") and, on "Clear", discards the draft with
// its lines. Dismissing the dialog keeps the bill.
QCoro::Task<void> confirmClearBill(Container& container, QString draftId, bool isCart);

// The clear-bill dialog's side of its page on the page stack.
class ClearBillDialogModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
public:
    explicit ClearBillDialogModel(QObject* parent = nullptr);
    ClearBillDialogModel(Container& container, QObject* parent = nullptr);
    ~ClearBillDialogModel() override;

    bool isOpen() const;
    QString title() const;

    // "Keep" (false) or "Clear" (true).
    Q_INVOKABLE void answer(bool clear);
    // Closed any other way: the bill stays.
    Q_INVOKABLE void dismiss();

private:
    std::unique_ptr<ShownPage> page_;
};

}  // namespace tavelko
