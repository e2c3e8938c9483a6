// The sync worker draining a queue of sales to a local HTTPS server, against its floor: a
// loop that does, per event, one bare POST of the same body and one durable commit of one
// row, on the same database file and connection and the same client and connection. Bare
// POSTs alone run as a third side. The run is cut into rounds; each round gives every side
// a slice of the same size, in an order that turns each round, so all three meet the same
// machine load. One run prints each side's rate and the drain's ratio against the floor
// (goal 0.80) and against bare POSTs.
#include "data/api/api_client.h"
#include "data/api/io_http_transport.h"
#include "data/db/app_database.h"
#include "data/repositories/local_meta_store.h"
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

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace tavelko;
using Json = nlohmann::ordered_json;
using SteadyClock = std::chrono::steady_clock;

namespace {

constexpr int kTimeoutMs = 600000;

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

enum Side { drainSide, floorSide, bareSide, kSides };
const char* const kSideNames[kSides] = {"worker drain", "POST + one commit", "bare POST"};

struct Figures {
    double seconds[kSides] = {0, 0, 0};
    long events[kSides] = {0, 0, 0};
    long unsent = 0;
    double rate(Side s) const { return seconds[s] > 0 ? events[s] / seconds[s] : 0; }
};

class Run {
public:
    Run(const QString& folder)
        : database_(db::openAppConnectionAt(folder)),
          outbox_(&database_, clock_.function()),
          products_(&database_),
          ids_(QRandomGenerator::system(), clock_.function()) {
        server_.route("POST", QStringLiteral("/bills/settle"), [](const test::FakeRequest&) {
            return test::FakeResponse::json(200, Json{{"status", "COMPLETED"}, {"replayed", false}});
        });
        client_ = std::make_shared<ApiClient>(
            std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server_.clientTls()}),
            ApiConfig::resolve(server_.baseUrl()).config);
        SyncWorkerDeps deps;
        deps.database = &database_;
        deps.outbox = &outbox_;
        deps.products = &products_;
        deps.post = [client = client_](QString path, Json body) {
            return client->post(std::move(path), std::move(body), QStringLiteral("token"));
        };
        deps.now = clock_.function();
        deps.timers = &timers_;
        deps.onPhase = [](SyncPhase) {};
        deps.jitter = [] { return 0.5; };
        worker_ = std::make_unique<SyncWorker>(std::move(deps));
    }

    ~Run() {
        worker_.reset();
        test::runTask(database_.close());
    }

    // The connection and the file warmed, as after a few sales.
    void warm() {
        test::runTask(client_->post(QStringLiteral("/bills/settle"), body(), QStringLiteral("token")));
        commitOneRow(0);
    }

    // Time of one slice of `n` events on one side.
    double slice(Side side, int n) {
        std::vector<Json> bodies;
        for (int i = 0; i < n; ++i) bodies.push_back(body());
        if (side == drainSide) {
            // Queued before the clock starts, in one transaction as a burst of sales would be.
            test::runTask(database_.transaction([this, &bodies](db::Tx& tx) {
                for (const Json& b : bodies) {
                    const QString id = QString::fromStdString(b["eventId"].get<std::string>());
                    outbox_.enqueue(tx, id, QStringLiteral("SALE_DELTA"), QString::fromStdString(b.dump()));
                }
            }),
                          kTimeoutMs);
        }
        const auto t0 = SteadyClock::now();
        switch (side) {
            case drainSide:
                test::runTask(worker_->start(), kTimeoutMs);
                test::waitUntil([this] { return !worker_->passing(); }, kTimeoutMs);
                break;
            case floorSide: test::runTask(floorLoop(bodies), kTimeoutMs); break;
            case bareSide: test::runTask(bareLoop(bodies), kTimeoutMs); break;
            case kSides: break;
        }
        const auto t1 = SteadyClock::now();
        if (side == drainSide) worker_->stop();
        return std::chrono::duration<double>(t1 - t0).count();
    }

    long unsent() { return static_cast<long>(test::runTask(outbox_.countWaiting())); }

private:
    Json body() {
        const QString id = ids_.next();
        return saleBody(id, ++number_);
    }

    void commitOneRow(int n) {
        test::runTask(database_.transaction(
            [n](db::Tx& tx) { writeMeta(tx, QStringLiteral("sync_bench_floor"), QString::number(n)); }));
    }

    QCoro::Task<void> floorLoop(const std::vector<Json>& bodies) {
        int n = 0;
        for (const Json& b : bodies) {
            co_await client_->post(QStringLiteral("/bills/settle"), b, QStringLiteral("token"));
            auto commit = database_.transaction(
                [v = ++n](db::Tx& tx) { writeMeta(tx, QStringLiteral("sync_bench_floor"), QString::number(v)); });
            co_await std::move(commit);
        }
    }

    QCoro::Task<void> bareLoop(const std::vector<Json>& bodies) {
        for (const Json& b : bodies)
            co_await client_->post(QStringLiteral("/bills/settle"), b, QStringLiteral("token"));
    }

    test::FakeClock clock_;
    test::FakeTimerService timers_;
    test::FakeApiServer server_;
    std::shared_ptr<ApiClient> client_;
    db::AppDatabase database_;
    SyncOutboxRepository outbox_;
    ProductRepository products_;
    Uuid7Generator ids_;
    std::unique_ptr<SyncWorker> worker_;
    int number_ = 0;
};

Figures measure(int events, int rounds) {
    // TAVELKO_SYNC_BENCH_DIR puts the database elsewhere (a RAM disk leaves out the disk's
    // flushes); by default it lies in the system's temporary folder.
    const QByteArray base = qgetenv("TAVELKO_SYNC_BENCH_DIR");
    QTemporaryDir dir(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/sync_bench-XXXXXX")
                                     : QString::fromLocal8Bit(base) + QStringLiteral("/sync_bench-XXXXXX"));
    const QString folder = dir.filePath(QStringLiteral("db"));
    QDir().mkpath(folder);
    Figures f;
    Run run(folder);
    run.warm();
    const int perSlice = std::max(1, events / rounds);
    for (int r = 0; r < rounds; ++r) {
        for (int k = 0; k < kSides; ++k) {
            const Side side = static_cast<Side>((r + k) % kSides);
            f.seconds[side] += run.slice(side, perSlice);
            f.events[side] += perSlice;
        }
    }
    f.unsent = run.unsent();
    return f;
}

int gEvents = 3000;
int gRounds = 10;

void BM_DrainAgainstItsFloor(benchmark::State& state) {
    for (auto _ : state) {
        const Figures f = measure(gEvents, gRounds);
        const double drain = f.rate(drainSide);
        const double floor = f.rate(floorSide);
        const double bare = f.rate(bareSide);
        state.counters["drain_per_s"] = drain;
        state.counters["floor_per_s"] = floor;
        state.counters["bare_per_s"] = bare;
        state.counters["ratio"] = floor > 0 ? drain / floor : 0;
        std::printf("%ld events a side in %d rounds of alternating slices\n", f.events[drainSide], gRounds);
        for (int s = 0; s < kSides; ++s) std::printf("  %-18s %8.0f /s\n", kSideNames[s], f.rate(static_cast<Side>(s)));
        const double ratio = floor > 0 ? drain / floor : 0;
        std::printf("drain / (POST + one commit) %5.2f (goal 0.80): %s\n", ratio, ratio >= 0.8 ? "met" : "NOT met");
        std::printf("drain / bare POST           %5.2f\n", bare > 0 ? drain / bare : 0);
        if (f.unsent != 0) std::printf("%ld events were not sent\n", f.unsent);
    }
}
BENCHMARK(BM_DrainAgainstItsFloor)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (const char* n = std::getenv("TAVELKO_SYNC_BENCH_EVENTS")) gEvents = std::max(1, std::atoi(n));
    if (const char* n = std::getenv("TAVELKO_SYNC_BENCH_ROUNDS")) gRounds = std::max(1, std::atoi(n));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
