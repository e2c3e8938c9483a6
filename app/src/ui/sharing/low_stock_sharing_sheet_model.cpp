/*
 * Mirrors the state of the current sharing controller into `state_`, from which the sheet's
 * properties are computed. The live entry delivers controllers, `follow()` moves the state
 * subscription to the newest one, and each state it reports raises `changed()`. User actions go
 * the other way, through `retry()` and `toggle()` to the controller.
 */
#include "ui/sharing/low_stock_sharing_sheet_model.h"

#include "l10n/app_localizations.h"
#include "l10n/sharing_problem_text.h"
#include "l10n/texts/mirrors_texts.h"
#include "providers/mirror_providers.h"
#include "providers/ui_container.h"

namespace tavelko {

LowStockSharingSheetModel::LowStockSharingSheetModel(QObject* parent)
    : LowStockSharingSheetModel(uiContainer(), parent) {}

LowStockSharingSheetModel::LowStockSharingSheetModel(Container& container, QObject* parent)
    : ViewModel(container, parent) {
    live_ = watchLive(container, lowStockSharingProvider);
    liveSub_ = live_->subscribe([this](const auto& controller) {
        if (controller) follow(*controller);
    });
    // A controller that already exists is followed at once, without waiting for the next
    // notification.
    if (const auto& controller = live_->value()) follow(*controller);
}

LowStockSharingSheetModel::~LowStockSharingSheetModel() {
    // The controller goes before the entry that made it, so its late answers are dropped.
    stateSub_.reset();
    liveSub_.reset();
    controller_.reset();
}

void LowStockSharingSheetModel::follow(const std::shared_ptr<LowStockSharingController>& controller) {
    // Dropped before the swap, so the previous controller can no longer overwrite `state_`.
    stateSub_.reset();
    controller_ = controller;
    state_ = controller->state();
    asked_ = false;
    stateSub_ = controller->subscribe([this](const SharingState& s) {
        state_ = s;
        Q_EMIT changed();
    });
    Q_EMIT changed();
}

bool LowStockSharingSheetModel::switchOn() const {
    // With a stored value of off, `toggle(true)` shows on while saving; if the save ends with the
    // value still off, the switch falls back to off.
    if (state_.saving && state_.shown) return asked_;
    return state_.shown && state_.shown->shareLowStock;
}

QString LowStockSharingSheetModel::switchSubtitle() const {
    if (!state_.shown) return {};
    return state_.shown->shareLowStock ? t().mirrors().mrSwitchOn() : t().mirrors().mrSwitchOff();
}

QString LowStockSharingSheetModel::problemText() const {
    if (!state_.problem) return {};
    const QString text = sharingProblemText(state_.problem->kind, t(), state_.problem->retryAfterSeconds);
    return state_.shown ? text + QLatin1Char(' ') + t().mirrors().mrNothingChanged() : text;
}

bool LowStockSharingSheetModel::retryShown() const {
    if (state_.shown || !state_.problem) return false;
    const auto kind = state_.problem->kind;
    return kind != SharingProblemKind::notAllowed && kind != SharingProblemKind::sessionEnded;
}

void LowStockSharingSheetModel::retry() {
    if (controller_) controller_->load();
}

void LowStockSharingSheetModel::toggle(bool value) {
    if (!controller_) return;
    const SharingState before = state_;
    // Set before `change()`, because `switchOn()` reads it as soon as a saving state arrives. A
    // toggle during a running save leaves it alone, so the switch keeps showing the value in
    // flight.
    if (!before.saving && !before.loading) asked_ = value;
    controller_->change(value);
    // A turn the controller ignored still shows what the server holds.
    if (state_ == before) Q_EMIT changed();
}

}  // namespace tavelko
