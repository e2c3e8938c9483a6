#include "ui/devices/counters_screen_model.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "l10n/admin_problem_text.h"
#include "l10n/app_localizations.h"
#include "l10n/device_text.h"
#include "l10n/texts/counters_texts.h"
#include "providers/core_providers.h"
#include "providers/lan_providers.h"
#include "providers/page_stack.h"
#include "providers/session_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>

namespace tavelko {

DeviceTileRow deviceTileRow(const ShopDevice& device, bool isThisDevice, qint64 nowMs, const AppLocalizations& t) {
    DeviceTileRow row{device.id, device.counterCode, device.name, {}, device.active, false};
    if (!device.active) {
        row.subtitle = t.counters().ctRemovedRole(roleLabel(device.role, t));
    } else if (device.isOwner()) {
        row.subtitle = isThisDevice ? t.counters().ctOwnerThisDevice() : roleLabel(device.role, t);
    } else {
        row.subtitle = t.counters().ctLastSeen(roleLabel(device.role, t), lastSeenText(device.lastSeenAt, nowMs, t));
        row.removable = true;
    }
    return row;
}

QHash<int, QByteArray> DeviceTileListModel::roleNames() const {
    return {{IdRole, "deviceId"},       {CounterCodeRole, "counterCode"}, {NameRole, "name"},
            {SubtitleRole, "subtitle"}, {ActiveRole, "active"},           {RemovableRole, "removable"}};
}

QVariant DeviceTileListModel::roleData(const DeviceTileRow& row, int role) const {
    switch (role) {
        case IdRole: return row.id;
        case CounterCodeRole: return row.counterCode;
        case NameRole: return row.name;
        case SubtitleRole: return row.subtitle;
        case ActiveRole: return row.active;
        case RemovableRole: return row.removable;
        default: return {};
    }
}

CountersScreenModel::CountersScreenModel(QObject* parent) : CountersScreenModel(uiContainer(), parent) {}

CountersScreenModel::CountersScreenModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      clock_(container.read(nowMillisProvider)),
      pages_(container.readShared(pageStackProvider)),
      identity_(container.readShared(deviceIdentityProvider)),
      devices_(new DeviceTileListModel(this)) {
    QPointer<CountersScreenModel> self(this);
    identitySub_ = identity_->subscribe([self](const auto&) {
        if (self) self->rebuild();
    });
    load();
}

CountersScreenModel::~CountersScreenModel() = default;

void CountersScreenModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

void CountersScreenModel::textsSet() { rebuild(); }

bool CountersScreenModel::open(const QPointer<CountersScreenModel>& self) const {
    if (!self) return false;
    if (pageId_ < 0) return true;
    const std::vector<int> shown = pages_->openPages();
    return std::find(shown.begin(), shown.end(), pageId_) != shown.end();
}

QString CountersScreenModel::problemText() const {
    return problem_ ? adminProblemText(problem_->kind, t(), problem_->retryAfter) : QString();
}

void CountersScreenModel::rebuild() {
    std::vector<DeviceTileRow> rows;
    if (list_) {
        const qint64 now = clock_();
        const auto& me = identity_->get();
        rows.reserve(list_->size());
        for (const ShopDevice& d : *list_) rows.push_back(deviceTileRow(d, me && me->deviceId == d.id, now, t()));
    }
    devices_->show(std::move(rows));
    Q_EMIT changed();
}

void CountersScreenModel::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    Q_EMIT changed();
}

void CountersScreenModel::setNotice(const QString& text) {
    // The same sentence again is a new notice.
    notice_ = text;
    Q_EMIT noticeChanged();
}

void CountersScreenModel::sayProblem(const AdminProblem& problem) {
    setNotice(adminProblemText(problem.kind, t(), problem.retryAfter));
}

void CountersScreenModel::load() {
    launchGuarded(loadAsync(), [self = QPointer<CountersScreenModel>(this)] {
        if (!self) return;
        self->loading_ = false;
        self->problem_ = AdminProblem{AdminProblemKind::unavailable};
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> CountersScreenModel::loadAsync() {
    QPointer<CountersScreenModel> self(this);
    const quint64 serial = ++loadSerial_;
    loading_ = true;
    problem_.reset();
    Q_EMIT changed();
    auto admin = container().readShared(deviceAdminServiceProvider);
    const AdminResult<std::vector<ShopDevice>> result = co_await admin->listDevices();
    // Only the latest load speaks.
    if (!open(self) || serial != loadSerial_) co_return;
    loading_ = false;
    std::visit(overloaded{
                   [&](const AdminOk<std::vector<ShopDevice>>& ok) { list_ = ok.value; },
                   [&](const AdminProblem& p) { problem_ = p; },
               },
               result);
    rebuild();
}

void CountersScreenModel::add(const QString& role) {
    if (!canAdd()) return;
    if (role != QLatin1String("CASHIER") && role != QLatin1String("HELPER")) return;
    launchGuarded(addAsync(role), [self = QPointer<CountersScreenModel>(this)] {
        if (self) self->setBusy(false);
    });
}

QCoro::Task<void> CountersScreenModel::addAsync(QString role) {
    QPointer<CountersScreenModel> self(this);
    const std::shared_ptr<PageStack> pages = pages_;
    auto admin = container().readShared(deviceAdminServiceProvider);
    for (;;) {
        QVariantMap asked{{QStringLiteral("role"), role}};
        const QVariant name = co_await pages->show(views::deviceNameDialog, std::move(asked));
        if (!open(self) || name.typeId() != QMetaType::QString) co_return;
        setBusy(true);
        const AdminResult<PairingOffer> result = co_await admin->createPairingOffer(role, name.toString());
        if (!open(self)) co_return;
        setBusy(false);
        const auto* ok = std::get_if<AdminOk<PairingOffer>>(&result);
        if (!ok) {
            sayProblem(std::get<AdminProblem>(result));
            co_return;
        }
        QVariantMap offer{{QStringLiteral("qrPayload"), ok->value.qrPayload},
                          {QStringLiteral("role"), ok->value.role},
                          {QStringLiteral("expiresAtMs"), ok->value.expiresAt.toMSecsSinceEpoch()}};
        const QVariant again = co_await pages->show(views::pairingQrPage, std::move(offer));
        if (!open(self)) co_return;
        co_await loadAsync();
        if (!open(self)) co_return;
        if (again.typeId() != QMetaType::Bool || !again.toBool()) co_return;
    }
}

void CountersScreenModel::remove(const QString& deviceId) {
    if (busy_ || !list_) return;
    const auto it = std::find_if(list_->begin(), list_->end(), [&](const ShopDevice& d) { return d.id == deviceId; });
    if (it == list_->end() || !it->active || it->isOwner()) return;
    launchGuarded(removeAsync(*it), [self = QPointer<CountersScreenModel>(this)] {
        if (self) self->setBusy(false);
    });
}

QCoro::Task<void> CountersScreenModel::removeAsync(ShopDevice device) {
    QPointer<CountersScreenModel> self(this);
    const std::shared_ptr<PageStack> pages = pages_;
    QVariantMap asked{{QStringLiteral("name"), device.name}, {QStringLiteral("counterCode"), device.counterCode}};
    const QVariant yes = co_await pages->show(views::removeDeviceDialog, std::move(asked));
    if (!open(self) || yes.typeId() != QMetaType::Bool || !yes.toBool()) co_return;
    setBusy(true);
    auto admin = container().readShared(deviceAdminServiceProvider);
    const AdminResult<std::monostate> result = co_await admin->removeDevice(device.id);
    if (!open(self)) co_return;
    setBusy(false);
    if (const auto* problem = std::get_if<AdminProblem>(&result)) {
        sayProblem(*problem);
    } else {
        setNotice(t().counters().ctRemovedNotice(device.name));
        // A hub on this device takes up the key set the server hands out now. Not waited
        // for; with no hub controller built, no hub runs here.
        Container& c = container();
        if (c.isBuilt(lanHubControllerProvider)) launchDetached(c.read(lanHubControllerProvider).refreshKeys());
    }
    co_await loadAsync();
}

}  // namespace tavelko
