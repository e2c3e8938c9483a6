#pragma once

#include "core/observable.h"
#include "data/repositories/sales_history_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"
#include "ui/history/sale_row_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class Container;

// The History tab: this device's sales and the server's bills of the shop, newest first,
// 50 more each time the user scrolls near the end of a full list; a row opens its bill.
class HistoryScreenModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString shopLine READ shopLine NOTIFY changed)
    Q_PROPERTY(tavelko::SaleRowListModel* rows READ rows CONSTANT)

public:
    // How close to the end of the list a scroll asks for more entries.
    static constexpr qreal kMoreWithin = 400;
    static constexpr qint64 kPage = 50;

    explicit HistoryScreenModel(QObject* parent = nullptr);
    HistoryScreenModel(Container& container, QObject* parent = nullptr);
    ~HistoryScreenModel() override;

    bool signedIn() const;
    bool empty() const { return rows_->rowCount() == 0; }
    QString caption() const;
    QString shopLine() const;
    SaleRowListModel* rows() const { return rows_; }

    // After each scroll of the list, with the height of the content left below the view.
    Q_INVOKABLE void scrolled(qreal remainingBelow);
    // Opens the bill page of a row that has a bill to show.
    Q_INVOKABLE void open(const QString& entryKey);

private:
    void textsSet() override;
    void follow();
    void refresh();

    std::shared_ptr<Observable<std::optional<QString>>> shop_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Observable<qint64>> limit_;
    std::shared_ptr<Live<std::vector<SaleHistoryEntry>>> entries_;
    std::shared_ptr<Live<ShopPaymentSettings>> settings_;
    std::vector<Subscription> subs_;
    Subscription entriesSub_;
    Subscription settingsSub_;
    SaleRowListModel* rows_;
};

}  // namespace tavelko
