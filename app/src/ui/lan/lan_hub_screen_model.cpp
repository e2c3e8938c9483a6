#include "ui/lan/lan_hub_screen_model.h"

#include "core/async.h"
#include "data/lan/lan_hub_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/lan_text.h"
#include "l10n/texts/lan_texts.h"
#include "platform/clipboard.h"
#include "providers/core_providers.h"
#include "providers/lan_providers.h"
#include "providers/ui_container.h"

#include <QPointer>

namespace tavelko {

LanHubScreenModel::LanHubScreenModel(QObject* parent) : LanHubScreenModel(uiContainer(), parent) {}

LanHubScreenModel::LanHubScreenModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      hub_(container.readShared(lanHubControllerProvider)),
      clipboard_(container.readShared(clipboardPortProvider)) {
    statusSub_ = hub_->watch([this](const LanHubStatus&) { Q_EMIT changed(); });
}

LanHubScreenModel::~LanHubScreenModel() = default;

LanHubLook LanHubScreenModel::look() const { return lanHubLook(hub_->status(), busy_, noteShown_); }

QString LanHubScreenModel::statusLine() const { return lanHubStatusLineText(look().line, t()); }

QString LanHubScreenModel::problemText() const {
    const auto problem = look().problem;
    return problem ? lanHubProblemText(*problem, t()) : QString();
}

QString LanHubScreenModel::announcementText() const {
    return look().announced ? t().lan().lhAnnounced() : t().lan().lhNotAnnounced();
}

void LanHubScreenModel::setBusy(bool busy, bool noteShown) {
    if (busy == busy_ && noteShown == noteShown_) return;
    busy_ = busy;
    noteShown_ = noteShown;
    Q_EMIT changed();
}

void LanHubScreenModel::start() {
    // The addresses a running hub was started with may be stale by now; an off hub has none.
    if (hub_->status().phase != LanHubPhase::running) return;
    launchDetached(hub_->refreshAddresses());
}

void LanHubScreenModel::toggle(bool on) {
    if (!look().switchEnabled) return;
    QPointer<LanHubScreenModel> self(this);
    launchGuarded(toggleAsync(on), [self] {
        if (self) self->setBusy(false, self->noteShown_);
    });
}

QCoro::Task<void> LanHubScreenModel::toggleAsync(bool on) {
    QPointer<LanHubScreenModel> self(this);
    std::shared_ptr<LanHubController> hub = hub_;
    setBusy(true, false);
    // The controller publishes starting, running, failed or off; the screen follows it.
    if (on) {
        co_await hub->enable();
    } else {
        co_await hub->disable();
    }
    if (!self) co_return;
    self->setBusy(false, self->noteShown_);
}

void LanHubScreenModel::refreshKey() {
    if (busy_) return;
    QPointer<LanHubScreenModel> self(this);
    launchGuarded(refreshKeyAsync(), [self] {
        if (self) self->setBusy(false, true);
    });
}

QCoro::Task<void> LanHubScreenModel::refreshKeyAsync() {
    QPointer<LanHubScreenModel> self(this);
    std::shared_ptr<LanHubController> hub = hub_;
    setBusy(true, false);
    // A failed fetch leaves the hub as it was; a hub that lost its secret stops, which the
    // status shows.
    co_await hub->refreshKeys();
    if (!self) co_return;
    self->setBusy(false, true);
}

void LanHubScreenModel::copyAddress(int row) {
    const QStringList rows = look().addressRows;
    if (row < 0 || row >= rows.size()) return;
    clipboard_->setText(rows.at(row));
}

}  // namespace tavelko
