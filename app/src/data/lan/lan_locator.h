#pragma once

#include "core/timer_service.h"
#include "data/lan/lan_hub_client.h"
#include "data/lan/lan_key_service.h"
#include "data/lan/lan_settings_repository.h"
#include "domain/device_identity.h"
#include "domain/lan_hub_address.h"
#include "domain/lan_problem.h"
#include "platform/lan_mdns.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <exception>
#include <functional>

#include <memory>
#include <optional>
#include <variant>

namespace tavelko {

struct LanHubReached {
    LanHubAddress address;
    bool operator==(const LanHubReached&) const = default;
};
struct LanHubNotReached {
    LanReach reach;
    bool operator==(const LanHubNotReached&) const = default;
};
// Only from a typed address.
struct LanBadAddress {
    LanAddressProblem problem;
    bool operator==(const LanBadAddress&) const = default;
};
using LanLocateResult = std::variant<LanHubReached, LanHubNotReached, LanBadAddress>;

// Finds this shop's hub for a counter or helper: the saved address first, then the hubs
// announced within the search time. A hub counts as found only when it answers a signed
// ping with protocol 1; the address that answered is saved for next time.
class LanLocator {
public:
    using IdentityReader = std::function<QCoro::Task<std::optional<DeviceIdentity>>()>;

    static constexpr qint64 kSearchMs = 6000;

    using Credentials = LanHubClient::Credentials;

    LanLocator(std::shared_ptr<LanKeyService> keys, std::shared_ptr<LanSettingsRepository> settings,
               std::shared_ptr<LanDiscovery> discovery, IdentityReader identity, LanClientFactory clients,
               std::shared_ptr<TimerService> timers, qint64 searchMs = kSearchMs);
    // The credentials are read afresh for every locate and typed address.
    LanLocator(Credentials credentials, std::shared_ptr<LanSettingsRepository> settings,
               std::shared_ptr<LanDiscovery> discovery, IdentityReader identity, LanClientFactory clients,
               std::shared_ptr<TimerService> timers, qint64 searchMs = kSearchMs);
    ~LanLocator();

    // Never LanBadAddress.
    QCoro::Task<LanLocateResult> locate();
    // A typed address: LanBadAddress when it is unusable, else pinged as locate does.
    QCoro::Task<LanLocateResult> tryTyped(QString text);
    // Removes the saved address.
    QCoro::Task<void> forget();
    // One signed ping; saves the address when it answers as this shop's hub.
    QCoro::Task<LanLocateResult> ping(LanHubAddress address);

private:
    struct Parts;
    struct Search;
    // A search's work: ping a found hub, or answer with what is known so far.
    struct SearchEnd {};
    using SearchWork = std::variant<LanFoundHub, SearchEnd>;
    static QCoro::Task<LanLocateResult> pingWith(std::shared_ptr<Parts> parts, LanHubAddress address);
    static QCoro::Task<LanLocateResult> searchWith(std::shared_ptr<Parts> parts, std::optional<LanHubAddress> excluded);
    static void enqueue(std::shared_ptr<Parts> parts, std::shared_ptr<Search> search, SearchWork work);
    static QCoro::Task<void> pump(std::shared_ptr<Parts> parts, std::shared_ptr<Search> search);
    static void answer(Search& search, LanLocateResult result);
    static void fail(Search& search, std::exception_ptr error);
    // The locator's collaborators, shared with its running searches, so nothing of the
    // locator itself is touched after a wait.
    std::shared_ptr<Parts> parts_;
};

}  // namespace tavelko
