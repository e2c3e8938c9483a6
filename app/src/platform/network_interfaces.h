#pragma once

#include <QHostAddress>
#include <QList>
#include <QStringList>

namespace tavelko {

// One network interface as the platform lists it.
struct NetworkInterfaceEntry {
    bool up = false;
    bool loopback = false;
    QList<QHostAddress> addresses;
};

// In the given order, the private IPv4 addresses a phone or counter on the same Wi-Fi could
// reach: loopback, link-local and down interfaces left out.
QStringList privateIPv4Addresses(const QList<NetworkInterfaceEntry>& interfaces);

// This machine's private IPv4 addresses in the platform's interface order; empty when the
// interfaces cannot be read.
QStringList listLocalAddresses();

}  // namespace tavelko
