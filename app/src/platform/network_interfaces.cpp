#include "platform/network_interfaces.h"

#include "domain/lan_hub_address.h"

#include <QNetworkInterface>

namespace tavelko {

QStringList privateIPv4Addresses(const QList<NetworkInterfaceEntry>& interfaces) {
    QStringList out;
    for (const NetworkInterfaceEntry& entry : interfaces) {
        if (!entry.up || entry.loopback) continue;
        for (const QHostAddress& address : entry.addresses) {
            if (address.protocol() != QAbstractSocket::IPv4Protocol) continue;
            if (address.isLoopback() || address.isLinkLocal()) continue;
            const QString text = address.toString();
            if (isLocalIPv4(text) && !out.contains(text)) out.append(text);
        }
    }
    return out;
}

QStringList listLocalAddresses() {
    try {
        QList<NetworkInterfaceEntry> entries;
        const auto interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface& iface : interfaces) {
            NetworkInterfaceEntry entry;
            entry.up = iface.flags().testFlag(QNetworkInterface::IsUp);
            entry.loopback = iface.flags().testFlag(QNetworkInterface::IsLoopBack);
            for (const QNetworkAddressEntry& address : iface.addressEntries()) entry.addresses.append(address.ip());
            entries.append(entry);
        }
        return privateIPv4Addresses(entries);
    } catch (...) {
        return {};
    }
}

}  // namespace tavelko
