#include "domain/lan_hub_address.h"

#include "domain/hex_digest.h"

#include <QHash>
#include <QRegularExpression>

namespace tavelko {

namespace {

// Versioned so a later scheme can live beside this one; every device uses the same text.
constexpr char kShopTagPrefix[] = "tavelko-lan-shop-tag-v1:";

const QRegularExpression& dottedFour() {
    static const QRegularExpression re(QStringLiteral("\\A(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\z"));
    return re;
}

const QRegularExpression& localName() {
    static const QRegularExpression re(QStringLiteral(
        "\\A[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.local\\z"));
    return re;
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool onlyDigitsAndDots(const QString& text) {
    for (QChar c : text) {
        if (!isAsciiDigit(c) && c != u'.') return false;
    }
    return true;
}

}  // namespace

QString LanHubAddress::text() const { return host + u':' + QString::number(port); }

std::size_t qHash(const LanHubAddress& address, std::size_t seed) noexcept {
    return qHashMulti(seed, address.host, address.port);
}

bool isLocalIPv4(const QString& text) {
    // \d would also take other scripts' digits; the groups must be ASCII.
    for (QChar c : text) {
        if (c.unicode() > 0x7f) return false;
    }
    const auto match = dottedFour().match(text);
    if (!match.hasMatch()) return false;
    int groups[4] = {};
    for (int i = 0; i < 4; ++i) {
        const QString group = match.captured(i + 1);
        if (group.size() > 1 && group.front() == u'0') return false;
        groups[i] = group.toInt();
        if (groups[i] > 255) return false;
    }
    if (groups[0] == 10 || groups[0] == 127) return true;
    if (groups[0] == 172 && groups[1] >= 16 && groups[1] <= 31) return true;
    if (groups[0] == 192 && groups[1] == 168) return true;
    return groups[0] == 169 && groups[1] == 254;
}

LanAddressParse parseLanHubAddress(const QString& input) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return LanAddressProblem::empty;
    for (QChar c : text) {
        if (c.isSpace() || c == u'/' || c == u'@' || c == u'[') return LanAddressProblem::unreadable;
    }

    QString host = text;
    int port = kLanHubDefaultPort;
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 0) {
        if (text.indexOf(u':', colon + 1) >= 0) return LanAddressProblem::unreadable;
        const QString portText = text.mid(colon + 1);
        if (portText.isEmpty() || portText.size() > 5) return LanAddressProblem::unreadable;
        for (QChar c : portText) {
            if (!isAsciiDigit(c)) return LanAddressProblem::unreadable;
        }
        port = portText.toInt();
        if (port < 1 || port > 65535) return LanAddressProblem::badPort;
        host = text.left(colon);
    }
    if (host.isEmpty()) return LanAddressProblem::unreadable;
    host = host.toLower();

    if (dottedFour().match(host).hasMatch()) {
        if (!isLocalIPv4(host)) return LanAddressProblem::notLocal;
        return LanHubAddress{host, port};
    }
    if (!localName().match(host).hasMatch()) {
        return onlyDigitsAndDots(host) ? LanAddressProblem::unreadable : LanAddressProblem::notLocal;
    }
    return LanHubAddress{host, port};
}

QString lanShopTag(const QString& shopId) {
    return sha256Hex((QByteArray(kShopTagPrefix) + shopId.toUtf8())).left(16);
}

QString lanServiceName(const QString& shopId) {
    return QStringLiteral("zelvora-hub-") + lanShopTag(shopId).left(8);
}

}  // namespace tavelko
