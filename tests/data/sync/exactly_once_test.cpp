#include "data/sync/sync_fixture.h"
#include "support/qstring_printer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <map>
#include <random>
#include <set>

namespace tavelko::test {
namespace {

// A server that loses, delays and refuses requests the way a bad network and a busy server
// do, and keeps every event it applied by its id: a repeat of an applied event is answered
// as the first time and applied no second time.
class FaultyServer {
public:
    explicit FaultyServer(FakeApiServer& server, std::mt19937& random) : random_(random) {
        server.route("POST", QStringLiteral("/bills/settle"), [this](const FakeRequest& r) { return handle(r); });
    }

    std::vector<QString> appliedInOrder;
    std::map<QString, int> deliveries;  // requests that carried the event
    std::map<std::string, int> faults;
    // Set when the device should be cut off at this moment, as by a crash or a restart.
    bool restartWanted = false;
    int requests = 0;

private:
    FakeResponse handle(const FakeRequest& r) {
        ++requests;
        const QString id = QString::fromStdString(r.json().value("eventId", std::string()));
        std::uniform_real_distribution<double> u(0, 1);
        if (u(random_) < 0.02) restartWanted = true;
        const double roll = u(random_);
        ++deliveries[id];
        auto apply = [&] {
            if (!applied_.insert(id).second) return false;
            appliedInOrder.push_back(id);
            return true;
        };
        auto fault = [&](const char* name) { ++faults[name]; };
        if (roll < 0.03) {
            fault("dropped before the handler");
            return FakeResponse::dropped();
        }
        if (roll < 0.06) {
            fault("dropped after the handler");
            apply();
            return FakeResponse::dropped();
        }
        if (roll < 0.09) {
            fault("503");
            return FakeResponse::json(503, Json::object());
        }
        if (roll < 0.11) {
            fault("429");
            auto busy = FakeResponse::json(429, Json::object());
            return u(random_) < 0.5 ? std::move(busy).with("Retry-After", "2") : busy;
        }
        if (roll < 0.12) {
            fault("timed out");
            if (u(random_) < 0.5) apply();
            return FakeResponse::never();
        }
        if (roll < 0.14) {
            // Half of them later than the device waits.
            fault("answered late");
            apply();
            return FakeResponse::json(200, Json::object()).after(u(random_) < 0.5 ? 40 : 400);
        }
        const bool fresh = apply();
        return FakeResponse::json(200, {{"replayed", !fresh}});
    }

    std::mt19937& random_;
    std::set<QString> applied_;
};

// One run of the app on the shared file: its database handle, outbox and worker.
struct Device {
    std::unique_ptr<db::AppDatabase> database;
    std::unique_ptr<SyncOutboxRepository> outbox;
    std::unique_ptr<ProductRepository> products;
    std::unique_ptr<SyncWorker> worker;
};

// A throw-away folder in memory when the system has one: the file is a real database file
// with the app's settings, but its flushes do not wait for a disk, so thousands of commits
// take seconds rather than minutes.
QString memoryFolderTemplate() {
    const QString shm = QStringLiteral("/dev/shm");
    return (QDir(shm).exists() ? shm : QDir::tempPath()) + QStringLiteral("/tavelko-sync-XXXXXX");
}

class ExactlyOnce : public ::testing::Test {
protected:
    QTemporaryDir folder{memoryFolderTemplate()};
    FakeClock clock;
    FakeTimerService timers;  // never advanced: the test wakes the worker itself
    FakeApiServer server;
    std::shared_ptr<ApiClient> client = std::make_shared<ApiClient>(
        std::make_shared<IoHttpTransport>(IoHttpTransportOptions{
            .connectTimeout = std::chrono::milliseconds(200), .requestTimeout = std::chrono::milliseconds(150),
            .tls = server.clientTls()}),
        ApiConfig::resolve(server.baseUrl()).config);
    Device device;
    int restarts = 0;
    QTimer restartTimer;
    bool timedRestart = false;

    void open() {
        device.database = std::make_unique<db::AppDatabase>(db::openAppConnectionAt(folder.path()));
        device.outbox = std::make_unique<SyncOutboxRepository>(device.database.get(), clock.function());
        device.products = std::make_unique<ProductRepository>(device.database.get());
        SyncWorkerDeps deps;
        deps.database = device.database.get();
        deps.outbox = device.outbox.get();
        deps.products = device.products.get();
        auto c = client;
        deps.post = [c](QString path, Json body) { return c->post(std::move(path), std::move(body), QStringLiteral("t")); };
        deps.now = clock.function();
        deps.timers = &timers;
        deps.onPhase = [](SyncPhase) {};
        deps.jitter = [] { return 0.5; };
        device.worker = std::make_unique<SyncWorker>(std::move(deps));
        launchDetached(device.worker->start());
    }

    // Cut off wherever it is, as a crash would, and started again on the same file.
    void restart() {
        ++restarts;
        device.worker.reset();
        device.database.reset();  // waiting statements end with DatabaseClosed
        device.products.reset();
        device.outbox.reset();
        open();
    }

    void TearDown() override {
        device.worker.reset();
        if (device.database) runTask(device.database->close());
    }
};

TEST_F(ExactlyOnce, EveryEventReachesTheServerOnceAndInOrderThroughFaultsAndRestarts) {
    constexpr int kEvents = 2000;
    std::mt19937 random(20261226);
    FaultyServer faulty(server, random);

    open();
    device.worker->stop();  // queue everything first
    std::vector<QString> queued;
    Uuid7Generator ids{QRandomGenerator::system(), clock.function()};
    for (int batch = 0; batch < kEvents / 100; ++batch) {
        std::vector<QString> batchIds;
        for (int i = 0; i < 100; ++i) batchIds.push_back(ids.next());
        runTask(device.database->transaction([&](db::Tx& tx) {
            for (const QString& id : batchIds) {
                const Json payload{{"eventId", id.toStdString()}, {"billId", id.toStdString()}, {"items", Json::array()}};
                device.outbox->enqueue(tx, id, QStringLiteral("SALE_DELTA"), QString::fromStdString(payload.dump()));
            }
        }));
        queued.insert(queued.end(), batchIds.begin(), batchIds.end());
    }
    restart();

    std::uniform_int_distribution<int> restartAfterMs(0, 25);
    restartTimer.setSingleShot(true);
    QObject::connect(&restartTimer, &QTimer::timeout, [this] { timedRestart = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        ASSERT_LT(elapsed.elapsed(), 60000) << "did not drain; applied " << faulty.appliedInOrder.size();
        // Now and then a restart at a moment of its own, not tied to a request.
        if (random() % 8 == 0) restartTimer.start(restartAfterMs(random));
        const bool settled = waitUntil([&] { return faulty.restartWanted || timedRestart || !device.worker->passing(); }, 5000);
        ASSERT_TRUE(settled);
        drainEvents(1);
        if (faulty.restartWanted || timedRestart) {
            faulty.restartWanted = false;
            timedRestart = false;
            restartTimer.stop();
            restart();
            continue;
        }
        if (device.worker->passing()) continue;
        if (runTask(device.outbox->countWaiting()) == 0) break;
        // Every retry time has come.
        clock.advance(20 * 60 * 1000);
        launchDetached(device.worker->kick());
    }

    // Applied once each (a repeat only gets the first answer again), none lost, none out of order.
    EXPECT_EQ(faulty.appliedInOrder, queued) << "lost or out of order";
    int repeats = 0;
    for (const auto& [id, n] : faulty.deliveries) repeats += n - 1;
    const auto rows = runTask(device.database->read([this](db::Db& d) {
        return d.select(device.database->syncOutboxQueue(), QStringLiteral("ORDER BY device_seq"));
    }));
    ASSERT_EQ(rows.size(), static_cast<size_t>(kEvents));
    for (const auto& r : rows) ASSERT_EQ(r.status, QStringLiteral("ACKED")) << r.eventId.toStdString();
    EXPECT_EQ(runTask(device.outbox->countUnsent()), 0);
    // The run met every kind of fault and restarts at both kinds of moment.
    EXPECT_EQ(faulty.faults.size(), 6u);
    EXPECT_GT(restarts, 20);
    EXPECT_GT(repeats, 50);
    RecordProperty("requests", faulty.requests);
    RecordProperty("restarts", restarts);
    RecordProperty("repeats", repeats);
}

}  // namespace
}  // namespace tavelko::test
