#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "core/timer_service.h"
#include "data/api/api_result.h"
#include "data/db/app_database.h"
#include "data/lan/lan_key_service.h"
#include "data/lan/lan_settings_repository.h"
#include "data/lan/lan_wire.h"
#include "domain/device_identity.h"
#include "domain/lan_hub_address.h"
#include "domain/lan_hub_status.h"
#include "domain/lan_problem.h"
#include "platform/lan_mdns.h"

#include <QCoro/QCoroTask>
#include <QHostAddress>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tavelko {

class LanHubStore;

struct LanHubControllerDeps {
    std::function<QCoro::Task<std::optional<DeviceIdentity>>()> identity;
    std::function<QCoro::Task<ApiResult>()> claimHub;  // PUT "/devices/hub", no body
    std::function<QCoro::Task<ApiResult>()> clearHub;  // DELETE "/devices/hub"
    NowMillis clock;
    db::AppDatabase* database = nullptr;
    std::shared_ptr<LanKeyService> keys;
    std::shared_ptr<LanSettingsRepository> settings;
    std::shared_ptr<LanAdvertiser> advertiser;
    // Runs the key refresh while the hub runs.
    std::shared_ptr<TimerService> timers;
    // This machine's private IPv4 addresses, loopback excluded, in interface order.
    std::function<QCoro::Task<QStringList>()> addressLister;  // default: listLocalAddresses
    QHostAddress bindAddress = QHostAddress(QHostAddress::AnyIPv4);
    int preferredPort = kLanHubDefaultPort;
};

// Runs the shop hub on the owner's device: starts and stops the hub server, announces it,
// keeps its keyring in step with the LAN keys and publishes a LanHubStatus. Every operation
// but refreshAddresses and dispose runs on one chain, one after another, so a screen tap,
// the app's return and the start of the background work never overlap.
class LanHubController {
public:
    // While the hub runs it fetches the key set this often, so a device that was removed, or
    // signed out everywhere, loses its way in within minutes also when the app stays open.
    static constexpr qint64 kKeyRefreshMs = 5 * 60 * 1000;

    explicit LanHubController(LanHubControllerDeps deps);
    ~LanHubController();
    LanHubController(const LanHubController&) = delete;
    LanHubController& operator=(const LanHubController&) = delete;

    const LanHubStatus& status() const;
    Subscription watch(std::function<void(const LanHubStatus&)> onStatus);

    // At the start of the background work: retries an owed hub clear, then restarts the hub
    // when this owner device had it switched on.
    QCoro::Task<void> resume();
    // While the hub runs: fetches the key set again and updates the keyring, or stops the
    // hub when this device is no longer the shop's hub device. Also queued every
    // kKeyRefreshMs while the hub runs.
    QCoro::Task<void> refreshKeys();
    // Not chained: lists the addresses again into whatever status is current.
    QCoro::Task<void> refreshAddresses();
    // Nothing when the hub runs; else the problem, also published as failed.
    QCoro::Task<std::optional<LanHubProblem>> enable();
    QCoro::Task<void> disable();
    // Stops the hub and publishes off; the switch stays, so the next start resumes it.
    QCoro::Task<void> shutDown();
    // Not chained: stops everything without waiting; nothing is published after it and
    // operations still queued do nothing.
    void dispose();

    // While running, else nothing: what the coordinator does its LAN work locally with.
    std::shared_ptr<LanHubStore> runningStore() const;
    std::optional<LanActor> runningActor() const;

    static LanHubProblem problemOfKey(LanKeyProblem problem);
    // Nothing for ApiOk.
    static std::optional<LanHubProblem> problemOfClaim(const ApiResult& result);

    struct Core;

private:
    std::shared_ptr<Core> core_;
};

}  // namespace tavelko
