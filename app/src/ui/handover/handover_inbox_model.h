#pragma once

#include "core/observable.h"
#include "data/db/tables/handover_tables.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"
#include "ui/handover/handover_rules.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tavelko {

class PageStack;

// The waiting carts as their cards draw them, oldest first.
class CartCardListModel : public KeyedListModel<CartCardRow> {
    Q_OBJECT
public:
    enum Role {
        BillIdRole = Qt::UserRole + 1,
        TokenLabelRole,
        FromTextRole,
        GrossTextRole,
        ClaimedTextRole,
        LinesRole,
        BusyRole
    };
    Q_ENUM(Role)
    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<CartCardRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const CartCardRow& row) const override { return row.billId; }
    QVariant roleData(const CartCardRow& row, int role) const override;
};

// The counter's sheet of carts waiting from helper devices. "Bill it" turns a cart into
// this counter's draft and closes the sheet answering true; "Reject" asks first, then takes
// the cart off. Each card is busy while its action runs, so a second press starts nothing;
// a refusal is said as a passing notice and leaves the card as it was.
class HandoverInboxModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The sheet's page on the page stack; -1 when it is not shown through it.
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(tavelko::CartCardListModel* carts READ carts CONSTANT)

public:
    explicit HandoverInboxModel(QObject* parent = nullptr);
    HandoverInboxModel(Container& container, QObject* parent = nullptr);
    ~HandoverInboxModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    bool empty() const { return rows_.empty(); }
    CartCardListModel* carts() const { return carts_; }

    Q_INVOKABLE void bill(const QString& billId);
    Q_INVOKABLE void reject(const QString& billId);
    QCoro::Task<void> billAsync(QString billId);
    QCoro::Task<void> rejectAsync(QString billId);

Q_SIGNALS:
    // A cart became this counter's draft.
    void billed();

private:
    void textsSet() override { rebuild(); }
    void rebuild();
    void setBusy(const QString& billId, bool busy);
    bool isBusy(const QString& billId) const { return busy_.count(billId) > 0; }
    bool pageOpen() const;
    // The card of `billId` still stands on a sheet that is still up.
    bool shows(const QPointer<HandoverInboxModel>& self, const QString& billId) const;
    const db::IncomingHandoverRow* rowOf(const QString& billId) const;
    void failed(const QString& billId);

    std::shared_ptr<PageStack> pages_;
    std::shared_ptr<Live<std::vector<db::IncomingHandoverRow>>> live_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    Subscription watch_;
    Subscription identityWatch_;
    std::vector<db::IncomingHandoverRow> rows_;
    std::set<QString> busy_;
    int pageId_ = -1;
    CartCardListModel* carts_;
};

}  // namespace tavelko
