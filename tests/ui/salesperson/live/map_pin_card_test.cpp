/*
 * Loads the card from a scrap of QML, gives it shop pins through its C++ model, and reads back
 * texts, visibility, sizes and signals by object name. The model is fetched from the card in the
 * loaded scene, so load has to come before show. show then waits for layout, because sizes and
 * visibility are read straight after it.
 */
#include "support/coro_runner.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "support/ui_fixture.h"
#include "ui/salesperson/live/map_pin_card_model.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

QByteArray cardView(bool inSheet) {
    return QByteArray(
               "import QtQuick\nimport Tavelko.App\nItem {\nMapPinCard { objectName: \"card\"; width: 300; "
               "inSheet: ") +
           (inSheet ? "true" : "false") + " }\n}\n";
}

// The tag in the name shows whether the card treats names as markup. The latest low item and the
// sold categories keep the values GreenPin starts with; a test that needs them sets them itself.
GreenPin pin(qint64 low, std::optional<qint64> distance) {
    GreenPin p;
    p.shopId = "s-7";
    p.shopName = "Sri Lakshmi Stores <b>";
    p.latitude = 12.97;
    p.longitude = 77.59;
    p.distanceMeters = distance;
    p.lowStockItemCount = low;
    return p;
}

class MapPinCardTest : public ::testing::Test {
protected:
    void load(bool inSheet) {
        f.useFakeClock();
        ASSERT_TRUE(f.h.loadSource(cardView(inSheet), {420, 800})) << f.h.errors().toStdString();
    }
    // Looked up anew on each call, because the model comes from the card now loaded and a test may
    // restart the harness and load another.
    MapPinCardModel* model() { return f.h.find("card")->property("model").value<MapPinCardModel*>(); }
    void show(const GreenPin& p) {
        model()->setPin(p);
        ASSERT_TRUE(f.h.waitForLayout());
    }

    UiFixture f;
};

TEST_F(MapPinCardTest, TheCountLineTellsHowMuchIsLowAndHowFarInEachLanguage) {
    load(false);
    struct Case {
        AppLanguage language;
        qint64 low;
        std::optional<qint64> distance;
        const char* line;
    };
    // 850 stays in metres while 1200 becomes 1.2 km, and a count of 1 takes the singular. Without
    // a distance the separator goes too.
    const Case cases[] = {
        {AppLanguage::En, 0, std::nullopt, "Nothing is low right now"},
        {AppLanguage::En, 0, 850, "Nothing is low right now · 850 m from you"},
        {AppLanguage::En, 1, std::nullopt, "1 item low"},
        {AppLanguage::En, 7, std::nullopt, "7 items low"},
        {AppLanguage::En, 7, 1200, "7 items low · 1.2 km from you"},
        {AppLanguage::Hi, 0, 850, "अभी कुछ भी कम नहीं है · आपसे 850 m"},
        {AppLanguage::Hi, 1, 850, "1 आइटम कम · आपसे 850 m"},
        {AppLanguage::Kn, 0, std::nullopt, "ಈಗ ಏನೂ ಕಡಿಮೆ ಇಲ್ಲ"},
        {AppLanguage::Kn, 7, 850, "7 ಐಟಂ ಕಡಿಮೆ · ನಿಮ್ಮಿಂದ 850 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        runTask(f.h.language().choose(c.language));
        show(pin(c.low, c.distance));
        EXPECT_EQ(f.h.text("map-card-count"), QString::fromUtf8(c.line));
    }
    // The choice is shared beyond this fixture, so English is put back for the tests that follow.
    runTask(f.h.language().choose(AppLanguage::En));
    // The shop's name as it came, never as markup.
    EXPECT_EQ(f.h.text("map-card-name"), "Sri Lakshmi Stores <b>");
    // The text property gives back the raw string even when it is drawn as rich text, so the check
    // above alone would not prove that the tag is shown literally.
    EXPECT_EQ(f.h.property("map-card-name", "textFormat").toInt(), Qt::PlainText);
}

TEST_F(MapPinCardTest, NothingLowLeavesOnlyTheRouteButtonAcrossTheRowAndNoHelpEvenInTheSheet) {
    load(true);
    show(pin(0, 850));
    EXPECT_FALSE(f.h.isShown("map-card-open"));
    EXPECT_TRUE(f.h.isShown("map-card-route"));
    // 300 is the full width cardView gives the card, so no room is kept for the hidden button.
    EXPECT_DOUBLE_EQ(f.h.item("map-card-route")->width(), 300);
    EXPECT_FALSE(f.h.isShown("map-card-help"));
    EXPECT_FALSE(f.h.isShown("map-card-latest"));
    EXPECT_FALSE(f.h.isShown("map-card-sells"));
}

TEST_F(MapPinCardTest, ButtonsAre44HighWithHelpInTheSheetAnd40WithoutHelpOnTheMap) {
    for (const bool inSheet : {true, false}) {
        SCOPED_TRACE(inSheet ? "sheet" : "map");
        load(inSheet);
        show(pin(3, 400));
        EXPECT_TRUE(f.h.isShown("map-card-open"));
        EXPECT_EQ(f.h.item("map-card-open")->height(), inSheet ? 44 : 40);
        EXPECT_EQ(f.h.item("map-card-route")->height(), inSheet ? 44 : 40);
        EXPECT_DOUBLE_EQ(f.h.item("map-card-open")->width(), f.h.item("map-card-route")->width());
        EXPECT_EQ(f.h.isShown("map-card-help"), inSheet);
        expectTextsFit(f.h.root(), 420, inSheet ? "sheet" : "map");
        f.h.restart();
    }
}

TEST_F(MapPinCardTest, TheLatestLowItemAndTheSoldCategoriesShowOnlyWhenThere) {
    load(false);
    GreenPin p = pin(2, std::nullopt);
    // Taken from the fake clock, 10,800,000 ms back, so the age reads 3 h however long the test
    // runs.
    p.latestLowStock = LatestLowStock{"Toor Dal 1kg", "GROCERY",
                                      QDateTime::fromMSecsSinceEpoch(f.clock.now() - 3 * 3600 * 1000, Qt::UTC)};
    p.sellsCategoryCodes = {"GROCERY", "NOT_A_CATEGORY"};
    show(p);
    ASSERT_TRUE(f.h.isShown("map-card-latest"));
    // The text is not on the named item itself: findChild without a name takes the first child
    // item found, so an item placed before the text in the QML would break this.
    const QString latest = f.h.find("map-card-latest")->findChild<QQuickItem*>()->property("text").toString();
    EXPECT_TRUE(latest.startsWith("Latest low: Toor Dal 1kg · ")) << latest.toStdString();
    EXPECT_TRUE(latest.endsWith(" · 3 h ago")) << latest.toStdString();
    // A code outside the catalogue is shown as itself.
    EXPECT_TRUE(f.h.text("map-card-sells").startsWith("Sells your categories: "));
    EXPECT_TRUE(f.h.text("map-card-sells").endsWith(", NOT_A_CATEGORY"));

    p.latestLowStock.reset();
    p.sellsCategoryCodes.clear();
    show(p);
    EXPECT_FALSE(f.h.isShown("map-card-latest"));
    EXPECT_FALSE(f.h.isShown("map-card-sells"));
}

TEST_F(MapPinCardTest, TheButtonsAskTheHostToOpenTheListTheRouteAndToClose) {
    load(false);
    show(pin(4, 100));
    QQuickItem* card = f.h.item("card");
    // The card is known here only as a QQuickItem, so the spies find its signals by signature
    // text. They must exist before the presses, as a spy counts only what is emitted after it is
    // made.
    QSignalSpy open(card, SIGNAL(openListRequested(QString, QString)));
    QSignalSpy route(card, SIGNAL(routeRequested(double, double)));
    QSignalSpy close(card, SIGNAL(closeRequested()));
    ASSERT_TRUE(f.press("map-card-open"));
    ASSERT_TRUE(f.press("map-card-route"));
    ASSERT_TRUE(f.press("map-card-close"));
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open.at(0).at(0).toString(), "s-7");
    EXPECT_EQ(open.at(0).at(1).toString(), "Sri Lakshmi Stores <b>");
    ASSERT_EQ(route.count(), 1);
    EXPECT_DOUBLE_EQ(route.at(0).at(0).toDouble(), 12.97);
    EXPECT_DOUBLE_EQ(route.at(0).at(1).toDouble(), 77.59);
    EXPECT_EQ(close.count(), 1);
}

}  // namespace
}  // namespace tavelko::test
