#pragma once

#include "data/phone/phone_protocol.h"
#include "domain/lan_hub_address.h"
#include "providers/container.h"

#include <QtGlobal>

#include <memory>

namespace tavelko {

// The ports the shop hub and the phone-session server try first; each takes a free one when
// its own is taken.
struct ListenPorts {
    int lanHub = kLanHubDefaultPort;
    quint16 phones = kPhoneServerPort;
};

inline const Provider<ListenPorts> listenPortsProvider{
    "listenPortsProvider", [](Container&) { return std::make_shared<ListenPorts>(); }};

}  // namespace tavelko
