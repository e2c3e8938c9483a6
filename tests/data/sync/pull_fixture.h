/*
 * Runs the product pull in tests against a temporary app database and a fake HTTPS server, with
 * rows and timers taking their time from one fake clock. A test first prepares local state with
 * addLocal, enqueue, hold or setMeta, and the answers with serveCatalogue or serve. It then calls
 * pull(), which builds the puller on first use and turns the event loop until the run ends, or
 * apply(), which hands a single page to the repository without the network. Helpers such as row,
 * notices, snapshot and sinces then read back what was stored or asked.
 */
#pragma once

#include "data/api/io_http_transport.h"
#include "data/auth/auth_service.h"
#include "data/db/app_database.h"
#include "data/repositories/local_meta_store.h"
#include "data/repositories/product_pull_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/shop_discovery_settings_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "data/repositories/stock_overlay_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "data/sync/product_puller.h"
#include "data/sync/pull_settings_applier.h"
#include "domain/uuid7_generator.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/temp_app_folder.h"

#include <QRandomGenerator>
#include <QUrlQuery>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

inline const QString kPullShop = QStringLiteral("shop-1");
inline const QString kPullPath = QStringLiteral("/sync/pull");

inline DeviceIdentity pullIdentity(const char* role) {
    return DeviceIdentity{kPullShop, QStringLiteral("device-1"), QStringLiteral("C1"), QString::fromUtf8(role)};
}

// One product object as the server sends it.
inline Json pulledJson(const std::string& id, qint64 code, qint64 seq, const char* stock = "10.000",
                       const char* price = "12.50", const char* name = nullptr) {
    // Quantities and the price travel as decimal strings: the merge stores "10.000" as 10000
    // thousandths and "12.50" as 1250 paise. Without a name the product is called "Item " plus its
    // id.
    return Json{{"shopProductId", id},
                {"shopItemCode", code},
                {"barcodeEan", nullptr},
                {"productName", name ? std::string(name) : "Item " + id},
                {"categoryCode", "staples"},
                {"categoryOtherText", nullptr},
                {"unitType", "PCS"},
                {"imageUrl", nullptr},
                {"currentSellingPrice", price},
                {"lowStockThreshold", "2.000"},
                {"totalAvailableQuantity", stock},
                {"isActive", true},
                {"changeSeq", seq}};
}

// A real database file with the pull over it, talking to the fake HTTPS API server on the
// fake clock and timers.
class PullFixture : public ::testing::Test {
protected:
    // The initializer reads server and clock, so both must stay declared above auth; members are
    // built in declaration order, whatever order is written here.
    PullFixture()
        : auth(std::make_shared<AuthService>(
              std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
                                          ApiConfig::resolve(server.baseUrl()).config),
              std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr)) {
        // Gives the service a token pair up front, so that authedGet can be used by the puller
        // without a sign-in step in each test.
        runTask(auth->keep(TokenPair{"a1", "r1", 900}));
    }
    void TearDown() override {
        // The puller holds plain pointers to the repositories and timers, so it goes before the
        // database is closed under them.
        puller.reset();
        runTask(database.close());
    }

    // Built on first use, so a test can change the page size or the cap first.
    ProductPuller& build() {
        // Later calls return the same puller, so changing pageSize or maxPages after the first
        // pull() has no effect.
        if (puller) return *puller;
        ProductPuller::Deps deps;
        deps.pulls = &pulls;
        deps.outbox = &outbox;
        // Looks at the identity member on every call, so a test can change or reset it between two
        // runs of the same puller.
        deps.readIdentity = [this] { return readIdentity(identity); };
        auto a = auth;
        deps.get = [a](QString path, ApiQuery query) { return a->authedGet(std::move(path), std::move(query)); };
        deps.settings = std::make_shared<PullSettingsApplier>(&payments, &discovery);
        // Keeps empty values too, so a test can check the whole sequence of progress reports and
        // not only the numbers.
        deps.progress = [this](std::optional<qint64> n) { progress.push_back(n); };
        deps.timers = &timers;
        deps.pageSize = pageSize;
        deps.maxPages = maxPages;
        puller = std::make_unique<ProductPuller>(std::move(deps));
        return *puller;
    }

    // A static coroutine with a by-value parameter: the identity is copied into the coroutine
    // frame and no longer depends on the lambda that started it.
    static QCoro::Task<std::optional<DeviceIdentity>> readIdentity(std::optional<DeviceIdentity> id) { co_return id; }

    // One run, turning the event loop and firing the zero-length timers between pages.
    PullOutcome pull(SyncGoOn goOn = {}, int timeoutMs = 60000) {
        ProductPuller& p = build();
        // The coroutine and this function share both slots, so they stay valid for a late write
        // even when this function leaves early with a timeout.
        auto result = std::make_shared<std::optional<PullOutcome>>();
        auto error = std::make_shared<std::exception_ptr>();
        // Captures nothing on purpose: captures live in the lambda object, not in the coroutine
        // frame, while parameters passed by value last as long as the coroutine does.
        auto wrapper = [](ProductPuller* pp, SyncGoOn g, std::shared_ptr<std::optional<PullOutcome>> out,
                          std::shared_ptr<std::exception_ptr> err) -> QCoro::Task<void> {
            try {
                auto t = pp->pull(std::move(g));
                *out = co_await std::move(t);
            } catch (...) {
                *err = std::current_exception();
            }
        };
        auto task = wrapper(&p, std::move(goOn), result, error);
        const bool done = waitUntil(
            [&] {
                // Only timers already due are fired, and the clock does not move. A longer timer
                // stays pending, so a run that waits on one ends in TaskTimedOut here.
                if (timers.nextDueIn() == 0) timers.advance(0);
                return result->has_value() || *error;
            },
            timeoutMs);
        if (!done) throw TaskTimedOut();
        // Checked before the result is read, because a run that threw leaves the result slot
        // empty.
        if (*error) std::rethrow_exception(*error);
        return **result;
    }

    // Serves the catalogue as the server pages it: changes after "since", at most "limit".
    void serveCatalogue(std::optional<Json> settings = std::nullopt) {
        // The handler reads catalogue at request time, so products changed after this call are
        // served too, whereas settings is copied now and stays fixed.
        server.route("GET", kPullPath, [this, settings](const FakeRequest& r) {
            const QUrlQuery q(r.query);
            const qint64 since = q.queryItemValue(QStringLiteral("since")).toLongLong();
            const qint64 limit = q.queryItemValue(QStringLiteral("limit")).toLongLong();
            Json products = Json::array();
            // Starts at "since", so an empty page hands the caller's own cursor back instead of
            // moving it to 0.
            qint64 cursor = since;
            bool more = false;
            for (const Json& p : catalogue) {
                // The catalogue must be in rising changeSeq order: the cursor becomes the number
                // of the last product taken, and a lower one placed after it would never be
                // served.
                if (p["changeSeq"].get<qint64>() <= since) continue;
                // Looked at before adding, so "more" is set only when a further product really
                // exists. With changes 1 to 5 and limit 2, since=0 gives 1 and 2 with more,
                // since=2 gives 3 and 4 with more, since=4 gives 5 without. With only 4 changes,
                // since=2 already ends the run.
                if (static_cast<qint64>(products.size()) == limit) {
                    more = true;
                    break;
                }
                products.push_back(p);
                cursor = p["changeSeq"].get<qint64>();
            }
            Json page{{"products", products}, {"nextCursor", cursor}, {"hasMore", more}};
            if (settings) page["settings"] = *settings;
            return FakeResponse::json(200, page);
        });
    }
    // Answers every pull with one body.
    void serve(FakeResponse answer) {
        server.route("GET", kPullPath, [answer](const FakeRequest&) { return answer; });
    }
    // A catalogue of n products "p1".."pn", item numbers 1..n, change numbers 1..n.
    void fillCatalogue(int n, const char* stock = "10.000") {
        catalogue.clear();
        for (int i = 1; i <= n; ++i) catalogue.push_back(pulledJson("p" + std::to_string(i), i, i, stock));
    }
    // The "since" values sent, in order.
    std::vector<qint64> sinces() const {
        std::vector<qint64> out;
        // The server records requests for other paths as well, so only pulls are taken. A missing
        // "since" would show as 0.
        for (const auto& r : server.requests())
            if (r.path == kPullPath) out.push_back(QUrlQuery(r.query).queryItemValue(QStringLiteral("since")).toLongLong());
        return out;
    }

    // Rows written straight, as earlier local work would have left them.
    void addLocal(const QString& id, qint64 code, qint64 stockMilli = 1000, qint64 pricePaise = 1000,
                  const QString& name = QString()) {
        auto c = db::ShopProductsCompanion::insert(id, kPullShop, code, name.isEmpty() ? QStringLiteral("Local ") + id : name,
                                                   QStringLiteral("staples"), QStringLiteral("PCS"), pricePaise, 0,
                                                   clock.now());
        // Stock is in thousandths of a unit, so the default of 1000 is one unit; the default price
        // of 1000 paise is 10.00.
        c.totalAvailableMilli = stockMilli;
        c.isActive = true;
        runTask(database.transaction([this, c](db::Tx& tx) { tx.insert(database.shopProducts(), c); }));
    }
    void enqueue(const char* type, Json payload) {
        const QString id = ids.next();
        // The event id inside the payload must be the same as the id of the queue row, so it is
        // added here; the payload is this function's own copy.
        payload["eventId"] = id.toStdString();
        runTask(outbox.enqueue(id, QString::fromLatin1(type), QString::fromStdString(payload.dump())));
    }
    // A row the outbox itself would refuse, as a damaged file could hold it.
    void enqueueRaw(const char* type, const QString& payload) {
        const QString id = ids.next();
        // Bypassing the outbox means choosing the sequence number by hand: 100001 for the first
        // raw row, 100002 for the next, well away from the small numbers of a test's ordinary
        // rows.
        const qint64 seq = 100000 + ++rawRows;
        runTask(database.transaction([this, id, type, payload, seq](db::Tx& tx) {
            tx.insert(database.syncOutboxQueue(), db::SyncOutboxQueueCompanion::insert(id, QString::fromLatin1(type), payload,
                                                                                        seq, clock.now()));
        }));
    }
    // A signed change in thousandths: -500 holds back half a unit. A test with several holds
    // passes a different eventId for each.
    void hold(const QString& productId, qint64 deltaMilli, const QString& eventId = QStringLiteral("ev-1")) {
        runTask(database.transaction([this, productId, deltaMilli, eventId](db::Tx& tx) {
            tx.insert(database.lanStockOverlay(),
                      db::LanStockOverlayCompanion::insert(eventId, productId, deltaMilli, QStringLiteral("C2"), clock.now()));
        }));
    }
    void setMeta(const QString& key, const QString& value) {
        runTask(database.transaction([key, value](db::Tx& tx) { writeMeta(tx, key, value); }));
    }
    std::optional<QString> meta(const QString& key) {
        return runTask(database.read([key](db::Db& d) { return readMeta(d, key); }));
    }

    std::optional<db::ShopProductRow> row(const QString& id) { return runTask(products.byId(id)); }
    // Here and in stockOf the product must exist, since the optional row is read without a check;
    // use row() where it may be absent.
    qint64 codeOf(const QString& id) { return row(id)->shopItemCode; }
    qint64 stockOf(const QString& id) { return row(id)->totalAvailableMilli; }
    std::vector<db::RelabelNotice> notices() {
        return runTask(database.read([this](db::Db& d) {
            return d.select(database.relabelNotices(), QStringLiteral("ORDER BY product_id"));
        }));
    }
    qint64 productCount() {
        return runTask(database.read([](db::Db& d) {
            return d.rawSelect(QStringLiteral("SELECT COUNT(*) AS n FROM shop_products")).front().integer(QStringLiteral("n"));
        }));
    }
    // Every product, notice and local_meta row as text: equal snapshots mean nothing changed.
    std::string snapshot() {
        // Each query has a fixed order, because SQLite promises none by itself and equal data
        // could otherwise give different text. The pull cursor is in local_meta, so a moved cursor
        // shows up too.
        return runTask(database.read([this](db::Db& d) {
            std::string out;
            for (const auto& r : d.select(database.shopProducts(), QStringLiteral("ORDER BY id")))
                out += r.toString().toStdString() + '\n';
            for (const auto& r : d.select(database.relabelNotices(), QStringLiteral("ORDER BY product_id")))
                out += r.toString().toStdString() + '\n';
            for (const auto& r : d.rawSelect(QStringLiteral("SELECT \"key\", value FROM local_meta ORDER BY \"key\"")))
                out += r.text(QStringLiteral("key")).toStdString() + '=' + r.text(QStringLiteral("value")).toStdString() + '\n';
            return out;
        }));
    }

    // One merge straight through the repository, as the puller makes it.
    void apply(std::vector<Json> items, qint64 nextCursor) {
        Json body{{"products", items}, {"nextCursor", nextCursor}, {"hasMore", false}};
        // Parsed against the stored cursor, just as a page from the server would be, so nextCursor
        // has to be acceptable after the one already saved.
        const auto page = parsePullPage(body, runTask(pulls.cursor()));
        // A failed assertion returns from this helper only; the calling test carries on and its
        // own checks then run on unchanged data.
        ASSERT_TRUE(page.has_value()) << body.dump();
        runTask(pulls.applyPage(*page, kPullShop));
    }

    // Declared before the database, so it is destroyed after it and the folder outlives the open
    // file.
    TempAppFolder folder;
    FakeClock clock;
    FakeTimerService timers{&clock};
    db::AppDatabase database{db::openAppConnectionAt(folder.path())};
    Uuid7Generator ids{QRandomGenerator::system(), clock.function()};
    SyncOutboxRepository outbox{&database, clock.function()};
    ProductRepository products{&database};
    ProductPullRepository pulls{&database, clock.function()};
    ShopPaymentSettingsRepository payments{&database};
    ShopDiscoverySettingsRepository discovery{&database};
    FakeApiServer server;
    std::shared_ptr<AuthService> auth;
    // Starts as the owner device.
    std::optional<DeviceIdentity> identity = pullIdentity("OWNER");
    std::vector<std::optional<qint64>> progress;
    std::vector<Json> catalogue;
    // Counts the rows written by enqueueRaw to keep their sequence numbers apart.
    int rawRows = 0;
    int pageSize = ProductPuller::kPageSize;
    int maxPages = ProductPuller::kMaxPages;
    std::unique_ptr<ProductPuller> puller;
};

}  // namespace tavelko::test
