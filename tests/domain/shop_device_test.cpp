#include "domain/shop_device.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

Json device(const char* id, const char* role = "CASHIER") {
    return Json{{"id", id},
                {"counterCode", "C2"},
                {"role", role},
                {"name", "Front counter"},
                {"active", true},
                {"lastSeenAt", "2026-01-01T15:30:00+05:30"},
                {"pairedAt", "2025-12-01T10:00:00Z"},
                {"removedAt", nullptr}};
}

TEST(ShopDeviceList, ReadsTheDevicesInAnswerOrder) {
    Json owner = device("d1", "OWNER");
    owner.erase("lastSeenAt");
    Json helper = device("d3", "HELPER");
    helper["active"] = false;
    helper["counterCode"] = "";
    helper["removedAt"] = "2026-01-02T10:00:00Z";
    const auto list = ShopDevice::parseList(Json{{"devices", Json::array({owner, device("d2"), helper})}});
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_TRUE((*list)[0].isOwner());
    EXPECT_FALSE((*list)[0].lastSeenAt);
    EXPECT_EQ((*list)[1].id, "d2");
    EXPECT_EQ((*list)[1].name, "Front counter");
    EXPECT_FALSE((*list)[1].isOwner());
    EXPECT_EQ((*list)[1].lastSeenAt, QDateTime(QDate(2026, 1, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ((*list)[1].lastSeenAt->timeSpec(), Qt::UTC);
    EXPECT_EQ((*list)[2].role, "HELPER");
    EXPECT_FALSE((*list)[2].active);
    EXPECT_TRUE(ShopDevice::parseList(Json{{"devices", Json::array()}})->empty());
}

TEST(ShopDeviceList, ALastSeenThatIsNoTimestampMeansNeverSeen) {
    for (const Json& seen : {Json(nullptr), Json("soon"), Json("2026-01-01"), Json(1767261600000), Json::object()}) {
        Json d = device("d1");
        d["lastSeenAt"] = seen;
        const auto list = ShopDevice::parseList(Json{{"devices", Json::array({d})}});
        ASSERT_TRUE(list) << seen.dump();
        EXPECT_FALSE(list->at(0).lastSeenAt) << seen.dump();
    }
}

TEST(ShopDeviceList, OneBadDeviceRefusesTheWholeList) {
    using Change = std::function<void(Json&)>;
    const std::vector<std::pair<const char*, Change>> cases = {
        {"a role outside the three", [](Json& d) { d["role"] = "ADMIN"; }},
        {"a role in lower case", [](Json& d) { d["role"] = "cashier"; }},
        {"no id", [](Json& d) { d.erase("id"); }},
        {"id a number", [](Json& d) { d["id"] = 7; }},
        {"no counter code", [](Json& d) { d.erase("counterCode"); }},
        {"name null", [](Json& d) { d["name"] = nullptr; }},
        {"active as text", [](Json& d) { d["active"] = "true"; }},
        {"no active", [](Json& d) { d.erase("active"); }},
        {"not an object", [](Json& d) { d = "d9"; }},
    };
    for (const auto& [name, change] : cases) {
        Json bad = device("d9");
        change(bad);
        EXPECT_FALSE(ShopDevice::parseList(Json{{"devices", Json::array({device("d1"), bad})}})) << name;
    }
    EXPECT_FALSE(ShopDevice::parseList(Json{{"devices", Json::object()}}));
    EXPECT_FALSE(ShopDevice::parseList(Json::array({device("d1")})));
    EXPECT_FALSE(ShopDevice::parseList(Json::object()));
}

TEST(PairingOfferAnswer, ExpiresThatManySecondsAfterItArrived) {
    const Json body{{"qrPayload", "zelvora-pair:1:abc"}, {"role", "HELPER"}, {"deviceName", ""}, {"expiresInSeconds", 600}};
    const auto offer = PairingOffer::parse(body, 1767261600000);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->qrPayload, "zelvora-pair:1:abc");
    EXPECT_EQ(offer->role, "HELPER");
    EXPECT_EQ(offer->expiresAt.toMSecsSinceEpoch(), 1767262200000);
    EXPECT_EQ(offer->expiresAt.timeSpec(), Qt::UTC);
    Json edge = body;
    edge["expiresInSeconds"] = 1;
    EXPECT_TRUE(PairingOffer::parse(edge, 0));
    edge["expiresInSeconds"] = 3600;
    EXPECT_TRUE(PairingOffer::parse(edge, 0));
}

TEST(PairingOfferAnswer, AnyBrokenRuleGivesNoOffer) {
    using Change = std::function<void(Json&)>;
    const std::vector<std::pair<const char*, Change>> cases = {
        {"expires in 0", [](Json& o) { o["expiresInSeconds"] = 0; }},
        {"expires in 3601", [](Json& o) { o["expiresInSeconds"] = 3601; }},
        {"expires far beyond", [](Json& o) { o["expiresInSeconds"] = 18446744073709551615ULL; }},
        {"expires negative", [](Json& o) { o["expiresInSeconds"] = -5; }},
        {"expires as a fraction", [](Json& o) { o["expiresInSeconds"] = 60.5; }},
        {"expires as text", [](Json& o) { o["expiresInSeconds"] = "600"; }},
        {"the owner role", [](Json& o) { o["role"] = "OWNER"; }},
        {"no device name", [](Json& o) { o.erase("deviceName"); }},
        {"device name null", [](Json& o) { o["deviceName"] = nullptr; }},
        {"empty payload", [](Json& o) { o["qrPayload"] = ""; }},
        {"no payload", [](Json& o) { o.erase("qrPayload"); }},
    };
    for (const auto& [name, change] : cases) {
        Json o{{"qrPayload", "p"}, {"role", "CASHIER"}, {"deviceName", "Front"}, {"expiresInSeconds", 60}};
        change(o);
        EXPECT_FALSE(PairingOffer::parse(o, 0)) << name;
    }
    EXPECT_FALSE(PairingOffer::parse(Json::array(), 0));
}

}  // namespace
}  // namespace tavelko
