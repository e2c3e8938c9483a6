// A first full product pull from a local HTTPS server, pages of 500 as the server gives
// them, against the same rows written by bare upserts in one transaction per page; and the
// memory high-water mark of the pull as the catalogue grows. One run prints the figures.
#include "core/timer_service.h"
#include "data/api/api_client.h"
#include "data/api/io_http_transport.h"
#include "data/db/app_database.h"
#include "data/repositories/product_pull_repository.h"
#include "data/repositories/shop_discovery_settings_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "data/sync/product_puller.h"
#include "data/sync/pull_settings_applier.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace tavelko;
using Json = nlohmann::ordered_json;

namespace {

// Taken from the puller so that the page bodies, the cursor steps and the page lookup in the
// benchmark all use one size.
constexpr int kPage = ProductPuller::kPageSize;
const QString kShopId = QStringLiteral("0190a1b2-c3d4-7e5f-8a9b-0000000000aa");

// Padding to 12 digits gives each id the same length, and text order equals number order: 42 ends
// in 000000000042. The result has 36 characters, well within the buffer.
std::string productId(int i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "0190a1b2-c3d4-7e5f-8a9b-%012d", i);
    return buf;
}

// Product i of the catalogue: item number i, change number i.
Json productJson(int i) {
    // Price and stock go out as decimal text with two and three places. For i = 1234 the price is
    // 10 + 334 and 34 hundredths, "344.34", and the stock is "234.234".
    char price[32];
    std::snprintf(price, sizeof price, "%d.%02d", 10 + i % 900, i % 100);
    char stock[32];
    std::snprintf(stock, sizeof stock, "%d.%03d", i % 250, i % 1000);
    // Values vary with i alone, so a product is the same whichever page or run asks for it. Every
    // third one has a 13-digit barcode, such as 8900000000003 for i = 3; the others send null.
    // Both arms of that choice are wrapped in Json because a conditional needs one common type.
    return Json{{"shopProductId", productId(i)},
                {"shopItemCode", i},
                {"barcodeEan", i % 3 == 0 ? Json(std::to_string(8900000000000LL + i)) : Json(nullptr)},
                {"productName", "Product number " + std::to_string(i) + " loose pack"},
                {"categoryCode", "staples"},
                {"categoryOtherText", nullptr},
                {"unitType", i % 2 ? "PCS" : "KG"},
                {"imageUrl", nullptr},
                {"currentSellingPrice", price},
                {"lowStockThreshold", "5.000"},
                {"totalAvailableQuantity", stock},
                {"isActive", true},
                {"changeSeq", i}};
}

// The page after `since` of a catalogue of `total` products.
QByteArray pageBody(qint64 since, int total) {
    Json products = Json::array();
    // Change numbers start at 1 and have no gaps, so the cursor doubles as a count of products
    // already sent. With 1,200 products and pages of 500, since = 500 gives 501 to 1000 with more
    // to come, and since = 1000 gives 1001 to 1200 as the last page.
    const int first = static_cast<int>(since) + 1;
    const int last = std::min<int>(total, first + kPage - 1);
    for (int i = first; i <= last; ++i) products.push_back(productJson(i));
    // Past the end, last is smaller than first: the list stays empty, the cursor is handed back
    // unchanged and hasMore is false, so a caller cannot be sent backwards.
    const Json body{{"products", products},
                    {"nextCursor", last >= first ? last : since},
                    {"hasMore", last < total},
                    {"settings", Json{{"shopName", "Bench Stores"}, {"upiVpa", "bench@okaxis"}}}};
    return QByteArray::fromStdString(body.dump());
}

// The folder is new only if the name has not been used in this directory before, so each
// measurement passes its own name and starts on its own database. The folders go away with the
// QTemporaryDir.
QString freshFolder(QTemporaryDir& dir, const char* name) {
    const QString folder = dir.filePath(QString::fromLatin1(name));
    QDir().mkpath(folder);
    return folder;
}

// The 14 placeholders are filled by position, so the argument list in upsertSeconds must keep this
// column order. On a known id every other column is overwritten in place; in a new database with
// distinct ids each row takes the insert path.
const QString kUpsertSql = QStringLiteral(
    "INSERT INTO shop_products (id, shop_id, shop_item_code, barcode_ean, product_name, category_code, "
    "category_other_text, unit_type, image_url, current_selling_price_paise, low_stock_threshold_milli, "
    "total_available_milli, is_active, updated_at_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT (id) DO UPDATE SET shop_id = excluded.shop_id, shop_item_code = excluded.shop_item_code, "
    "barcode_ean = excluded.barcode_ean, product_name = excluded.product_name, "
    "category_code = excluded.category_code, category_other_text = excluded.category_other_text, "
    "unit_type = excluded.unit_type, image_url = excluded.image_url, "
    "current_selling_price_paise = excluded.current_selling_price_paise, "
    "low_stock_threshold_milli = excluded.low_stock_threshold_milli, "
    "total_available_milli = excluded.total_available_milli, is_active = excluded.is_active, "
    "updated_at_ms = excluded.updated_at_ms");

// The same rows, each page one transaction of bare upserts.
double upsertSeconds(const QString& folder, const std::vector<PullPage>& pages) {
    // This side is the yardstick for the other two: the pages are already parsed, so only binding
    // and writing the rows is timed.
    db::AppDatabase database(db::openAppConnectionAt(folder));
    // A trivial query before the clock starts, so that any work left for first use of the database
    // is not charged to the first page.
    test::runTask(database.read([](db::Db& d) { return d.rawSelect(QStringLiteral("SELECT 1")).size(); }));
    const auto t0 = std::chrono::steady_clock::now();
    for (const PullPage& page : pages) {
        // Waits for one page to finish before the next begins, which also keeps the captured page
        // reference valid while the task runs.
        test::runTask(database.transaction([&page](db::Tx& tx) {
            for (const PulledProduct& p : page.products)
                tx.rawUpdate(kUpsertSql,
                             {p.shopProductId, kShopId, p.shopItemCode, db::toSql(p.barcodeEan), p.productName,
                              p.categoryCode, db::toSql(p.categoryOtherText), p.unitType, db::toSql(p.imageUrl),
                              p.currentSellingPrice, p.lowStockThreshold, p.totalAvailableQuantity, db::toSql(p.isActive),
                              qint64{1767225600000}},
                             {QStringLiteral("shop_products")});
        }), 600000);
    }
    // The clock stops before the close, whose cost belongs to no page.
    const auto t1 = std::chrono::steady_clock::now();
    test::runTask(database.close());
    return std::chrono::duration<double>(t1 - t0).count();
}

// The merge alone over the same parsed pages, one transaction per page.
double mergeSeconds(const QString& folder, const std::vector<PullPage>& pages) {
    db::AppDatabase database(db::openAppConnectionAt(folder));
    test::FakeClock clock;
    // The repository holds a pointer to the database, so it is declared after it and destroyed
    // before it.
    ProductPullRepository pulls(&database, clock.function());
    test::runTask(database.read([](db::Db& d) { return d.rawSelect(QStringLiteral("SELECT 1")).size(); }));
    const auto t0 = std::chrono::steady_clock::now();
    // Takes the same pages in the same order as the bare upserts, so the difference between the
    // two times is what applyPage adds.
    for (const PullPage& page : pages) test::runTask(pulls.applyPage(page, kShopId), 600000);
    const auto t1 = std::chrono::steady_clock::now();
    test::runTask(database.close());
    return std::chrono::duration<double>(t1 - t0).count();
}

// The outcome travels with the time because a pull that ended early would otherwise pass for a
// fast one.
struct PullRun {
    double seconds = 0;
    PullOutcome outcome;
};

// One first full pull through the puller, the HTTPS client and the page reader.
PullRun pullOnce(const QString& folder, test::FakeApiServer& server) {
    // TLS options and base URL both come from the server passed in, so the client fits whichever
    // local instance the caller has started.
    auto client = std::make_shared<ApiClient>(
        std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
        ApiConfig::resolve(server.baseUrl()).config);
    db::AppDatabase database(db::openAppConnectionAt(folder));
    test::FakeClock clock;
    QtTimerService timers;
    SyncOutboxRepository outbox(&database, clock.function());
    ProductPullRepository pulls(&database, clock.function());
    ShopPaymentSettingsRepository payments(&database);
    ShopDiscoverySettingsRepository discovery(&database);
    // The puller gets plain pointers to the objects above. They are declared before it and so
    // outlive it; moving one below the puller would leave it with a dangling pointer during
    // destruction.
    ProductPuller::Deps deps;
    deps.pulls = &pulls;
    deps.outbox = &outbox;
    // The lambda captures nothing, so the coroutine has no tie to the closure's lifetime. It
    // reports kShopId, the shop the other two sides write their rows under.
    deps.readIdentity = []() -> QCoro::Task<std::optional<DeviceIdentity>> {
        co_return DeviceIdentity{kShopId, QStringLiteral("device-1"), QStringLiteral("C1"), QStringLiteral("OWNER")};
    };
    // Captures the shared pointer by value, which keeps the client alive for as long as the puller
    // can send a request.
    deps.get = [client](QString path, ApiQuery query) {
        return client->get(std::move(path), QStringLiteral("token"), std::move(query));
    };
    deps.settings = std::make_shared<PullSettingsApplier>(&payments, &discovery);
    deps.progress = [](std::optional<qint64>) {};
    deps.timers = &timers;
    ProductPuller puller(std::move(deps));
    // Warm the connection and open the database.
    test::runTask(database.read([](db::Db& d) { return d.rawSelect(QStringLiteral("SELECT 1")).size(); }));
    const auto t0 = std::chrono::steady_clock::now();
    PullRun run;
    // Covers requests, TLS, parsing and database writes together; the settings applier runs on the
    // real payment and discovery repositories too.
    run.outcome = test::runTask(puller.pull([] { return true; }), 1800000);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    test::runTask(database.close());
    return run;
}

// kB of the process's resident high-water mark, or of its resident set now.
long statusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').front().toLong();
    return -1;
}
void resetHighWater() {
    // Hands free heap pages back to the system first, so memory left over from an earlier run does
    // not raise the starting level.
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    // On Linux, writing 5 here lowers the peak resident size to the current one. Without it the
    // second catalogue would inherit the peak of the first.
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// Not a constant because main may replace it from the environment, which has to happen before the
// benchmarks run.
int gProducts = 100000;

void BM_FirstFullPullAgainstBareUpserts(benchmark::State& state) {
    for (auto _ : state) {
        // TAVELKO_PULL_BENCH_DIR puts the databases elsewhere (a RAM disk leaves out the
        // disk's flushes, which otherwise weigh the same on both sides); by default they lie
        // in the system's temporary folder.
        const QByteArray base = qgetenv("TAVELKO_PULL_BENCH_DIR");
        QTemporaryDir dir((base.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(base)) +
                          QStringLiteral("/pull_bench-XXXXXX"));

        // Memory first, before the page bodies below are held: pages made as they are asked.
        for (const int total : {gProducts / 10, gProducts}) {
            test::FakeApiServer server;
            // Each body is built on request and dropped afterwards. A stored catalogue would sit
            // in this same process and be counted as the pull's memory.
            server.route("GET", QStringLiteral("/sync/pull"), [total](const test::FakeRequest& r) {
                // A request without since reads as 0 and so gets the first page.
                const qint64 since = QUrlQuery(r.query).queryItemValue(QStringLiteral("since")).toLongLong();
                return test::FakeResponse::text(200, pageBody(since, total), "application/json");
            });
            resetHighWater();
            // Read after the reset and before the database and client exist, so the difference to
            // the peak includes what they need.
            const long before = statusKb("VmRSS:");
            const PullRun run = pullOnce(freshFolder(dir, total == gProducts ? "mem-large" : "mem-small"), server);
            const long peak = statusKb("VmHWM:");
            const bool complete = std::holds_alternative<PullComplete>(run.outcome);
            std::printf("%6d products   high-water %7.1f MB   (%6.1f MB above the start)%s\n", total, peak / 1024.0,
                        (peak - before) / 1024.0, complete ? "" : "   NOT COMPLETE");
            state.counters[total == gProducts ? "hwm_large_mb" : "hwm_small_mb"] = (peak - before) / 1024.0;
        }

        // The same pages for every side.
        std::vector<QByteArray> bodies;
        std::vector<PullPage> pages;
        // Has no end condition of its own: the page without hasMore stops it. With 100,000
        // products in pages of 500 that is page 200, asked for with since = 99,500.
        for (qint64 since = 0;; since += kPage) {
            bodies.push_back(pageBody(since, gProducts));
            // Parsed once, outside all timings; the bare upserts and the merge share this list.
            pages.push_back(*parsePullPage(Json::parse(bodies.back().toStdString()), since));
            if (!pages.back().hasMore) break;
        }
        test::FakeApiServer server;
        // Serves the stored bodies, so building JSON does not count towards the whole pull. They
        // are held by reference and declared before the server, hence still there while it
        // answers.
        server.route("GET", QStringLiteral("/sync/pull"), [&bodies](const test::FakeRequest& r) {
            const qint64 since = QUrlQuery(r.query).queryItemValue(QStringLiteral("since")).toLongLong();
            // Works because the cursors asked for are whole multiples of the page size: since =
            // 1000 is index 2. An index past the end gets an empty object.
            const size_t index = static_cast<size_t>(since / kPage);
            return test::FakeResponse::text(200, index < bodies.size() ? bodies[index] : QByteArray("{}"), "application/json");
        });

        const double bare = upsertSeconds(freshFolder(dir, "bare"), pages);
        const double merge = mergeSeconds(freshFolder(dir, "merge"), pages);
        const PullRun run = pullOnce(freshFolder(dir, "pull"), server);
        const bool complete = std::holds_alternative<PullComplete>(run.outcome);
        // Both ratios divide by the bare upserts: 4 s bare and 5 s for the pull give 1.25, within
        // the goal. An unfinished pull still prints its figures but is marked.
        std::printf("%6d products, %zu pages   bare upserts %6.2f s   merge alone %6.2f s (%4.2f)   "
                    "whole pull %6.2f s   ratio %4.2f (goal at most 1.50)%s\n",
                    gProducts, pages.size(), bare, merge, merge / bare, run.seconds, run.seconds / bare,
                    complete ? "" : "   NOT COMPLETE");
        // The counters carry the useful results, as the library's own time for the iteration also
        // includes building pages and starting servers.
        state.counters["bare_s"] = bare;
        state.counters["merge_s"] = merge;
        state.counters["pull_s"] = run.seconds;
        state.counters["ratio"] = run.seconds / bare;
    }
}
// One iteration is fixed because the body already makes three full passes and three pulls' worth
// of set-up; the library would otherwise choose the count itself.
BENCHMARK(BM_FirstFullPullAgainstBareUpserts)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    // Must exist before the tasks run, as Qt's event handling depends on the application object.
    QCoreApplication app(argc, argv);
    // atoi turns text that is no number into 0, and the lower bound makes that 10. The bound also
    // keeps a tenth of the catalogue, used for the small memory run, at one product or more.
    if (const char* n = std::getenv("TAVELKO_PULL_BENCH_PRODUCTS")) gProducts = std::max(10, std::atoi(n));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
