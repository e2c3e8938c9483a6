/*
 * Runs ReportsRefresher against a fake server and a real database, and checks which requests go
 * out, what is stored and how the run ends. The fixture's constructor registers good replies for
 * bills, shifts and profit; a test then changes the clock, the identity or one route and calls
 * refresh, which drives the whole pass to its outcome. Bills come first, then the profit periods,
 * then shifts, so a test can tell how far a pass got from the requests that are absent.
 */
#include "data/sync/reports_refresher.h"
#include "data/repositories/device_identity_repository.h"
#include "data/repositories/server_bills_repository.h"
#include "data/repositories/server_shifts_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "domain/iso_instant.h"
#include "domain/uuid7_generator.h"

#include "reports_fixture.h"

#include <QRandomGenerator>
#include <QUrlQuery>

namespace tavelko::test {
namespace {

// The sync worker's background refresh of bills, profit and shifts, over the real caches.
class ReportsRefresh : public ReportsFixture {
protected:
    ReportsRefresh() {
        // Captures the fixture because the page count and page size are read at each request, so a
        // test can still set them after construction.
        answer(QStringLiteral("/bills"), [this](const FakeRequest& r) { return billsPage(r); });
        answer(QStringLiteral("/shifts"), [](const FakeRequest&) {
            return FakeResponse::json(200, Json{{"items", Json::array({shiftJson("s-1")})}, {"nextCursor", nullptr}});
        });
        answer(QStringLiteral("/reports/profit"), [](const FakeRequest& r) {
            // Echoes the asked range, so each period gets a report for its own dates and lands in
            // its own row.
            const auto q = QUrlQuery(r.query);
            return FakeResponse::json(200, profitJson(q.queryItemValue("from"), q.queryItemValue("to")));
        });
    }

    static Json billJson(const QString& id, const char* net = "10.00") {
        // The discount is 0.00, so the same amount serves as gross and net.
        return Json{{"billId", id.toStdString()},  {"billNumber", "C1-" + id.toStdString()},
                    {"createdAt", "2025-12-31T10:00:00Z"}, {"status", "COMPLETED"},
                    {"paymentMethod", "CASH"},      {"counterCode", "C1"},
                    {"itemCount", 1},               {"grossAmount", net},
                    {"discountAmount", "0.00"},     {"netPayable", net},
                    {"payments", nullptr}};
    }
    static Json shiftJson(const char* id) {
        return Json{{"id", id},         {"counterCode", "C1"}, {"deviceName", "Counter"},
                    {"status", "OPEN"}, {"openedAt", "2025-12-31T03:00:00Z"}, {"openingCash", "500.00"}};
    }

    // `billPages` pages of 200 bills each, every one but the last pointing to the next by a
    // cursor that needs encoding.
    FakeResponse billsPage(const FakeRequest& r) {
        const QUrlQuery q(r.query);
        // No cursor means page 0. Otherwise the number after the '#' is the page: "c &x#3" gives
        // 3. Full decoding matters, because the split needs the plain '#' and not its %23 form.
        const int page = q.hasQueryItem(QStringLiteral("before"))
                             ? q.queryItemValue(QStringLiteral("before"), QUrl::FullyDecoded).section(u'#', 1).toInt()
                             : 0;
        Json items = Json::array();
        // Page and index together keep ids unique across pages, as in b0-1 and b1-1, so the stored
        // rows can be counted against the pages read.
        for (int i = 0; i < billsPerPage; ++i) items.push_back(billJson(QStringLiteral("b%1-%2").arg(page).arg(i)));
        Json out{{"items", items}};
        // With billPages at 8, page 0 points to "c &x#1" and page 7 answers null, which ends the
        // list.
        out["nextCursor"] = page + 1 < billPages ? Json("c &x#" + std::to_string(page + 1)) : Json(nullptr);
        return FakeResponse::json(200, out);
    }

    // By default the worker may go on at every ask; a test passes its own function to stop part
    // way.
    PullOutcome refresh(SyncGoOn goOn = [] { return true; }) { return runTask(refresher.refresh(std::move(goOn))); }
    int count(const char* path) const { return server.count("GET", QString::fromLatin1(path)); }
    qint64 rowsOf(const char* table) {
        // A table name cannot be a bound parameter, so it is joined into the statement; callers
        // pass literals.
        const QString sql = QStringLiteral("SELECT COUNT(*) AS n FROM ") + QString::fromLatin1(table);
        return runTask(database.read([sql](db::Db& d) { return d.rawSelect(sql).front().integer(QStringLiteral("n")); }));
    }
    // Gives nullopt while the mark is absent, which lets a test tell a backfill that did not
    // finish from one that did.
    std::optional<QString> backfilled() {
        return runTask(database.read([](db::Db& d) { return meta::get(d, QStringLiteral("bills_backfilled")); }));
    }

    int billPages = 1;
    int billsPerPage = 2;
    ServerBillsRepository bills{&database};
    ServerShiftsRepository shifts{&database};
    SyncOutboxRepository outbox{&database, clock.function()};
    // Declared last because it takes pointers to the repositories above. It reads the identity
    // through the fixture, so one refresher serves several roles within a test.
    ReportsRefresher refresher{ReportsRefresher::Deps{readIdentity(), get(), &profits, &bills, &shifts, &outbox, &boards,
                                                      clock.function()}};
};

// The fake clock starts on 2026-01-01 in the shop.
TEST_F(ReportsRefresh, TheOwnerRefreshesBillsThenProfitOfEachPresetThenShifts) {
    EXPECT_EQ(refresh(), PullOutcome(PullComplete{2, 3}));
    // Both ends of a range count: 2025-12-26 to 2026-01-01 is 7 days and 2025-12-03 to 2026-01-01
    // is 30. On this date the first and the fifth profit range are the same day.
    EXPECT_EQ(asked(), (std::vector<std::string>{
                           "/bills?from=2025-12-03&to=2026-01-01&limit=200",
                           "/reports/profit?from=2026-01-01&to=2026-01-01",
                           "/reports/profit?from=2025-12-31&to=2025-12-31",
                           "/reports/profit?from=2025-12-26&to=2026-01-01",
                           "/reports/profit?from=2025-12-03&to=2026-01-01",
                           "/reports/profit?from=2026-01-01&to=2026-01-01",
                           "/shifts?from=2025-12-03&to=2026-01-01&limit=200",
                       }));
    // Five profit requests leave four rows, since the repeated range shares the row of the first.
    EXPECT_EQ(profitRows(), (std::vector<std::string>{"shop-1 2025-12-03 2026-01-01", "shop-1 2025-12-26 2026-01-01",
                                                      "shop-1 2025-12-31 2025-12-31", "shop-1 2026-01-01 2026-01-01"}));
    EXPECT_EQ(rowsOf("server_bills"), 2);
    EXPECT_EQ(rowsOf("server_shifts"), 1);
    EXPECT_EQ(backfilled(), "1");
}

TEST_F(ReportsRefresh, TheFirstBackfillReadsAtMostFivePagesOf200AndLaterOnesStopAtTheFirstPageWithNothingNew) {
    billPages = 8;
    billsPerPage = 200;
    // Comparing the index checks which kind of outcome came back and leaves its counts aside.
    ASSERT_EQ(refresh().index(), PullOutcome(PullComplete{}).index());
    EXPECT_EQ(count("/bills"), 5);
    EXPECT_EQ(rowsOf("server_bills"), 1000);
    // The mark is set although pages 6 to 8 were not read: the five-page limit counts as a
    // finished backfill.
    EXPECT_EQ(backfilled(), "1");
    // The cursor went out percent-encoded.
    EXPECT_EQ(server.requests()[1].query.toStdString(), "from=2025-12-03&to=2026-01-01&limit=200&before=c%20%26x%231");

    clock.advance(300'000);
    // The server still offers eight pages, but the first holds the same 200 bills as before, so
    // the count rises from 5 to 6 and no further.
    ASSERT_EQ(refresh().index(), PullOutcome(PullComplete{}).index());
    EXPECT_EQ(count("/bills"), 6);  // the first page changed nothing: no second page
}

TEST_F(ReportsRefresh, ACashierRefreshesBillsAndEmptiesTheOwnersCachesAskingNothingElse) {
    ASSERT_EQ(refresh().index(), PullOutcome(PullComplete{}).index());
    // The refresh does not ask for boards, so a row is put in by hand; without it the later check
    // for an empty board cache would prove nothing.
    runTask(boards.save(identityOf("OWNER"), ReportsBoard::outlook, text(outlookJson()), 1));
    ASSERT_GT(rowsOf("profit_report_cache"), 0);
    ASSERT_EQ(rowsOf("server_shifts"), 1);
    const size_t before = server.requests().size();

    // The same refresher now sees another role, with the owner's rows still in the database.
    identity = identityOf("CASHIER");
    EXPECT_EQ(refresh().index(), PullOutcome(PullComplete{}).index());
    ASSERT_EQ(server.requests().size(), before + 1);
    EXPECT_EQ(server.requests().back().path, "/bills");
    EXPECT_EQ(rowsOf("profit_report_cache"), 0);
    EXPECT_EQ(rowsOf("reports_board_cache"), 0);
    EXPECT_EQ(rowsOf("server_shifts"), 0);

    // A helper's pass completes without a single request, while a device with no identity, below,
    // is skipped.
    identity = identityOf("HELPER");
    EXPECT_EQ(refresh().index(), PullOutcome(PullComplete{}).index());
    EXPECT_EQ(server.requests().size(), before + 1);

    identity.reset();
    EXPECT_EQ(refresh(), PullOutcome(PullSkipped{}));
}

TEST_F(ReportsRefresh, EveryRoleLetsGoOfAcknowledgedEventsOlderThanAWeekAHelperToo) {
    Uuid7Generator ids{QRandomGenerator::system(), clock.function()};
    // An event the server acknowledged `ago` milliseconds before now.
    const auto acked = [&](const char* type, qint64 ago, std::optional<QString> note = std::nullopt) {
        const QString id = ids.next();
        runTask(outbox.enqueue(id, QString::fromLatin1(type), QStringLiteral("{}")));
        // The row is changed directly, because the acknowledgement has to lie in the past. With
        // ago at 8 days, ackedAtMs is the clock's time less 8 days.
        db::SyncOutboxQueueCompanion change;
        change.status = QStringLiteral("ACKED");
        change.ackVia = QStringLiteral("CLOUD");
        change.ackedAtMs = clock.now() - ago;
        if (note) change.lastError = *note;
        runTask(database.transaction(
            [&](db::Tx& tx) { tx.update(database.syncOutboxQueue(), change, QStringLiteral("event_id = ?"), {id}); }));
        return id;
    };
    const auto kept = [&](const QString& id) { return runTask(outbox.event(id)).has_value(); };
    // The database is shared by the three rounds; fresh ids keep the rows that one round leaves
    // from meeting those of the next.
    for (const char* role : {"OWNER", "CASHIER", "HELPER"}) {
        SCOPED_TRACE(role);
        identity = identityOf(role);
        // The pair of 8 and 6 days lies on either side of the one-week limit, with nothing else
        // different between the two events.
        const QString old = acked("BILL_HANDOVER", 8 * kDayMs);
        const QString recent = acked("BILL_HANDOVER", 6 * kDayMs);
        const QString note = acked("STOCK_OUT_ADJUSTMENT", 8 * kDayMs, QStringLiteral("PARTIAL:1500"));
        const QString sale = acked("SALE_DELTA", 8 * kDayMs);  // no bill the server is known to have
        // Never acknowledged, so its age does not count and it has to stay.
        const QString waiting = ids.next();
        runTask(outbox.enqueue(waiting, QStringLiteral("BILL_HANDOVER_CANCEL"), QStringLiteral("{}")));

        ASSERT_EQ(refresh().index(), PullOutcome(PullComplete{}).index());
        EXPECT_FALSE(kept(old));
        EXPECT_TRUE(kept(recent));
        EXPECT_TRUE(kept(note)) << "an unread partial note stays";
        EXPECT_TRUE(kept(sale));
        EXPECT_TRUE(kept(waiting));
    }
}

TEST_F(ReportsRefresh, AnUnreadableProfitAnswerIsNotStoredTheOtherPeriodsAreAndTheRefreshRetries) {
    answer(QStringLiteral("/reports/profit"), [](const FakeRequest& r) {
        const auto q = QUrlQuery(r.query);
        Json report = profitJson(q.queryItemValue("from"), q.queryItemValue("to"));
        // A negative bill count spoils yesterday's report alone; the JSON itself still parses.
        if (q.queryItemValue("from") == "2025-12-31") report["totals"]["billCount"] = -1;
        return FakeResponse::json(200, report);
    });
    EXPECT_EQ(refresh(), PullOutcome(PullRetry{}));
    // All five periods are asked for: an unreadable report does not end the loop, it only turns
    // the outcome into a retry and keeps the shifts from being asked.
    EXPECT_EQ(count("/reports/profit"), 5);
    EXPECT_EQ(profitRows(), (std::vector<std::string>{"shop-1 2025-12-03 2026-01-01", "shop-1 2025-12-26 2026-01-01",
                                                      "shop-1 2026-01-01 2026-01-01"}));
    EXPECT_EQ(count("/shifts"), 0);
}

TEST_F(ReportsRefresh, StoppingBetweenTwoPeriodsKeepsTheEarlierOnes) {
    // The counter lets asks 1, 2 and 3 through; the fourth, before the period from 2025-12-26,
    // gets false. The outcome is then a skip and not a retry.
    int asks = 0;
    // Before the bills page, today and yesterday; then the worker stops.
    EXPECT_EQ(refresh([&] { return ++asks <= 3; }), PullOutcome(PullSkipped{}));
    EXPECT_EQ(profitRows(), (std::vector<std::string>{"shop-1 2025-12-31 2025-12-31", "shop-1 2026-01-01 2026-01-01"}));
    EXPECT_EQ(count("/shifts"), 0);
}

TEST_F(ReportsRefresh, EachReplyEndsTheRefreshAsTheReplyRulesSayAndWritesNothing) {
    // Each case pairs a reply to the first bills page with its outcome. A Retry-After of 7 travels
    // into PullRetry, and the other retries carry no delay.
    const struct {
        const char* what;
        FakeResponse reply;
        PullOutcome outcome;
    } cases[] = {
        {"rate limited", FakeResponse::json(429, Json::object()).with("Retry-After", "7"), PullRetry{7}},
        {"blocked", FakeResponse::json(403, Json::object()), PullBlocked{}},
        {"refused", FakeResponse::json(404, Json::object()), PullRetry{}},
        {"timed out", FakeResponse::json(408, Json::object()), PullRetry{}},
        {"server failure", FakeResponse::json(500, Json::object()), PullRetry{}},
        {"offline", FakeResponse::dropped(), PullRetry{}},
        {"unreadable page", FakeResponse::json(200, Json{{"items", Json::array({Json{{"billId", "x"}}})}}), PullRetry{}},
        {"not JSON", FakeResponse::text(200, "<html>"), PullRetry{}},
    };
    for (const auto& c : cases) {
        // The route keeps its own copy of the reply, so the handler does not depend on the loop
        // variable.
        const FakeResponse reply = c.reply;
        answer(QStringLiteral("/bills"), [reply](const FakeRequest&) { return reply; });
        EXPECT_EQ(refresh(), c.outcome) << c.what;
        // The cases share one database, so a row written by any earlier case would show up here as
        // well.
        EXPECT_EQ(rowsOf("server_bills"), 0) << c.what;
        EXPECT_EQ(backfilled(), std::nullopt) << c.what;
        EXPECT_EQ(count("/reports/profit"), 0) << c.what;
    }
    // A profit period that the server turns down ends the refresh too; what came before stays.
    answer(QStringLiteral("/bills"), [this](const FakeRequest& r) { return billsPage(r); });
    answer(QStringLiteral("/reports/profit"), [](const FakeRequest& r) {
        const auto q = QUrlQuery(r.query);
        // Unlike an unreadable report, a 429 ends the pass at once: today is stored, yesterday is
        // refused and the three later periods are not asked for.
        if (q.queryItemValue("from") == "2025-12-31") return FakeResponse::json(429, Json::object());
        return FakeResponse::json(200, profitJson(q.queryItemValue("from"), q.queryItemValue("to")));
    });
    EXPECT_EQ(refresh(), PullOutcome(PullRetry{}));
    EXPECT_EQ(profitRows(), (std::vector<std::string>{"shop-1 2026-01-01 2026-01-01"}));
    EXPECT_EQ(rowsOf("server_bills"), 2);
}

TEST_F(ReportsRefresh, OldBillsShiftsAndReportsArePruned) {
    ASSERT_EQ(refresh().index(), PullOutcome(PullComplete{}).index());
    // 91 days after 2026-01-01 is 2026-04-02. The fixture's advance also renews the token pair,
    // which a bare clock step would not do.
    advance(91 * kDayMs);
    // Empty answers add nothing back, so a count of zero below can only come from deleting the old
    // rows.
    answer(QStringLiteral("/bills"), [](const FakeRequest&) {
        return FakeResponse::json(200, Json{{"items", Json::array()}, {"nextCursor", nullptr}});
    });
    answer(QStringLiteral("/shifts"), [](const FakeRequest&) {
        return FakeResponse::json(200, Json{{"items", Json::array()}, {"nextCursor", nullptr}});
    });
    ASSERT_EQ(refresh().index(), PullOutcome(PullComplete{}).index());
    EXPECT_EQ(rowsOf("server_bills"), 0);
    EXPECT_EQ(rowsOf("server_shifts"), 0);
    // The new ranges reach back no further than 30 days from 2026-04-02, so a row that names
    // 2026-01-01 could only be left from the first pass.
    for (const auto& row : profitRows()) EXPECT_EQ(row.find("2026-01-01"), std::string::npos) << row;
}

}  // namespace
}  // namespace tavelko::test
