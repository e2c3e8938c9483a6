#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/devices/admin_result.h"
#include "domain/device_identity.h"
#include "domain/shop_device.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;
class Container;
class PageStack;

// One row of the counters list as it is drawn.
struct DeviceTileRow {
    QString id;
    QString counterCode;
    QString name;
    QString subtitle;
    bool active = false;
    // An active cashier or helper: the owner may remove it.
    bool removable = false;
    bool operator==(const DeviceTileRow&) const = default;
};

// The tile of one device: its subtitle by role, state and last-seen time, and whether it
// has a remove button.
DeviceTileRow deviceTileRow(const ShopDevice& device, bool isThisDevice, qint64 nowMs, const AppLocalizations& t);

class DeviceTileListModel : public KeyedListModel<DeviceTileRow> {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, CounterCodeRole, NameRole, SubtitleRole, ActiveRole, RemovableRole };
    Q_ENUM(Role)
    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<DeviceTileRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const DeviceTileRow& row) const override { return row.id; }
    QVariant roleData(const DeviceTileRow& row, int role) const override;
};

// The owner's list of every device paired with the shop, from the server, with adding a
// cashier counter or helper device (name, then the pairing code page) and removing one.
// Nothing of it is stored: it loads when it opens, and a failed load keeps the list it
// had. While an offer or a removal runs, `busy` holds the other actions off; an answer that
// arrives after the screen closed changes nothing and starts no next step.
class CountersScreenModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The screen's page on the page stack; -1 when it is not shown through it.
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool hasList READ hasList NOTIFY changed)
    // The last load's problem sentence; empty when there is none.
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY changed)
    Q_PROPERTY(bool canRefresh READ canRefresh NOTIFY changed)
    // The passing notice at the foot of the screen; empty when none is up.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(tavelko::DeviceTileListModel* devices READ devices CONSTANT)

public:
    explicit CountersScreenModel(QObject* parent = nullptr);
    CountersScreenModel(Container& container, QObject* parent = nullptr);
    ~CountersScreenModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    bool loading() const { return loading_; }
    bool busy() const { return busy_; }
    bool hasList() const { return list_.has_value(); }
    QString problemText() const;
    bool canAdd() const { return hasList() && !busy_; }
    bool canRefresh() const { return !loading_ && !busy_; }
    QString notice() const { return notice_; }
    DeviceTileListModel* devices() const { return devices_; }

    Q_INVOKABLE void load();
    // `role` is "CASHIER" or "HELPER".
    Q_INVOKABLE void add(const QString& role);
    Q_INVOKABLE void remove(const QString& deviceId);
    Q_INVOKABLE void dismissNotice() { setNotice({}); }

    QCoro::Task<void> loadAsync();
    QCoro::Task<void> addAsync(QString role);
    QCoro::Task<void> removeAsync(ShopDevice device);

Q_SIGNALS:
    void noticeChanged();

private:
    void textsSet() override;
    void rebuild();
    void setBusy(bool busy);
    void setNotice(const QString& text);
    void sayProblem(const AdminProblem& problem);
    // Whether the screen is still up: its model stands and its page, when it has one, is open.
    bool open(const QPointer<CountersScreenModel>& self) const;

    NowMillis clock_;
    std::shared_ptr<PageStack> pages_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    Subscription identitySub_;
    int pageId_ = -1;
    bool loading_ = true;
    bool busy_ = false;
    quint64 loadSerial_ = 0;
    std::optional<std::vector<ShopDevice>> list_;
    std::optional<AdminProblem> problem_;
    QString notice_;
    DeviceTileListModel* devices_;
};

}  // namespace tavelko
