// The sync worker draining a queue of sales to a local HTTPS server, against the same number
// of bare POSTs of the same bodies over the same client and connection. One run prints both
// rates and their ratio (events per second over requests per second).
#include "data/api/api_client.h"
#include "data/api/io_http_transport.h"
#include "data/db/app_database.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "data/sync/sync_worker.h"
#include "domain/uuid7_generator.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tavelko;
using Json = nlohmann::ordered_json;

namespace {

// A sale of three lines, as the billing screen writes it.
Json saleBody(const QString& id, int n) {
    Json items = Json::array();
    for (int i = 0; i < 3; ++i) {
        items.push_back(Json{{"shopProductId", "0190a1b2-c3d4-7e5f-8a9b-00000000000" + std::to_string(i)},
                             {"qtySold", "2.000"},
                             {"unitSellingPrice", "45.50"}});
    }
    return Json{{"eventId", id.toStdString()},
                {"shopId", "0190a1b2-c3d4-7e5f-8a9b-0000000000aa"},
                {"deviceId", "0190a1b2-c3d4-7e5f-8a9b-0000000000bb"},
                {"billId", id.toStdString()},
                {"billNumber", "C1-" + std::to_string(n)},
                {"occurredAt", "2026-01-01T10:00:00.000Z"},
                {"paymentMethod", "CASH"},
                {"items", items}};
}

struct Figures {
    double bareSeconds = 0;
    double drainSeconds = 0;
};

Figures measure(int events) {
    // TAVELKO_SYNC_BENCH_DIR puts the database elsewhere (a RAM disk leaves out the disk's
    // flushes); by default it lies in the system's temporary folder.
    const QByteArray base = qgetenv("TAVELKO_SYNC_BENCH_DIR");
    QTemporaryDir dir(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/sync_bench-XXXXXX")
                                     : QString::fromLocal8Bit(base) + QStringLiteral("/sync_bench-XXXXXX"));
    const QString folder = dir.filePath(QStringLiteral("db"));
    QDir().mkpath(folder);
    test::FakeClock clock;
    test::FakeTimerService timers;
    test::FakeApiServer server;
    server.route("POST", QStringLiteral("/bills/settle"), [](const test::FakeRequest&) {
        return test::FakeResponse::json(200, Json{{"status", "COMPLETED"}, {"replayed", false}});
    });
    auto client = std::make_shared<ApiClient>(
        std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
        ApiConfig::resolve(server.baseUrl()).config);

    db::AppDatabase database(db::openAppConnectionAt(folder));
    SyncOutboxRepository outbox(&database, clock.function());
    ProductRepository products(&database);
    Uuid7Generator ids(QRandomGenerator::system(), clock.function());

    std::vector<Json> bodies;
    for (int i = 0; i < events; ++i) bodies.push_back(saleBody(ids.next(), i + 1));
    test::runTask(database.transaction([&](db::Tx& tx) {
        for (const Json& b : bodies) {
            const QString id = QString::fromStdString(b["eventId"].get<std::string>());
            outbox.enqueue(tx, id, QStringLiteral("SALE_DELTA"), QString::fromStdString(b.dump()));
        }
    }), 600000);

    // Warm the connection, then the bare requests one after another.
    test::runTask(client->post(QStringLiteral("/bills/settle"), bodies.front(), QStringLiteral("token")));
    auto t0 = std::chrono::steady_clock::now();
    test::runTask([](std::shared_ptr<ApiClient> c, const std::vector<Json>& all) -> QCoro::Task<void> {
        for (const Json& b : all) co_await c->post(QStringLiteral("/bills/settle"), b, QStringLiteral("token"));
    }(client, bodies), 600000);
    auto t1 = std::chrono::steady_clock::now();
    Figures f;
    f.bareSeconds = std::chrono::duration<double>(t1 - t0).count();

    SyncWorkerDeps deps;
    deps.database = &database;
    deps.outbox = &outbox;
    deps.products = &products;
    deps.post = [client](QString path, Json body) { return client->post(std::move(path), std::move(body), QStringLiteral("token")); };
    deps.now = clock.function();
    deps.timers = &timers;
    deps.onPhase = [](SyncPhase) {};
    deps.jitter = [] { return 0.5; };
    SyncWorker worker(std::move(deps));
    t0 = std::chrono::steady_clock::now();
    test::runTask(worker.start(), 600000);
    test::waitUntil([&] { return !worker.passing(); }, 600000);
    t1 = std::chrono::steady_clock::now();
    f.drainSeconds = std::chrono::duration<double>(t1 - t0).count();
    worker.stop();
    const qint64 left = test::runTask(outbox.countWaiting());
    if (left != 0) std::fprintf(stderr, "%lld events were not sent\n", static_cast<long long>(left));
    test::runTask(database.close());
    return f;
}

int gEvents = 10000;

void BM_DrainAgainstBareRequests(benchmark::State& state) {
    for (auto _ : state) {
        const Figures f = measure(gEvents);
        const double bareRate = gEvents / f.bareSeconds;
        const double drainRate = gEvents / f.drainSeconds;
        state.counters["bare_per_s"] = bareRate;
        state.counters["drain_per_s"] = drainRate;
        state.counters["ratio"] = drainRate / bareRate;
        std::printf("%d events   bare requests %8.0f /s   worker drain %8.0f /s   ratio %5.2f (goal 0.80)\n", gEvents,
                    bareRate, drainRate, drainRate / bareRate);
    }
}
BENCHMARK(BM_DrainAgainstBareRequests)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (const char* n = std::getenv("TAVELKO_SYNC_BENCH_EVENTS")) gEvents = std::max(1, std::atoi(n));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
