/*
 * Runs one script over several report view models to show that their lists are cached and rebuilt
 * at the right moments. Each table row supplies closures that build a model, read one of its
 * lists, make a change that must leave the list alone and make one that must replace it. The loop
 * watches two things: whether two reads share the same list data, and how often listsChanged is
 * emitted.
 */
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"
#include "ui/reports/day_bars_model.h"
#include "ui/reports/overview_model.h"
#include "ui/reports/profit_cards_model.h"
#include "ui/reports/report_records.h"
#include "ui/reports/top_products_card_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tavelko {
namespace {

// Profit follows sales at a quarter, so a change of sales alters both figures of the day.
ProfitDayFigures day(const QString& date, qint64 sales) {
    ProfitDayFigures d;
    d.date = date;
    d.netSales = sales;
    d.profit = sales / 4;
    d.billCount = 2;
    return d;
}

// The second day sells half of the first. The totals are set on their own and are not the sum of
// the days: report(100000) totals 100000 over 3 bills, while its days hold 150000 over 4.
ProfitReportData report(qint64 sales) {
    ProfitReportData r{QStringLiteral("2024-03-01"), QStringLiteral("2024-03-02"), {}, {}};
    r.totals.netSales = sales;
    r.totals.billCount = 3;
    r.days = {day(QStringLiteral("2024-03-01"), sales), day(QStringLiteral("2024-03-02"), sales / 2)};
    return r;
}

// The same product leads by each measure, so a switch of measure can change only what its row
// says, not which product is listed.
BoardSnapshot<ProductsBoard> board(qint64 profit) {
    BoardProduct p;
    p.shopProductId = QStringLiteral("p1");
    p.productName = QStringLiteral("Rice");
    p.unitType = QStringLiteral("PCS");
    p.quantity = 2000;
    p.revenue = 5000;
    p.profit = profit;
    ProductsBoard b;
    b.total = 1;
    for (auto m : {ProductMeasure::quantity, ProductMeasure::revenue, ProductMeasure::profit}) b.top[m] = {p};
    b.items = {p};
    return {b};
}

// One list a view binds once: its model, the list, a change that is not one of the list's
// inputs, and a change of an input.
struct ListCase {
    const char* name;
    // Takes the container because some of the models are built from it; the others ignore it.
    std::function<std::unique_ptr<ViewModel>(Container&)> make;
    std::function<QVariantList(ViewModel&)> list;
    std::function<void(ViewModel&)> other;
    std::function<void(ViewModel&)> input;
};

// The cast is unchecked: the closures of a case must name the very class that its make builds.
template <class M>
M& as(ViewModel& m) {
    return static_cast<M&>(m);
}

// Each report list is built once per change of its inputs: reading it again, a hover or a
// change of something else gives the very same list and tells the view nothing; a new input
// tells it and builds the list anew.
TEST(ReportLists, AreBuiltOncePerChangeOfTheirInputs) {
    const std::vector<ListCase> cases{
        {"day bars",
         [](Container&) {
             auto m = std::make_unique<DayBarsModel>();
             m->setDays(report(100000).days);
             return m;
         },
         [](ViewModel& m) { return as<DayBarsModel>(m).bars(); }, [](ViewModel& m) { as<DayBarsModel>(m).enter(1); },
         [](ViewModel& m) { as<DayBarsModel>(m).setDays(report(300000).days); }},
        {"day axis",
         [](Container&) {
             // The same model seen through its axis. Its new input is a single day of another
             // date, so the days change as well as the sales.
             auto m = std::make_unique<DayBarsModel>();
             m->setDays(report(100000).days);
             return m;
         },
         [](ViewModel& m) { return as<DayBarsModel>(m).axis(); }, [](ViewModel& m) { as<DayBarsModel>(m).tap(0); },
         [](ViewModel& m) { as<DayBarsModel>(m).setDays({day(QStringLiteral("2024-04-10"), 100000)}); }},
        {"day-by-day",
         [](Container&) {
             auto m = std::make_unique<ProfitCardsModel>();
             m->setReportVariant(QVariant::fromValue(report(100000)));
             return m;
         },
         [](ViewModel& m) { return as<ProfitCardsModel>(m).days(); },
         [](ViewModel& m) { as<ProfitCardsModel>(m).setWide(false); },
         [](ViewModel& m) { as<ProfitCardsModel>(m).setReportVariant(QVariant::fromValue(report(300000))); }},
        {"overview tiles",
         [](Container& c) {
             auto m = std::make_unique<OverviewModel>(c, nullptr);
             // Only the current period is set at first. Adding the previous period later must be
             // enough to rebuild the tiles, though the current figures stay as they are.
             m->setProfitVariant(QVariant::fromValue(ProfitSnapshot{report(100000), 1}));
             return m;
         },
         [](ViewModel& m) { return as<OverviewModel>(m).tiles(); },
         [](ViewModel& m) { as<OverviewModel>(m).setWide(false); },
         [](ViewModel& m) {
             as<OverviewModel>(m).setPreviousVariant(QVariant::fromValue(ProfitSnapshot{report(50000), 1}));
         }},
        {"top products",
         [](Container& c) {
             auto m = std::make_unique<TopProductsCardModel>(c, nullptr);
             // The change that must not count is a second board with equal contents, so the model
             // has to tell that nothing differs even though it is handed a new object.
             m->setBoard(board(700));
             return m;
         },
         [](ViewModel& m) { return as<TopProductsCardModel>(m).rows(); },
         [](ViewModel& m) { as<TopProductsCardModel>(m).setBoard(board(700)); },
         [](ViewModel& m) { as<TopProductsCardModel>(m).setMeasure(int(ProductMeasure::revenue)); }},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::UiFixture f;
        f.setActiveShop();
        // Declared after the fixture, so the model is destroyed before the container it may use.
        std::unique_ptr<ViewModel> m = c.make(f.container());
        // The signal is looked up by name on the actual object, so the spy works through the base
        // pointer. It starts after make, which keeps the setup's own signals out of the count.
        QSignalSpy told(m.get(), SIGNAL(listsChanged()));
        const QVariantList first = c.list(*m);
        // Two empty lists can count as shared without any caching, so an empty list would make the
        // next checks meaningless.
        ASSERT_FALSE(first.isEmpty());
        EXPECT_TRUE(c.list(*m).isSharedWith(first));
        c.other(*m);
        EXPECT_TRUE(c.list(*m).isSharedWith(first));
        EXPECT_EQ(told.count(), 0);
        c.input(*m);
        // Counted before the list is read again: the signal has to come from the change itself,
        // not from the rebuild.
        EXPECT_EQ(told.count(), 1);
        const QVariantList next = c.list(*m);
        // Keeping first alive means a new list cannot reuse its memory and look shared. The
        // comparison after it shows that the new input reached the contents.
        EXPECT_FALSE(next.isSharedWith(first));
        EXPECT_NE(next, first);
    }
}

}  // namespace
}  // namespace tavelko
