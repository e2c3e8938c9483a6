/*
 * Checks the refresh that fetches the Reports boards and profit figures, and the two local caches
 * it fills. The first group sets up fake answers, runs the refresher for a preset range and
 * compares the requests sent with the cache rows left behind. The second group calls the caches
 * directly to pin down who may save, what counts as readable, what watchers receive and how old
 * rows are pruned. In both groups the device identity decides whether figures may be kept at all.
 */
#include "data/sync/reports_board_refresher.h"
#include "domain/report_range.h"

#include "reports_fixture.h"

#include <QUrlQuery>

namespace tavelko::test {
namespace {

// The board refresh on the Reports screen's demand, over the real caches.
class BoardRefresh_ : public ReportsFixture {
protected:
    // The default answers repeat the dates they were asked for, so each cached row shows the
    // requested period. A test replaces one by calling answer() again for the same path.
    BoardRefresh_() {
        answer(QStringLiteral("/reports/products"), [](const FakeRequest& r) {
            const auto q = QUrlQuery(r.query);
            return FakeResponse::json(200, productsJson(q.queryItemValue("from"), q.queryItemValue("to")));
        });
        answer(QStringLiteral("/reports/hours-and-payments"), [](const FakeRequest& r) {
            const auto q = QUrlQuery(r.query);
            return FakeResponse::json(200, hoursJson(q.queryItemValue("from"), q.queryItemValue("to")));
        });
        // The outlook has no period, so its request is not looked at.
        answer(QStringLiteral("/reports/stock-outlook"),
               [](const FakeRequest&) { return FakeResponse::json(200, outlookJson()); });
        answer(QStringLiteral("/reports/profit"), [](const FakeRequest& r) {
            const auto q = QUrlQuery(r.query);
            return FakeResponse::json(200, profitJson(q.queryItemValue("from"), q.queryItemValue("to")));
        });
    }

    BoardRefresh refresh(ReportRangeKey key) {
        // The ranges are worked out from the fake clock on each call, so the same key means other
        // dates once a test has moved the time.
        for (const ReportRange& r : reportRanges(clock.now()))
            if (r.key == key) return runTask(refresher.refresh(r));
        // This function returns a value, so it cannot use a fatal assertion, which needs a void
        // function; it records the failure and returns a result instead.
        ADD_FAILURE() << "no preset range";
        return BoardRefresh::failed;
    }

    ReportsBoardRefresher refresher{&boards, &profits, clock.function(), readIdentity(), get()};
};

// The fake clock starts on 2026-01-01 in the shop.
TEST_F(BoardRefresh_, TodayMakesFourRequestsAndKeepsEachAnswer) {
    // Today is fetched without a period to compare with, which leaves one profit request and four
    // in all.
    EXPECT_EQ(refresh(ReportRangeKey::today), BoardRefresh::done);
    EXPECT_EQ(asked(), (std::vector<std::string>{
                           "/reports/products?from=2026-01-01&to=2026-01-01&sort=profit&limit=200",
                           "/reports/hours-and-payments?from=2026-01-01&to=2026-01-01",
                           "/reports/stock-outlook?",
                           "/reports/profit?from=2026-01-01&to=2026-01-01",
                       }));
    for (const auto& r : server.requests()) EXPECT_EQ(r.header("authorization"), "Bearer a1");
    // Each row reads as board, first day, last day and sort. The outlook has none of the last
    // three, so only the separating spaces remain, and hours ends with an empty sort.
    EXPECT_EQ(boardRows(), (std::vector<std::string>{"hours 2026-01-01 2026-01-01 ", "outlook   ",
                                                     "products 2026-01-01 2026-01-01 profit"}));
    EXPECT_EQ(profitRows(), (std::vector<std::string>{"shop-1 2026-01-01 2026-01-01"}));
}

TEST_F(BoardRefresh_, TheLastSevenDaysMakeFiveRequestsTheFifthForTheWeekBefore) {
    EXPECT_EQ(refresh(ReportRangeKey::last7Days), BoardRefresh::done);
    const auto sent = asked();
    ASSERT_EQ(sent.size(), 5u);
    // Seven days counting today, 26 December to 1 January; the fifth request covers the seven days
    // right before them, 19 to 25 December, without overlap.
    EXPECT_EQ(sent[3], "/reports/profit?from=2025-12-26&to=2026-01-01");
    EXPECT_EQ(sent[4], "/reports/profit?from=2025-12-19&to=2025-12-25");
    EXPECT_EQ(profitRows(), (std::vector<std::string>{"shop-1 2025-12-19 2025-12-25", "shop-1 2025-12-26 2026-01-01"}));
    // This month has no period before it either.
    EXPECT_EQ(refresh(ReportRangeKey::thisMonth), BoardRefresh::done);
    // The list keeps growing over the test: 5 from the first refresh plus 4 from this one.
    EXPECT_EQ(asked().size(), 9u);
}

TEST_F(BoardRefresh_, AFailedOrUnreadableAnswerFailsTheRefreshButTheOthersStillRunAndStored) {
    // A first good refresh fills the caches, so that the failing one has older answers it could
    // damage.
    ASSERT_EQ(refresh(ReportRangeKey::yesterday), BoardRefresh::done);
    const auto before = boardRows();
    // boardRows() shows only the keys of the rows, so the stored text is kept as well to notice a
    // replaced answer under the same key.
    const QString storedHours = runTask(database.read([this](db::Db& d) {
        return d.single(database.reportsBoardCache(), QStringLiteral("WHERE board = 'hours'")).boardJson;
    }));
    // The products board fails on the server; the hours board comes back with 6 days.
    answer(QStringLiteral("/reports/products"), [](const FakeRequest&) { return FakeResponse::json(500, {}); });
    answer(QStringLiteral("/reports/hours-and-payments"), [](const FakeRequest&) {
        // Built with another figure, 9, so the text would differ from the stored one if it were
        // saved by mistake.
        Json broken = hoursJson(QStringLiteral("2025-12-31"), QStringLiteral("2025-12-31"), 9);
        // Takes out the last of the seven days, which makes the board unreadable although the
        // status is 200.
        broken["hours"].erase(6);
        return FakeResponse::json(200, broken);
    });
    answer(QStringLiteral("/reports/profit"), [](const FakeRequest& r) {
        const auto q = QUrlQuery(r.query);
        return FakeResponse::json(200, profitJson(q.queryItemValue("from"), q.queryItemValue("to"), "77.00"));
    });
    // Moves the clock so that a fresh fetchedAtMs can be told from the one of the first refresh.
    clock.advance(60'000);
    EXPECT_EQ(refresh(ReportRangeKey::yesterday), BoardRefresh::failed);
    // Yesterday has a day before it to compare with, so each refresh makes five requests; the
    // failure of the very first one does not stop the rest.
    EXPECT_EQ(asked().size(), 10u);  // all five asked again
    EXPECT_EQ(boardRows(), before);
    // The refused hours answer left the stored one as it was.
    EXPECT_EQ(runTask(database.read([this](db::Db& d) {
                  return d.single(database.reportsBoardCache(), QStringLiteral("WHERE board = 'hours'")).boardJson;
              })),
              storedHours);
    // The later, good profit answers were still stored.
    const auto fetched = runTask(database.read([this](db::Db& d) {
        // Picks the row of yesterday itself, as the comparison day has its own row in the same
        // table.
        return d.single(database.profitReportCache(), QStringLiteral("WHERE from_date = '2025-12-31'"));
    }));
    EXPECT_EQ(fetched.fetchedAtMs, clock.now());
    EXPECT_TRUE(fetched.reportJson.contains(QStringLiteral("77.00")));
}

TEST_F(BoardRefresh_, AnUnreachableServerFailsWithoutThrowing) {
    answer(QStringLiteral("/reports/stock-outlook"), [](const FakeRequest&) { return FakeResponse::dropped(); });
    answer(QStringLiteral("/reports/profit"), [](const FakeRequest&) { return FakeResponse::json(403, {}); });
    // One connection is dropped and one request is refused with 403; both must end as a plain
    // result, because an exception would come out of runTask and fail the test.
    EXPECT_EQ(refresh(ReportRangeKey::today), BoardRefresh::failed);
    // The products and hours answers were good and are kept although the refresh as a whole
    // failed.
    EXPECT_EQ(boardRows().size(), 2u);
    EXPECT_TRUE(profitRows().empty());
}

TEST_F(BoardRefresh_, OtherDevicesEmptyTheBoardCacheAndAskNothing) {
    ASSERT_EQ(refresh(ReportRangeKey::today), BoardRefresh::done);
    // Counted before the identity changes, so the last check covers both skipped refreshes
    // together.
    const size_t sent = server.requests().size();
    // A device that stops being the owner must not go on holding the figures, so a skipped refresh
    // also clears the boards already stored.
    identity = identityOf("HELPER");
    EXPECT_EQ(refresh(ReportRangeKey::today), BoardRefresh::skipped);
    EXPECT_TRUE(boardRows().empty());
    // A device without any identity is treated the same way.
    identity.reset();
    EXPECT_EQ(refresh(ReportRangeKey::today), BoardRefresh::skipped);
    EXPECT_EQ(server.requests().size(), sent);
}

TEST_F(BoardRefresh_, BoardsOlderThanFortyDaysArePrunedButTheOutlookStays) {
    ASSERT_EQ(refresh(ReportRangeKey::today), BoardRefresh::done);
    // 41 days later, with the outlook failing, only the new period and the old outlook are left.
    advance(41 * kDayMs);
    answer(QStringLiteral("/reports/stock-outlook"), [](const FakeRequest&) { return FakeResponse::json(500, {}); });
    // Old rows are pruned even when one of the requests fails. The outlook row has no last day to
    // compare, so the earlier answer survives its failed replacement.
    EXPECT_EQ(refresh(ReportRangeKey::today), BoardRefresh::failed);
    // 41 days after 1 January is 11 February.
    EXPECT_EQ(boardRows(), (std::vector<std::string>{"hours 2026-02-11 2026-02-11 ", "outlook   ",
                                                     "products 2026-02-11 2026-02-11 profit"}));
}

TEST_F(BoardRefresh_, AProfitAnswerForOtherDatesIsFiledUnderItsOwn) {
    answer(QStringLiteral("/reports/profit"), [](const FakeRequest&) {
        return FakeResponse::json(200, profitJson(QStringLiteral("2025-06-01"), QStringLiteral("2025-06-02")));
    });
    EXPECT_EQ(refresh(ReportRangeKey::today), BoardRefresh::done);
    // The key comes from the dates inside the answer, not from those of the request, so figures
    // never appear under a period they do not describe.
    EXPECT_EQ(profitRows(), (std::vector<std::string>{"shop-1 2025-06-01 2025-06-02"}));
}

// --- the caches themselves ---

using Caches = ReportsFixture;

TEST_F(Caches, OnlyTheOwnerKeepsReadableAnswers) {
    // Readable text, so the refusals in the loop can only come from the role.
    const QString good = text(profitJson(QStringLiteral("2026-01-01"), QStringLiteral("2026-01-01")));
    // The last role is one the app does not know; it is refused like the known ones.
    for (const char* role : {"CASHIER", "HELPER", "SOMETHING"}) {
        try {
            runTask(profits.save(identityOf(role), good, 1));
            // Reached only if save() did not throw, which is the failure this test looks for.
            ADD_FAILURE() << role;
        } catch (const ProfitCacheRefused& e) {
            EXPECT_EQ(e.toString(), "ProfitCacheRefused: Only the owner device can keep profit figures");
        }
        try {
            runTask(boards.save(identityOf(role), ReportsBoard::outlook, text(outlookJson()), 1));
            ADD_FAILURE() << role;
        } catch (const ReportsBoardRefused& e) {
            EXPECT_EQ(e.toString(), "ReportsBoardRefused: Only the owner device can keep the Reports figures");
        }
    }
    const auto owner = identityOf("OWNER");
    try {
        // The owner passes the role check, but a report with nothing except a start date does not
        // parse.
        runTask(profits.save(owner, QStringLiteral("{\"from\": \"2026-01-01\"}"), 1));
        ADD_FAILURE();
    } catch (const ProfitCacheRefused& e) {
        EXPECT_EQ(e.message(), "The profit report is not readable");
    }
    // A products answer is not an hours board.
    try {
        // Valid JSON and the right dates are not enough: the text must read as the board it is
        // saved under.
        runTask(boards.save(owner, ReportsBoard::hours,
                            text(productsJson(QStringLiteral("2026-01-01"), QStringLiteral("2026-01-01"))), 1,
                            QStringLiteral("2026-01-01"), QStringLiteral("2026-01-01")));
        ADD_FAILURE();
    } catch (const ReportsBoardRefused& e) {
        EXPECT_EQ(e.message(), "The Reports answer is not readable");
    }
    // A refused save leaves nothing behind, not even a partial row.
    EXPECT_TRUE(profitRows().empty());
    EXPECT_TRUE(boardRows().empty());
}

TEST_F(Caches, WatchersSeeNothingThenEachStoredAnswerAndUnreadableTextAsNoFigures) {
    const auto owner = identityOf("OWNER");
    std::vector<std::optional<ProfitSnapshot>> seen;
    auto sub = profits.watch(owner, QStringLiteral("2026-01-01"), QStringLiteral("2026-01-01"),
                             [&](const std::optional<ProfitSnapshot>& s) { seen.push_back(s); });
    // Each step waits for its own delivery before the next write, so the position in the list
    // tells which change caused it.
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen[0], std::nullopt);
    runTask(profits.save(owner, text(profitJson(QStringLiteral("2026-01-01"), QStringLiteral("2026-01-01"), "5.50")),
                         42));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    ASSERT_TRUE(seen[1] && seen[1]->report);
    // The "5.50" of the answer read as 550 paise.
    EXPECT_EQ(seen[1]->report->totals.profit, 550);
    EXPECT_EQ(seen[1]->fetchedAtMs, 42);
    // A stored text that no longer reads shows as a snapshot without figures.
    runTask(database.transaction([this](db::Tx& tx) {
        db::ProfitReportCacheCompanion c;
        // Written straight to the table, because save() would refuse this text.
        c.reportJson = QStringLiteral("{broken");
        tx.update(database.profitReportCache(), c, QString());
    }));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 3; }));
    ASSERT_TRUE(seen[2]);
    // The outer optional is set and the inner one is empty: a row exists but its figures cannot be
    // shown, which differs from having no row as in the first delivery.
    EXPECT_EQ(seen[2]->report, std::nullopt);

    std::vector<std::optional<BoardSnapshot<OutlookBoard>>> outlook;
    auto boardSub = boards.watchOutlook(owner, [&](const auto& s) { outlook.push_back(s); });
    runTask(boards.save(owner, ReportsBoard::outlook, text(outlookJson()), 7));
    // Here the save does not wait for the first delivery, so the test asks for at least two calls
    // with a value in the last one instead of an exact count.
    ASSERT_TRUE(waitUntil([&] { return outlook.size() >= 2 && outlook.back(); }));
    EXPECT_TRUE(outlook.back()->board.has_value());
}

TEST_F(Caches, OtherIdentitiesWatchOneSingleNothing) {
    const auto owner = identityOf("OWNER");
    // An answer for the watched day is already stored, so an empty delivery below is due to the
    // identity and not to an empty cache.
    runTask(boards.save(owner, ReportsBoard::hours, text(hoursJson(QStringLiteral("2026-01-01"), QStringLiteral("2026-01-01"))),
                        1, QStringLiteral("2026-01-01"), QStringLiteral("2026-01-01")));
    for (const std::optional<DeviceIdentity>& who : {std::optional<DeviceIdentity>(identityOf("CASHIER")),
                                                     std::optional<DeviceIdentity>()}) {
        // Declared before the subscription that refers to them, so they are destroyed after it.
        int calls = 0;
        bool sawValue = false;
        auto sub = boards.watchHours(who, QStringLiteral("2026-01-01"), QStringLiteral("2026-01-01"),
                                     [&](const std::optional<BoardSnapshot<HoursBoard>>& s) {
                                         ++calls;
                                         sawValue = sawValue || s.has_value();
                                     });
        EXPECT_EQ(calls, 0);  // never inside the call that subscribes
        ASSERT_TRUE(waitUntil([&] { return calls == 1; }));
        // A change to the very row being watched would reach an owner's watcher; here it must
        // cause no second call.
        runTask(boards.save(owner, ReportsBoard::hours,
                            text(hoursJson(QStringLiteral("2026-01-01"), QStringLiteral("2026-01-01"), 4)), 2,
                            QStringLiteral("2026-01-01"), QStringLiteral("2026-01-01")));
        // Gives a wrong extra delivery time to arrive, since its absence cannot be waited for.
        drainEvents(50);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(sawValue);
    }
}

TEST_F(Caches, PruningComparesTheLastDayAndClearEmptiesEverything) {
    const auto owner = identityOf("OWNER");
    for (const char* day : {"2025-11-20", "2025-11-21", "2025-11-22"}) {
        const QString d = QString::fromLatin1(day);
        // All three reports start on the same day and differ only in their last day, so pruning by
        // the first day could not tell them apart.
        runTask(profits.save(owner, text(profitJson(QStringLiteral("2025-11-01"), d)), 1));
        runTask(boards.save(owner, ReportsBoard::products, text(productsJson(d, d)), 1, d, d));
    }
    runTask(boards.save(owner, ReportsBoard::outlook, text(outlookJson()), 1));
    // Only the report ending on the 20th goes; one that ends on the given day itself stays.
    EXPECT_EQ(runTask(profits.pruneEndedBefore(QStringLiteral("2025-11-21"))), 1);
    // The boards ending on the 20th and 21st go. The outlook has no last day and is not counted.
    EXPECT_EQ(runTask(boards.pruneEndedBefore(QStringLiteral("2025-11-22"))), 2);
    EXPECT_EQ(profitRows(), (std::vector<std::string>{"shop-1 2025-11-01 2025-11-21", "shop-1 2025-11-01 2025-11-22"}));
    EXPECT_EQ(boardRows(), (std::vector<std::string>{"outlook   ", "products 2025-11-22 2025-11-22 profit"}));
    runTask(profits.clear());
    // Unlike pruning, clearing takes the outlook as well.
    runTask(boards.clear());
    EXPECT_TRUE(profitRows().empty());
    EXPECT_TRUE(boardRows().empty());
}

}  // namespace
}  // namespace tavelko::test
