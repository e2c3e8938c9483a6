// The reports overview on the largest report the device caches: a custom range of 366 days
// with every day sold, a products board of 200 products (the most the refresh asks for), the
// hours board and an outlook of 50 running-out and 50 slow products. One run prints:
//  - the overview opened afresh, from its creation until the first frame that shows its
//    figures (the cached reports read on the database worker, parsed, and the tab drawn),
//  - against the bare read of the same cached rows and their parse, on the same worker,
// as a ratio (goal at most 2). The two sides alternate; each run of one side does its whole
// work.
#include "data/repositories/profit_cache_repository.h"
#include "data/repositories/reports_board_cache_repository.h"
#include "domain/profit_report.h"
#include "domain/report_range.h"
#include "domain/reports_board.h"
#include "providers/report_providers.h"
#include "providers/report_view_providers.h"
#include "support/ui_fixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace tavelko;
using Json = nlohmann::ordered_json;

namespace {

using Clock = std::chrono::steady_clock;
// The range in main and the loop in profitReport both count with this, so the saved report has
// exactly one row for each date of the range.
constexpr int kDays = 366;
constexpr int kProducts = 200;
// An odd count makes the median a real middle sample: of 15 sorted times, index 7 has seven on
// either side.
constexpr int kRounds = 15;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }
// Sorts its own copy, so the caller's samples keep their order. With an even count it takes the
// upper of the two middle values, and an empty list gives 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Formats whole paise as rupees with two digits after the point, padded with a zero: 123405 gives
// "1234.05". It expects amounts of zero or more, because the sign of a negative one would also
// show up in the remainder.
std::string money(qint64 paise) {
    return QStringLiteral("%1.%2").arg(paise / 100).arg(paise % 100, 2, 10, QLatin1Char('0')).toStdString();
}

// Bill count, net sales and profit in the totals are summed in the same loop that writes the days,
// so these three agree with the rows whatever kDays is.
Json profitReport(const ReportRange& range) {
    Json days = Json::array();
    qint64 bills = 0, net = 0, profit = 0;
    // Dereferenced without a check: the range comes from customRange, and its `from` must be a
    // readable date.
    const LocalDate first = *parseLocalDate(range.from);
    for (int d = 0; d < kDays; ++d) {
        // Figures differ from day to day but are the same in every run. Day 1 gives 21 bills,
        // 400000 + 7919 = 407919 paise ("4079.19") of sales and, after integer division by 5,
        // 81583 paise ("815.83") of profit. Sales stay between 4000.00 and 6999.99.
        const qint64 b = 20 + d % 17, n = 400000 + (d * 7919) % 300000, p = n / 5;
        days.push_back(Json{{"date", formatLocalDate(addDays(first, d)).toStdString()},
                            {"billCount", b},
                            {"cancelledCount", 0},
                            {"netSales", money(n)},
                            {"billProfit", money(p)},
                            {"cancellationReversal", "0.00"},
                            {"reconciliationAdjustment", "0.00"},
                            {"profit", money(p)},
                            {"stockLoss", money(d % 9 == 0 ? 2500 : 0)}});
        bills += b;
        net += n;
        profit += p;
    }
    return Json{{"from", range.from.toStdString()},
                {"to", range.to.toStdString()},
                {"timezone", "Asia/Kolkata"},
                {"totals", Json{{"billCount", bills},
                                {"cancelledCount", 12},
                                {"netSales", money(net)},
                                {"billProfit", money(profit)},
                                {"cancellationReversal", "0.00"},
                                {"reconciliationAdjustment", "0.00"},
                                {"profit", money(profit)},
                                {"profitFromSales", money(profit + 10000)},
                                {"stockLoss", "100.00"}}},
                {"days", days}};
}

Json product(int i) {
    return Json{{"shopProductId", QStringLiteral("p%1").arg(i).toStdString()},
                {"productName", QStringLiteral("Product number %1 of the shop").arg(i).toStdString()},
                {"shopItemCode", i + 1},
                {"unitType", i % 3 ? "PCS" : "KG"},
                {"isActive", true},
                {"quantity", money(100000 - i * 300)},
                {"revenue", money(5000000 - i * 20000)},
                {"profit", money(900000 - i * 4000)},
                {"margin", "18.0"},
                {"stock", "40.000"},
                {"daysLeft", "12.5"}};
}

Json productsBoard(const ReportRange& range) {
    Json items = Json::array();
    for (int i = 0; i < kProducts; ++i) items.push_back(product(i));
    // One list serves all three rankings, since the first five products lead by quantity, by
    // revenue and by profit alike.
    Json top = Json::array();
    for (int i = 0; i < 5; ++i) top.push_back(product(i));
    // `total` is larger than the number of items, so the board describes a shop with more products
    // than it lists.
    return Json{{"from", range.from.toStdString()},
                {"to", range.to.toStdString()},
                {"total", 1800},
                {"top", Json{{"quantity", top}, {"revenue", top}, {"profit", top}}},
                {"items", items},
                {"discount", "1500.00"},
                {"netSales", "100000.00"},
                {"profitBeforeDiscounts", "20000.00"},
                {"profitAfterDiscounts", "18500.00"}};
}

Json hoursBoard(const ReportRange& range) {
    Json grid = Json::array();
    for (int d = 0; d < 7; ++d) {
        Json row = Json::array();
        // Sales fall only in the hours 8 to 21, and the other cells are 0. Row 0 at hour 8 holds
        // 30 + 8 = 38; row 6 at hour 21 holds 30 + 51 % 40 = 41.
        for (int h = 0; h < 24; ++h) row.push_back(h >= 8 && h < 22 ? 30 + (d * 5 + h) % 40 : 0);
        grid.push_back(row);
    }
    return Json{{"from", range.from.toStdString()},
                {"to", range.to.toStdString()},
                {"billCount", 9000},
                {"hours", grid},
                {"payments", Json{{"cash", "900000.00"}, {"upi", "700000.00"}}}};
}

// Takes no range, unlike the other boards: it is saved without dates, and bareRead finds it by its
// board name alone.
Json outlookBoard() {
    Json running = Json::array(), slow = Json::array();
    for (int i = 0; i < 50; ++i) {
        running.push_back(Json{{"shopProductId", QStringLiteral("p%1").arg(i).toStdString()},
                               {"shopItemCode", i + 1},
                               {"productName", QStringLiteral("Product number %1").arg(i).toStdString()},
                               {"unitType", "PCS"},
                               {"stock", "4.000"},
                               {"perDay", "1.500"},
                               {"daysLeft", "2.7"}});
        // Slow products have their own ids ("s0" on) and codes from 500, so none of them is also
        // in the running-out list, whose codes are 1 to 50.
        slow.push_back(Json{{"shopProductId", QStringLiteral("s%1").arg(i).toStdString()},
                            {"shopItemCode", 500 + i},
                            {"productName", QStringLiteral("Slow product %1").arg(i).toStdString()},
                            {"unitType", "PCS"},
                            {"stock", "30.000"},
                            {"lastSoldDaysAgo", 40},
                            {"tiedUpAtCost", "1200.00"}});
    }
    // The slow totals cover more products than the 50 listed: 120 at 1200.00 each make the
    // 144000.00.
    return Json{{"asOf", "2026-01-01"},
                {"running", running},
                {"slow", Json{{"count", 120}, {"tiedUpAtCost", "144000.00"}, {"items", slow}}},
                {"stockValueAtCost", "900000.00"}};
}

// The overview as the reports screen builds it, opened and closed by `open`.
const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {
    id: host
    property bool open: false
    Loader {
        anchors.fill: parent
        active: host.open
        sourceComponent: Item {
            ReportRecordsModel { id: records }
            OverviewTab {
                anchors.fill: parent
                range: records.range
                profit: records.profit
                profitRead: records.profitRead
                profitFailed: records.profitFailed
                previous: records.previous
                products: records.products
                hours: records.hours
                outlook: records.outlook
            }
        }
    }
}
)";

// Opens the overview and spins the event loop until a frame is drawn that shows its headline
// figures and holds its last day's bar slot; closes it again (not timed). The time is that of
// the swap: the look-up of the keys that tells it walks the whole tree and is not counted.
double openOverview(test::UiFixture& f, const QString& lastDay) {
    QQuickWindow* window = f.h.window();
    bool drawn = false;
    Clock::time_point swappedAt;
    // The basic render loop syncs and draws on this thread: what stands at the swap is in it.
    const auto frames = QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        // Frames may still be swapped between the match and the disconnect; the time of the first
        // match must stand.
        if (drawn) return;
        const auto at = Clock::now();
        drawn = f.h.isShown(QStringLiteral("kpi-sales")) && f.h.find(QStringLiteral("day-bar-") + lastDay);
        // A scene with nothing left to change may draw no further frame, so a frame without the
        // figures has to ask for the next one, or the wait could run to its deadline.
        if (drawn) swappedAt = at;
        else window->update();
    });
    // Taken before the property is set, because the Loader builds the tab synchronously inside
    // that call and its creation belongs to the measured time.
    const auto t0 = Clock::now();
    f.h.root()->setProperty("open", true);
    window->update();
    // Bounds the wait when the figures don't appear. Such an opening prints a message and returns
    // the time waited, about 30000 ms, which enters the samples like any other.
    const auto deadline = t0 + std::chrono::seconds(30);
    while (!drawn && Clock::now() < deadline) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = drawn ? std::chrono::duration<double, std::milli>(swappedAt - t0).count() : msSince(t0);
    // The handler holds references to locals of this function, so it must be gone before the
    // return, and before the frames that closing the tab may draw.
    QObject::disconnect(frames);
    if (!drawn)
        std::printf("the overview never showed its figures (tiles %d, bars %d, message %d)\n",
                    f.h.isShown(QStringLiteral("kpi-sales")), f.h.isShown(QStringLiteral("day-bar-sales-") + lastDay),
                    f.h.isShown(QStringLiteral("profit-empty")));
    // Turns the Loader off, which drops the whole tab, so the next opening creates it anew instead
    // of showing a kept one.
    f.h.root()->setProperty("open", false);
    f.h.settle(20);
    // A loop spun by hand does not reliably run deferred deletes. They are forced here, outside
    // the timed part, so that the old tab is not still alive, or being destroyed, during the next
    // measurement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return ms;
}

// The same cached rows read on the worker and parsed, as the views' entries need them.
double bareRead(db::AppDatabase& database, const ReportRange& range) {
    // The clock starts and stops inside the task, so neither the wait for the worker nor the way
    // back to this thread is counted.
    return test::runTask(database.read([range](db::Db& d) {
        const auto t0 = Clock::now();
        const auto profit = d.rawSelect(
            QStringLiteral("SELECT report_json, fetched_at_ms FROM profit_report_cache WHERE shop_id = ? AND "
                           "from_date = ? AND to_date = ?"),
            {test::kUiShop, range.from, range.to});
        // Three rows are expected: products and hours by their dates, and the outlook whatever its
        // dates are.
        const auto boards = d.rawSelect(
            QStringLiteral(
                "SELECT board, board_json FROM reports_board_cache WHERE shop_id = ? AND ((from_date = ? AND "
                "to_date = ?) OR board = 'outlook')"),
            {test::kUiShop, range.from, range.to});
        // The size check comes first and guards the access to row 0. From here on `ok`
        // short-circuits: after one failure the remaining boards are not parsed.
        bool ok = profit.size() == 1 && parseProfitReport(profit[0].text(QStringLiteral("report_json")));
        for (const auto& row : boards) {
            const QString board = row.text(QStringLiteral("board"));
            const QString json = row.text(QStringLiteral("board_json"));
            if (board == QLatin1String("products")) ok = ok && parseProductsBoard(json);
            else if (board == QLatin1String("hours")) ok = ok && parseHoursBoard(json);
            else ok = ok && parseOutlookBoard(json);
        }
        // Also printed when a parse failed or the profit row was not found, so a message that
        // names 3 boards points to one of those.
        if (!ok || boards.size() != 3) std::printf("the bare read found %zu boards\n", boards.size());
        return msSince(t0);
    }));
}

}  // namespace

int main(int argc, char** argv) {
    // Must precede the application object, which picks its platform plugin when constructed. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Line buffering lets each message out as soon as its line ends, even into a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    test::UiFixture f;
    f.useFakeClock();
    f.setActiveShop();
    f.setDevice(QStringLiteral("OWNER"));
    // Today comes from the fixture's fake clock, which also stamps the saved rows, so the range
    // does not depend on the day of the run.
    const LocalDate today = *parseLocalDate(shopLocalDate(f.clock.now()));
    // Both ends count, hence the minus one: a range ending on 2026-01-01 begins 365 days earlier,
    // on 2025-01-01, and holds 366 dates.
    const auto range = customRange(addDays(today, -(kDays - 1)), today);
    if (!range) return 1;
    // The rows must be saved under the same shop id that bareRead queries, or it would find none.
    const DeviceIdentity owner{test::kUiShop, QStringLiteral("dev-1"), QStringLiteral("C1"), QStringLiteral("OWNER")};
    auto& profits = f.container().read(profitCacheRepositoryProvider);
    auto& boards = f.container().read(reportsBoardCacheRepositoryProvider);
    const auto text = [](const Json& j) { return QString::fromStdString(j.dump()); };
    // Each save is waited for, so all four rows are in the cache before the first opening reads
    // it.
    test::runTask(profits.save(owner, text(profitReport(*range)), f.clock.now()));
    test::runTask(
        boards.save(owner, ReportsBoard::products, text(productsBoard(*range)), f.clock.now(), range->from, range->to));
    test::runTask(
        boards.save(owner, ReportsBoard::hours, text(hoursBoard(*range)), f.clock.now(), range->from, range->to));
    test::runTask(boards.save(owner, ReportsBoard::outlook, text(outlookBoard()), f.clock.now()));
    // The range is stored before the selection switches to custom, so the selection does not point
    // at a range that is not set yet. Its dates are those the rows were saved under.
    f.container().read(customRangeProvider).set(std::make_shared<const ReportRange>(*range));
    f.container().read(selectedRangeProvider).set(ReportRangeKey::custom);
    // The host loads with `open` false, so no part of the overview is built here.
    if (!f.h.loadSource(kHost, {1366, 768})) {
        std::printf("%s\n", qPrintable(f.h.errors()));
        return 1;
    }
    // One opening first, so both sides start warm.
    openOverview(f, range->to);
    bareRead(f.database(), *range);

    std::vector<double> tab, bare;
    for (int round = 0; round < kRounds; ++round) {
        // Even rounds run the overview first and odd rounds the bare read, so neither side always
        // follows the other. In round 1 `tabFirst` is false: side 0 is the bare read and side 1
        // the overview.
        const bool tabFirst = round % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == tabFirst) tab.push_back(openOverview(f, range->to));
            else bare.push_back(bareRead(f.database(), *range));
        }
    }
    const double tm = median(tab), bm = median(bare);
    std::printf("overview of %d days and %d products to its first frame with figures: %.2f ms (%.2f to %.2f)\n", kDays,
                kProducts, tm, *std::min_element(tab.begin(), tab.end()), *std::max_element(tab.begin(), tab.end()));
    std::printf("bare cache read and parse: %.2f ms (%.2f to %.2f)\n", bm, *std::min_element(bare.begin(), bare.end()),
                *std::max_element(bare.begin(), bare.end()));
    // Divides the two medians, not the times of each round. The goal is tested on the unrounded
    // ratio, so 2.004 prints as 2.00 and still counts as not met. The exit code is 0 either way.
    std::printf("ratio %.2f (goal 2): %s\n", tm / bm, tm / bm <= 2 ? "met" : "NOT met");
    f.closeViews();
    return 0;
}
