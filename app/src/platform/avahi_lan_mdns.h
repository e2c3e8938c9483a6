#pragma once

#include "platform/lan_mdns.h"

#include <memory>

namespace tavelko {

namespace avahi_detail {
class AvahiHost;
}

// The hub's announcement over avahi-daemon. avahi-client makes blocking D-Bus calls, so all
// of its work runs on one helper thread shared by the process; answers come back to the
// calling thread's event loop.
class MdnsLanAdvertiser final : public LanAdvertiser {
public:
    MdnsLanAdvertiser();
    ~MdnsLanAdvertiser() override;

    QCoro::Task<void> start(int port, QString instanceName, QString shopTag) override;
    QCoro::Task<void> stop() override;

private:
    std::shared_ptr<avahi_detail::AvahiHost> host_;
    quint64 id_;
};

// Searches for hub announcements over avahi-daemon (IPv4 only: the hub serves no other).
class MdnsLanDiscovery final : public LanDiscovery {
public:
    MdnsLanDiscovery();
    ~MdnsLanDiscovery() override;

    Subscription discover(std::function<void(LanFoundHub)> onFound, std::function<void(bool failed)> onEnd) override;

private:
    std::shared_ptr<avahi_detail::AvahiHost> host_;
};

}  // namespace tavelko
