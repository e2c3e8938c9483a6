/*
 * Checks the live shop list, from the texts it writes to the tiles and strips that show them. The
 * first tests call the row, count and wording functions directly, with an explicit language and,
 * where ages matter, a fixed time, so they load no QML. The others build short QML pages around a
 * shop tile, the sort row and the location strip, then measure and click them. Those pages pass
 * the components' signals on to their root, where a QSignalSpy counts them.
 */
#include "l10n/app_localizations.h"
#include "l10n/texts/salesperson_live_texts.h"
#include "support/qml_test_harness.h"
#include "support/qstring_printer.h"
#include "ui/salesperson/live/live_shop_list_model.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

// Ages are counted back from this fixed moment, which keeps wordings such as "5 min ago" the same
// on each run.
const QDateTime kNow = QDateTime::fromString("2026-03-10T12:00:00Z", Qt::ISODate);

// The latest item ran low minutesLow minutes before kNow. The tags in the shop name let the tests
// see that it is passed on letter for letter.
ShopCard card(qint64 lowItems, std::optional<qint64> meters, const QString& category, qint64 minutesLow) {
    ShopCard c;
    c.shopId = "s1";
    c.shopName = "Gupta <b>Stores</b>";
    c.latitude = 12.9716;
    c.longitude = 77.5946;
    c.distanceMeters = meters;
    c.lowStockItemCount = lowItems;
    c.latestLowStock = {"Toor Dal 1kg", category, kNow.addSecs(-60 * minutesLow)};
    return c;
}

TEST(LiveShopRow, CountsLowItemsWithTheOneFormForExactlyOneInEveryLanguage) {
    struct Case {
        AppLanguage language;
        qint64 count;
        const char* text;
    };
    // Zero takes the plural form in English. In the Hindi and Kannada rows the words after the
    // number stay the same whatever the count.
    const Case cases[] = {
        {AppLanguage::En, 0, "0 items low"}, {AppLanguage::En, 1, "1 item low"}, {AppLanguage::En, 2, "2 items low"},
        {AppLanguage::Hi, 0, "0 आइटम कम"},   {AppLanguage::Hi, 1, "1 आइटम कम"},  {AppLanguage::Kn, 1, "1 ಐಟಂ ಕಡಿಮೆ"},
        {AppLanguage::Kn, 12, "12 ಐಟಂ ಕಡಿಮೆ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const auto row =
            liveShopRowOf(card(c.count, 850, "GROCERY", 5), false, kNow, lookupAppLocalizations(c.language));
        EXPECT_EQ(row.countText, QString::fromUtf8(c.text));
    }
}

TEST(LiveShopRow, WritesTheLatestLowItemDistanceAndRouteTip) {
    const auto& en = lookupAppLocalizations(AppLanguage::En);
    // Only the two ends of the latest text are pinned, the item in front and the age at the back.
    // What is written for the category "dairy" between them is left open.
    const auto known = liveShopRowOf(card(3, 1200, "dairy", 5), true, kNow, en);
    EXPECT_EQ(known.shopName, "Gupta <b>Stores</b>");
    EXPECT_EQ(known.distanceText, "1.2 km");
    EXPECT_EQ(known.routeTip, "Route to Gupta <b>Stores</b>");
    EXPECT_TRUE(known.chosen);
    EXPECT_TRUE(known.latestText.startsWith("Latest low: Toor Dal 1kg · ")) << known.latestText.toStdString();
    EXPECT_TRUE(known.latestText.endsWith(" · 5 min ago")) << known.latestText.toStdString();

    // No distance: no distance text. An unknown category: the code itself.
    const auto unknown = liveShopRowOf(card(3, std::nullopt, "ZZ_NEW", 5), false, kNow, en);
    EXPECT_TRUE(unknown.distanceText.isEmpty());
    EXPECT_TRUE(unknown.latestText.contains(" · ZZ_NEW · ")) << unknown.latestText.toStdString();

    // Low for more than six days: a day and month in place of an age.
    const auto old = liveShopRowOf(card(1, 40, "ZZ_NEW", 60 * 24 * 8), false, kNow, en);
    // 60 * 24 * 8 minutes are eight days, which leads from 10 March back to 2 March. At noon UTC
    // the local day is 2 or 3 March in any time zone, so the month holds wherever the test runs.
    EXPECT_TRUE(old.latestText.endsWith("Mar")) << old.latestText.toStdString();

    const auto& kn = lookupAppLocalizations(AppLanguage::Kn);
    const auto inKn = liveShopRowOf(card(2, 850, "ZZ_NEW", 5), false, kNow, kn);
    // Kannada puts the shop name first, so the place of the name has to come from the language's
    // own text.
    EXPECT_EQ(inKn.routeTip, QString::fromUtf8("Gupta <b>Stores</b> ಗೆ ಮಾರ್ಗ"));
    EXPECT_TRUE(inKn.latestText.startsWith(QString::fromUtf8("ಇತ್ತೀಚಿನ ಕೊರತೆ: Toor Dal 1kg · ZZ_NEW · ")));
}

TEST(SortRowCount, PrefersTheMapsCountThenTheWholeListAndNeverShowsZero) {
    struct Case {
        std::optional<qint64> map;
        bool lastPage;
        qint64 listed;
        std::optional<qint64> shown;
    };
    // The map's count wins even over a complete list, 7 against 3. Without it the listed number is
    // used only once the last page is in, as more shops may follow until then. A map count of 0
    // shows no number and does not fall back to the 3 listed; a complete but empty list shows none
    // either.
    const Case cases[] = {
        {7, false, 3, 7},           {7, true, 3, 7},
        {std::nullopt, true, 3, 3}, {std::nullopt, false, 3, std::nullopt},
        {0, true, 3, std::nullopt}, {std::nullopt, true, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        EXPECT_EQ(sortRowCount(c.map, c.lastPage, c.listed), c.shown);
    }
}

TEST(SalespersonLiveTexts, ShopsWithLowStockFollowThePluralRuleWithTheRealNumber) {
    struct Case {
        AppLanguage language;
        qint64 count;
        const char* text;
    };
    // In all three languages the noun changes between one and many, while the number is kept as it
    // is: 40 has to read 40.
    const Case cases[] = {
        {AppLanguage::En, 1, "1 shop with low stock"}, {AppLanguage::En, 2, "2 shops with low stock"},
        {AppLanguage::Hi, 1, "1 दुकान में स्टॉक कम"},      {AppLanguage::Hi, 5, "5 दुकानों में स्टॉक कम"},
        {AppLanguage::Kn, 1, "1 ಅಂಗಡಿಯಲ್ಲಿ ಸ್ಟಾಕ್ ಕಡಿಮೆ"},    {AppLanguage::Kn, 40, "40 ಅಂಗಡಿಗಳಲ್ಲಿ ಸ್ಟಾಕ್ ಕಡಿಮೆ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(lookupAppLocalizations(c.language).salespersonLive().slShopsLow(c.count), QString::fromUtf8(c.text));
    }
}

// The column declares the signals that the tiles' handlers raise, so both tiles report to one
// place and the shop id tells them apart. Tile "a" is chosen and has a distance, tile "b" is
// neither chosen nor given one.
const QByteArray kTiles = R"(
import QtQuick
import Tavelko.App
Column {
    width: 360
    signal opened(string id)
    signal routed(string id)
    ShopCardTile {
        width: 360
        shopId: "a"; shopName: "<i>Anand</i>"; countText: "2 items low"; latestText: "Latest low: Rice"
        distanceText: "850 m"; routeTip: "Route to Anand"; chosen: true
        onOpened: parent.opened(shopId)
        onRouteAsked: parent.routed(shopId)
    }
    ShopCardTile {
        width: 360
        shopId: "b"; shopName: "Bala"; countText: "1 item low"; latestText: "Latest low: Salt"
        distanceText: ""; routeTip: "Route to Bala"; chosen: false
        onOpened: parent.opened(shopId)
        onRouteAsked: parent.routed(shopId)
    }
}
)";

TEST(ShopCardTile, MarksTheChosenShopAndPassesTapsOnWithoutDistanceWhenUnknown) {
    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(kTiles)) << h.errors().toStdString();
    ASSERT_TRUE(h.waitForLayout());
    // The string form SIGNAL() is needed because these signals are declared in QML and have no C++
    // member to point at.
    QSignalSpy opened(h.root(), SIGNAL(opened(QString)));
    QSignalSpy routed(h.root(), SIGNAL(routed(QString)));

    EXPECT_EQ(h.text("shop-name-a"), "<i>Anand</i>");
    // Plain text makes the tags appear as characters instead of turning the name italic.
    EXPECT_EQ(h.property("shop-name-a", "textFormat").toInt(), int(Qt::PlainText));
    EXPECT_TRUE(h.isShown("shop-chosen-a"));
    // The mark must not exist at all on a tile that is not chosen. The distance check below asks
    // less, only that the label is not shown.
    EXPECT_EQ(h.find("shop-chosen-b"), nullptr);
    EXPECT_TRUE(h.isShown("shop-distance-a"));
    EXPECT_FALSE(h.isShown("shop-distance-b"));
    EXPECT_TRUE(h.isShown("route-b"));

    // A click on the route button must not open the shop as well, hence the check that opened is
    // still at 0. A click on the count text does open it.
    ASSERT_TRUE(h.click("route-b"));
    ASSERT_EQ(routed.count(), 1);
    EXPECT_EQ(routed[0][0].toString(), "b");
    EXPECT_EQ(opened.count(), 0);
    ASSERT_TRUE(h.click("shop-count-a"));
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toString(), "a");
}

// The count is pasted between quotes as it stands, so it must hold no quote or backslash.
QByteArray sortRow(int width, const char* count) {
    return "import QtQuick\nimport Tavelko.App\nItem {\nsignal recent()\nsignal nearest()\nLiveSortRow { width: " +
           QByteArray::number(width) + "; countText: \"" + count +
           "\"; nearest: true; onRecentTapped: parent.recent(); onNearestTapped: parent.nearest() }\n}\n";
}

TEST(LiveSortRow, StandsInOneRowWhenWideEnoughWithACountAndWrapsOtherwise) {
    struct Case {
        int width;
        const char* count;
        bool countOnFirstLine;
    };
    // The text is the same at both widths, so room alone decides whether the count follows the
    // buttons or goes below them.
    const Case cases[] = {{400, "12 shops with low stock", true}, {200, "12 shops with low stock", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        QmlTestHarness h;
        ASSERT_TRUE(h.loadSource(sortRow(c.width, c.count))) << h.errors().toStdString();
        ASSERT_TRUE(h.waitForLayout());
        QQuickItem* recent = h.item("sort-recent");
        QQuickItem* nearest = h.item("sort-nearest");
        QQuickItem* count = h.item("list-low-count");
        ASSERT_TRUE(recent && nearest && count);
        // Places are worked out from the measured button widths, so they hold for whatever font is
        // in use. The buttons share a line with an 8 px gap at both widths.
        EXPECT_DOUBLE_EQ(nearest->x(), recent->width() + 8);
        EXPECT_EQ(count->y() == 0, c.countOnFirstLine);
        // The half pixel leaves room for fractional text widths.
        EXPECT_LE(count->x() + count->width(), c.width + 0.5);
        if (c.countOnFirstLine) EXPECT_DOUBLE_EQ(count->x(), nearest->x() + nearest->width() + 12);
        else EXPECT_DOUBLE_EQ(count->y(), std::max(recent->height(), nearest->height()) + 4);
    }

    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(sortRow(400, ""))) << h.errors().toStdString();
    ASSERT_TRUE(h.waitForLayout());
    EXPECT_FALSE(h.isShown("list-low-count"));
    QSignalSpy recent(h.root(), SIGNAL(recent()));
    QSignalSpy nearest(h.root(), SIGNAL(nearest()));
    ASSERT_TRUE(h.click("sort-recent"));
    // nearest is already true in this page, and a click on it still has to raise the signal.
    ASSERT_TRUE(h.click("sort-nearest"));
    EXPECT_EQ(recent.count(), 1);
    EXPECT_EQ(nearest.count(), 1);
}

// The first strip is looked up by its stripKey. The second has an empty key, so it needs an
// objectName to be found.
const QByteArray kStrips = R"(
import QtQuick
import Tavelko.App
Column {
    width: 400
    signal tapped(string key)
    LocationStrip {
        width: 400
        stripKey: "location-ask"; text: "Show distance?"
        actions: [{ key: "location-allow", label: "Use my location", enabled: true },
                  { key: "location-not-now", label: "Not now", enabled: false }]
        onActionTapped: key => parent.tapped(key)
    }
    LocationStrip { objectName: "none"; width: 400; stripKey: ""; text: "" }
}
)";

TEST(LocationStrip, ShowsItsTextAndActionsOrNothingWithoutAKey) {
    QmlTestHarness h;
    ASSERT_TRUE(h.loadSource(kStrips)) << h.errors().toStdString();
    ASSERT_TRUE(h.waitForLayout());
    QSignalSpy tapped(h.root(), SIGNAL(tapped(QString)));
    EXPECT_TRUE(h.isShown("location-ask"));
    EXPECT_EQ(h.text("location-ask-text"), "Show distance?");
    EXPECT_FALSE(h.isShown("none"));
    // Without a key the strip must also measure zero, so that a parent sized by it keeps no gap.
    EXPECT_DOUBLE_EQ(h.item("none")->height(), 0);
    ASSERT_TRUE(h.click("location-allow"));
    ASSERT_EQ(tapped.count(), 1);
    // What travels out is the action's key, not its label, so the handler does not depend on the
    // language.
    EXPECT_EQ(tapped[0][0].toString(), "location-allow");
    EXPECT_FALSE(h.property("location-not-now", "enabled").toBool());
}

}  // namespace
}  // namespace tavelko::test
