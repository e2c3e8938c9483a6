#pragma once

#include "data/phone/customer_display_controller.h"
#include "data/phone/display_snapshot.h"
#include "data/phone/phone_host_controller.h"
#include "data/phone/phone_protocol.h"
#include "platform/network_interfaces.h"
#include "providers/container.h"
#include "providers/live_entry.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace tavelko {

// This PC's private IPv4 addresses, loopback excluded, in interface order: the platform's
// listing, read each time the phone host offers or renews.
using LocalAddressLister = std::function<QStringList()>;
inline const Provider<LocalAddressLister> localAddressesProvider{
    "localAddressesProvider", [](Container&) { return std::make_shared<LocalAddressLister>(&listLocalAddresses); }};

// The one phone host of this PC: offers it to phones while the connect dialog is open and
// serves joined phones. Another signed-in device id begins it again, so every phone must
// join anew. Scans go to the scanned card; display requests get the customer display.
extern const Provider<PhoneHostController> phoneHostControllerProvider;

// Whether any joined phone chose the display job.
extern const LiveProvider<bool> displayWantedProvider;

// What the display phones show: fed from the active bill, the shop name and the counter
// code while a display phone is joined (idle otherwise, reading no product); the billing
// screens add the UPI and paid screens. Begins again at revision 1 for another device id.
extern const Provider<CustomerDisplayController> customerDisplayProvider;

}  // namespace tavelko
