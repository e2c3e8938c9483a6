/*
 * Drives a complete reports screen through its fixture and checks which requests it sends, what it
 * shows and which choices outlast it. A typical test prepares saved reports or server answers,
 * loads the screen, waits for the first refresh to be counted and for the model to be idle, and
 * only then acts and asserts. The recorded request paths and the run count are the evidence for
 * what was asked, and shutting the gate holds a run open so that states in the middle of it can be
 * seen. The expected dates all rest on the fixture's clock, which stands at 1 January 2026 until a
 * test advances it.
 */
#include "ui/reports/reports_screen_fixture.h"

#include "core/async.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "ui/reports/reports_screen_model.h"
#include "ui/reports/top_products_card_model.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace tavelko::test {
namespace {

// Both ends count: 3 to 31 December is 29 days and 1 January makes 30. Paths are compared as whole
// strings, so the order of the parameters matters too.
const QString kLast30Products = QStringLiteral("/reports/products?from=2025-12-03&to=2026-01-01&sort=profit&limit=200");

class ReportsScreen_ : public ::testing::Test {
protected:
    // Looks the model up anew on each call, so after another load it is the current screen's.
    // Gives null while the screen item is absent or its model property holds something else.
    static ReportsScreenModel* model(ReportsScreenFixture& f) {
        auto* screen = f.h.find(QStringLiteral("reports-screen"));
        return screen ? qobject_cast<ReportsScreenModel*>(screen->property("model").value<QObject*>()) : nullptr;
    }
    // Tells only that no refresh is running at this moment, which may also be so before the first
    // one begins. Where the count matters, tests therefore wait for runs() first.
    static bool idle(ReportsScreenFixture& f) {
        return waitUntil([&] { return model(f) && !model(f)->refreshing(); }, 5000);
    }
};

TEST_F(ReportsScreen_, OpeningAsOwnerRefreshesTheLastThirtyDaysOnceAfterTheFirstFrame) {
    ReportsScreenFixture f;
    f.answerAll();
    ASSERT_TRUE(f.load());
    ASSERT_TRUE(waitUntil([&] { return f.runs() == 1; }, 5000));
    ASSERT_TRUE(idle(f));
    // Leaves time for an unwanted second run to appear; the wait above would be content as soon as
    // the count touched 1.
    f.h.settle(200);
    EXPECT_EQ(f.runs(), 1);
    // Also fixes the order: the products report is the first thing asked.
    EXPECT_EQ(f.gets.first(), kLast30Products);
    // The second request is the period to compare with, equally long and ending the day before the
    // first begins: 3 to 30 November is 28 days, and 2 more in December make 30.
    EXPECT_EQ(f.gets.filter(QStringLiteral("/reports/profit")),
              (QStringList{QStringLiteral("/reports/profit?from=2025-12-03&to=2026-01-01"),
                           QStringLiteral("/reports/profit?from=2025-11-03&to=2025-12-02")}));
}

TEST_F(ReportsScreen_, AnyNumberOfRequestsDuringARunCauseExactlyOneMoreRun) {
    ReportsScreenFixture f;
    f.answerAll();
    // Shut before loading, so that the opening refresh cannot finish before the requests below
    // arrive.
    f.gate.shut();
    ASSERT_TRUE(f.load());
    // Once the gate holds a request the run is certainly under way, and what follows counts as
    // asked during a run.
    ASSERT_TRUE(waitUntil([&] { return f.gate.holding(); }, 5000));
    auto* m = model(f);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->refreshing());
    // Each request during the run ends at once, though the run is held.
    for (int i = 0; i < 5; ++i) runTask(m->refresh());
    // A pull too: its spinner ends at once, the running refresh runs once more.
    m->pull();
    // Read without waiting: the pull must not leave its spinner up for a run it did not start.
    EXPECT_FALSE(m->pulling());
    f.gate.openNow();
    ASSERT_TRUE(idle(f));
    f.h.settle(200);
    // The held run is the first; the five requests and the pull together add just one, not six.
    EXPECT_EQ(f.runs(), 2);
    EXPECT_FALSE(m->pulling());
    EXPECT_FALSE(m->refreshing());
    // A later request runs once again.
    runTask(m->refresh());
    // Opening, the merged follow-up and this request make 3, which shows that no leftover request
    // was still waiting to add a run.
    EXPECT_EQ(f.runs(), 3);
    // A pull while nothing runs keeps its spinner until its refresh is over.
    f.gate.shut();
    // With the gate shut the refresh cannot end, so the spinner can be checked both in the model
    // and on the screen.
    m->pull();
    EXPECT_TRUE(m->pulling());
    EXPECT_TRUE(f.h.isShown(QStringLiteral("reports-pull-spinner")));
    f.gate.openNow();
    // Here the spinner's end marks the end of the refresh, so the fourth run is already counted
    // when it is gone.
    ASSERT_TRUE(waitUntil([&] { return !m->pulling(); }, 5000));
    EXPECT_EQ(f.runs(), 4);
}

// Past the shop's midnight the screen keeps its day until a refresh; the refresh asks for the
// new day's period and the screen then shows that period's figures, not the old ones.
TEST_F(ReportsScreen_, ARefreshAfterTheShopsMidnightShowsThePeriodItAskedFor) {
    ReportsScreenFixture f;
    f.answerAll();
    // Set after answerAll, so that the general answers cannot replace this one.
    f.answers[QStringLiteral("/reports/profit")] = [](const ApiQuery& q) -> ApiResult {
        const QString to = ReportsScreenFixture::valueOf(q, "to");
        // The figure depends on the end date alone: 1001.00 for a period ending 2 January, 5.00
        // for any other. The sales shown therefore tell which period's report is on the screen.
        const char* net = to == QLatin1String("2026-01-02") ? "1001.00" : "5.00";
        return ApiOk{ReportsScreenFixture::profit(ReportsScreenFixture::valueOf(q, "from"), to, net), {}};
    };
    ASSERT_TRUE(f.load({1280, 800}));
    ASSERT_TRUE(waitUntil([&] { return f.runs() == 1; }, 5000));
    ASSERT_TRUE(idle(f));
    // The old period's figure must be on the screen first, or its later change to the new one
    // would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return f.h.text(QStringLiteral("kpi-sales")) == QStringLiteral("₹5"); }, 5000));
    auto* m = model(f);
    ASSERT_NE(m, nullptr);

    // One day in milliseconds, 86,400,000, which takes the shop's date to 2 January.
    f.clock.advance(24 * 3600 * 1000);
    f.h.settle(100);
    // The clock alone changes nothing: the subtitle still names the period worked out at opening.
    EXPECT_EQ(f.h.text(QStringLiteral("reports-subtitle")), QString::fromUtf8("3 Dec 2025 to 1 Jan 2026"));
    m->pull();
    ASSERT_TRUE(waitUntil([&] { return !m->pulling(); }, 5000));
    // Both ends move by one day, so the period still has 30 days.
    EXPECT_TRUE(
        f.gets.contains(QStringLiteral("/reports/products?from=2025-12-04&to=2026-01-02&sort=profit&limit=200")));
    // A wait, since the saved answer may reach the card a little after the pull has ended.
    ASSERT_TRUE(waitUntil([&] { return f.h.text(QStringLiteral("kpi-sales")) == QStringLiteral("₹1,001"); }, 5000));
    EXPECT_EQ(f.h.text(QStringLiteral("reports-subtitle")), QString::fromUtf8("4 Dec 2025 to 2 Jan 2026"));
    EXPECT_EQ(m->chosenRange()->to, QStringLiteral("2026-01-02"));

    // Another refresh on the same day keeps the very range shown: nothing is watched anew.
    const RangeRef shown = m->chosenRange();
    runTask(m->refresh());
    EXPECT_EQ(f.runs(), 3);
    // The references are compared, not the dates: a new range object with equal dates would fail
    // here.
    EXPECT_EQ(m->chosenRange(), shown);
}

// However often the role changes, the screen watches the shop's name once: a new name is
// one notice, as for a screen that was the owner's from the start.
TEST_F(ReportsScreen_, RoleChangesWatchTheShopsNameOnce) {
    // Starting as a cashier makes the first model meet the owner role through a change, not at its
    // construction.
    ReportsScreenFixture f(QStringLiteral("CASHIER"));
    ReportsScreenModel changing(f.container(), nullptr);
    // The owner role is entered twice, so a model that added a watch on each entry would hold two
    // by the end.
    for (const char* role : {"OWNER", "CASHIER", "OWNER"}) f.setDevice(QString::fromLatin1(role));
    // The measure for the comparison: built when the device is already the owner's, it sees no
    // role change at all.
    ReportsScreenModel owner(f.container(), nullptr);
    f.h.settle(100);
    // The spies start after things have settled, so the notices caused by the role changes are not
    // counted.
    QSignalSpy changingSpy(&changing, &ReportsScreenModel::changed);
    QSignalSpy ownerSpy(&owner, &ReportsScreenModel::changed);
    runTask(f.container()
                .read(shopPaymentSettingsRepositoryProvider)
                .save(f.owner(), QStringLiteral("Lakshmi Stores"), {}));
    ASSERT_TRUE(waitUntil([&] { return changing.subtitle().startsWith(QStringLiteral("Lakshmi Stores")); }, 5000));
    f.h.settle(100);
    // Without this the equality below would also hold if neither model had given any notice.
    EXPECT_GT(ownerSpy.count(), 0);
    // Comparing with the other model avoids fixing how many notices one save causes; a doubled
    // watch would still show as a higher count.
    EXPECT_EQ(changingSpy.count(), ownerSpy.count());
}

TEST_F(ReportsScreen_, TappingTheChosenChipStartsNoRefreshAndAnotherChipStartsOne) {
    ReportsScreenFixture f;
    f.answerAll();
    ASSERT_TRUE(f.load());
    ASSERT_TRUE(waitUntil([&] { return f.runs() == 1; }, 5000));
    ASSERT_TRUE(idle(f));
    EXPECT_TRUE(f.h.property(QStringLiteral("range-last30Days"), "selected").toBool());
    ASSERT_TRUE(f.h.click(QStringLiteral("range-last30Days")));
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a wrong
    // refresh the time to start.
    f.h.settle(200);
    EXPECT_EQ(f.runs(), 1);
    ASSERT_TRUE(f.h.click(QStringLiteral("range-today")));
    ASSERT_TRUE(waitUntil([&] { return f.runs() == 2; }, 5000));
    // Today's period begins and ends on the same day, since both ends are included.
    EXPECT_TRUE(
        f.gets.contains(QStringLiteral("/reports/products?from=2026-01-01&to=2026-01-01&sort=profit&limit=200")));
    EXPECT_EQ(f.container().read(selectedRangeProvider).get(), ReportRangeKey::today);
    ASSERT_TRUE(waitUntil([&] { return f.h.property(QStringLiteral("range-today"), "selected").toBool(); }, 2000));
    EXPECT_FALSE(f.h.property(QStringLiteral("range-last30Days"), "selected").toBool());
}

TEST_F(ReportsScreen_, OtherRolesSeeOnlyTheStockAlertsAndAskTheServerNothing) {
    for (const char* role : {"CASHIER", "HELPER"}) {
        // A wide and a narrow window, because the owner's subtitle differs between them while
        // these roles show the same in both.
        for (const QSize size : {QSize(1280, 800), QSize(420, 800)}) {
            // Names the pass in a failure, for example "CASHIER 1280".
            SCOPED_TRACE(std::string(role) + " " + std::to_string(size.width()));
            ReportsScreenFixture f(QString::fromLatin1(role));
            // The server would answer if asked, so an empty list of requests is the screen's own
            // restraint and not the result of failed calls.
            f.answerAll();
            ASSERT_TRUE(f.load(size));
            ASSERT_TRUE(f.waitShown(QStringLiteral("reports-body-stock")));
            f.h.settle(300);
            EXPECT_EQ(f.h.text(QStringLiteral("reports-title")), "Reports");
            // The role in small letters, such as "cashier", and no dates even in the wide layout.
            EXPECT_EQ(f.h.text(QStringLiteral("reports-subtitle")), QString::fromLatin1(role).toLower());
            EXPECT_EQ(f.h.text(QStringLiteral("reports-section-title")), "Stock alerts");
            EXPECT_FALSE(f.h.isShown(QStringLiteral("reports-tabs")));
            EXPECT_FALSE(f.h.isShown(QStringLiteral("range-chips")));
            EXPECT_TRUE(f.h.isShown(QStringLiteral("stock-low-tile")));
            // Neither the screen nor a pull nor a chosen period asks anything.
            auto* m = model(f);
            ASSERT_NE(m, nullptr);
            m->pull();
            runTask(m->refresh());
            f.container().read(selectedRangeProvider).set(ReportRangeKey::today);
            f.h.settle(100);
            // The list has grown since the fixture was made, so this covers the loading as well as
            // the three attempts above. A failure prints the paths asked.
            EXPECT_TRUE(f.gets.isEmpty()) << f.gets.join(QLatin1Char(' ')).toStdString();
        }
    }
}

TEST_F(ReportsScreen_, TheOwnerSeesTabsAndChipsAndTheSubtitleFollowsTheLayout) {
    ReportsScreenFixture f;
    f.answerAll();
    ASSERT_TRUE(f.load({1280, 800}));
    ASSERT_TRUE(f.waitShown(QStringLiteral("reports-tabs")));
    EXPECT_EQ(f.h.text(QStringLiteral("reports-subtitle")), QString::fromUtf8("3 Dec 2025 to 1 Jan 2026"));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("range-chips")));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("reports-body-overview")));
    QStringList labels;
    // The keys are visited in a fixed order and joined into one list, so a single comparison shows
    // every label that is wrong.
    for (const char* key : {"today", "yesterday", "last7Days", "last30Days", "thisMonth", "custom"}) {
        labels << f.h.property(QStringLiteral("range-") + QString::fromLatin1(key), "label").toString();
    }
    EXPECT_EQ(labels, (QStringList{"Today", "Yesterday", "7 days", "30 days", "This month", "Custom"}));
    // On the phone the role word stands in for the dates.
    f.h.resize(420, 800);
    f.h.settle(100);
    EXPECT_EQ(f.h.text(QStringLiteral("reports-subtitle")), "owner");
    // The stock tab shows no periods.
    ASSERT_TRUE(f.h.click(QStringLiteral("reports-tab-stock")));
    ASSERT_TRUE(f.waitShown(QStringLiteral("reports-body-stock")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("range-chips")));
    // The click is checked in the shared selection too, not only in what is drawn.
    EXPECT_EQ(f.container().read(selectedReportsTabProvider).get(), ReportsTab::stock);
}

TEST_F(ReportsScreen_, ACustomPeriodSaysItIsAskingThenThatItFailedAndAPresetShowsAtOnce) {
    ReportsScreenFixture f;  // the server never answers
    ASSERT_TRUE(f.load());
    ASSERT_TRUE(waitUntil([&] { return f.runs() == 1; }, 5000));
    ASSERT_TRUE(idle(f));
    // No null check is needed here: idle() gives true only when a model was found.
    auto* m = model(f);
    // Holds the request so that the asking state lasts long enough to be seen.
    f.gate.shut();
    // Picked while a preset is chosen: one refresh, through the key change.
    m->chooseCustomRange(*parseLocalDate(QStringLiteral("2025-12-01")), *parseLocalDate(QStringLiteral("2025-12-10")));
    ASSERT_TRUE(f.waitShown(QStringLiteral("custom-asking")));
    EXPECT_EQ(f.h.text(QStringLiteral("custom-message-text")), QString::fromUtf8("Asking the server for these dates…"));
    // The tab's body stays in place during the asking; only the message is shown within it.
    EXPECT_TRUE(f.h.isShown(QStringLiteral("reports-body-overview")));
    // The released request finds no answer, which turns the asking message into the offline one.
    f.gate.openNow();
    ASSERT_TRUE(f.waitShown(QStringLiteral("custom-offline")));
    // The opening and this pick. A refresh started both by the pick and by the key change could
    // have made it 3.
    EXPECT_EQ(f.runs(), 2);
    EXPECT_TRUE(
        f.gets.contains(QStringLiteral("/reports/products?from=2025-12-01&to=2025-12-10&sort=profit&limit=200")));
    EXPECT_TRUE(f.h.text(QStringLiteral("custom-message-text")).startsWith("Custom dates are asked from the server"));
    // A second pick while custom is chosen refreshes directly, once.
    m->chooseCustomRange(*parseLocalDate(QStringLiteral("2025-11-01")), *parseLocalDate(QStringLiteral("2025-11-02")));
    ASSERT_TRUE(waitUntil([&] { return f.runs() == 3; }, 5000));
    ASSERT_TRUE(idle(f));
    // Gives a doubled refresh time to show before the count is checked again.
    f.h.settle(100);
    EXPECT_EQ(f.runs(), 3);
    // A preset shows its tab at once.
    ASSERT_TRUE(f.h.click(QStringLiteral("range-yesterday")));
    ASSERT_TRUE(f.waitGone(QStringLiteral("custom-offline")));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("overview-tab")));
    // The custom range stays set: choosing it again with the picker starts from it.
    ASSERT_NE(f.container().read(customRangeProvider).get(), nullptr);
    // The second pick's start, so the latest custom range is the one kept while a preset is
    // chosen.
    EXPECT_EQ(f.container().read(customRangeProvider).get()->from, "2025-11-01");
}

TEST_F(ReportsScreen_, AnAnswerForACustomRangeNoLongerChosenLeavesTheCustomStateAlone) {
    ReportsScreenFixture f;
    f.answerAll();
    ASSERT_TRUE(f.load());
    ASSERT_TRUE(idle(f));
    auto* m = model(f);
    m->chooseCustomRange(*parseLocalDate(QStringLiteral("2025-12-01")), *parseLocalDate(QStringLiteral("2025-12-10")));
    // Begins from a finished custom range, so the later Asking state can only come from the second
    // pick.
    ASSERT_TRUE(waitUntil([&] { return m->customState() == ReportsScreenModel::Custom::Ready; }, 5000));
    ASSERT_TRUE(idle(f));
    f.gate.shut();
    m->chooseCustomRange(*parseLocalDate(QStringLiteral("2025-12-02")), *parseLocalDate(QStringLiteral("2025-12-03")));
    ASSERT_TRUE(waitUntil([&] { return f.gate.holding(); }, 5000));
    EXPECT_EQ(m->customState(), ReportsScreenModel::Custom::Asking);
    // Another range of the same dates is another range: the held answer is not its answer.
    auto other =
        customRange(*parseLocalDate(QStringLiteral("2025-12-02")), *parseLocalDate(QStringLiteral("2025-12-03")));
    // Written straight to the provider while the request is held. The dates are equal but the
    // object is new, which is what makes the held answer belong to a range no longer chosen.
    f.container().read(customRangeProvider).set(std::make_shared<const ReportRange>(*other));
    f.gate.openNow();
    ASSERT_TRUE(idle(f));
    // The run is over, yet the state is neither Ready nor failed: the late answer was not taken as
    // the new range's.
    EXPECT_EQ(m->customState(), ReportsScreenModel::Custom::Asking);
}

TEST_F(ReportsScreen_, ThePickerOffersTwoYearsBackUpToTodayAndAtMost366Days) {
    ReportsScreenFixture f;
    // Messages must be heard from the start, because the refusal below is checked through f.said.
    f.hearMessages();
    f.answerAll();
    ASSERT_TRUE(f.load());
    ASSERT_TRUE(idle(f));
    // Picks a range as a user does: opens the picker, steps back, taps the first day, steps
    // forward equally far, taps the last day and confirms. Gives false at the first checked step
    // that fails. From January 2026, a first day in January 2025 needs 12 steps.
    auto pick = [&](const QString& first, const QString& last, int monthsBack) {
        if (!f.h.click(QStringLiteral("range-custom")) || !f.waitShown(QStringLiteral("range-picker"))) return false;
        for (int i = 0; i < monthsBack; ++i) f.h.click(QStringLiteral("range-picker-earlier"));
        // Lets the month shown catch up with the steps before a day in it is tapped.
        f.h.settle();
        if (!f.h.click(QStringLiteral("day-") + first)) return false;
        // The last day lies in today's month.
        for (int i = 0; i < monthsBack; ++i) f.h.click(QStringLiteral("range-picker-later"));
        f.h.settle();
        if (!f.h.click(QStringLiteral("day-") + last)) return false;
        return f.h.click(QStringLiteral("range-picker-show")) && f.waitGone(QStringLiteral("range-picker"));
    };
    // 2025-01-01 to 2026-01-01 is 366 days: accepted.
    ASSERT_TRUE(pick(QStringLiteral("2025-01-01"), QStringLiteral("2026-01-01"), 12));
    ASSERT_TRUE(waitUntil([&] { return f.container().read(customRangeProvider).get() != nullptr; }, 2000));
    EXPECT_EQ(f.container().read(customRangeProvider).get()->from, "2025-01-01");
    EXPECT_EQ(f.container().read(selectedRangeProvider).get(), ReportRangeKey::custom);
    ASSERT_TRUE(idle(f));
    // Kept as the reference itself, so the later comparisons also notice a replacement with equal
    // dates.
    const auto before = f.container().read(customRangeProvider).get();
    const int runs = f.runs();
    // One day more is refused, and nothing changes.
    ASSERT_TRUE(pick(QStringLiteral("2024-12-31"), QStringLiteral("2026-01-01"), 13));
    ASSERT_TRUE(waitUntil([&] { return !f.said.isEmpty(); }, 2000));
    EXPECT_EQ(f.said, QStringList{"Pick up to 366 days."});
    EXPECT_EQ(f.container().read(customRangeProvider).get(), before);
    // A refused range must not start a refresh either, so time is left for one before the runs are
    // compared.
    f.h.settle(100);
    EXPECT_EQ(f.runs(), runs);
    // The earliest month is two years back; nothing after today can be tapped.
    ASSERT_TRUE(f.h.click(QStringLiteral("range-custom")));
    ASSERT_TRUE(f.waitShown(QStringLiteral("range-picker")));
    EXPECT_EQ(f.h.text(QStringLiteral("range-picker-month")), "January 2026");
    EXPECT_FALSE(f.h.property(QStringLiteral("range-picker-later"), "enabled").toBool());
    EXPECT_FALSE(f.h.property(QStringLiteral("day-2026-01-02"), "enabled").toBool());
    // 24 steps lead from January 2026 to January 2024, where the button for earlier months is
    // disabled.
    for (int i = 0; i < 24; ++i) f.h.click(QStringLiteral("range-picker-earlier"));
    f.h.settle();
    EXPECT_EQ(f.h.text(QStringLiteral("range-picker-month")), "January 2024");
    EXPECT_FALSE(f.h.property(QStringLiteral("range-picker-earlier"), "enabled").toBool());
    // The limit goes by whole months here: the first day of the earliest month can be tapped.
    EXPECT_TRUE(f.h.property(QStringLiteral("day-2024-01-01"), "enabled").toBool());
    ASSERT_TRUE(f.h.click(QStringLiteral("range-picker-cancel")));
    ASSERT_TRUE(f.waitGone(QStringLiteral("range-picker")));
    EXPECT_EQ(f.container().read(customRangeProvider).get(), before);
}

// The overview over what the caches hold for the last 30 days, the server offline.
TEST_F(ReportsScreen_, TheOverviewShowsTheCachedReportsAndItsLinksChooseTheTab) {
    ReportsScreenFixture f;
    f.addProduct(1, QStringLiteral("Rice"), 1000);
    const QString from = QStringLiteral("2025-12-03");
    const QString to = QStringLiteral("2026-01-01");
    f.saveProfit(ReportsScreenFixture::profit(from, to, "1001.00"));
    const Json item{{"shopProductId", "p1"}, {"productName", "Rice"}, {"shopItemCode", 1},
                    {"unitType", "PCS"},     {"isActive", true},      {"quantity", "3.000"},
                    {"revenue", "300.00"},   {"profit", "30.00"},     {"stock", "1.000"}};
    // Stored under the dates of the last 30 days, the period chosen at opening, so that the
    // overview finds it.
    f.saveBoard(ReportsBoard::products, ReportsScreenFixture::products(from, to, 1, Json::array({item})), from, to);
    f.saveBoard(ReportsBoard::hours, ReportsScreenFixture::hours(from, to), from, to);
    const Json running{{"shopProductId", "p1"}, {"productName", "Rice"}, {"shopItemCode", 1}, {"unitType", "PCS"},
                       {"stock", "1.000"},      {"perDay", "1.000"},     {"daysLeft", "1.0"}};
    // The outlook is saved without dates, as it belongs to no period.
    f.saveBoard(ReportsBoard::outlook, ReportsScreenFixture::outlook(Json::array({running})));
    ASSERT_TRUE(f.load({1280, 800}));
    ASSERT_TRUE(f.waitShown(QStringLiteral("kpi-sales")));
    // The stored "1001.00" is shown in whole rupees with a thousands separator.
    EXPECT_EQ(f.h.text(QStringLiteral("kpi-sales")), QStringLiteral("₹1,001"));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("top-row-p1")));
    EXPECT_TRUE(f.h.isShown(QStringLiteral("running-p1")));
    // The running-out card's link goes to the stock alerts; the top products' to the products.
    ASSERT_TRUE(f.waitShown(QStringLiteral("running-see-all")));
    ASSERT_TRUE(f.h.click(QStringLiteral("running-see-all")));
    ASSERT_TRUE(f.waitShown(QStringLiteral("reports-body-stock")));
    EXPECT_EQ(f.container().read(selectedReportsTabProvider).get(), ReportsTab::stock);
    // The link has left the screen on the stock tab, so the overview must be opened again before
    // its other controls can be tapped.
    ASSERT_TRUE(f.h.click(QStringLiteral("reports-tab-overview")));
    ASSERT_TRUE(f.waitShown(QStringLiteral("top-measure-quantity")));
    ASSERT_TRUE(f.h.click(QStringLiteral("top-measure-quantity")));
    EXPECT_EQ(f.container().read(topMeasureProvider).get(), ProductMeasure::quantity);
    ASSERT_TRUE(f.h.click(QStringLiteral("all-products")));
    ASSERT_TRUE(f.waitShown(QStringLiteral("reports-body-products")));
    EXPECT_EQ(f.container().read(selectedReportsTabProvider).get(), ReportsTab::products);
}

// When the profit cache's query fails the overview says the saved figures could not be
// read; once the cache reads again its figures are back.
TEST_F(ReportsScreen_, AProfitCacheThatFailsToReadShowsTheFailedMessageUntilItReadsAgain) {
    ReportsScreenFixture f;
    f.saveProfit(ReportsScreenFixture::profit(QStringLiteral("2025-12-03"), QStringLiteral("2026-01-01"), "1001.00"));
    ASSERT_TRUE(f.load({1280, 800}));
    // The figures must have been read once, so that the failure below replaces something already
    // shown.
    ASSERT_TRUE(f.waitShown(QStringLiteral("kpi-sales")));
    const auto rename = [&f](const char* from, const char* to) {
        const QString sql = QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(QLatin1String(from), QLatin1String(to));
        // Both renames report profit_report_cache as the table changed, including the one that
        // starts from the other name, because that is the table the screen's query reads.
        f.write([sql](db::Tx& tx) { tx.rawUpdate(sql, {}, {QStringLiteral("profit_report_cache")}); });
    };
    rename("profit_report_cache", "profit_report_cache_away");
    ASSERT_TRUE(f.waitShown(QStringLiteral("profit-failed")));
    EXPECT_EQ(f.h.text(QStringLiteral("profit-message")),
              QStringLiteral("The saved profit figures could not be read."));
    // The message still names the chosen period, which does not come from the cache.
    EXPECT_EQ(f.h.text(QStringLiteral("profit-message-range")), QStringLiteral("30 days · 3 Dec 2025 to 1 Jan 2026"));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("kpi-sales")));
    rename("profit_report_cache_away", "profit_report_cache");
    // Nothing is reloaded or tapped: the watch must survive the failed query to bring the figures
    // back.
    ASSERT_TRUE(f.waitShown(QStringLiteral("kpi-sales")));
    EXPECT_FALSE(f.h.isShown(QStringLiteral("profit-failed")));
}

// The measure of the top products is the process's: a card built later starts on it.
TEST_F(ReportsScreen_, TheTopProductsMeasureOutlivesTheScreen) {
    ReportsScreenFixture f;
    const QString from = QStringLiteral("2025-12-03");
    const QString to = QStringLiteral("2026-01-01");
    f.saveProfit(ReportsScreenFixture::profit(from, to, "10.00"));
    // Revenue, profit and quantity all differ, so the value shown tells which measure is in use:
    // ₹300 is the revenue, where the profit would be ₹30.
    const Json item{{"shopProductId", "p1"}, {"productName", "Rice"}, {"shopItemCode", 1},
                    {"unitType", "PCS"},     {"isActive", true},      {"quantity", "3.000"},
                    {"revenue", "300.00"},   {"profit", "30.00"},     {"stock", "1.000"}};
    f.saveBoard(ReportsBoard::products, ReportsScreenFixture::products(from, to, 1, Json::array({item})), from, to);
    ASSERT_TRUE(f.load({1280, 800}));
    ASSERT_TRUE(f.waitShown(QStringLiteral("top-measure-revenue")));
    ASSERT_TRUE(f.h.click(QStringLiteral("top-measure-revenue")));
    f.h.settle(50);
    EXPECT_EQ(f.h.text(QStringLiteral("top-value-p1")), QStringLiteral("₹300"));
    EXPECT_EQ(f.container().read(topMeasureProvider).get(), ProductMeasure::revenue);
    // Another tab drops the overview's cards; coming back builds them anew on the kept measure.
    ASSERT_TRUE(f.h.click(QStringLiteral("reports-tab-stock")));
    // The cards must really be gone first; otherwise the same card could simply still be showing
    // its measure.
    ASSERT_TRUE(f.waitGone(QStringLiteral("top-products")));
    ASSERT_TRUE(f.h.click(QStringLiteral("reports-tab-overview")));
    ASSERT_TRUE(f.waitShown(QStringLiteral("top-value-p1")));
    EXPECT_EQ(f.h.text(QStringLiteral("top-value-p1")), QStringLiteral("₹300"));
    // Made from the container alone, without a screen, so the measure can only come from the
    // shared provider.
    TopProductsCardModel later(f.container(), nullptr);
    EXPECT_EQ(later.measure(), int(ProductMeasure::revenue));
}

}  // namespace
}  // namespace tavelko::test
