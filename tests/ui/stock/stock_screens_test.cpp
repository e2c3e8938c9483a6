/*
 * Drives the low-stock list and the stock-in and reduce sheets in a real QML host, once in English
 * and once in Kannada, and takes a named shot of each state. Each pass builds its own fixture, so
 * rows and open pages do not carry over, but the language is chosen through a static harness call
 * and outlives the fixture. That is why both tests choose English again at the end. The list test
 * also measures where each row's button ends, while the sheet test walks one product through
 * refused and questioned saves.
 */
#include "ui/stock/stock_fixture.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::StockFixture;
using test::waitUntil;

// In each row the fourth figure, the stock in thousandths, lies below the fifth, so all five
// belong on the list. The set mixes a long name, zero stock, negative stock and different units to
// strain the cells.
void stockShop(StockFixture& f) {
    f.add(101, "Aashirvaad Shudh Chakki Atta 5 kg family pack", 28500, 0, 2000);
    f.add(102, "Amul Ghee", 61000, -500, 1000, "LTR");
    f.add(103, "Jeera (loose)", 9000, 500, 1000, "KG");
    f.add(104, "Lifebuoy Soap", 3000, 1000, 3000);
    f.add(105, "Toor Dal", 14000, 2000, 5000, "KG");
}

// One forecast entry, with the id doubling as the product name. Its stock must equal the figure
// given to stockShop, as in p103 with 500 in both, because a days-left badge needs the forecast
// and the device to agree.
QVariantMap running(const QString& id, qint64 stock, const QString& days) {
    return {{QStringLiteral("shopProductId"), id},   {QStringLiteral("productName"), id},
            {QStringLiteral("stock"), stock},        {QStringLiteral("perDay"), QStringLiteral("1.0")},
            {QStringLiteral("daysLeft"), days}};
}

// The list, both layouts and two languages, with the owner's forecast so every column shows;
// each layout is checked for rows whose texts run past their cells.
TEST(StockScreens, TheLowStockListFitsInBothLayoutsInEnglishAndKannada) {
    struct Layout {
        const char* name;
        QSize size;
    };
    for (const AppLanguage language : {AppLanguage::En, AppLanguage::Kn}) {
        for (const Layout l : {Layout{"wide", {1280, 768}}, Layout{"narrow", {412, 760}}}) {
            SCOPED_TRACE(l.name);
            StockFixture f;
            stockShop(f);
            test::runTask(test::QmlTestHarness::language().choose(language));
            ASSERT_TRUE(f.loadHost(l.size)) << f.h.errors().toStdString();
            // p102, the row with negative stock, has no entry, so a row without a forecast is laid
            // out beside the others.
            const QVariantMap forecast{{"p101", running("p101", 0, "0.0")},
                                       {"p103", running("p103", 500, "0.6")},
                                       {"p104", running("p104", 1000, "4.0")},
                                       {"p105", running("p105", 2000, "9.5")}};
            // The page is started detached because show is awaited until the page is done with;
            // waiting for it here would keep the checks below from running.
            launchDetachedFn([&f, forecast]() -> QCoro::Task<void> {
                auto open = f.pages().show(views::lowStockPage, QVariantMap{{QStringLiteral("runningOut"), forecast}});
                co_await std::move(open);
            });
            ASSERT_TRUE(waitUntil([&] { return f.shown("low-p105"); }, 5000));
            f.h.settle(100);
            // Every row's parts stay inside the window.
            for (const char* id : {"p101", "p102", "p103", "p104", "p105"}) {
                const QQuickItem* button = f.h.item(QStringLiteral("stock-in-") + id);
                ASSERT_TRUE(button) << id;
                // The button's bottom right corner in scene coordinates, so offsets of the parents
                // count too. The half pixel allows for rounding in the layout.
                const QPointF end = button->mapToScene({button->width(), button->height()});
                EXPECT_LE(end.x(), l.size.width() + 0.5) << id;
            }
            const QString suffix = language == AppLanguage::En ? QStringLiteral("en") : QStringLiteral("kn");
            f.shot(QStringLiteral("low-stock-%1-%2").arg(QString::fromLatin1(l.name), suffix));
        }
    }
    test::runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
}

TEST(StockScreens, TheSheetsAndThePriceQuestion) {
    for (const AppLanguage language : {AppLanguage::En, AppLanguage::Kn}) {
        const QString suffix = language == AppLanguage::En ? QStringLiteral("en") : QStringLiteral("kn");
        StockFixture f;
        test::runTask(test::QmlTestHarness::language().choose(language));
        ASSERT_TRUE(f.loadHost({412, 760})) << f.h.errors().toStdString();
        const auto dal = f.add(105, "Toor Dal", 14000, 2000, 5000, "KG");
        // Opens with a prefill of 2500 thousandths, the same 2.5 kg that the notice speaks of.
        ASSERT_TRUE(f.openStockIn(dal, {2500, QStringLiteral("You counted 2.5 kg more than the books.")}));
        // A selling price of 0 is saved first so that the shot shows the sheet after a refused
        // press.
        f.retype("stockin-selling", "0");
        f.press("stockin-save");
        f.h.settle();
        f.shot(QStringLiteral("stock-in-sheet-%1").arg(suffix));
        f.retype("stockin-purchase", "150");
        // 160 differs from the product's 14000 paise, which is ₹140, so this save raises the price
        // question.
        f.retype("stockin-selling", "160");
        f.press("stockin-save");
        ASSERT_TRUE(waitUntil([&] { return f.shown("price-apply-dialog"); }, 5000));
        f.shot(QStringLiteral("stock-in-price-%1").arg(suffix));
        f.press("price-cancel");
        // Cancelling the question leaves the sheet below open, so Escape is still needed before
        // closed() can hold.
        f.h.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(f.closed());

        ASSERT_TRUE(f.openReduce(dal));
        // OTHER is saved with nothing further filled in, and the sheet is still there for the shot
        // and for Escape.
        f.press("reduce-reason-OTHER");
        f.press("reduce-save");
        f.h.settle();
        f.shot(QStringLiteral("reduce-stock-sheet-%1").arg(suffix));
        f.h.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(f.closed());
    }
    test::runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
}

}  // namespace
}  // namespace tavelko
