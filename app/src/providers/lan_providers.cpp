/*
 * Wires both sides of the shop network: the hub this device may run and the coordinator that
 * reaches a hub as a counter. The coordinator asks for the local hub through a reader over the hub
 * controller, and otherwise can open a remote one from a located address. Most lookups sit in
 * closures, so building the coordinator does not build the hub controller, the locator or the
 * client factory.
 */
#include "providers/lan_providers.h"

#include "providers/listen_ports.h"

namespace tavelko {

namespace {

// The repository is a by-value parameter, so the coroutine's frame owns it across the await even
// after the reader that started it is gone.
QCoro::Task<std::optional<DeviceIdentity>> readStoredIdentity(std::shared_ptr<DeviceIdentityRepository> identities) {
    co_return co_await identities->read();
}

}  // namespace

std::function<QCoro::Task<std::optional<DeviceIdentity>>()> identityReader(Container& c) {
    auto identities = c.readShared(deviceIdentityRepositoryProvider);
    return [identities] { return readStoredIdentity(identities); };
}

const Provider<LanHubController> lanHubControllerProvider{"lanHubControllerProvider", [](Container& c) {
    Container* container = &c;
    LanHubControllerDeps d;
    // The temporary reader dies as soon as it has been called; the task it returns holds its own
    // share of the repository.
    d.identity = [container] { return identityReader(*container)(); };
    d.claimHub = [container] { return container->read(authServiceProvider).authedPut(QStringLiteral("/devices/hub")); };
    d.clearHub = [container] { return container->read(authServiceProvider).authedDelete(QStringLiteral("/devices/hub")); };
    d.clock = c.read(nowMillisProvider);
    d.database = &c.read(appDatabaseProvider);
    d.keys = c.readShared(lanKeyServiceProvider);
    d.settings = c.readShared(lanSettingsRepositoryProvider);
    d.advertiser = c.readShared(lanAdvertiserProvider);
    d.timers = c.readShared(timerServiceProvider);
    d.preferredPort = c.read(listenPortsProvider).lanHub;
    return std::make_shared<LanHubController>(std::move(d));
}};

// A controller never built runs no hub, so the coordinator does not build one to ask.
const Provider<LanLocalHubReader> lanLocalHubProvider{"lanLocalHubProvider", [](Container& c) {
    Container* container = &c;
    return std::make_shared<LanLocalHubReader>([container]() -> std::unique_ptr<hub::Hub> {
        if (!container->isBuilt(lanHubControllerProvider)) return nullptr;
        const LanHubController& controller = container->read(lanHubControllerProvider);
        auto store = controller.runningStore();
        auto actor = controller.runningActor();
        // A controller that is built but has no running store or actor also counts as no local
        // hub, so a half-ready pair is not turned into a hub.
        if (!store || !actor) return nullptr;
        return std::make_unique<hub::Local>(std::move(store), std::move(*actor));
    });
}};

const Provider<LanCoordinator> lanCoordinatorProvider{"lanCoordinatorProvider", [](Container& c) {
    LanCoordinatorDeps d;
    // The plain pointers here keep no entry alive, which is why a waiting step needs the `alive`
    // check set further down.
    d.database = &c.read(appDatabaseProvider);
    d.actions = &c.read(lanActionRepositoryProvider);
    d.handovers = &c.read(handoverRepositoryProvider);
    d.incoming = &c.read(lanCartReceiptProvider);
    d.overlay = &c.read(stockOverlayRepositoryProvider);
    d.attention = &c.read(lanAttentionRepositoryProvider);
    d.settings = &c.read(lanSettingsRepositoryProvider);
    d.now = c.read(nowMillisProvider);
    d.identity = identityReader(c);

    // The coordinator and the refresh callback of its remote hubs share this one key service, so
    // they work from the same key set.
    auto keys = c.readShared(lanKeyServiceProvider);
    d.useKeys(keys);

    // The entries below live as long as the container, and so as the coordinator.
    Container* container = &c;
    d.locate = [container] { return lanLocated(container->readShared(lanLocatorProvider)); };
    d.openLocal = [container] { return container->read(lanLocalHubProvider)(); };
    // The client is made for the given address on each call, and the refresh callback holds the
    // key service itself, so it stays valid for as long as the remote hub does.
    d.openRemote = [container, keys](const LanHubAddress& address) -> std::unique_ptr<hub::Hub> {
        auto client = container->read(lanClientFactoryProvider)(address);
        return std::make_unique<hub::Remote>(std::move(client), [keys] { return hub::refreshLanKeys(keys.get()); });
    };
    // A write after the container let the link go is ignored.
    std::weak_ptr<Observable<LanLink>> link = c.readShared(lanLinkProvider);
    d.publishLink = [link](LanLink value) {
        if (auto state = link.lock()) state->set(value);
    };
    // A step that the sync worker started keeps the coordinator; the entries it uses go with
    // the container.
    d.alive = whileContainerStands(c);
    return std::make_shared<LanCoordinator>(std::move(d));
}};

}  // namespace tavelko
