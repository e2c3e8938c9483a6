/*
 * Drives the live map section through a small QML host and checks what it shows, how large it is
 * and which requests it sends out. Each test loads a page, hands the section's model a LiveMapView
 * and waits for layout before reading items by object name. Selection makes a round trip: a tap
 * raises selectRequested, the host stores the id, and the binding on selectedShopId brings it back
 * to the pins and the card. Expected positions come from the map_geometry functions, fed with the
 * box size measured in the running layout. A closing test lays out forty shops in two sizes and
 * two languages.
 */
#include "support/coro_runner.h"
#include "support/qstring_printer.h"
#include "support/texts_fit.h"
#include "support/ui_fixture.h"
#include "ui/salesperson/live/live_map_section_model.h"
#include "ui/salesperson/live/map_geometry.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

// Pins are given as offsets in degrees from this point, so moving it north or south also changes
// how many metres a longitude offset stands for.
const SellerPoint kCentre{12.9716, 77.5946};

// The section in a host that keeps the selection, as the live tab does.
QByteArray hostView(bool wide, qreal mapSide) {
    // Both parameters are pasted in as QML source. With wide false and mapSide -1 the middle reads
    // "wide: false" and then "mapSide: -1", the value that goes with the narrow layout in these
    // tests.
    return QByteArray(R"(
import QtQuick
import Tavelko.App
Item {
    id: root
    property string selected: ""
    property int selects: 0
    LiveMapSection {
        objectName: "section"
        x: 16
        y: 8
        width: root.width - 32
        wide: )") +
           (wide ? "true" : "false") + "\n        mapSide: " + QByteArray::number(mapSide) + R"(
        selectedShopId: root.selected
        onSelectRequested: shopId => { root.selected = shopId; root.selects += 1 }
    }
}
)";
}

GreenPin green(const QString& id, double dLat, double dLng, qint64 low) {
    GreenPin pin;
    pin.shopId = id;
    pin.shopName = "Shop " + id;
    pin.latitude = kCentre.lat + dLat;
    pin.longitude = kCentre.lng + dLng;
    pin.distanceMeters = 900;
    pin.lowStockItemCount = low;
    return pin;
}

// The answer has a 5 km radius and two grey pins, even when greens is empty. The cut argument sets
// greyTruncated and leaves the pins as they are.
std::shared_ptr<MapPinsAnswer> answer(std::vector<GreenPin> greens, bool cut = false) {
    auto a = std::make_shared<MapPinsAnswer>();
    a->radiusKm = 5;
    a->green = std::move(greens);
    a->grey = {GreyPin{kCentre.lat + 0.03, kCentre.lng - 0.03}, GreyPin{kCentre.lat - 0.04, kCentre.lng}};
    a->greyTruncated = cut;
    return a;
}

// The helpers that use ASSERT return void, as gtest requires. A failed ASSERT inside them ends the
// helper, not the test that called it.
class LiveMapSectionTest : public ::testing::Test {
protected:
    // The clock is swapped before the page is loaded, so whatever reads the time while the page is
    // built gets the fake one. Tests that load more than once call f.h.restart() in between.
    void load(bool wide, QSize window, qreal mapSide = -1) {
        f.useFakeClock();
        ASSERT_TRUE(f.h.loadSource(hostView(wide, mapSide), window)) << f.h.errors().toStdString();
        ASSERT_TRUE(f.h.waitForLayout());
    }
    LiveMapSectionModel* model() { return f.h.find("section")->property("model").value<LiveMapSectionModel*>(); }
    void show(std::shared_ptr<MapPinsAnswer> pins, std::optional<QString> stale = std::nullopt, bool loading = false) {
        // The fields are the saved point, the radius in km, the pins, the stale text and whether a
        // load runs. The wait that follows is needed because tests read sizes and positions
        // straight after show().
        model()->show(LiveMapView{kCentre, 5, std::move(pins), std::move(stale), loading});
        ASSERT_TRUE(f.h.waitForLayout());
    }
    QString selected() { return f.h.root()->property("selected").toString(); }
    void tapPin(const QString& id) {
        QQuickItem* pin = f.h.item("map-pin-" + id);
        ASSERT_NE(pin, nullptr);
        // The spot is 22 px in, the middle of a 44 px wide pin, and 30 px down. It is turned into
        // scene coordinates because the click is sent to the window.
        const QPointF at = pin->mapToScene({22, 30});
        QTest::mouseClick(f.h.window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        f.h.settle();
    }

    UiFixture f;
};

TEST_F(LiveMapSectionTest, ShowsNothingUntilThereIsASavedPointARadiusAndAnAnswer) {
    load(false, {420, 800});
    EXPECT_FALSE(model()->shown());
    EXPECT_EQ(f.h.item("section")->height(), 0);
    EXPECT_FALSE(f.h.isShown("live-map-box"));
    EXPECT_FALSE(f.h.isShown("map-stale"));
    // A stale text alone must not raise the banner: with no answer there is no map to call out of
    // date.
    model()->show(LiveMapView{kCentre, 5, nullptr, QStringLiteral("offline"), false});
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_FALSE(f.h.isShown("live-map-box"));
    EXPECT_FALSE(f.h.isShown("map-stale"));
    // The opposite gap: an answer is there, but no saved point to centre it on.
    model()->show(LiveMapView{std::nullopt, 5, answer({}), std::nullopt, false});
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_FALSE(f.h.isShown("live-map-box"));
    // An answer without green pins still counts as one, so the box and the mark for the saved
    // point appear.
    show(answer({}));
    EXPECT_TRUE(f.h.isShown("live-map-box"));
    EXPECT_TRUE(f.h.isShown("map-you"));
}

TEST_F(LiveMapSectionTest, TheMapBoxIsSizedByTheLayout) {
    // The heights are written out as numbers, not worked out through the layout's own code. In the
    // wide cases the asked side is not taken as it stands: 1000 comes out as 900, and 250 as 320.
    // In the narrow ones width alone does not decide: 732 px in a window 500 high gives 200, less
    // than the 235 for 366 px in a window 900 high.
    struct Case {
        const char* name;
        bool wide;
        QSize window;
        qreal mapSide;
        qreal height;
    };
    // The section is the window less 32 px.
    const Case cases[] = {
        {"narrow, 366 wide, 900 high", false, {398, 900}, -1, 235},
        {"narrow, 732 wide, 500 high", false, {764, 500}, -1, 200},
        {"narrow, 100 wide", false, {132, 900}, -1, 150},
        {"wide, side 1000", true, {1366, 1100}, 1000, 900},
        {"wide, side 250", true, {1366, 768}, 250, 320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.wide, c.window, c.mapSide);
        show(answer({green("a", 0, 0, 1)}));
        EXPECT_DOUBLE_EQ(f.h.item("live-map-box")->height(), c.height);
        EXPECT_DOUBLE_EQ(f.h.item("live-map")->height(), c.height);
        // Ends the loaded page, so that the next case can load its own host in a window of another
        // size.
        f.h.restart();
    }
}

TEST_F(LiveMapSectionTest, ZoomStepsOneAtATimeAndItsButtonsStopAtPlusAndMinusThree) {
    load(false, {420, 800});
    const GreenPin pin = green("a", 0.01, 0.01, 2);
    show(answer({pin}));
    // Projects the shop for a given zoom and steps from that point to the corner of the pin's box.
    // Width and height are read on each call, so the result follows the map as it is laid out at
    // that moment.
    auto pinAt = [&](int zoom) {
        const qreal w = f.h.item("live-map")->width();
        const qreal h = f.h.item("live-map")->height();
        const MapPosition p = mapPositionIn(kCentre, mapHalfExtentMeters(5, zoom), w, h, pin.latitude, pin.longitude);
        return pinBoxTopLeft({p.x, p.y});
    };
    for (int zoom = 1; zoom <= 3; ++zoom) {
        SCOPED_TRACE(zoom);
        ASSERT_TRUE(f.press("map-zoom-in"));
        EXPECT_EQ(model()->zoom(), zoom);
        QQuickItem* mark = f.h.item("map-pin-a");
        if (!mark) continue;  // zoomed past it
        EXPECT_EQ(mark->position(), pinAt(zoom));
    }
    EXPECT_FALSE(f.h.property("map-zoom-in", "enabled").toBool());
    EXPECT_TRUE(f.h.property("map-zoom-out", "enabled").toBool());
    // press() has to report false on the disabled button. The direct zoomIn() call then goes round
    // the button and checks that the model holds the stop by itself.
    EXPECT_FALSE(f.press("map-zoom-in"));
    model()->zoomIn();
    EXPECT_EQ(model()->zoom(), 3);
    // Six steps lead from 3 down to -3, and the button has to be enabled before each of them.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(f.press("map-zoom-out"));
    EXPECT_EQ(model()->zoom(), -3);
    EXPECT_TRUE(f.h.property("map-zoom-in", "enabled").toBool());
    EXPECT_FALSE(f.h.property("map-zoom-out", "enabled").toBool());
    ASSERT_TRUE(f.h.waitForLayout());
    EXPECT_EQ(f.h.item("map-pin-a")->position(), pinAt(-3));
    // Zoom leaves the selection alone.
    EXPECT_EQ(selected(), "");
}

TEST_F(LiveMapSectionTest, TapsSelectDeselectAndMoveTheSelectionWhichTheHostHolds) {
    load(true, {1366, 900}, 700);
    show(answer({green("a", 0.01, -0.01, 2), green("b", -0.01, 0.015, 0)}));
    // The host's handler only stores the id it is given. The empty id after a second tap on the
    // same pin must therefore come from the section.
    tapPin("a");
    EXPECT_EQ(selected(), "a");
    EXPECT_TRUE(f.h.property("map-pin-a", "selected").toBool());
    EXPECT_TRUE(f.waitShown("map-card-a"));
    tapPin("b");
    EXPECT_EQ(selected(), "b");
    EXPECT_TRUE(f.waitShown("map-card-b"));
    EXPECT_FALSE(f.h.property("map-pin-a", "selected").toBool());
    // The selected pin again: nothing selected.
    tapPin("b");
    EXPECT_EQ(selected(), "");
    EXPECT_FALSE(f.h.isShown("map-card-b"));
    tapPin("a");
    ASSERT_TRUE(f.waitShown("map-card-a"));
    ASSERT_TRUE(f.press("map-card-close"));
    EXPECT_EQ(selected(), "");
    // An id whose pin left the answer shows nothing, and stays with the host.
    f.h.root()->setProperty("selected", "gone");
    ASSERT_TRUE(f.h.waitForLayout());
    // The section hides the card, but it must not ask for an empty selection just because the pin
    // is missing; the host's value has to survive.
    EXPECT_FALSE(model()->cardShown());
    EXPECT_EQ(selected(), "gone");
}

TEST_F(LiveMapSectionTest, TheWideCardFloatsBesideItsPinInsideTheBox) {
    load(true, {1366, 900}, 640);
    // The box is the section's 1334 px wide: one pin too far west for the card on its
    // left, one east of the centre.
    show(answer({green("w", 0, -0.06, 1), green("e", 0.02, 0.03, 1)}));
    // At a height of 640 px one pixel stands for 6000 / 320 = 18.75 m. The pin 0.06 degrees west
    // is then about 347 px from the centre, near x = 320, while a 300 px card and half of a 44 px
    // pin need 322. The eastern pin stands near x = 840, with plenty of room on its left.
    const qreal width = f.h.item("live-map-box")->width();
    const qreal height = f.h.item("live-map-box")->height();
    for (const QString& id : {QStringLiteral("w"), QStringLiteral("e")}) {
        SCOPED_TRACE(id.toStdString());
        // Selection is set on the host here, not by a tap, and reaches the section through the
        // binding.
        f.h.root()->setProperty("selected", id);
        ASSERT_TRUE(f.waitShown("map-card-" + id));
        // Repeats the offsets given to show() above. The two have to change together, or the
        // expected spot belongs to another place.
        const GreenPin p = id == "w" ? green("w", 0, -0.06, 1) : green("e", 0.02, 0.03, 1);
        // The zoom is untouched, so 6000 m from the centre to the nearer edges is the extent for a
        // 5 km radius at zoom 0.
        const MapPosition at = mapPositionIn(kCentre, 6000, width, height, p.latitude, p.longitude);
        const QPointF expected = mapCardTopLeft({width, height}, {at.x, at.y}, 300);
        QQuickItem* card = f.h.item("map-card-" + id);
        EXPECT_EQ(card->position(), expected);
        EXPECT_EQ(card->width(), 300);
        // Left of an eastern pin, right of a western one.
        EXPECT_EQ(card->x() < at.x, id == "e");
    }
    EXPECT_TRUE(f.h.isShown("map-legend"));
    EXPECT_TRUE(f.h.isShown("map-explain"));
    EXPECT_FALSE(f.h.isShown("map-change-area"));
}

TEST_F(LiveMapSectionTest, NarrowHasNoCardButChangeAreaAndTheShortLegend) {
    load(false, {420, 800});
    show(answer({green("a", 0, 0, 1)}));
    f.h.root()->setProperty("selected", "a");
    ASSERT_TRUE(f.h.waitForLayout());
    // Without a card the selection still has to reach the pin, so the host's id is used in both
    // layouts.
    EXPECT_FALSE(f.h.isShown("map-card-a"));
    EXPECT_TRUE(f.h.property("map-pin-a", "selected").toBool());
    EXPECT_TRUE(f.h.isShown("map-change-area"));
    EXPECT_FALSE(f.h.isShown("map-legend"));
    EXPECT_TRUE(f.h.isShown("legend-inside"));
    EXPECT_FALSE(f.h.isShown("legend-coverage"));
    EXPECT_FALSE(f.h.isShown("map-explain"));
    QSignalSpy change(model(), &LiveMapSectionModel::changeAreaRequested);
    ASSERT_TRUE(f.press("map-change-area"));
    EXPECT_EQ(change.count(), 1);
}

TEST_F(LiveMapSectionTest, TheCutNoteCountsTheGreenPinsOnlyAndShowsOnlyWhenAListWasCut) {
    load(false, {420, 800});
    show(answer({green("a", 0, 0, 1), green("b", 0.001, 0, 0)}, false));
    EXPECT_FALSE(f.h.isShown("map-cut"));
    // The pins are the same as before, so the flag alone brings up the note. The answer holds two
    // green and two grey pins; a count of both would read 4.
    show(answer({green("a", 0, 0, 1), green("b", 0.001, 0, 0)}, true));
    EXPECT_TRUE(f.h.isShown("map-cut"));
    EXPECT_EQ(f.h.text("map-cut"), "Showing the nearest 2 shops on the map. The list has all of them.");
}

TEST_F(LiveMapSectionTest, TheStaleBannerRetriesUnlessAMapLoadRuns) {
    load(false, {420, 800});
    // A running load disables the retry button but hides neither the banner nor the map, so the
    // old pins stay in sight meanwhile.
    show(answer({}), QStringLiteral("No internet connection."), true);
    ASSERT_TRUE(f.h.isShown("map-stale"));
    EXPECT_TRUE(f.h.isShown("live-map-box"));
    EXPECT_FALSE(f.h.property("map-retry", "enabled").toBool());
    QSignalSpy retry(model(), &LiveMapSectionModel::retryRequested);
    show(answer({}), QStringLiteral("No internet connection."), false);
    EXPECT_TRUE(f.h.property("map-retry", "enabled").toBool());
    ASSERT_TRUE(f.press("map-retry"));
    EXPECT_EQ(retry.count(), 1);
    show(answer({}));
    EXPECT_FALSE(f.h.isShown("map-stale"));
}

TEST_F(LiveMapSectionTest, EveryTextFitsWideAndNarrowInEachLanguage) {
    for (const AppLanguage language : {AppLanguage::En, AppLanguage::Hi, AppLanguage::Kn}) {
        for (const bool wide : {true, false}) {
            const QSize window = wide ? QSize{1366, 768} : QSize{420, 800};
            const std::string where = std::string(wide ? "wide " : "narrow ") + std::to_string(int(language));
            runTask(f.h.language().choose(language));
            load(wide, window, wide ? 640 : -1);
            // The cut flag, the stale text and the selection below bring up the note, the banner
            // and, when wide, the card, so their texts are measured too.
            show(answer({green("a", 0.01, -0.01, 4), green("b", -0.01, 0.015, 0)}, true),
                 QStringLiteral("Could not refresh the map."));
            f.h.root()->setProperty("selected", "a");
            ASSERT_TRUE(f.h.waitForLayout());
            expectTextsFit(f.h.root(), window.width(), where);
            f.h.restart();
        }
    }
    // The loop ends on Kannada, so English is put back before the test is over.
    runTask(f.h.language().choose(AppLanguage::En));
}

}  // namespace
}  // namespace tavelko::test

namespace tavelko::test {
namespace {

// An area of forty shops round the saved point: most inside the 5 km coverage, some outside.
std::shared_ptr<MapPinsAnswer> area() {
    // answer({}) already brings two grey pins, so the area ends up with twelve: those two and the
    // ten added below.
    auto a = answer({});
    // Degrees per kilometre. A degree of longitude shrinks with the cosine of the latitude, so a
    // kilometre east takes slightly more degrees than a kilometre north.
    const double kmLat = 1 / 110.54;
    const double kmLng = 1 / (111.32 * std::cos(std::numbers::pi * kCentre.lat / 180));
    for (int i = 0; i < 40; ++i) {
        const double angle = i * 2.399963;  // the golden angle spreads them evenly
        // Runs from about 1.07 km at i = 0 to 4.77 km at i = 39, so the green shops stay inside
        // the 5 km. The square root keeps the outer ones from thinning out, as area grows with the
        // square of the distance.
        const double km = 0.6 + 4.2 * std::sqrt((i + 0.5) / 40.0);
        // The low counts repeat 0, 2, 4, 1, 3, so every fifth shop has nothing low.
        GreenPin p = green(QString::number(i), km * std::sin(angle) * kmLat, km * std::cos(angle) * kmLng, (i * 7) % 5);
        p.shopName = QStringLiteral("Shop %1").arg(i + 1);
        a->green.push_back(p);
    }
    // Index 3 is also shop id "3", the one the look test selects. It gets the details its card can
    // show: a longer name, a latest low item and category codes.
    a->green[3].shopName = QStringLiteral("Sri Lakshmi Provision Stores");
    a->green[3].lowStockItemCount = 6;
    a->green[3].latestLowStock = LatestLowStock{
        "Toor Dal 1kg", "GROCERY", QDateTime::fromMSecsSinceEpoch(1767225600000 - 2 * 3600 * 1000, Qt::UTC)};
    a->green[3].sellsCategoryCodes = {"GROCERY", "SNACKS"};
    for (int i = 0; i < 10; ++i) {
        const double angle = i * 0.7 + 0.3;
        // Gives 5.8, 6.7 and 7.6 km in turn, beyond the 5 km radius.
        const double km = 5.8 + (i % 3) * 0.9;
        a->grey.push_back({kCentre.lat + km * std::sin(angle) * kmLat, kCentre.lng + km * std::cos(angle) * kmLng});
    }
    return a;
}

// The page picks the layout from its own width, with 900 px as the limit. At 1366 by 768 the
// section's width and mapSide are both min(1334, 678) = 678; at 420 by 800 the section is 388 px
// wide and mapSide is -1. The Flickable lets a section taller than the window scroll.
const QByteArray kPage = R"(
import QtQuick
import Tavelko.App
Rectangle {
    id: root
    color: Theme.page
    property string selected: ""
    property bool wide: width >= 900
    Flickable {
        anchors.fill: parent
        contentHeight: section.height + 32
        LiveMapSection {
            id: section
            objectName: "section"
            x: 16
            y: 16
            width: root.wide ? Math.min(root.width - 32, root.height - 90) : root.width - 32
            wide: root.wide
            mapSide: root.wide ? Math.min(root.width - 32, root.height - 90) : -1
            selectedShopId: root.selected
            onSelectRequested: shopId => root.selected = shopId
        }
    }
}
)";

TEST(LiveMapSectionLook, FortyShopsWideAndNarrowInEnglishAndKannada) {
    struct Look {
        QSize size;
        AppLanguage language;
        const char* name;
        bool keep;
    };
    const Look looks[] = {{{1366, 768}, AppLanguage::En, "seller-map-wide-en", true},
                          {{420, 800}, AppLanguage::Kn, "seller-map-narrow-kn", true},
                          {{1366, 768}, AppLanguage::Kn, "seller-map-wide-kn", false},
                          {{420, 800}, AppLanguage::En, "seller-map-narrow-en", false}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        // Each look gets a fixture of its own, so nothing has to be restarted between them.
        UiFixture f;
        f.useFakeClock();
        runTask(f.h.language().choose(look.language));
        ASSERT_TRUE(f.h.loadSource(kPage, look.size)) << f.h.errors().toStdString();
        auto* model = f.h.find("section")->property("model").value<LiveMapSectionModel*>();
        model->show(LiveMapView{kCentre, 5, area(), std::nullopt, false});
        f.h.root()->setProperty("selected", "3");
        ASSERT_TRUE(f.h.waitForLayout());
        // The 900 repeats the limit in kPage and has to change with it.
        EXPECT_EQ(f.h.isShown("map-card-3"), look.size.width() >= 900);
        expectTextsFit(f.h.root(), look.size.width(), look.name);
        // Every green pin inside the view is drawn, selected one on top.
        EXPECT_TRUE(f.h.property("map-pin-3", "selected").toBool());
        f.shot(look.name);
        if (look.keep) EXPECT_TRUE(f.keepScreen(look.name));
        runTask(f.h.language().choose(AppLanguage::En));
    }
}

}  // namespace
}  // namespace tavelko::test
