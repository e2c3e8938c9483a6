/*
 * Tests the low stock list in its table form and its phone form, and the page that picks between
 * them. Most tests load LowStockBody directly from a short piece of QML, with the layout fixed by
 * its wide property and a forecast handed in where needed; the last one goes through the flow,
 * where the window's width decides. The stock comes from the fixture's database, and the tests
 * wait for the body's model to reach a row count before they look at rows. Quantities are in
 * thousandths of a unit, so 500 is 0.5 kg and 1000 is one piece.
 */
#include "ui/stock/stock_fixture.h"

#include "support/model_checker.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::StockFixture;
using test::waitUntil;

// The layout is set by hand here and does not follow the window, so a test can show either form at
// whatever size it likes.
const QByteArray kWideBody = R"(
import QtQuick
import Tavelko.App
PageHost {
    LowStockBody { objectName: "body"; width: parent.width; wide: true }
}
)";
const QByteArray kPhoneBody = R"(
import QtQuick
import Tavelko.App
PageHost {
    LowStockBody { objectName: "body"; width: parent.width; wide: false }
}
)";

// A body whose forecast the test sets.
const QByteArray kForecastBody = R"(
import QtQuick
import Tavelko.App
PageHost {
    id: host
    property var forecast: ({})
    LowStockBody { objectName: "body"; width: parent.width; wide: true; runningOut: host.forecast }
}
)";

// One forecast entry, in the form the body's runningOut map holds under the product's id. The
// stock is what the forecast was worked out from; the list compares it with the row's own stock,
// so a test makes a forecast outdated by passing another number here.
QVariantMap running(const QString& id, qint64 stock, const QString& days) {
    return {{QStringLiteral("shopProductId"), id},
            {QStringLiteral("productName"), QStringLiteral("x")},
            {QStringLiteral("stock"), stock},
            {QStringLiteral("perDay"), QStringLiteral("1.0")},
            {QStringLiteral("daysLeft"), days}};
}

class LowStock : public ::testing::Test {
protected:
    // Four low products (0, -0.5 kg, 0.5 kg, one pc) and one that is not low.
    void stock(StockFixture& f) {
        // The last two numbers are the stock and the alert level, in thousandths: Jeera has 500
        // against 1000, so 0.5 kg with an alert at 1 kg. Soap names no unit and is shown in pcs.
        // Plenty, with 50000 against 3000, is there to prove that the list filters.
        f.add(1, "Atta", 5000, 0, 2000, "KG");
        f.add(2, "Ghee", 60000, -500, 1000, "KG");
        f.add(3, "Jeera", 9000, 500, 1000, "KG");
        f.add(4, "Soap", 3000, 1000, 3000);
        f.add(5, "Plenty", 1000, 50000, 3000);
    }
    // Looks the body and its model up anew on each try, as neither need be there right after
    // loading. The count must be exactly n, and false comes back if that is not reached within
    // five seconds.
    bool waitRows(StockFixture& f, int n) {
        return waitUntil([&] {
            auto* body = f.h.find("body");
            if (!body) return false;
            auto* model = qobject_cast<QAbstractItemModel*>(body->property("model").value<QObject*>());
            return model && model->rowCount() == n;
        }, 5000);
    }
    QColor color(StockFixture& f, const QString& key) { return f.h.property(key, "color").value<QColor>(); }
};

TEST_F(LowStock, TheTableListsTheLowItemsWithTheirStockAlertAndStockInForTheOwner) {
    StockFixture f;
    stock(f);
    ASSERT_TRUE(f.h.loadSource(kWideBody, {1280, 768})) << f.h.errors().toStdString();
    ASSERT_TRUE(waitRows(f, 4));
    EXPECT_TRUE(f.shown("low-stock-header"));
    EXPECT_EQ(f.h.text("low-head-item"), "Item");
    EXPECT_EQ(f.h.text("low-head-stock"), "In stock");
    EXPECT_EQ(f.h.text("low-head-alert"), "Alert at");
    // No forecast: no days-left column.
    EXPECT_FALSE(f.shown("low-head-days"));
    for (const char* id : {"p1", "p2", "p3", "p4"}) {
        EXPECT_TRUE(f.shown(QStringLiteral("low-") + id)) << id;
        EXPECT_TRUE(f.shown(QStringLiteral("stock-in-") + id)) << id;
    }
    EXPECT_FALSE(f.shown("low-p5"));
    EXPECT_EQ(f.h.text("low-item-p1"), "#1 Atta");
    EXPECT_EQ(f.h.text("low-qty-p1"), "0 kg");
    EXPECT_EQ(f.h.text("low-qty-p2"), "-0.5 kg");
    EXPECT_EQ(f.h.text("low-qty-p3"), "0.5 kg");
    EXPECT_EQ(f.h.text("low-qty-p4"), "1 pcs");
    EXPECT_EQ(f.h.text("low-alert-p3"), "1 kg");
    EXPECT_EQ(f.h.text("stock-in-p1"), "Stock IN");
    // The colour of the item at zero serves as the measure for the others, so the test does not
    // depend on the exact shade. Zero and below share it; low but still in stock does not.
    const QColor red = color(f, "low-qty-p1");
    EXPECT_EQ(color(f, "low-qty-p2"), red);
    EXPECT_NE(color(f, "low-qty-p3"), red);
    EXPECT_NE(color(f, "low-qty-p4"), red);
    // The database's order: the rows stand top to bottom as listed.
    EXPECT_LT(f.h.item("low-p1")->mapToScene({0, 0}).y(), f.h.item("low-p2")->mapToScene({0, 0}).y());
    // The button sits at the end of its row.
    const QQuickItem* button = f.h.item("stock-in-p1");
    // Measures the button's right edge, not its left, against the window width of 1280, with two
    // pixels allowed for rounding.
    EXPECT_NEAR(button->mapToScene({button->width(), 0}).x(), 1280, 2);
}

TEST_F(LowStock, ThePhoneRowsStackTheNameTheStockLineAndTheButton) {
    StockFixture f;
    stock(f);
    ASSERT_TRUE(f.h.loadSource(kPhoneBody, {412, 760})) << f.h.errors().toStdString();
    ASSERT_TRUE(waitRows(f, 4));
    EXPECT_FALSE(f.shown("low-stock-header"));
    EXPECT_EQ(f.h.text("low-item-p3"), "#3 Jeera");
    // On the phone, stock and alert share one line of markup, unlike the separate cells of the
    // table. The emphasis on an item that has run out is therefore a colour inside the text, which
    // is what the two checks below look for.
    EXPECT_EQ(f.h.text("low-line-p3"), "In stock <b>0.5 kg</b> · Alert at 1 kg");
    EXPECT_TRUE(f.h.text("low-line-p1").contains("color="));
    EXPECT_FALSE(f.h.text("low-line-p3").contains("color="));
    const QQuickItem* name = f.h.item("low-item-p3");
    const QQuickItem* line = f.h.item("low-line-p3");
    const QQuickItem* button = f.h.item("stock-in-p3");
    ASSERT_TRUE(name && line && button);
    EXPECT_LT(name->mapToScene({0, 0}).y(), line->mapToScene({0, 0}).y());
    EXPECT_LT(line->mapToScene({0, 0}).y(), button->mapToScene({0, 0}).y());
    // The button starts at the same left edge as the name, so it stands under it and not at the
    // end of the row as in the table.
    EXPECT_NEAR(button->mapToScene({0, 0}).x(), name->mapToScene({0, 0}).x(), 1);

    // The language changes while the rows are on the screen, and the line must be built again.
    // Hindi puts the alert amount in the middle of its phrase, so the line cannot be joined from
    // fixed pieces in English order.
    test::runTask(test::QmlTestHarness::language().choose(AppLanguage::Hi));
    f.h.settle();
    EXPECT_EQ(f.h.text("low-line-p3"), "स्टॉक में <b>0.5 kg</b> · अलर्ट 1 kg पर");
    test::runTask(test::QmlTestHarness::language().choose(AppLanguage::Kn));
    f.h.settle();
    EXPECT_EQ(f.h.text("low-line-p3"), "ಸ್ಟಾಕ್ನಲ್ಲಿ <b>0.5 kg</b> · ಎಚ್ಚರಿಕೆ 1 kg");
    // The language is reached through the harness class and not through this fixture, so it would
    // stay changed for later tests.
    test::runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
}

TEST_F(LowStock, NamesAreDrawnAsPlainText) {
    // Both layouts are tried, as the name is a separate item in each and one could treat markup
    // differently from the other.
    for (const QByteArray& qml : {kWideBody, kPhoneBody}) {
        StockFixture f;
        f.add(1, "<i>Atta</i> & co", 5000, 0, 2000, "KG");
        ASSERT_TRUE(f.h.loadSource(qml, {1280, 768})) << f.h.errors().toStdString();
        ASSERT_TRUE(waitRows(f, 1));
        EXPECT_EQ(f.h.text("low-item-p1"), "#1 <i>Atta</i> & co");
        EXPECT_EQ(f.h.property("low-item-p1", "textFormat").toInt(), 0);  // Text.PlainText
    }
}

TEST_F(LowStock, WithoutAShopOnlyTheSignInLineShows) {
    StockFixture f;
    stock(f);
    ASSERT_TRUE(f.h.loadSource(kWideBody, {1280, 768})) << f.h.errors().toStdString();
    ASSERT_TRUE(waitRows(f, 4));
    // The shop is taken away after the rows have been seen. The list must therefore clear what it
    // already shows, which a start without a shop would not prove.
    f.h.container().read(activeShopIdProvider).set(std::nullopt);
    f.h.settle();
    EXPECT_TRUE(f.shown("low-stock-signed-out"));
    EXPECT_EQ(f.h.text("low-stock-signed-out"), "Sign in to see low stock");
    EXPECT_FALSE(f.shown("low-stock-header"));
    EXPECT_FALSE(f.shown("low-p1"));
    EXPECT_FALSE(f.shown("low-stock-empty"));
}

TEST_F(LowStock, AnEmptyListShowsOnlyItsLineAndNoHeader) {
    StockFixture f;
    f.add(5, "Plenty", 1000, 50000, 3000);
    ASSERT_TRUE(f.h.loadSource(kWideBody, {1280, 768})) << f.h.errors().toStdString();
    // Waits for the line and not for a row count of zero, because a model that has not loaded yet
    // has zero rows too.
    ASSERT_TRUE(waitUntil([&] { return f.shown("low-stock-empty"); }, 5000));
    EXPECT_EQ(f.h.text("low-stock-empty"), "Nothing is low on stock");
    EXPECT_FALSE(f.shown("low-stock-header"));
    EXPECT_FALSE(f.shown("low-stock-signed-out"));
}

TEST_F(LowStock, ACashierSeesNoButtonsAndNoDaysEvenWithAForecast) {
    StockFixture f(QStringLiteral("CASHIER"));
    stock(f);
    ASSERT_TRUE(f.h.loadSource(kForecastBody, {1280, 768})) << f.h.errors().toStdString();
    // The root passes this property on to the body through a binding, so it can be set after
    // loading. The entry is a valid one for a row in the list, which leaves the role as the reason
    // why no days are shown.
    f.h.root()->setProperty("forecast", QVariantMap{{"p1", running("p1", 0, "0.0")}});
    ASSERT_TRUE(waitRows(f, 4));
    EXPECT_TRUE(f.shown("low-p1"));
    EXPECT_FALSE(f.shown("stock-in-p1"));
    EXPECT_FALSE(f.shown("low-head-days"));
    EXPECT_FALSE(f.shown("low-days-p1"));
}

TEST_F(LowStock, TheOwnersForecastGivesEachRowItsBadgeOrADash) {
    StockFixture f;
    stock(f);
    ASSERT_TRUE(f.h.loadSource(kForecastBody, {1280, 768})) << f.h.errors().toStdString();
    // p3 as forecast, p4 sold since (1 pc here, 2 in the forecast), p1 out, p2 not in it.
    f.h.root()->setProperty("forecast", QVariantMap{{"p3", running("p3", 500, "3.4")},
                                                    {"p4", running("p4", 2000, "6.0")},
                                                    {"p1", running("p1", 0, "0.0")}});
    ASSERT_TRUE(waitRows(f, 4));
    f.h.settle();
    EXPECT_EQ(f.h.text("low-head-days"), "Days left");
    EXPECT_TRUE(f.shown("stock-in-p1"));
    // The badge parts have the same names in every row, so a search from the root could find
    // another row's part. This looks inside one row's badge and gives null if the part is missing
    // or hidden.
    auto inside = [&](const QString& row, const QString& key) {
        QObject* badge = f.h.find(row);
        QObject* part = badge ? badge->findChild<QObject*>(key) : nullptr;
        return part && part->property("visible").toBool() ? part : nullptr;
    };
    ASSERT_TRUE(inside("low-days-p3", "days-left-soon"));
    // The forecast text "3.4" is shown in whole days.
    EXPECT_EQ(inside("low-days-p3", "days-left-soon")->property("text").toString(), "3 days");
    // The forecast for p4 was made at 2000 and the row now has 1000, so the figure no longer fits
    // the stock and a dash takes its place.
    EXPECT_TRUE(inside("low-days-p4", "days-left-dash"));
    ASSERT_TRUE(inside("low-days-p1", "days-left-out"));
    EXPECT_EQ(inside("low-days-p1", "days-left-out")->property("text").toString(), "Out");
    // A row the forecast does not mention has a different item, low-nodays, which also shows a
    // dash. A maintainer who renames one of the two must keep both cases covered.
    EXPECT_FALSE(f.shown("low-days-p2"));
    EXPECT_TRUE(inside("low-nodays-p2", "days-left-dash"));

    // Once this device sells from p3, its figure is no longer trusted.
    f.setStock("p3", 400);
    // Stock goes from 500 to 400 while the forecast still says 500. The badge must change by
    // itself, without a new forecast being set.
    ASSERT_TRUE(waitUntil([&] { return inside("low-days-p3", "days-left-dash") != nullptr; }, 5000));
}

TEST_F(LowStock, StockInFromTheListTellsTheNewStockAndARowLiftedAboveItsAlertLeaves) {
    StockFixture f;
    stock(f);
    ASSERT_TRUE(f.h.loadSource(kWideBody, {1280, 768})) << f.h.errors().toStdString();
    ASSERT_TRUE(waitRows(f, 4));
    // Attached once the four rows are in, so it watches the changes made by the stock-in and above
    // all the removal of a row.
    test::ModelChecker checker(qobject_cast<QAbstractItemModel*>(f.h.find("body")->property("model").value<QObject*>()));

    // Dismissed: nothing to tell, nothing changed.
    f.press("stock-in-p4");
    ASSERT_TRUE(waitUntil([&] { return f.shown("stockin-save"); }, 5000));
    EXPECT_EQ(f.h.text("stockin-item"), "#4 Soap");
    f.h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return f.pages().openCount() == 0; }, 5000));
    f.h.settle();
    // Closing the sheet with Escape saves nothing, so there must be no notice and the row has to
    // stay.
    EXPECT_FALSE(f.shown("low-stock-notice"));
    EXPECT_TRUE(f.shown("low-p4"));

    f.press("stock-in-p4");
    ASSERT_TRUE(waitUntil([&] { return f.shown("stockin-save"); }, 5000));
    // Five pieces added to the one in stock make six, above the alert at three. The row therefore
    // leaves and the count goes from four to three.
    f.retype("stockin-qty", "5");
    f.retype("stockin-purchase", "25");
    f.press("stockin-save");
    ASSERT_TRUE(waitUntil([&] { return f.shown("low-stock-notice"); }, 5000));
    ASSERT_TRUE(waitRows(f, 3));
    EXPECT_FALSE(f.shown("low-p4"));
    bool said = false;
    // The notice's text sits in one of its children, so the test goes through them all for the
    // wording instead of relying on how the notice is built.
    for (QObject* o : f.h.find("low-stock-notice")->findChildren<QObject*>()) {
        if (o->property("text").toString() == "Soap: 6 pcs in stock") said = true;
    }
    EXPECT_TRUE(said);
    EXPECT_TRUE(checker.faults().isEmpty()) << checker.faults().join("; ").toStdString();
}

TEST_F(LowStock, ATapOnARowOpensTheItem) {
    StockFixture f;
    stock(f);
    ASSERT_TRUE(f.h.loadSource(kWideBody, {1280, 768})) << f.h.errors().toStdString();
    ASSERT_TRUE(waitRows(f, 4));
    ASSERT_TRUE(f.h.click("low-item-p3"));
    ASSERT_TRUE(waitUntil([&] { return f.pages().openCount() == 1; }, 5000));
    // The row's own button opens the stock-in sheet, not the item.
    f.pages().close(f.pages().openPages().front());
    ASSERT_TRUE(waitUntil([&] { return f.pages().openCount() == 0; }, 5000));
    ASSERT_TRUE(f.h.click("stock-in-p3"));
    ASSERT_TRUE(waitUntil([&] { return f.shown("stockin-save"); }, 5000));
    // Exactly one page: the tap on the button must not also reach the row beneath it, which would
    // open the item as well.
    EXPECT_EQ(f.pages().openCount(), 1);
}

TEST_F(LowStock, TheFlowOpensTheListAsAPage) {
    StockFixture f;
    stock(f);
    ASSERT_TRUE(f.loadHost({1280, 768})) << f.h.errors().toStdString();
    bool closed = false;
    // The flow does not finish until its page is closed, so it runs beside the test and sets
    // closed at its end. It holds references to the test's local variables, which is why the test
    // waits for closed before it returns.
    launchDetachedFn([&]() -> QCoro::Task<void> {
        auto open = f.flows().openLowStockList();
        co_await std::move(open);
        closed = true;
    });
    ASSERT_TRUE(waitUntil([&] { return f.shown("low-p1"); }, 5000));
    EXPECT_TRUE(f.shown("low-stock-page"));
    EXPECT_TRUE(f.shown("low-stock-header"));
    // Narrowing the window has to change the open page from table to phone rows in place: the
    // header goes and the combined stock line appears.
    f.h.resize(412, 760);
    f.h.settle();
    EXPECT_FALSE(f.shown("low-stock-header"));
    EXPECT_TRUE(f.shown("low-line-p1"));
    f.h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return closed; }, 5000));
}

}  // namespace
}  // namespace tavelko
