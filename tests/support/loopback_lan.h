#pragma once

#include "platform/lan_mdns.h"
#include "providers/lan_providers.h"
#include "providers/shop_network_ports.h"
#include "support/free_port.h"
#include "support/memory_lan_secret_store.h"

#include <QTimer>

#include <memory>
#include <optional>

namespace tavelko::test {

// The shop's mDNS on the loopback network: what the hub announces, every search finds.
struct LoopbackMdns {
    std::optional<LanFoundHub> announced;
};

class LoopbackAdvertiser final : public LanAdvertiser {
public:
    explicit LoopbackAdvertiser(std::shared_ptr<LoopbackMdns> net) : net_(std::move(net)) {}
    QCoro::Task<void> start(int port, QString, QString shopTag) override {
        net_->announced = LanFoundHub{LanHubAddress{QStringLiteral("127.0.0.1"), port}, shopTag};
        co_return;
    }
    QCoro::Task<void> stop() override {
        net_->announced.reset();
        co_return;
    }

private:
    std::shared_ptr<LoopbackMdns> net_;
};

// Reports the running announcement, if any, and ends the search, both on the next turn of
// the event loop as a real search would.
class LoopbackDiscovery final : public LanDiscovery {
public:
    explicit LoopbackDiscovery(std::shared_ptr<LoopbackMdns> net) : net_(std::move(net)) {}
    Subscription discover(std::function<void(LanFoundHub)> onFound, std::function<void(bool)> onEnd) override {
        auto live = std::make_shared<bool>(true);
        auto net = net_;
        QTimer::singleShot(0, [live, net, onFound = std::move(onFound), onEnd = std::move(onEnd)] {
            if (*live && net->announced) onFound(*net->announced);
            if (*live) onEnd(false);
        });
        return Subscription([live] { *live = false; });
    }

private:
    std::shared_ptr<LoopbackMdns> net_;
};

// Puts a container on the loopback shop network: the LAN keys in memory, the hub announced
// and found through `mdns`, the hub and phone servers on free ports, and one private address
// for the screens to list (phones in tests reach the PC on 127.0.0.1).
inline void useLoopbackLan(Container& c, std::shared_ptr<LoopbackMdns> mdns,
                           std::shared_ptr<MemoryLanSecretStore> secrets = std::make_shared<MemoryLanSecretStore>()) {
    c.overrideWithValue<LanSecretStore>(lanSecretStoreProvider, std::move(secrets));
    c.overrideWithValue<LanAdvertiser>(lanAdvertiserProvider, std::make_shared<LoopbackAdvertiser>(mdns));
    c.overrideWithValue<LanDiscovery>(lanDiscoveryProvider, std::make_shared<LoopbackDiscovery>(mdns));
    c.overrideWithValue<LocalAddressLister>(localAddressesProvider, std::make_shared<LocalAddressLister>([] {
                                                return QStringList{QStringLiteral("192.168.1.20")};
                                            }));
    overrideListenPorts(c);
}

}  // namespace tavelko::test
