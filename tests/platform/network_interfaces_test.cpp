#include "platform/network_interfaces.h"

#include "domain/lan_hub_address.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

NetworkInterfaceEntry iface(std::initializer_list<const char*> addresses, bool up = true, bool loopback = false) {
    NetworkInterfaceEntry e;
    e.up = up;
    e.loopback = loopback;
    for (const char* a : addresses) e.addresses.append(QHostAddress(QString::fromLatin1(a)));
    return e;
}

TEST(PrivateIPv4Addresses, KeepsPrivateAddressesInInterfaceOrderAndLeavesOutLoopbackLinkLocalAndPublic) {
    const QList<NetworkInterfaceEntry> interfaces{
        iface({"127.0.0.1", "::1"}, true, true),
        iface({"192.168.1.20", "fe80::1", "8.8.4.4", "10.0.0.7"}),
        iface({"169.254.3.4"}),
        iface({"172.16.5.5"}, /*up=*/false),
        iface({"172.31.0.9", "192.168.1.20"}),
        // A loopback address on an ordinary interface is no address for other devices.
        iface({"127.0.0.2"}),
    };
    EXPECT_EQ(privateIPv4Addresses(interfaces), (QStringList{"192.168.1.20", "10.0.0.7", "172.31.0.9"}));
}

TEST(PrivateIPv4Addresses, AMachineWithOnlyLinkLocalAndLoopbackListsNothing) {
    EXPECT_TRUE(privateIPv4Addresses({iface({"127.0.0.1"}, true, true), iface({"169.254.10.20"})}).isEmpty());
    EXPECT_TRUE(privateIPv4Addresses({}).isEmpty());
}

TEST(ListLocalAddresses, ListsOnlyAddressesThatPassTheLocalCheck) {
    for (const QString& text : listLocalAddresses()) {
        EXPECT_TRUE(isLocalIPv4(text)) << text.toStdString();
        EXPECT_FALSE(text.startsWith("127.") || text.startsWith("169.254.")) << text.toStdString();
    }
}

}  // namespace
}  // namespace tavelko
