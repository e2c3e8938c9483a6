/*
 * Loads and changes the owner's low-stock sharing switch through the server and publishes each
 * stage as one observable state. A public call checks that nothing is running and that the device
 * is the owner's, marks the state busy and launches a coroutine that writes the answer back.
 * Coroutines and failure handlers share a flag that tells them whether the controller still
 * exists.
 */
#include "providers/low_stock_sharing_controller.h"

#include "core/async.h"
#include "providers/mirror_providers.h"
#include "providers/session_state_providers.h"

namespace tavelko {

namespace {
SharingProblem notAllowed() { return SharingProblem{SharingProblemKind::notAllowed, std::nullopt}; }
}  // namespace

LowStockSharingController::LowStockSharingController(Container& container) : container_(container) {}

// Requests still waiting hold their own share of this flag, so they can read it after the
// controller is gone.
LowStockSharingController::~LowStockSharingController() { *alive_ = false; }

// Read at each call, so a role change counts from the next action; a device without an identity is
// not an owner.
bool LowStockSharingController::isOwner() const {
    const auto& identity = container_.read(deviceIdentityProvider).get();
    return identity && identity->role == QLatin1String("OWNER");
}

// Handles a request that threw instead of answering. It clears both busy flags because it serves
// loading and changing alike, and would otherwise leave the switch blocked.
void LowStockSharingController::failed() {
    state_.set(state().copyWith({.loading = false,
                                 .saving = false,
                                 .problem = std::optional<SharingProblem>(SharingProblem{}),
                                 .justSaved = false}));
}

void LowStockSharingController::load() {
    const SharingState& s = state();
    if (s.loading || s.saving) return;
    if (!isOwner()) {
        state_.set(s.copyWith({.problem = std::optional<SharingProblem>(notAllowed())}));
        return;
    }
    // Marked busy before the launch, so a second call during the request returns at the guard
    // above.
    state_.set(s.copyWith({.loading = true, .problem = std::optional<SharingProblem>(), .justSaved = false}));
    const auto alive = alive_;
    launchGuarded(loadFromServer(alive), [this, alive] {
        if (*alive) failed();
    });
}

void LowStockSharingController::change(bool value) {
    const SharingState& s = state();
    if (s.saving || s.loading) return;
    // Without a loaded value there is nothing to change, and asking for true while true is shown
    // sends no request.
    if (!s.shown || s.shown->shareLowStock == value) return;
    if (!isOwner()) {
        state_.set(s.copyWith({.problem = std::optional<SharingProblem>(notAllowed())}));
        return;
    }
    state_.set(s.copyWith({.saving = true, .problem = std::optional<SharingProblem>(), .justSaved = false}));
    const auto alive = alive_;
    launchGuarded(changeOnServer(alive, value), [this, alive] {
        if (*alive) failed();
    });
}

QCoro::Task<void> LowStockSharingController::loadFromServer(std::shared_ptr<bool> alive) {
    auto service = container_.readShared(lowStockSharingServiceProvider);
    const SharingResult result = co_await service->read();
    // The controller may have been destroyed during the await, so no member is touched before this
    // check.
    if (!*alive) co_return;
    if (const auto* ok = std::get_if<SharingOk>(&result)) {
        state_.set(state().copyWith({.shown = std::optional<LowStockSharing>(ok->sharing),
                                     .loading = false,
                                     .problem = std::optional<SharingProblem>()}));
    } else {
        state_.set(state().copyWith(
            {.loading = false, .problem = std::optional<SharingProblem>(std::get<SharingProblem>(result))}));
    }
}

QCoro::Task<void> LowStockSharingController::changeOnServer(std::shared_ptr<bool> alive, bool value) {
    auto service = container_.readShared(lowStockSharingServiceProvider);
    const SharingResult result = co_await service->change(value);
    if (!*alive) co_return;
    if (const auto* ok = std::get_if<SharingOk>(&result)) {
        // The shown value comes from the server's answer, not from the requested `value`, and
        // until then the old one stays on screen.
        state_.set(state().copyWith({.shown = std::optional<LowStockSharing>(ok->sharing),
                                     .saving = false,
                                     .problem = std::optional<SharingProblem>(),
                                     .justSaved = true}));
    } else {
        // The switch keeps what the server still holds.
        state_.set(state().copyWith(
            {.saving = false, .problem = std::optional<SharingProblem>(std::get<SharingProblem>(result))}));
    }
}

}  // namespace tavelko
