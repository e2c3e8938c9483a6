#include "platform/lan_mdns.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavelko {
namespace {

const QString kTag = QStringLiteral("0123456789abcdef");

LanResolvedService service(const QString& host, int port, const QString& version, const QString& tag) {
    LanResolvedService s;
    s.resolved = true;
    s.host = host;
    s.port = port;
    s.txt.insert(QStringLiteral("v"), version);
    s.txt.insert(QStringLiteral("s"), tag);
    return s;
}

TEST(LanFoundFromService, TakesOnlyResolvedCurrentVersionServicesOfLocalHostsWithAWellFormedTag) {
    const auto found = lanFoundFromService(service("DESKTOP-1.local.", 47831, "1", kTag));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->address, (LanHubAddress{"desktop-1.local", 47831}));
    EXPECT_EQ(found->shopTag, kTag);
    EXPECT_EQ(lanFoundFromService(service("192.168.1.20", 51000, "1", kTag)),
              (LanFoundHub{LanHubAddress{"192.168.1.20", 51000}, kTag}));

    struct Case {
        const char* why;
        LanResolvedService service;
    };
    auto unresolved = service("desktop-1.local", 47831, "1", kTag);
    unresolved.resolved = false;
    auto noVersion = service("desktop-1.local", 47831, "1", kTag);
    noVersion.txt.remove(QStringLiteral("v"));
    auto noTag = service("desktop-1.local", 47831, "1", kTag);
    noTag.txt.remove(QStringLiteral("s"));
    const std::vector<Case> cases{
        {"not resolved", unresolved},
        {"version 2", service("desktop-1.local", 47831, "2", kTag)},
        {"no version", noVersion},
        {"no tag", noTag},
        {"tag of 15", service("desktop-1.local", 47831, "1", kTag.left(15))},
        {"tag of 17", service("desktop-1.local", 47831, "1", kTag + "0")},
        {"upper-case tag", service("desktop-1.local", 47831, "1", kTag.toUpper())},
        {"tag with a line end", service("desktop-1.local", 47831, "1", kTag + "\n")},
        {"public host", service("8.8.8.8", 47831, "1", kTag)},
        {"empty host", service("", 47831, "1", kTag)},
        {"only a dot", service(".", 47831, "1", kTag)},
        {"two trailing dots", service("desktop-1.local..", 47831, "1", kTag)},
        {"not a local name", service("hub.example.com", 47831, "1", kTag)},
        {"IPv6 host", service("fe80::1", 47831, "1", kTag)},
        {"port 0", service("desktop-1.local", 0, "1", kTag)},
        {"port too big", service("desktop-1.local", 65536, "1", kTag)},
    };
    for (const auto& c : cases) EXPECT_EQ(lanFoundFromService(c.service), std::nullopt) << c.why;
}

}  // namespace
}  // namespace tavelko
