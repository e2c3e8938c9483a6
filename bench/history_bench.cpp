// The History tab over a database of 100,000 local sales and 100,000 server bills (half of
// them this device's own sales, the rest other counters'), against the raw merged query.
// One run prints:
//  1. the tab's first page of 50, from its model's start until its rows and their texts are
//     there, after a write elsewhere in the file, against the merged query alone on the same
//     connection, as a ratio (goal 1.5);
//  2. each later page of 50 when the list has reached the 1,000th row: from the limit's rise
//     until the model holds the 50 more rows (goal under 16 ms).
// The two sides alternate; each run of one side does its whole work.
#include "data/db/app_database.h"
#include "data/repositories/sales_history_repository.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/history_providers.h"
#include "providers/session_state_providers.h"
#include "support/coro_runner.h"
#include "ui/history/history_screen_model.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace tavelko;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kLocal = 100'000;
constexpr int kServer = 100'000;
constexpr qint64 kStart = 1'735'000'000'000;
const QString kShop = QStringLiteral("shop-1");

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

QString billId(int i) { return QStringLiteral("0190a1b2-0000-7000-8000-%1").arg(i, 12, 10, QLatin1Char('0')); }

// A sale every 30 seconds on this device; the server holds every second one of them and, in
// between, as many bills of other counters.
void fill(db::AppDatabase& database) {
    test::runTask(database.transaction([](db::Tx& tx) {
        for (int i = 0; i < kLocal; ++i) {
            const qint64 at = kStart + qint64(i) * 30000;
            const QString payload =
                QStringLiteral(
                    "{\"eventId\":\"e%1\",\"shopId\":\"shop-1\",\"deviceId\":\"d1\",\"billId\":\"%2\","
                    "\"billNumber\":\"C1-%1\",\"occurredAt\":\"2024-12-24T00:00:00.000Z\","
                    "\"paymentMethod\":\"CASH\",\"items\":[{\"shopProductId\":\"p%3\",\"qtySold\":\"1.000\","
                    "\"unitSellingPrice\":\"45.00\"},{\"shopProductId\":\"p%4\",\"qtySold\":\"2.500\","
                    "\"unitSellingPrice\":\"60.00\"}]}")
                    .arg(i)
                    .arg(billId(i))
                    .arg(i % 500)
                    .arg((i * 7) % 500);
            tx.rawExecute(
                QStringLiteral("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, "
                               "device_seq, created_at_ms, status, ack_via) VALUES (?, 'SALE_DELTA', ?, ?, ?, "
                               "'ACKED', 'CLOUD')"),
                {QStringLiteral("e%1").arg(i), payload, qint64(i + 1), at});
        }
        for (int i = 0; i < kServer; ++i) {
            const bool own = i % 2 == 0;
            const int n = own ? i : kLocal + i;
            const qint64 at = kStart + qint64(i) * 30000 + (own ? 0 : 15000);
            tx.rawExecute(
                QStringLiteral("INSERT INTO server_bills (shop_id, bill_id, bill_number, created_at_ms, "
                               "status, payment_method, payment_parts, counter_code, item_count, gross_paise, "
                               "discount_paise, net_paise, fetched_at_ms) VALUES ('shop-1', ?, ?, ?, "
                               "'COMPLETED', 'UPI_DIRECT', NULL, ?, 2, 19500, 0, 19500, ?)"),
                {billId(n), QStringLiteral("C%1-%2").arg(own ? 1 : 2).arg(i), at,
                 QStringLiteral("C%1").arg(own ? 1 : 2), at});
        }
    }),
                  600000);
}

// The merged query as plain SQL: the newest events, the newest bills that are no local
// sale's, by time; the rows stepped and every column read.
const QString kRawSql = QStringLiteral(
    "SELECT * FROM (SELECT 'L' AS src, event_id, device_seq, created_at_ms AS at, status, ack_via, last_error, "
    "payload_json, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM (SELECT * FROM sync_outbox_queue WHERE event_type = "
    "'SALE_DELTA' ORDER BY device_seq DESC LIMIT ?1) UNION ALL SELECT 'S', bill_id, 0, created_at_ms, status, NULL, "
    "NULL, NULL, bill_number, payment_method, counter_code, item_count, gross_paise, discount_paise, net_paise FROM "
    "(SELECT * FROM server_bills WHERE bill_id NOT IN (SELECT json_extract(payload_json, '$.billId') FROM "
    "sync_outbox_queue WHERE event_type = 'SALE_DELTA' AND json_valid(payload_json)) ORDER BY created_at_ms DESC "
    "LIMIT ?1)) ORDER BY at DESC LIMIT ?1");

double rawPage(db::AppDatabase& database, qint64 limit) {
    return test::runTask(database.read([limit](db::Db& d) {
        const auto t0 = Clock::now();
        const auto rows = d.rawSelect(kRawSql, {limit});
        benchmark::DoNotOptimize(rows);
        if (qint64(rows.size()) != limit) std::printf("raw query gave %zu rows\n", rows.size());
        return msSince(t0);
    }),
                         60000);
}

// Spins the event loop until the tab's list holds `count` rows, then reads the texts of the
// rows from `from` on, as their delegates would.
bool rowsReady(HistoryScreenModel& model, int count, int from = 0) {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (model.rows()->rowCount() < count) {
        if (Clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    auto* rows = model.rows();
    for (int i = from; i < count; ++i) {
        for (int role : {SaleRowListModel::TitleRole, SaleRowListModel::LineRole, SaleRowListModel::AmountRole}) {
            benchmark::DoNotOptimize(rows->data(rows->index(i), role));
        }
    }
    return true;
}

// A row written elsewhere (not timed), as a sale or a delivery would between two looks at
// the tab: what the history keeps between its runs must be checked again.
void touch(db::AppDatabase& database, int round) {
    test::runTask(database.transaction([round](db::Tx& tx) {
        tx.rawUpdate(QStringLiteral("INSERT OR REPLACE INTO local_meta (key, value) VALUES ('bench_touch', ?)"),
                     {QString::number(round)}, {QStringLiteral("local_meta")});
    }));
}

double tabFirstPage(Container& c) {
    const auto t0 = Clock::now();
    HistoryScreenModel model(c);
    if (!rowsReady(model, 50)) std::printf("the tab never showed its first page\n");
    return msSince(t0);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Container c;
    const QString path = dir.path();
    c.overrideWith(appDatabaseProvider,
                   [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
    db::AppDatabase& database = c.read(appDatabaseProvider);
    const auto t0 = Clock::now();
    fill(database);
    std::printf("filled %d local sales and %d server bills in %.0f ms\n", kLocal, kServer, msSince(t0));
    c.read(activeShopIdProvider).set(kShop);

    // 1. The first page: the tab built afresh each time, its entry dropped in between.
    std::vector<double> tab, raw;
    for (int round = 0; round < 30; ++round) {
        const bool tabFirst = round % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == tabFirst) {
                touch(database, round);
                tab.push_back(tabFirstPage(c));
            } else raw.push_back(rawPage(database, 50));
        }
    }
    const double tm = median(tab), rm = median(raw);
    std::printf("first page of 50: tab %.2f ms, merged query alone %.2f ms, ratio %.2f (goal 1.5): %s\n", tm, rm,
                tm / rm, tm / rm <= 1.5 ? "met" : "NOT met");

    // 2. Later pages: the list scrolled to its 1,000th row, then 50 more at a time.
    HistoryScreenModel model(c);
    auto& limit = c.read(historyLimitProvider);
    if (!rowsReady(model, 50)) std::printf("no first page\n");
    while (limit.get() < 1000) {
        limit.set(limit.get() + 50);
        rowsReady(model, int(limit.get()), int(limit.get()) - 50);
    }
    std::vector<double> later, rawLater;
    for (int page = 0; page < 20; ++page) {
        const qint64 next = limit.get() + 50;
        const bool tabFirst = page % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == tabFirst) {
                const auto p0 = Clock::now();
                limit.set(next);
                if (!rowsReady(model, int(next), int(next) - 50)) std::printf("page never came\n");
                later.push_back(msSince(p0));
            } else {
                rawLater.push_back(rawPage(database, next));
            }
        }
    }
    // Where a later page's time goes: the query body alone on the worker, its cache warm.
    SalesHistoryCache warm;
    std::vector<double> body;
    for (int i = 0; i < 10; ++i) {
        const qint64 n = limit.get() + 50 * (i % 2);
        body.push_back(test::runTask(database.read([&warm, n](db::Db& d) {
            const auto t0 = Clock::now();
            auto out = SalesHistoryRepository::sales(d, n, warm);
            benchmark::DoNotOptimize(out);
            return msSince(t0);
        }),
                                     60000));
    }
    std::printf("  of which the query body on the worker: %.2f ms\n", median(body));
    const double lm = median(later), lmax = *std::max_element(later.begin(), later.end());
    std::printf(
        "later page of 50 from row 1,000: tab median %.2f ms, slowest %.2f ms (goal under 16 ms): %s; "
        "merged query alone %.2f ms\n",
        lm, lmax, lmax < 16 ? "met" : "NOT met", median(rawLater));
    return 0;
}
