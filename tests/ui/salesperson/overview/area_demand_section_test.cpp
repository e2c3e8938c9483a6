/*
 * Checks the card that shows which products are short in a salesperson's area, by running the real
 * QML section and its model against a fake HTTP server. The route returns whatever the fixture's
 * `answer` holds and counts each request in `loads`, so a test sets the answer, loads or reloads
 * the view, then reads texts, positions and the model's phase by object name. The language belongs
 * to the harness and outlives a test, so the fixture puts it back to English. The second part lays
 * this section beside the other overview cards and keeps pictures of them in two widths and two
 * languages.
 */
#include "data/api/io_http_transport.h"
#include "l10n/language_controller.h"
#include "providers/salesperson_api_providers.h"
#include "providers/salesperson_map_controller.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_refresh_token_store.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "support/ui_fixture.h"
#include "ui/salesperson/overview/area_demand_section_model.h"
#include "ui/salesperson/overview/overview_values.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

using Json = nlohmann::ordered_json;

// The quantity is passed as text, so the decimals reach the section just as the test writes them:
// "2.5" with KG is later read back as "about 2.5 kg".
Json demandProduct(const std::string& name, const std::string& unit, const std::string& category, int shops,
                   const std::string& quantity) {
    // A braced list whose entries are all pairs starting with a string becomes a JSON object here,
    // not an array of arrays.
    return {{"name", name},
            {"unitType", unit},
            {"categoryCode", category},
            {"shopsShort", shops},
            {"quantityNeeded", quantity}};
}

// The two totals are given apart from the list and are not checked against it. That lets a test
// send 50 products with a total of 180, as a cut answer does.
Json demand(Json products, qint64 productsTotal, qint64 shopsTotal, bool truncated = false) {
    return {{"productsTotal", productsTotal},
            {"shopsTotal", shopsTotal},
            {"truncated", truncated},
            {"asOf", "2025-03-05T12:00:00Z"},
            {"products", std::move(products)}};
}

// Two categories: rice and dal are groceries, milk is dairy; rice is short the most.
const Json kMixed = demand(
    Json::array({demandProduct("Rice", "KG", "GROCERY", 3, "2.5"), demandProduct("Milk", "LTR", "DAIRY", 2, "10"),
                 demandProduct("Toor Dal", "KG", "GROCERY", 1, "0.75")}),
    3, 12);

// The section sits in a Flickable, so it may grow taller than the window without being squeezed.
// Its object name "section" is what model() looks up, and `wide` is written into the source as a
// literal, so changing it takes a new load.
QByteArray hostView(bool wide) {
    return QByteArray(R"(
import QtQuick
import Tavelko.App
Item {
    id: root
    Flickable {
        anchors.fill: parent
        contentHeight: section.height + 32
        AreaDemandSection {
            id: section
            objectName: "section"
            x: 16
            y: 16
            width: root.width - 32
            wide: )") +
           (wide ? "true" : "false") + "\n        }\n    }\n}\n";
}

// The section over a fake server that answers the area demand as the test sets it.
class AreaDemandSectionTest : public ::testing::Test {
protected:
    // The access token is kept first, so the section's requests start from a signed-in session,
    // and the provider is overridden before a view can read it. The route captures `this` and
    // reads `answer` when a request arrives, so a test may replace the answer between two loads.
    AreaDemandSectionTest() {
        f.useFakeClock();
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
        f.container().overrideWithValue(salespersonApiProvider, std::make_shared<SalespersonApi>(auth));
        server.route("GET", "/salesperson/area-demand", [this](const FakeRequest&) {
            ++loads;
            return answer;
        });
    }
    // The views go first, while the container, the server and the auth service they use still
    // exist. The language is reached through a static call, so a test that ended in Kannada would
    // otherwise hand Kannada to the next one.
    ~AreaDemandSectionTest() override {
        f.closeViews();
        runTask(QmlTestHarness::language().choose(AppLanguage::En));
    }
    // Waits only until the phase leaves Loading, so it serves the Error and Hidden cases as well
    // as Shown; the caller checks which one came. A failed ASSERT in here ends this helper, not
    // the test that called it.
    void load(bool wide, QSize window) {
        ASSERT_TRUE(f.h.loadSource(hostView(wide), window)) << f.h.errors().toStdString();
        ASSERT_TRUE(waitUntil([&] { return phase() != AreaDemandSectionModel::Phase::Loading; }));
        ASSERT_TRUE(f.h.waitForLayout());
    }
    // Looks the section up afresh on each call, since every load builds a new one. It dereferences
    // the result, so it may be called only while a loaded view holds the section.
    AreaDemandSectionModel* model() { return f.h.find("section")->property("model").value<AreaDemandSectionModel*>(); }
    AreaDemandSectionModel::Phase phase() { return model()->phase(); }
    // The count is taken before the retry because the phase alone proves nothing: it may still be
    // the one left by the previous answer. The count alone is not enough either, as it rises when
    // the server handles the request, before the section has the reply.
    void reload() {
        const int before = loads;
        model()->retry();
        ASSERT_TRUE(waitUntil([&] { return loads > before && phase() != AreaDemandSectionModel::Phase::Loading; }));
        f.h.settle(100);
        ASSERT_TRUE(f.h.waitForLayout());
    }
    void speak(AppLanguage language) {
        runTask(QmlTestHarness::language().choose(language));
        ASSERT_TRUE(f.h.waitForLayout());
    }
    // Asks for the three rows of kMixed by name, in that answer's order. The result says which of
    // them are shown, not how they are ordered on the screen, and a row of another product, such
    // as Soap, is never reported.
    QStringList rowKeys() {
        QStringList keys;
        for (const char* key : {"area-row-Rice-KG", "area-row-Milk-LTR", "area-row-Toor Dal-KG"})
            if (f.h.isShown(key)) keys << key;
        return keys;
    }

    FakeApiServer server;
    // Read by the route at each request; set it before load() or reload() to affect that load.
    FakeResponse answer = FakeResponse::json(200, kMixed);
    // Counts area demand requests only, and keeps rising when a test restarts the container, so
    // compare it with an earlier reading there.
    int loads = 0;
    UiFixture f;
    // Built from the server's address and TLS settings and from the fixture's clock, so it must
    // stay declared after `server` and `f`. It outlives a restart of the container, which is why
    // tests hand the same object to each new one.
    std::shared_ptr<AuthService> auth = std::make_shared<AuthService>(
        std::make_shared<ApiClient>(
            std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
            ApiConfig::resolve(server.baseUrl()).config),
        std::make_shared<MemoryRefreshTokenStore>(), f.clock.function(), nullptr, nullptr);
};

// Runs all three languages on one loaded view: speak() changes the language and the texts must
// follow without another load.
TEST_F(AreaDemandSectionTest, NarrowShowsTheTilesTheRowsAndTheShareNote) {
    load(false, {420, 900});
    EXPECT_EQ(phase(), AreaDemandSectionModel::Phase::Shown);
    // This is the answer's shopsTotal, not a sum over the rows, which would give 3 + 2 + 1 = 6.
    EXPECT_EQ(f.h.text("area-shops-total"), "12");
    EXPECT_EQ(f.h.text("area-tile-shops-note"), "on 3 items you supply");
    EXPECT_EQ(f.h.text("area-biggest"), "Rice");
    EXPECT_EQ(f.h.text("area-gap-detail"), "3 shops, about 2.5 kg");
    EXPECT_EQ(rowKeys(), QStringList({"area-row-Rice-KG", "area-row-Milk-LTR", "area-row-Toor Dal-KG"}));
    EXPECT_EQ(f.h.text("area-shops-Rice"), "3");
    EXPECT_EQ(f.h.text("area-row-Rice-KG-about"), "about 2.5 kg");
    EXPECT_EQ(f.h.text("area-row-Milk-LTR-about"), "about 10 L");
    // Bars against the largest shortage shown.
    EXPECT_DOUBLE_EQ(f.h.property("area-row-Rice-KG-bar", "fraction").toDouble(), 1.0);
    // Toor Dal is short in 1 shop and Rice, the largest, in 3, so its bar fills a third. The bar
    // follows the number of shops, not the quantity: by quantity Milk's 10 would lead.
    EXPECT_NEAR(f.h.property("area-row-Toor Dal-KG-bar", "fraction").toDouble(), 1.0 / 3, 1e-12);
    EXPECT_FALSE(f.h.isShown("area-cut"));
    EXPECT_TRUE(f.h.isShown("area-share-note"));
    EXPECT_EQ(f.h.item("area-card")->property("title").toString(), "Short in my area");
    // The share note stands under the card, outside it.
    EXPECT_GT(f.h.item("area-share-note")->mapToScene({0, 0}).y(),
              f.h.item("area-card")->mapToScene({0, f.h.item("area-card")->height()}).y());
    // The width passed is that of the window. The check is repeated after each language change
    // because the translated texts have other lengths.
    expectTextsFit(f.h.root(), 420, "narrow en");

    speak(AppLanguage::Hi);
    EXPECT_EQ(f.h.text("area-gap-detail"), "3 दुकानें, लगभग 2.5 kg");
    EXPECT_EQ(f.h.text("area-tile-shops-note"), "आपके 3 सामान पर");
    EXPECT_EQ(f.h.text("area-row-Rice-KG-about"), "लगभग 2.5 kg");
    expectTextsFit(f.h.root(), 420, "narrow hi");
    speak(AppLanguage::Kn);
    EXPECT_EQ(f.h.text("area-gap-detail"), "3 ಅಂಗಡಿಗಳು, ಸುಮಾರು 2.5 kg");
    EXPECT_EQ(f.h.text("area-tile-shops-note"), "ನೀವು ಪೂರೈಸುವ 3 ಸಾಮಗ್ರಿಗಳಲ್ಲಿ");
    expectTextsFit(f.h.root(), 420, "narrow kn");
}

// The chosen category is remembered apart from what can be shown. When an answer lacks it, the
// section falls back to all items without forgetting the choice, and applies it again once an
// answer has that category.
TEST_F(AreaDemandSectionTest, ACategoryChipNarrowsTheRowsAndSurvivesAReloadThatLacksIt) {
    load(false, {420, 900});
    EXPECT_TRUE(f.h.isShown("area-chips"));
    EXPECT_EQ(f.h.property("area-chip-all", "selected").toBool(), true);
    EXPECT_TRUE(f.h.isShown("area-chip-GROCERY"));
    ASSERT_TRUE(f.h.click("area-chip-DAIRY"));
    ASSERT_TRUE(f.h.waitForLayout());
    // Only Milk is DAIRY in kMixed, so the two GROCERY rows must go.
    EXPECT_EQ(rowKeys(), QStringList({"area-row-Milk-LTR"}));
    EXPECT_TRUE(f.h.property("area-chip-DAIRY", "selected").toBool());
    EXPECT_FALSE(f.h.property("area-chip-all", "selected").toBool());
    // The bar is measured among the rows shown; the biggest gap stays the answer's first.
    EXPECT_DOUBLE_EQ(f.h.property("area-row-Milk-LTR-bar", "fraction").toDouble(), 1.0);
    EXPECT_EQ(f.h.text("area-biggest"), "Rice");
    // Choosing the selected chip again keeps it.
    ASSERT_TRUE(f.h.click("area-chip-DAIRY"));
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_TRUE(f.h.property("area-chip-DAIRY", "selected").toBool());

    // A reload without dairy shows all items with "All items" selected...
    answer = FakeResponse::json(200, demand(Json::array({demandProduct("Rice", "KG", "GROCERY", 3, "2.5"),
                                                         demandProduct("Soap", "PCS", "HOME", 5, "40")}),
                                            2, 6));
    // The first load made the count 1, so exactly one more request makes it 2; the chip clicks
    // above must not have asked the server.
    reload();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(f.h.isShown("area-row-Rice-KG"));
    EXPECT_TRUE(f.h.isShown("area-row-Soap-PCS"));
    EXPECT_TRUE(f.h.property("area-chip-all", "selected").toBool());
    // Tests that the chip does not exist at all, which is stricter than not being shown.
    EXPECT_EQ(f.h.find("area-chip-DAIRY"), nullptr);
    // ...and the remembered dairy comes back with an answer that has it.
    answer = FakeResponse::json(200, kMixed);
    reload();
    EXPECT_EQ(rowKeys(), QStringList({"area-row-Milk-LTR"}));
    // "All items" shows every row again without a load.
    ASSERT_TRUE(f.h.click("area-chip-all"));
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_EQ(rowKeys().size(), 3);
    // One load and two reloads. Filtering works on the answer already held, so going back to all
    // items adds no request.
    EXPECT_EQ(loads, 3);
}

// Chips appear only when there is something to choose between: two GROCERY products give none, and
// neither does an empty list.
TEST_F(AreaDemandSectionTest, OneCategoryHasNoChipsAndNoProductsSaysSo) {
    answer = FakeResponse::json(200, demand(Json::array({demandProduct("Rice", "KG", "GROCERY", 3, "2.5"),
                                                         demandProduct("Dal", "KG", "GROCERY", 2, "1")}),
                                            2, 4));
    load(false, {420, 900});
    EXPECT_EQ(f.h.find("area-chips"), nullptr);
    EXPECT_TRUE(f.h.isShown("area-row-Dal-KG"));

    // Json::array() sends an empty list; a default Json value would send null, which is a
    // different answer.
    answer = FakeResponse::json(200, demand(Json::array(), 0, 0));
    reload();
    EXPECT_EQ(f.h.text("area-empty"), "No shop in your area is short on your items right now.");
    EXPECT_TRUE(f.h.isShown("area-empty"));
    // With no products the tiles are not created, while the sentence about what shops share stays.
    EXPECT_EQ(f.h.find("area-tile-shops"), nullptr);
    EXPECT_EQ(f.h.find("area-chips"), nullptr);
    EXPECT_FALSE(f.h.isShown("area-amounts"));
    EXPECT_TRUE(f.h.isShown("area-share-note"));
}

// The products are short in 50, 49 and so on down to 1 shop, so the list arrives largest first.
// The sentence pairs the 50 rows sent with productsTotal, 180; the 40 shops play no part in it.
TEST_F(AreaDemandSectionTest, ACutListSaysHowManyOfHowManyInEachLanguage) {
    Json products = Json::array();
    for (int i = 0; i < 50; ++i)
        products.push_back(demandProduct("P" + std::to_string(i), "PCS", "GROCERY", 50 - i, "1"));
    answer = FakeResponse::json(200, demand(products, 180, 40, true));
    load(true, {1366, 768});
    EXPECT_EQ(f.h.text("area-cut"), "Showing the 50 biggest of 180 items.");
    speak(AppLanguage::Hi);
    EXPECT_EQ(f.h.text("area-cut"), "180 में से सबसे बड़े 50 सामान दिख रहे हैं।");
    speak(AppLanguage::Kn);
    EXPECT_EQ(f.h.text("area-cut"), "180 ರಲ್ಲಿ ಅತಿ ದೊಡ್ಡ 50 ಸಾಮಗ್ರಿಗಳನ್ನು ತೋರಿಸಲಾಗಿದೆ.");
}

// The wide form drops the tiles and takes the share note into the card. Its rows write the count
// with its noun, "3 shops" and "1 shop", where the narrow rows show the bare number.
TEST_F(AreaDemandSectionTest, WideIsTheCardAloneWithChipsRowsAndTheShareNoteInside) {
    load(true, {1366, 768});
    EXPECT_EQ(f.h.item("area-card")->property("title").toString(), "Short in my area now");
    EXPECT_EQ(f.h.text("area-note"), "shops short");
    EXPECT_EQ(f.h.find("area-tile-shops"), nullptr);
    EXPECT_EQ(f.h.text("area-shops-Rice"), "3 shops");
    EXPECT_EQ(f.h.text("area-shops-Toor Dal"), "1 shop");
    EXPECT_EQ(f.h.text("area-row-Rice-KG-about"), "about 2.5 kg");
    EXPECT_EQ(f.h.text("area-share-note"),
              "Shops share only their low-stock items with you, never their sales or profit.");
    // Positions are mapped to the scene before they are compared, because each item's own y is
    // relative to its parent and the three have no common parent to rely on.
    QQuickItem* card = f.h.item("area-card");
    QQuickItem* note = f.h.item("area-share-note");
    QQuickItem* chips = f.h.item("area-chips");
    ASSERT_NE(note, nullptr);
    ASSERT_NE(chips, nullptr);
    // Inside the card: chips above the rows, the note at its foot.
    const qreal cardBottom = card->mapToScene({0, card->height()}).y();
    EXPECT_LT(note->mapToScene({0, note->height()}).y(), cardBottom);
    EXPECT_LT(chips->mapToScene({0, 0}).y(), f.h.item("area-row-Rice-KG")->mapToScene({0, 0}).y());
    expectTextsFit(f.h.root(), 1366, "wide");
}

// A 403 hides the section, while the other failures offer a retry. Each case runs the whole path,
// from the failed load through the retry to the rows.
TEST_F(AreaDemandSectionTest, FailuresShowTheErrorViewWhoseRetryLoadsAgain) {
    struct Case {
        const char* name;
        FakeResponse response;
        AreaDemandSectionModel::Phase phase;
        // Not read for the Hidden case, which shows no text.
        const char* problem;
    };
    // The malformed answer has status 200, but `products` is a number instead of a list. It must
    // end in the error view with the same words as a 503, not in an empty list.
    const Case cases[] = {
        {"server failure", FakeResponse::json(503, Json::object()), AreaDemandSectionModel::Phase::Error,
         "Something went wrong on our side. Try again."},
        {"too many requests", FakeResponse::json(429, Json::object()), AreaDemandSectionModel::Phase::Error,
         "Too many requests. Try again in a moment."},
        {"malformed answer", FakeResponse::json(200, Json{{"products", 3}}), AreaDemandSectionModel::Phase::Error,
         "Something went wrong on our side. Try again."},
        {"not a salesperson", FakeResponse::json(403, Json::object()), AreaDemandSectionModel::Phase::Hidden, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The views are closed before the container under them is restarted. The clock and the
        // provider override are then set again before the next load, as the constructor did for
        // the first container.
        f.closeViews();
        f.restart();
        f.useFakeClock();
        f.container().overrideWithValue(salespersonApiProvider, std::make_shared<SalespersonApi>(auth));
        answer = c.response;
        load(false, {420, 900});
        EXPECT_EQ(phase(), c.phase);
        // A hidden section takes no height, so it leaves no gap in the page. It has no retry
        // button either, so the rest of the case does not apply.
        if (c.phase == AreaDemandSectionModel::Phase::Hidden) {
            EXPECT_FALSE(f.h.item("section")->isVisible());
            EXPECT_EQ(f.h.item("section")->implicitHeight(), 0);
            continue;
        }
        EXPECT_TRUE(f.h.isShown("feed-error"));
        EXPECT_EQ(f.h.text("feed-problem"), c.problem);
        EXPECT_FALSE(f.h.isShown("area-card"));
        EXPECT_EQ(f.h.item("section")->height(), 260);
        answer = FakeResponse::json(200, kMixed);
        // The server and its count carry over from case to case, so the retry is measured from
        // here and not from zero.
        const int before = loads;
        ASSERT_TRUE(f.h.click("area-retry"));
        ASSERT_TRUE(waitUntil([&] { return loads > before && phase() == AreaDemandSectionModel::Phase::Shown; }));
        ASSERT_TRUE(f.h.waitForLayout());
        EXPECT_TRUE(f.h.isShown("area-row-Rice-KG"));
        EXPECT_FALSE(f.h.isShown("feed-error"));
    }
}

// The tile reads "12 of 40" only if the map's count is at least the 12 shops short. With 10 it
// would claim 12 of 10, so it falls back to the bare "12".
TEST_F(AreaDemandSectionTest, TheShopsTileCountsAgainstTheMapsNearbyShopsWhenThatIsNoFewer) {
    int matching = 40;
    server.route("GET", "/salesperson/coverage", [](const FakeRequest&) {
        return FakeResponse::json(200, {{"radiusKm", 5},
                                        {"categories", {"GROCERY"}},
                                        {"location", {{"lat", 12.97}, {"lng", 77.59}}},
                                        {"locationChangesLeft", 2}});
    });
    // `matching` is captured by reference, so changing the local variable changes the next map
    // answer. Only matchingShopCount matters to the tile; the 7 low-stock shops do not appear in
    // it.
    server.route("GET", "/salesperson/map-pins", [&matching](const FakeRequest&) {
        return FakeResponse::json(200, {{"coverageSet", true},
                                        {"radiusKm", 5},
                                        {"matchingShopCount", matching},
                                        {"lowStockShopCount", 7},
                                        {"green", Json::array()},
                                        {"grey", Json::array()},
                                        {"greenTruncated", false},
                                        {"greyTruncated", false}});
    });
    // Without a map made by the Live tab: the bare count.
    load(false, {420, 900});
    EXPECT_EQ(f.h.text("area-shops-total"), "12");

    f.closeViews();
    f.restart();
    f.useFakeClock();
    f.container().overrideWithValue(salespersonApiProvider, std::make_shared<SalespersonApi>(auth));
    // The map is created and refreshed before the view loads, so the section finds a finished
    // count in the same container.
    auto& map = f.container().read(salespersonMapProvider);
    runTask(map.get().refresh());
    load(false, {420, 900});
    EXPECT_EQ(f.h.text("area-shops-total"), "12 of 40");
    speak(AppLanguage::Hi);
    EXPECT_EQ(f.h.text("area-shops-total"), "40 में से 12");
    speak(AppLanguage::Kn);
    EXPECT_EQ(f.h.text("area-shops-total"), "40 ರಲ್ಲಿ 12");
    speak(AppLanguage::En);
    matching = 10;
    // Only the map is refreshed here. The tile must change from "12 of 40" to "12" in the view
    // already open, without a reload of the section.
    runTask(map.get().refresh());
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_EQ(f.h.text("area-shops-total"), "12");
}

}  // namespace
}  // namespace tavelko::test

namespace tavelko::test {
namespace {

// The quotes are set two above the accepted ones, so 6 accepted gives 8 quotes. The rate is shown
// as passed and is not computed from them.
OverviewShop screenShop(const QString& id, const QString& name, qint64 value, ShopOrderStatus status, qint64 accepted,
                        qint64 rate, std::optional<QDateTime> last) {
    OverviewShop s;
    s.shopId = id;
    s.shopName = name;
    s.quotes = accepted + 2;
    s.accepted = accepted;
    s.acceptanceRatePercent = rate;
    s.orderValue = value;
    s.lastOrderAt = last;
    s.status = status;
    return s;
}

// Every card of this area as the overview lays them out: the wide dashboard's rows, or the
// narrow sections one under the other.
QByteArray screenView(bool wide) {
    // The wide page splits its width 13 to 8 after a gap of 16. In a window of 1366 the page is
    // 1334 wide, so the left column gets 1318 * 13 / 21, about 816, and the right one about 502.
    if (wide) {
        return R"(
import QtQuick
import Tavelko.App
Rectangle {
    id: root
    color: Theme.page
    property var value
    property var counts
    property date now
    Flickable {
        anchors.fill: parent
        contentHeight: page.height + 32
        Column {
            id: page
            x: 16; y: 16
            width: root.width - 32
            spacing: 16
            readonly property real leftWidth: (width - 16) * 13 / 21
            readonly property real rightWidth: width - 16 - leftWidth
            Row {
                spacing: 16
                ShopsTableCard { width: page.leftWidth; overview: root.value; now: root.now }
                Column {
                    spacing: 16
                    AreaDemandSection { objectName: "section"; width: page.rightWidth; wide: true }
                    ProductsSoldCard { width: page.rightWidth; overview: root.value }
                }
            }
            Row {
                spacing: 16
                DeclineReasonsView { width: (page.width - 16) / 2; counts: root.counts }
                StoppedCard { width: (page.width - 16) / 2; shops: root.value ? OverviewCards.stoppedShops(root.value) : undefined; now: root.now }
            }
        }
    }
}
)";
    }
    // The cards' inputs are unset until the test assigns them after loading, hence the `undefined`
    // branches. The demand section takes no input from the root, as it loads its own data.
    return R"(
import QtQuick
import Tavelko.App
Rectangle {
    id: root
    color: Theme.page
    property var value
    property var counts
    property date now
    Flickable {
        anchors.fill: parent
        contentHeight: page.height + 32
        Column {
            id: page
            x: 12; y: 12
            width: root.width - 24
            spacing: 12
            TopShopsCard { width: page.width; shops: root.value ? OverviewCards.topShops(root.value) : undefined; periodNote: "Last 7 days" }
            DeclineReasonsView { width: page.width; counts: root.counts }
            StoppedCard { width: page.width; shops: root.value ? OverviewCards.stoppedShops(root.value) : undefined; now: root.now }
            ProductsSoldCard { width: page.width; overview: root.value }
            AreaDemandSection { objectName: "section"; width: page.width; wide: false }
        }
    }
}
)";
}

// Makes four pictures, each from a fresh container and view, so nothing chosen or loaded for one
// shows in the next.
TEST_F(AreaDemandSectionTest, ScreensOfTheCardsWideAndNarrowInEnglishAndHindi) {
    const QDateTime now = QDateTime::fromString(QStringLiteral("2025-03-05T12:00:00Z"), Qt::ISODate);
    f.clock.set(now.toMSecsSinceEpoch());
    SalespersonOverview o;
    // The shops cover all four statuses used here, with and without a last order: one stopped shop
    // ordered 38 days ago and another never did.
    o.shops = {
        screenShop("s1", "Sri Lakshmi Provision Stores", 4820000, ShopOrderStatus::active, 6, 75, now.addDays(-1)),
        screenShop("s2", "Annapoorna Kirana", 2315000, ShopOrderStatus::replyDue, 4, 57, now.addDays(-3)),
        screenShop("s3", "Mahaveer General Store", 980000, ShopOrderStatus::active, 2, 40, now.addDays(-6)),
        screenShop("s4", "Balaji Traders", 0, ShopOrderStatus::stopped, 0, 0, now.addDays(-38)),
        screenShop("s5", "New Ganesh Mart", 0, ShopOrderStatus::noOrder, 0, 0, std::nullopt),
        screenShop("s6", "Kaveri Super Bazaar", 0, ShopOrderStatus::stopped, 0, 0, std::nullopt)};
    // Quantities are in thousandths of the unit and values in hundredths of a rupee, so the rice
    // is 450 kg for ₹22,500.
    o.productsSold = {{"Sona Masoori Rice 25kg", "KG", 450000, 2250000},
                      {"Toor Dal", "KG", 120000, 1560000},
                      {"Sunflower Oil 1L", "LTR", 96000, 1344000},
                      {"Detergent Bar", "PCS", 300000, 450000}};
    o.otherItemsValue = 210000;
    o.shopsTruncated = false;
    for (const bool wide : {true, false}) {
        for (const AppLanguage language : {AppLanguage::En, AppLanguage::Hi}) {
            const QString name = QString("seller-overview-cards-%1-%2")
                                     .arg(wide ? "wide" : "narrow", language == AppLanguage::En ? "en" : "hi");
            SCOPED_TRACE(name.toStdString());
            f.closeViews();
            f.restart();
            f.useFakeClock();
            f.container().overrideWithValue(salespersonApiProvider, std::make_shared<SalespersonApi>(auth));
            // Set before the view loads, so the picture never depends on a change of language in
            // an open view.
            runTask(QmlTestHarness::language().choose(language));
            const QSize size = wide ? QSize{1366, 768} : QSize{420, 1500};
            ASSERT_TRUE(f.h.loadSource(screenView(wide), size)) << f.h.errors().toStdString();
            f.h.root()->setProperty("now", now);
            // The first number is the window in days and the second the total, which must equal
            // the sum of the five that follow: 4 + 2 + 1 + 1 + 1 = 9.
            f.h.root()->setProperty("counts",
                                    QVariant::fromValue(DeclineCountsValue(DeclineReasonCounts{30, 9, 4, 2, 1, 1, 1})));
            f.h.root()->setProperty("value", QVariant::fromValue(OverviewValue(o)));
            // The other cards are filled from the properties above, but this section waits for the
            // server, so the picture is taken only after its rows have arrived.
            ASSERT_TRUE(waitUntil([&] { return phase() == AreaDemandSectionModel::Phase::Shown; }));
            ASSERT_TRUE(f.h.waitForLayout());
            EXPECT_TRUE(f.keepScreen(name));
        }
    }
}

}  // namespace
}  // namespace tavelko::test
