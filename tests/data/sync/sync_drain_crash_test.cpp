#include "data/sync/sync_fixture.h"
#include "support/qstring_printer.h"

#include <coroutine>
#include <map>

namespace tavelko::test {
namespace {

// Where the device is cut off while it sends the event at `index` (0 = the head).
enum class CutOff {
    // The server applied the event; its answer has not reached the outbox.
    awaitingTheAnswer,
    // The commit that acknowledged the event before it (and claimed this one) is on the
    // disk; the request has not left.
    beforeThePost,
};

struct CrashCase {
    const char* name;
    int index;
    CutOff at;
    std::vector<int> deliveries;  // requests the server got for each event, in queue order
};

// The app on a file that outlives it: a cut-off drops the worker and the connection
// wherever they are, and a fresh run opens the same file, as after a crash.
class DrainCrash : public ::testing::TestWithParam<CrashCase> {
protected:
    TempAppFolder folder;
    FakeClock clock;
    FakeTimerService timers{&clock};
    FakeApiServer server;
    std::shared_ptr<ApiClient> client = std::make_shared<ApiClient>(
        std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
        ApiConfig::resolve(server.baseUrl()).config);
    Uuid7Generator ids{QRandomGenerator::system(), clock.function()};
    std::unique_ptr<db::AppDatabase> database;
    std::unique_ptr<SyncOutboxRepository> outbox;
    std::unique_ptr<ProductRepository> products;
    std::unique_ptr<SyncWorker> worker;

    std::vector<QString> queued;
    std::map<QString, int> deliveries;
    // Set at the cut-off point; the request waiting there is let go once the test is done.
    bool cutOffReached = false;
    bool letGo = false;
    std::vector<std::coroutine_handle<>> held;
    std::optional<CrashCase> crash;
    // What the outbox held each time a request was about to leave.
    std::vector<std::vector<QString>> statusesAtPost;

    void SetUp() override {
        server.route("POST", QStringLiteral("/bills/settle"), [this](const FakeRequest& r) {
            ++deliveries[QString::fromStdString(r.json().value("eventId", std::string()))];
            return FakeResponse::json(200, Json::object());
        });
        open();
    }

    void TearDown() override {
        release();
        worker.reset();
        if (database) runTask(database->close());
    }

    void open() {
        database = std::make_unique<db::AppDatabase>(db::openAppConnectionAt(folder.path()));
        outbox = std::make_unique<SyncOutboxRepository>(database.get(), clock.function());
        products = std::make_unique<ProductRepository>(database.get());
        SyncWorkerDeps deps;
        deps.database = database.get();
        deps.outbox = outbox.get();
        deps.products = products.get();
        // The fixture outlives every run, so the coroutine may hold it across a cut-off.
        deps.post = [this](QString path, Json body) { return post(std::move(path), std::move(body)); };
        deps.now = clock.function();
        deps.timers = &timers;
        deps.onPhase = [](SyncPhase) {};
        deps.jitter = [] { return 0.5; };
        worker = std::make_unique<SyncWorker>(std::move(deps));
    }

    void cutOffAndRestart() {
        worker.reset();
        database.reset();  // waiting statements end with DatabaseClosed
        products.reset();
        outbox.reset();
        open();
    }

    void release() {
        letGo = true;
        auto waiting = std::move(held);
        for (auto h : waiting) h.resume();
    }

    struct Hold {
        DrainCrash* test;
        bool await_ready() const noexcept { return test->letGo; }
        void await_suspend(std::coroutine_handle<> h) { test->held.push_back(h); }
        void await_resume() const noexcept {}
    };

    std::vector<QString> statuses(db::AppDatabase& d) {
        const auto rows = runTask(
            d.read([&d](db::Db& r) { return r.select(d.syncOutboxQueue(), QStringLiteral("ORDER BY device_seq")); }));
        std::vector<QString> out;
        for (const auto& row : rows) out.push_back(row.status);
        return out;
    }

    QCoro::Task<ApiResult> post(QString path, Json body) {
        db::AppDatabase* d = database.get();
        const QString id = QString::fromStdString(body.value("eventId", std::string()));
        auto read =
            d->read([d](db::Db& r) { return r.select(d->syncOutboxQueue(), QStringLiteral("ORDER BY device_seq")); });
        std::vector<QString> seen;
        for (const auto& row : co_await std::move(read)) seen.push_back(row.status);
        statusesAtPost.push_back(seen);
        const bool here = crash && !cutOffReached && id == queued[static_cast<size_t>(crash->index)];
        if (here && crash->at == CutOff::beforeThePost) {
            cutOffReached = true;
            co_await Hold{this};
            co_return ApiOffline{};  // this run is gone; nothing is sent from it
        }
        auto sent = client->post(std::move(path), std::move(body), QStringLiteral("token"));
        ApiResult result = co_await std::move(sent);
        if (here) {
            cutOffReached = true;
            co_await Hold{this};
        }
        co_return result;
    }
};

TEST_P(DrainCrash, ACutOffAtAnyPointOfTheDrainSendsTheEventAgainAndForgetsNothing) {
    crash = GetParam();
    for (int i = 0; i < 3; ++i) {
        const QString id = ids.next();
        const Json payload{{"eventId", id.toStdString()}, {"billId", id.toStdString()}, {"items", Json::array()}};
        runTask(outbox->enqueue(id, QStringLiteral("SALE_DELTA"), QString::fromStdString(payload.dump())));
        queued.push_back(id);
    }

    launchDetached(worker->start());
    ASSERT_TRUE(waitUntil([this] { return cutOffReached; }));
    // At the cut-off the event is in flight alone, after every event before it was answered.
    std::vector<QString> atCutOff(3, QStringLiteral("PENDING"));
    for (int i = 0; i < crash->index; ++i) atCutOff[static_cast<size_t>(i)] = QStringLiteral("ACKED");
    atCutOff[static_cast<size_t>(crash->index)] = QStringLiteral("IN_FLIGHT");
    EXPECT_EQ(statuses(*database), atCutOff);

    cutOffAndRestart();
    runTask(worker->start());
    ASSERT_TRUE(waitUntil([this] { return !worker->passing(); }));

    EXPECT_EQ(statuses(*database), std::vector<QString>(3, QStringLiteral("ACKED")));
    std::vector<int> got;
    for (const QString& id : queued) got.push_back(deliveries[id]);
    EXPECT_EQ(got, crash->deliveries);
    // Every request left with its own event alone in flight and all before it answered.
    for (const auto& seen : statusesAtPost) {
        const auto flying = std::find(seen.begin(), seen.end(), QStringLiteral("IN_FLIGHT"));
        ASSERT_NE(flying, seen.end());
        EXPECT_EQ(std::count(seen.begin(), seen.end(), QStringLiteral("IN_FLIGHT")), 1);
        EXPECT_TRUE(std::all_of(seen.begin(), flying, [](const QString& s) { return s == QStringLiteral("ACKED"); }));
        EXPECT_TRUE(
            std::all_of(flying + 1, seen.end(), [](const QString& s) { return s == QStringLiteral("PENDING"); }));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, DrainCrash,
    ::testing::Values(CrashCase{"HeadAwaitingItsAnswer", 0, CutOff::awaitingTheAnswer, {2, 1, 1}},
                      CrashCase{"SecondAwaitingItsAnswer", 1, CutOff::awaitingTheAnswer, {1, 2, 1}},
                      CrashCase{"SecondClaimedWithTheFirstsAcknowledgement", 1, CutOff::beforeThePost, {1, 1, 1}},
                      CrashCase{"LastClaimedWithTheSecondsAcknowledgement", 2, CutOff::beforeThePost, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The worker stopped while an answer is on its way: the acknowledgement claims nothing more,
// so no event is left in flight by a worker that is not running.
TEST_F(WorkerFixture, AWorkerStoppedBeforeAnAnswerIsAcknowledgedLeavesNothingInFlight) {
    std::vector<QString> queued;
    for (int i = 0; i < 3; ++i) queued.push_back(enqueue(QStringLiteral("SALE_DELTA")).eventId);
    SyncWorkerDeps deps;
    deps.database = database.get();
    deps.outbox = outbox.get();
    deps.products = &products;
    SyncWorker* self = nullptr;
    deps.post = [this, &self](QString path, Json body) -> QCoro::Task<ApiResult> {
        return [](ApiClient* c, SyncWorker** w, QString p, Json b) -> QCoro::Task<ApiResult> {
            auto sent = c->post(std::move(p), std::move(b), QStringLiteral("token"));
            ApiResult result = co_await std::move(sent);
            (*w)->stop();
            co_return result;
        }(client.get(), &self, std::move(path), std::move(body));
    };
    deps.now = clock.function();
    deps.timers = &timers;
    deps.onPhase = [](SyncPhase) {};
    deps.jitter = [] { return 0.5; };
    acceptAll();
    SyncWorker stopping(std::move(deps));
    self = &stopping;
    runTask(stopping.start());
    ASSERT_TRUE(waitUntil([&] { return !stopping.passing(); }));

    const auto all = rows();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].status, QStringLiteral("ACKED"));
    EXPECT_EQ(all[1].status, QStringLiteral("PENDING"));
    EXPECT_EQ(all[2].status, QStringLiteral("PENDING"));
    EXPECT_EQ(posted(), std::vector<QString>{queued[0]});
}

}  // namespace
}  // namespace tavelko::test
