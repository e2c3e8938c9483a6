#include "data/repositories/local_meta_store.h"
#include "providers/location_providers.h"
#include "providers/page_stack.h"
#include "providers/session_state_providers.h"
#include "ui/location/fake_position_source_fixture.h"
#include "ui/pos/customer_search_sheet.h"

#include "core/async.h"
#include "pos_views_fixture.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace tavelko::test {
namespace {

const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost { }
)";

const QString kDelhi = QStringLiteral("28.644800, 77.216700");

DeviceIdentity identityOf(const char* role) {
    return DeviceIdentity{QStringLiteral("shop-1"), QStringLiteral("device-1"), QStringLiteral("C1"),
                          QString::fromUtf8(role)};
}

class CustomerSearchSheetTest : public PosViewsFixture, public ::testing::Test {
protected:
    CustomerSearchSheetTest() {
        h.container().overrideWithValue<PrecisePositionSource>(precisePositionSourceProvider, source);
        h.container().read(deviceIdentityProvider).set(identityOf("OWNER"));
    }
    // The sheet's flow writes `result` when it ends: end it while the test still lives.
    ~CustomerSearchSheetTest() override {
        auto& pages = h.container().read(pageStackProvider);
        for (int id : pages.openPages()) pages.close(id);
        h.settle();
    }

    void put(const std::map<QString, QString>& rows) {
        write([rows](db::Tx& tx) {
            for (const auto& [k, v] : rows) writeMeta(tx, k, v);
        });
    }
    std::optional<QString> meta(const QString& key) {
        return runTask(database().read([key](db::Db& d) { return readMeta(d, key); }));
    }

    // Opens the sheet the way the owner's menu does and waits until it has loaded.
    void open(QSize size = {1280, 1400}) {
        ASSERT_TRUE(h.loadSource(kHost, size)) << h.errors().toStdString();
        launchDetachedFn([this]() -> QCoro::Task<void> {
            const bool saved = co_await showCustomerSearchSheet(h.container());
            result = saved;
        });
        ASSERT_TRUE(waitUntil([&] { return h.find("customer-search-switch") && enabled("customer-search-switch"); }, 5000));
        h.settle();
    }
    bool enabled(const QString& key) { return h.property(key, "enabled").toBool(); }
    bool checked() { return h.property("customer-search-switch", "checked").toBool(); }
    void save() {
        ASSERT_TRUE(h.click("customer-search-save"));
        waitUntil([&] { return result.has_value(); }, 3000);
        h.settle();
    }

    std::shared_ptr<FakePositionSource> source = std::make_shared<FakePositionSource>();
    std::optional<bool> result;
};

TEST_F(CustomerSearchSheetTest, NeverStoredOpensWithTheSwitchOnAndAnEmptyField) {
    open();
    EXPECT_TRUE(checked());
    EXPECT_EQ(h.text("customer-location-field"), "");
    EXPECT_TRUE(h.isShown("customer-search-explainer"));
    EXPECT_TRUE(h.isShown("customer-search-not-live"));
    EXPECT_FALSE(h.isShown("customer-location-saved-note"));
    EXPECT_FALSE(h.isShown("customer-search-pending"));
    EXPECT_FALSE(h.isShown("customer-search-refused"));
    EXPECT_FALSE(h.isShown("customer-search-error"));
    EXPECT_FALSE(enabled("customer-location-clear"));
    EXPECT_TRUE(enabled("customer-search-save"));
}

TEST_F(CustomerSearchSheetTest, AStoredLocationShowsWithSixDecimalsAndClearingThenSavingRemovesIt) {
    put({{"shop_discoverable", "0"}, {"shop_location", kDelhi}});
    open();
    EXPECT_FALSE(checked());
    EXPECT_EQ(h.text("customer-location-field"), kDelhi);
    ASSERT_TRUE(h.click("customer-location-clear"));
    EXPECT_EQ(h.text("customer-location-field"), "");
    EXPECT_FALSE(enabled("customer-location-clear"));
    save();
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_FALSE(h.isShown("customer-search-sheet"));
    EXPECT_EQ(meta("shop_location"), std::nullopt);
    EXPECT_EQ(meta("shop_discoverable"), QStringLiteral("0"));
    EXPECT_EQ(meta("shop_discovery_pending"), QStringLiteral("1"));
}

TEST_F(CustomerSearchSheetTest, ATypedLocationAndTheSwitchAreSavedInTheDisplayForm) {
    open();
    ASSERT_TRUE(h.click("customer-search-switch"));
    EXPECT_FALSE(checked());
    h.typeText("customer-location-field", "12.9716N 77.5946E");
    EXPECT_FALSE(h.isShown("customer-location-field-error"));
    save();
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_EQ(meta("shop_location"), QStringLiteral("12.971600, 77.594600"));
    EXPECT_EQ(meta("shop_discoverable"), QStringLiteral("0"));
}

TEST_F(CustomerSearchSheetTest, ALocationThatDoesNotParseShowsTheSentenceAndDisablesSave) {
    open();
    h.typeText("customer-location-field", "12.97");
    EXPECT_EQ(h.text("customer-location-field-error"),
              "Paste the coordinates like 28.6448, 77.2167 (latitude first, then longitude).");
    EXPECT_FALSE(enabled("customer-search-save"));
    h.click("customer-search-save");
    h.settle();
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(meta("shop_location"), std::nullopt);
    EXPECT_EQ(meta("shop_discoverable"), std::nullopt);

    runTask(QmlTestHarness::language().choose(AppLanguage::Hi));
    h.settle();
    EXPECT_EQ(h.text("customer-location-field-error"),
              QString::fromUtf8("निर्देशांक 28.6448, 77.2167 की तरह पेस्ट करें (पहले अक्षांश, फिर देशांतर)।"));
    runTask(QmlTestHarness::language().choose(AppLanguage::En));
    h.settle();

    h.typeText("customer-location-field", ", 181");
    EXPECT_EQ(h.text("customer-location-field-error"),
              "Latitude must be between -90 and 90, and longitude between -180 and 180.");
}

TEST_F(CustomerSearchSheetTest, AHiddenServerLocationIsKeptUnlessTheOwnerChoseToRemoveIt) {
    put({{"shop_discoverable", "1"}, {"shop_location_unknown", "1"}});
    open();
    ASSERT_TRUE(h.isShown("customer-location-saved-note"));
    EXPECT_EQ(h.text("customer-location-saved-note"),
              "A location is already saved for your shop on the server, but this device cannot show it. Leave the "
              "field empty to keep it, or paste new coordinates to replace it.");
    EXPECT_EQ(h.text("customer-location-remove-saved"), "Remove the saved location");

    ASSERT_TRUE(h.click("customer-location-remove-saved"));
    EXPECT_EQ(h.text("customer-location-saved-note"), "The saved location will be removed when you save.");
    EXPECT_EQ(h.text("customer-location-remove-saved"), "Keep the saved location");

    // Typing cancels the choice; with the field empty again the note offers removal anew.
    h.typeText("customer-location-field", "1");
    EXPECT_FALSE(h.isShown("customer-location-saved-note"));
    h.pressKey(Qt::Key_Backspace);
    ASSERT_TRUE(h.isShown("customer-location-saved-note"));
    EXPECT_EQ(h.text("customer-location-remove-saved"), "Remove the saved location");

    save();
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_EQ(meta("shop_location_unknown"), QStringLiteral("1"));
    EXPECT_EQ(meta("shop_discovery_pending"), std::nullopt);
}

TEST_F(CustomerSearchSheetTest, RemovingTheHiddenServerLocationIsSavedAsAChange) {
    put({{"shop_location_unknown", "1"}});
    open();
    ASSERT_TRUE(h.click("customer-location-remove-saved"));
    save();
    EXPECT_EQ(result, std::optional<bool>(true));
    EXPECT_EQ(meta("shop_location_unknown"), std::nullopt);
    EXPECT_EQ(meta("shop_discovery_pending"), QStringLiteral("1"));
}

TEST_F(CustomerSearchSheetTest, WhileLocatingTheFieldClearAndSaveWaitButTheSwitchDoesNot) {
    put({{"shop_location_unknown", "1"}});
    open();
    ASSERT_TRUE(h.click("customer-location-remove-saved"));
    ASSERT_TRUE(h.click("use-current-location"));
    ASSERT_TRUE(source->holding());
    EXPECT_FALSE(enabled("customer-location-field"));
    EXPECT_FALSE(enabled("customer-location-clear"));
    EXPECT_FALSE(enabled("customer-search-save"));
    EXPECT_TRUE(enabled("customer-search-switch"));

    source->release(GeoPoint{12.9716, 77.5946});
    h.settle();
    EXPECT_EQ(h.text("customer-location-field"), "12.971600, 77.594600");
    EXPECT_TRUE(enabled("customer-location-field"));
    EXPECT_TRUE(enabled("customer-location-clear"));
    EXPECT_TRUE(enabled("customer-search-save"));
    // The filled field cancelled the removal: clearing it shows the offer to remove again.
    ASSERT_TRUE(h.click("customer-location-clear"));
    EXPECT_EQ(h.text("customer-location-remove-saved"), "Remove the saved location");
}

TEST_F(CustomerSearchSheetTest, WithoutAPositionSourceTheButtonSaysSoAndFillsNothing) {
    put({{"shop_location", kDelhi}});
    source->accessAnswer = LocationAccess::unavailable;
    open();
    ASSERT_TRUE(h.click("use-current-location"));
    h.settle();
    EXPECT_EQ(h.text("use-current-location-message"),
              "This device cannot find its location. Type or paste the coordinates instead.");
    EXPECT_EQ(h.text("customer-location-field"), kDelhi);
    EXPECT_TRUE(enabled("customer-search-save"));
}

TEST_F(CustomerSearchSheetTest, OpeningAsTheOwnerRecordsTheNoticeSeenEvenWhenDismissed) {
    open();
    h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 3000));
    EXPECT_EQ(result, std::optional<bool>(false));
    EXPECT_EQ(meta("shop_discovery_notice_seen"), QStringLiteral("1"));
}

TEST_F(CustomerSearchSheetTest, ACashiersSheetRecordsNothingAndItsSaveIsRefused) {
    h.container().read(deviceIdentityProvider).set(identityOf("CASHIER"));
    open();
    EXPECT_EQ(meta("shop_discovery_notice_seen"), std::nullopt);
    h.typeText("customer-location-field", "28.6448, 77.2167");
    ASSERT_TRUE(h.click("customer-search-save"));
    ASSERT_TRUE(waitUntil([&] { return h.isShown("customer-search-error"); }, 3000));
    EXPECT_EQ(h.text("customer-search-error"), "Only the owner can change who finds the shop");
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(h.text("customer-location-field"), "28.6448, 77.2167");
    EXPECT_TRUE(enabled("customer-search-save"));
    EXPECT_EQ(meta("shop_location"), std::nullopt);
}

TEST_F(CustomerSearchSheetTest, ThePendingAndRefusedNotesFollowTheStoredMarks) {
    put({{"shop_discovery_pending", "1"}});
    open();
    EXPECT_TRUE(h.isShown("customer-search-pending"));
    EXPECT_EQ(h.text("customer-search-pending"),
              "Not sent to the server yet. It is sent as soon as this device is online.");
    EXPECT_FALSE(h.isShown("customer-search-refused"));

    put({{"shop_discovery_push_refused", "1"}});
    ASSERT_TRUE(waitUntil([&] { return h.isShown("customer-search-refused"); }, 3000));
    EXPECT_EQ(h.text("customer-search-refused"),
              "The server refused this choice, so it is kept on this device only and customers do not see it. "
              "Change it and save to try again.");
    EXPECT_FALSE(h.isShown("customer-search-pending"));

    // Saving again after the refusal sends the same values once more.
    save();
    EXPECT_EQ(meta("shop_discovery_push_refused"), std::nullopt);
    EXPECT_EQ(meta("shop_discovery_pending"), QStringLiteral("1"));
}

}  // namespace
}  // namespace tavelko::test
