#pragma once

#include "core/observable.h"
#include "data/db/tables/draft_bill_tables.h"
#include "domain/bill_math.h"
#include "domain/device_identity.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;
class Container;
struct CartSummary;
template <class T>
class Live;

// The lines of the active draft in their order; each line keyed by its product.
class BillLineListModel : public KeyedListModel<db::DraftBillItemRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The bill model owns its lines")
public:
    enum Role {
        DraftIdRole = Qt::UserRole + 1,
        ProductIdRole,
        QtyMilliRole,
        UnitPricePaiseRole,
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void setLines(std::vector<db::DraftBillItemRow> lines) { setRows(std::move(lines)); }

protected:
    QString keyOf(const db::DraftBillItemRow& row) const override { return row.shopProductId; }
    QVariant roleData(const db::DraftBillItemRow& row, int role) const override;
};

// What the bill pane and the bill drawer show of the active draft: its lines, their count,
// the totals, and whether this device hands the cart on instead of taking payment.
class BillModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The text set the labels are in; bound to L10n.texts by the view.
    Q_PROPERTY(bool hasDraft READ hasDraft NOTIFY changed)
    Q_PROPERTY(QString draftId READ draftId NOTIFY changed)
    Q_PROPERTY(bool hasLines READ hasLines NOTIFY changed)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed)
    // A helper device: the send-to-counter form and "Clear cart".
    Q_PROPERTY(bool helper READ helper NOTIFY changed)
    Q_PROPERTY(qint64 subtotalPaise READ subtotalPaise NOTIFY changed)
    Q_PROPERTY(qint64 totalPaise READ totalPaise NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // "1 item", "3 items" or "No items yet".
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    // The pane's subtitle: the count and this device's counter, or "No items yet".
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)
    Q_PROPERTY(QString slideHint READ slideHint NOTIFY changed)
    Q_PROPERTY(QString clearLabel READ clearLabel NOTIFY changed)
    Q_PROPERTY(QString clearKey READ clearKey NOTIFY changed)
    // "send-" or "checkout-" and the draft id: a new draft gets a fresh form.
    Q_PROPERTY(QString formKey READ formKey NOTIFY changed)
    Q_PROPERTY(tavelko::BillLineListModel* lines READ lines CONSTANT)

public:
    explicit BillModel(QObject* parent = nullptr);
    // For tests and owners outside QML.
    explicit BillModel(Container& container, QObject* parent = nullptr);
    ~BillModel() override;

    bool hasDraft() const { return draft_.has_value(); }
    QString draftId() const { return draft_ ? draft_->id : QString(); }
    bool hasLines() const { return draft_.has_value() && lineCount_ > 0; }
    int lineCount() const { return draft_ ? lineCount_ : 0; }
    bool helper() const;
    qint64 subtotalPaise() const { return totals_.subtotalPaise; }
    qint64 totalPaise() const { return totals_.totalPaise; }
    QString totalText() const;
    QString title() const;
    QString countText() const;
    QString subtitle() const;
    QString emptyText() const;
    QString slideHint() const;
    QString clearLabel() const;
    QString clearKey() const;
    QString formKey() const;
    BillLineListModel* lines() { return &lines_; }

    // Asks before the draft is discarded; as a cart on a helper device.
    Q_INVOKABLE void clear();

private:
    void watch();

    BillLineListModel lines_;

    std::optional<db::DraftBill> draft_;
    int lineCount_ = 0;
    BillTotals totals_;
    std::optional<DeviceIdentity> identity_;

    std::shared_ptr<Live<std::optional<db::DraftBill>>> draftLive_;
    std::shared_ptr<Live<std::vector<db::DraftBillItemRow>>> itemsLive_;
    std::shared_ptr<Live<CartSummary>> summaryLive_;
    std::shared_ptr<Live<BillTotals>> totalsLive_;
    std::vector<Subscription> subscriptions_;  // after the entries: end before them
};

}  // namespace tavelko
