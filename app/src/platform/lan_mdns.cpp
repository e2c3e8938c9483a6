#include "platform/lan_mdns.h"

#include <QRegularExpression>

namespace tavelko {

std::optional<LanFoundHub> lanFoundFromService(const LanResolvedService& service) {
    if (!service.resolved) return std::nullopt;
    QString host = service.host;
    if (host.endsWith(u'.')) host.chop(1);
    if (host.isEmpty()) return std::nullopt;
    if (service.txt.value(QStringLiteral("v")) != QStringLiteral("1")) return std::nullopt;
    static const QRegularExpression tagPattern(QStringLiteral("\\A[0-9a-f]{16}\\z"));
    const QString tag = service.txt.value(QStringLiteral("s"));
    if (!tagPattern.match(tag).hasMatch()) return std::nullopt;
    if (service.port < 1 || service.port > 65535) return std::nullopt;
    const LanAddressParse parse = parseLanHubAddress(host + u':' + QString::number(service.port));
    const auto* address = std::get_if<LanHubAddress>(&parse);
    if (!address) return std::nullopt;
    return LanFoundHub{*address, tag};
}

}  // namespace tavelko
