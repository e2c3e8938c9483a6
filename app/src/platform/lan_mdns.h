#pragma once

#include "core/observable.h"
#include "domain/lan_hub_address.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

namespace tavelko {

// A hub that an announcement told of, resolved to an address.
struct LanFoundHub {
    LanHubAddress address;
    QString shopTag;  // 16 lower-case hex characters, the announcement's TXT "s"
    bool operator==(const LanFoundHub&) const = default;
};

// A service as the mDNS library reported it.
struct LanResolvedService {
    bool resolved = false;
    QString host;  // an IPv4 address or a host name, perhaps with one trailing "."
    int port = 0;
    QHash<QString, QString> txt;
};

// The hub found in a resolved service of the current protocol version with a well-formed
// shop tag and a private address or ".local" host; nothing otherwise.
std::optional<LanFoundHub> lanFoundFromService(const LanResolvedService& service);

// An error of the mDNS library (no daemon, a refused registration, …).
class LanMdnsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Makes a running hub findable on the shop's Wi-Fi.
class LanAdvertiser {
public:
    virtual ~LanAdvertiser() = default;
    // Stops any running announcement, then announces the service of type kLanServiceType
    // with TXT "v" = "1" and "s" = the shop tag. Throws LanMdnsError.
    virtual QCoro::Task<void> start(int port, QString instanceName, QString shopTag) = 0;
    // Withdraws the running announcement, if any.
    virtual QCoro::Task<void> stop() = 0;
};

// Finds announced hubs. Listening starts a search; resetting the subscription stops it, after
// which neither callback runs. onFound runs once per resolved hub announcement; onEnd runs at
// most once, when the search ends on its own (failed: because of an error).
class LanDiscovery {
public:
    virtual ~LanDiscovery() = default;
    virtual Subscription discover(std::function<void(LanFoundHub)> onFound, std::function<void(bool failed)> onEnd) = 0;
};

}  // namespace tavelko
