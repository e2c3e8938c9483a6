#include "domain/lan_hub_address.h"

#include "domain/hex_digest.h"
#include "domain_fixture.h"

#include <QRegularExpression>
#include <QSet>

#include <vector>

namespace tavelko {
namespace {

using Expected = std::variant<LanHubAddress, LanAddressProblem>;

std::string describe(const LanAddressParse& parse) {
    if (const auto* address = std::get_if<LanHubAddress>(&parse)) return address->text().toStdString();
    switch (std::get<LanAddressProblem>(parse)) {
        case LanAddressProblem::empty: return "empty";
        case LanAddressProblem::unreadable: return "unreadable";
        case LanAddressProblem::badPort: return "badPort";
        case LanAddressProblem::notLocal: return "notLocal";
    }
    return "?";
}

TEST(ParseLanHubAddress, GivesTheAddressOrTheFirstProblemThatApplies) {
    struct Case {
        QString text;
        Expected expected;
    };
    const std::vector<Case> cases{
        {"  192.168.1.20 \t", LanHubAddress{"192.168.1.20", 47831}},
        {"192.168.1.20:8080", LanHubAddress{"192.168.1.20", 8080}},
        {"10.0.0.1:1", LanHubAddress{"10.0.0.1", 1}},
        {"10.0.0.1:65535", LanHubAddress{"10.0.0.1", 65535}},
        {"10.0.0.1:00080", LanHubAddress{"10.0.0.1", 80}},
        {"Counter-PC.LOCAL:47831", LanHubAddress{"counter-pc.local", 47831}},
        {"shop.counter-1.local", LanHubAddress{"shop.counter-1.local", 47831}},
        {"", LanAddressProblem::empty},
        {" \n\t ", LanAddressProblem::empty},
        {"192.168.1.20:0", LanAddressProblem::badPort},
        {"192.168.1.20:65536", LanAddressProblem::badPort},
        {"192.168.1.20:99999", LanAddressProblem::badPort},
        {"192.168.1.20:123456", LanAddressProblem::unreadable},
        {"192.168.1.20:", LanAddressProblem::unreadable},
        {"192.168.1.20:80a", LanAddressProblem::unreadable},
        {"192.168.1.20:-1", LanAddressProblem::unreadable},
        {"192.168.1.20:+80", LanAddressProblem::unreadable},
        // Digits of other scripts are no port.
        {QString("192.168.1.20:8") + QChar(0x0966), LanAddressProblem::unreadable},
        {"192.168.1.20:80:80", LanAddressProblem::unreadable},
        {":47831", LanAddressProblem::unreadable},
        {"192.168.1 .20", LanAddressProblem::unreadable},
        {"http://192.168.1.20:47831", LanAddressProblem::unreadable},
        {"user@counter.local", LanAddressProblem::unreadable},
        {"[fe80::1]:47831", LanAddressProblem::unreadable},
        {"fe80::1", LanAddressProblem::unreadable},
        {"8.8.8.8", LanAddressProblem::notLocal},
        {"8.8.8.8:47831", LanAddressProblem::notLocal},
        {"192.168.01.20", LanAddressProblem::notLocal},
        {"192.168.1.256", LanAddressProblem::notLocal},
        {"192.168.1", LanAddressProblem::unreadable},
        {"192.168.1.2.3", LanAddressProblem::unreadable},
        {"1234.1.1.1", LanAddressProblem::unreadable},
        {"...", LanAddressProblem::unreadable},
        {"counter-pc", LanAddressProblem::notLocal},
        {"counter.example.com", LanAddressProblem::notLocal},
        {"-counter.local", LanAddressProblem::notLocal},
        {"counter-.local", LanAddressProblem::notLocal},
        {"counter..local", LanAddressProblem::notLocal},
        {".local", LanAddressProblem::notLocal},
        {QString(64, QChar(u'a')) + ".local", LanAddressProblem::notLocal},
        {QString(63, QChar(u'a')) + ".local", LanHubAddress{QString(63, QChar(u'a')) + ".local", 47831}},
        {QString("k") + QChar(0x0101) + "sa.local", LanAddressProblem::notLocal},
        {testing::hostileLong(), LanAddressProblem::unreadable},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(parseLanHubAddress(c.text)), describe(c.expected)) << c.text.left(80).toStdString();
    }
}

TEST(IsLocalIPv4, AcceptsOnlyPrivateLinkLocalAndLoopbackInPlainDottedForm) {
    struct Case {
        QString text;
        bool local;
    };
    const std::vector<Case> cases{
        {"10.0.0.0", true},          {"10.255.255.255", true},   {"127.0.0.1", true},
        {"172.16.0.1", true},        {"172.31.255.255", true},   {"192.168.0.1", true},
        {"169.254.3.4", true},       {"172.15.0.1", false},      {"172.32.0.1", false},
        {"192.169.0.1", false},      {"169.253.1.1", false},     {"11.0.0.1", false},
        {"8.8.8.8", false},          {"0.0.0.0", false},         {"255.255.255.255", false},
        {"10.0.0.256", false},       {"10.0.0.01", false},       {"010.0.0.1", false},
        {"10.0.0", false},          {"10.0.0.1.", false},
        {" 10.0.0.1", false},        {"10.0.0.1 ", false},       {"10.0.0.1:80", false},
        {"", false},                 {"0x0a.0.0.1", false},      {"10.0.0.1\n", false},
        {QString("1") + QChar(0x0660) + ".0.0.1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isLocalIPv4(c.text), c.local) << c.text.toStdString();
}

TEST(LanShopTag, IsSixteenLowerHexOfAVersionedPrefixAndTheShopIdAndNamesTheService) {
    const QString shopA = "0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b";
    const QString shopB = "0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5c";
    const QString tag = lanShopTag(shopA);
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{16}$").match(tag).hasMatch()) << tag.toStdString();
    EXPECT_EQ(tag, lanShopTag(shopA));
    EXPECT_NE(tag, lanShopTag(shopB));
    // The prefix keeps the tag apart from a bare digest of the id.
    EXPECT_NE(tag, sha256Hex(shopA.toUtf8()).left(16));
    EXPECT_EQ(lanServiceName(shopA), "zelvora-hub-" + tag.left(8));
    EXPECT_EQ(QString(kLanServiceType), "_zelvora-hub._tcp");
}

TEST(LanHubAddress, TextIsHostColonPortAndEqualityAndHashFollowBoth) {
    const LanHubAddress a{"192.168.1.20", 47831};
    EXPECT_EQ(a.text(), "192.168.1.20:47831");
    EXPECT_EQ(a, (LanHubAddress{"192.168.1.20", 47831}));
    EXPECT_NE(a, (LanHubAddress{"192.168.1.20", 47832}));
    EXPECT_NE(a, (LanHubAddress{"192.168.1.21", 47831}));
    const QSet<LanHubAddress> set{a, LanHubAddress{"192.168.1.20", 47831}, LanHubAddress{"counter.local", 47831}};
    EXPECT_EQ(set.size(), 2);
    // The text form reads back as the same address.
    EXPECT_EQ(describe(parseLanHubAddress(a.text())), describe(a));
}

}  // namespace
}  // namespace tavelko
