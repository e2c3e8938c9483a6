#include "ui/connect/connect_devices_dialog_model.h"

#include "core/async.h"
#include "data/phone/customer_display_controller.h"
#include "data/phone/phone_host_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/phone_text.h"
#include "l10n/texts/connect_texts.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/shop_network_ports.h"
#include "providers/shown_page.h"
#include "providers/ui_container.h"
#include "ui/connect/connect_guide_model.h"
#include "ui/connect/connect_text.h"

namespace tavelko {

namespace {
constexpr qint64 kTickMs = 1000;
}  // namespace

ConnectDevicesDialogModel::ConnectDevicesDialogModel(QObject* parent)
    : ConnectDevicesDialogModel(uiContainer(), parent) {}

ConnectDevicesDialogModel::ConnectDevicesDialogModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      // Read once: a host rebuilt while the dialog is up is not this dialog's offer.
      host_(container.readShared(phoneHostControllerProvider)),
      display_(container.readShared(customerDisplayProvider)),
      timers_(container.readShared(timerServiceProvider)),
      pages_(container.readShared(pageStackProvider)),
      clock_(container.read(nowMillisProvider)),
      page_(std::make_unique<ShownPage>(*pages_, views::connectDevicesDialog)),
      phones_(new ConnectedPhoneListModel(this)) {
    wasOpen_ = page_->isOpen();
    // Back, a tap outside or the close button: the page stack ends the dialog, and so the offer.
    connect(page_.get(), &ShownPage::openChanged, this, [this] {
        if (page_->isOpen()) wasOpen_ = true;
        else if (wasOpen_) end();
    });
    hostConn_ = connect(host_.get(), &PhoneHostController::stateChanged, this, [this] { rebuild(); });
    displaySub_ = display_->subscribe([this](const DisplaySnapshot&) { rebuild(); });
    launchDetached(host_->startOffering());
    // The countdown and the scan ages move each second.
    timer_ = timers_->periodic(kTickMs, [this] { rebuild(); });
    rebuild();
}

ConnectDevicesDialogModel::~ConnectDevicesDialogModel() {
    disconnect(hostConn_);
    end();
}

void ConnectDevicesDialogModel::end() {
    if (ended_) return;
    ended_ = true;
    timer_.cancel();
    displaySub_ = Subscription();
    launchDetached(host_->stopOffering());
}

void ConnectDevicesDialogModel::textsSet() { rebuild(); }

void ConnectDevicesDialogModel::rebuild() {
    const AppLocalizations& t = this->t();
    const qint64 now = clock_();
    const DisplayState display = display_->snapshot().state;
    std::vector<ConnectedPhoneRow> rows;
    for (const PhoneSessionView& s : host_->state().sessions) {
        const PhoneDetail detail = phoneDetail(s, display, now, t);
        rows.push_back(ConnectedPhoneRow{s.sessionId, s.name, phoneJobText(s.job, t), !s.job.has_value(), s.lost,
                                         detail.text, detail.red});
    }
    phones_->show(std::move(rows));
    Q_EMIT changed();
}

ConnectDevicesDialogModel::Card ConnectDevicesDialogModel::card() const {
    const PhoneHostState& s = host_->state();
    if (s.problem) return Card::Problem;
    if (!s.qrData) return Card::Waiting;
    return Card::Offer;
}

QString ConnectDevicesDialogModel::problemText() const {
    const auto& problem = host_->state().problem;
    return problem ? phoneHostProblemText(*problem, t()) : QString();
}

QString ConnectDevicesDialogModel::qrData() const { return host_->state().qrData.value_or(QString()); }

QString ConnectDevicesDialogModel::addressLine() const { return connectAddressLine(host_->state(), t()); }

bool ConnectDevicesDialogModel::countdownShown() const { return host_->state().offerExpiresAtMs.has_value(); }

QString ConnectDevicesDialogModel::countdownLine() const {
    const auto& expiry = host_->state().offerExpiresAtMs;
    if (!expiry) return {};
    return t().connect().cnNewCodeIn(connectCountdownText(*expiry, clock_()));
}

bool ConnectDevicesDialogModel::hasPhones() const { return !host_->state().sessions.empty(); }

void ConnectDevicesDialogModel::disconnectPhone(const QString& sessionId) { host_->disconnect(sessionId); }

void ConnectDevicesDialogModel::disconnectAll() {
    if (!hasPhones()) return;
    host_->disconnectAll();
}

void ConnectDevicesDialogModel::test() {
    if (!hasPhones()) return;
    host_->test();
    display_->showSample(t().connect().cnSampleItem());
    tested_ = true;
    Q_EMIT changed();
}

void ConnectDevicesDialogModel::openGuide() { launchDetached(openConnectGuide(pages_)); }

void ConnectDevicesDialogModel::close() { page_->dismiss(); }

}  // namespace tavelko
