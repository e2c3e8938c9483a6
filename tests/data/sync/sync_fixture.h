/*
 * Test fixtures that run the outbox, and on top of it the sync worker, over a real database file
 * with fake time and a fake server. The base fixture opens the database and offers shortcuts that
 * block until each repository task has ended. The derived one adds the server, the API client and
 * a worker wired to all of them by raw pointers. Members are therefore declared in order of
 * dependence, and teardown drops the worker before it closes the database.
 */
#pragma once

#include "core/async.h"
#include "data/api/api_client.h"
#include "data/api/io_http_transport.h"
#include "data/db/app_database.h"
#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/handover_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "data/sync/sync_worker.h"
#include "domain/uuid7_generator.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/temp_app_folder.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

// A real database file in a throw-away folder with the outbox over it.
class OutboxFixture : public ::testing::Test {
protected:
    // Stays the first member: members are destroyed in reverse order, so the folder outlives the
    // database whose file is in it.
    TempAppFolder folder;
    FakeClock clock;
    std::unique_ptr<db::AppDatabase> database = std::make_unique<db::AppDatabase>(db::openAppConnectionAt(folder.path()));
    Uuid7Generator ids{QRandomGenerator::system(), clock.function()};
    std::unique_ptr<SyncOutboxRepository> outbox = std::make_unique<SyncOutboxRepository>(database.get(), clock.function());

    void TearDown() override {
        // A test may already have dropped the database; then there is nothing left to close.
        if (database) runTask(database->close());
    }

    // Writes the new id into the payload too, over any eventId the caller set, so posted() can
    // later match a request to its event. The payload must be an object (or null, which becomes
    // one).
    db::OutboxEvent enqueue(const QString& type, Json payload = Json::object()) {
        const QString id = ids.next();
        payload["eventId"] = id.toStdString();
        return runTask(outbox->enqueue(id, type, QString::fromStdString(payload.dump())));
    }
    // Stores the text as given: no eventId is added, so the payload need not name its own event.
    db::OutboxEvent enqueueRaw(const QString& type, const QString& payload) {
        return runTask(outbox->enqueue(ids.next(), type, payload));
    }
    // The event must exist, because the result is dereferenced without a check.
    db::OutboxEvent row(const QString& eventId) { return *runTask(outbox->event(eventId)); }
    std::vector<db::OutboxEvent> rows() {
        return runTask(database->read(
            [this](db::Db& d) { return d.select(database->syncOutboxQueue(), QStringLiteral("ORDER BY device_seq")); }));
    }
    // Sets columns of one row directly, as another writer would have left it.
    void force(const QString& eventId, const db::SyncOutboxQueueCompanion& change) {
        // Goes round the repository's state checks, which lets a test set up any state at once.
        // Columns not set in `change` keep their stored values.
        runTask(database->transaction([this, eventId, change](db::Tx& tx) {
            tx.update(database->syncOutboxQueue(), change, QStringLiteral("event_id = ?"), {eventId});
        }));
    }
    // Gives the device its own copy of a server bill. The purge looks for it before it deletes a
    // sale event that names the same billId.
    void addServerBill(const QString& billId) {
        runTask(database->transaction([this, billId](db::Tx& tx) {
            tx.insert(database->serverBills(),
                      db::ServerBillsCompanion::insert(QStringLiteral("shop-1"), billId, QStringLiteral("C1-1"), 0,
                                                       QStringLiteral("COMPLETED"), QStringLiteral("C1"), 1, 100, 0, 100, 0));
        }));
    }
};

// The worker against the fake HTTPS API server, on the fake clock and timers. Events are
// posted with a fixed bearer token straight through the API client.
class WorkerFixture : public OutboxFixture {
protected:
    FakeApiServer server;
    FakeTimerService timers{&clock};
    std::shared_ptr<ApiClient> client = std::make_shared<ApiClient>(
        std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
        ApiConfig::resolve(server.baseUrl()).config);
    ProductRepository products{database.get()};
    DraftBillRepository drafts{database.get(), &ids, clock.function()};
    HandoverRepository handovers{database.get(), &drafts, outbox.get(), &ids, clock.function()};
    std::vector<SyncPhase> phases;
    // build() copies these, so a change made afterwards does not reach a worker that already
    // exists.
    SyncWorkerPorts ports;
    double jitterValue = 0.5;
    std::unique_ptr<SyncWorker> worker;

    void TearDown() override {
        // The worker points at the database, the outbox and the other members, so it has to go
        // before the base class closes the database.
        worker.reset();
        OutboxFixture::TearDown();
    }

    // Built on first use, so a test can fill `ports` first.
    SyncWorker& build() {
        SyncWorkerDeps deps;
        deps.database = database.get();
        deps.outbox = outbox.get();
        deps.products = &products;
        auto c = client;
        // Not a coroutine itself: it hands on the client's task, so no suspended frame refers back
        // to this lambda's captures.
        deps.post = [c](QString path, Json body) -> QCoro::Task<ApiResult> {
            return c->post(std::move(path), std::move(body), QStringLiteral("token"));
        };
        deps.handovers = &handovers;
        deps.ports = ports;
        deps.now = clock.function();
        deps.timers = &timers;
        deps.onPhase = [this](SyncPhase p) { phases.push_back(p); };
        // Read again at each call, so a test can change jitterValue while the worker runs.
        deps.jitter = [this] { return jitterValue; };
        worker = std::make_unique<SyncWorker>(std::move(deps));
        return *worker;
    }

    // Accepts every event at its path with the given body (the event id echoed).
    void acceptAll(Json answer = Json::object()) {
        for (const char* path : {"/bills/settle", "/inventory/stock-in", "/inventory/stock-out", "/inventory/products",
                                 "/shifts/open", "/shifts/close", "/bills/handover", "/bills/handover/cancel"}) {
            server.route("POST", QString::fromLatin1(path), [answer](const FakeRequest&) { return FakeResponse::json(200, answer); });
        }
    }

    // Event ids in the order the server received them at `path` (every path when empty).
    std::vector<QString> posted(const QString& path = {}) const {
        std::vector<QString> out;
        for (const auto& r : server.requests()) {
            if (!path.isEmpty() && r.path != path) continue;
            const Json body = r.json();
            // A body without an eventId is passed over; an event sent twice is listed twice.
            if (body.is_object() && body.contains("eventId")) out.push_back(QString::fromStdString(body["eventId"]));
        }
        return out;
    }
};

}  // namespace tavelko::test
