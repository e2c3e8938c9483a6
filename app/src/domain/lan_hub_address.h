#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <variant>

namespace tavelko {

inline constexpr int kLanHubDefaultPort = 47831;

// A hub address: a private IPv4 address or a ".local" name (lower case) and a port.
struct LanHubAddress {
    QString host;
    int port = kLanHubDefaultPort;

    // host ":" port
    QString text() const;
    bool operator==(const LanHubAddress&) const = default;
};
std::size_t qHash(const LanHubAddress& address, std::size_t seed = 0) noexcept;

enum class LanAddressProblem { empty, unreadable, badPort, notLocal };

using LanAddressParse = std::variant<LanHubAddress, LanAddressProblem>;
LanAddressParse parseLanHubAddress(const QString& text);

// Four plain dotted groups in 10/8, 127/8, 172.16/12, 192.168/16 or 169.254/16.
bool isLocalIPv4(const QString& text);

// First 16 hex characters of sha256Hex(prefix + shopId); the hubs of other shops are ignored
// by comparing it.
QString lanShopTag(const QString& shopId);
// "zelvora-hub-" followed by the first 8 characters of the shop tag.
QString lanServiceName(const QString& shopId);

inline constexpr char kLanServiceType[] = "_zelvora-hub._tcp";

}  // namespace tavelko
