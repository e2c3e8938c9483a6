#pragma once

#include "core/async.h"
#include "data/api/io_http_transport.h"
#include "data/db/app_database.h"
#include "data/repositories/product_repository.h"
#include "providers/auth_providers.h"
#include "providers/catalogue_admin_providers.h"
#include "providers/core_providers.h"
#include "providers/feature_ports.h"
#include "providers/page_stack.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/qml_test_harness.h"
#include "support/qstring_printer.h"
#include "support/temp_app_folder.h"
#include "support/test_data.h"

#include <QQuickItem>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

inline const QString kItemsShop = QStringLiteral("shop-1");

// Hands requests to the real transport unless the device is offline.
class SwitchableTransport final : public HttpTransport {
public:
    SwitchableTransport(std::shared_ptr<HttpTransport> inner, const bool* offline)
        : inner_(std::move(inner)), offline_(offline) {}
    QCoro::Task<HttpResponseData> send(HttpRequestData request) override {
        if (*offline_) throw TransportFailure();
        auto inner = inner_;
        HttpResponseData response = co_await inner->send(std::move(request));
        co_return response;
    }
    void close() override { inner_->close(); }

private:
    std::shared_ptr<HttpTransport> inner_;
    const bool* offline_;
};

// A device of the shop over a real database file, signed in with a session the fake API
// server knows, with a page host on screen (and, when asked, the real billing screen in
// it). Every message the screens say is recorded.
class ItemsDevice {
public:
    explicit ItemsDevice(const char* role = "OWNER") {
        server.route("POST", "/auth/refresh",
                     [](const FakeRequest&) { return FakeResponse::json(200, testJson("auth/token_pair.json")); });
        Container& k = h.container();
        const QString path = folder.path();
        k.overrideWith(appDatabaseProvider,
                       [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
        k.overrideWith(httpTransportProvider, [this](Container&) -> std::shared_ptr<HttpTransport> {
            return std::make_shared<SwitchableTransport>(
                std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}), &offline);
        });
        k.overrideWith(apiClientProvider, [this](Container& cc) {
            return std::make_shared<ApiClient>(cc.readShared(httpTransportProvider),
                                               ApiConfig::resolve(server.baseUrl()).config);
        });
        k.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider,
                                               std::make_shared<MemoryRefreshTokenStore>(QStringLiteral("r1")));
        k.overrideWithValue<InstallIdSource>(installIdSourceProvider,
                                             std::make_shared<FixedInstallIdSource>(QStringLiteral("install-1")));
        k.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
        k.overrideWithValue<TimerService>(timerServiceProvider, std::shared_ptr<TimerService>(&timers, [](TimerService*) {}));
        setRole(role);
        k.read(activeShopIdProvider).set(kItemsShop);
        auto& messages = k.read(posMessagesProvider);
        QObject::connect(&messages, &PosMessages::shown, &messages, [this](const QString& t) { said.append(t); });
    }
    ~ItemsDevice() {
        timers.advance(10000);
        h.settle();
        runTask(database().close());
    }

    void setRole(const char* role) {
        h.container().read(deviceIdentityProvider)
            .set(DeviceIdentity{kItemsShop, QStringLiteral("dev-1"), QStringLiteral("C1"), QString::fromUtf8(role)});
    }

    db::AppDatabase& database() { return h.container().read(appDatabaseProvider); }
    ProductRepository& products() { return h.container().read(productRepositoryProvider); }

    // An active product numbered `plu` with the id "p-<plu>".
    QString addProduct(qint64 plu, const QString& name, qint64 stockMilli, qint64 pricePaise = 1000,
                       std::optional<QString> barcode = std::nullopt, bool active = true,
                       const QString& category = QStringLiteral("staples"),
                       const QString& unit = QStringLiteral("PCS")) {
        const QString id = QStringLiteral("p-%1").arg(plu);
        auto c = db::ShopProductsCompanion::insert(id, kItemsShop, plu, name, category, unit, pricePaise, 5000,
                                                   clock.now());
        c.totalAvailableMilli = stockMilli;
        c.isActive = active;
        c.barcodeEan = barcode;
        runTask(database().transaction([&database = database(), c](db::Tx& tx) { tx.insert(database.shopProducts(), c); }));
        return id;
    }
    std::optional<db::ShopProductRow> row(const QString& id) { return runTask(products().byId(id)); }
    std::vector<db::OutboxEvent> events() {
        auto& d = database();
        return runTask(d.read([&d](db::Db& db) { return db.select(d.syncOutboxQueue(), QStringLiteral("ORDER BY device_seq")); }));
    }
    // An unsent change that names the product.
    void enqueueFor(const QString& productId) {
        const Json body{{"eventId", "e-1"}, {"shopProductId", productId.toStdString()}, {"quantityRemoved", "1.000"}};
        runTask(h.container().read(syncOutboxRepositoryProvider)
                    .enqueue(QStringLiteral("018f0000-0000-7000-8000-000000000001"),
                             QStringLiteral("STOCK_OUT_ADJUSTMENT"), QString::fromStdString(body.dump())));
    }
    void clearOutbox() {
        auto& d = database();
        runTask(d.transaction([&d](db::Tx& tx) { tx.deleteAll(d.syncOutboxQueue()); }));
    }
    // Requests to the inventory endpoints, in order.
    std::vector<FakeRequest> adminCalls() const {
        std::vector<FakeRequest> out;
        for (const auto& r : server.requests())
            if (r.path.startsWith(QStringLiteral("/inventory/"))) out.push_back(r);
        return out;
    }

    // A page host, or the real billing screen inside a page host.
    bool loadHost(QSize size = {1280, 768}) {
        const bool ok = h.loadSource(R"(
import QtQuick
import Tavelko.App
PageHost { anchors.fill: parent }
)",
                                     size);
        EXPECT_TRUE(ok) << h.errors().toStdString();
        return ok;
    }
    bool loadBillingScreen(QSize size = {1280, 800}) {
        const bool ok = h.loadSource(R"(
import QtQuick
import Tavelko.App
PageHost { anchors.fill: parent; PosScreen { anchors.fill: parent } }
)",
                                     size);
        EXPECT_TRUE(ok) << h.errors().toStdString();
        return ok;
    }

    // The real flows open the page or the sheet; their answer lands in `pageClosed` or
    // `outcome`.
    void openPage(const QString& productId) {
        pageClosed = false;
        launchDetachedFn([this, productId]() -> QCoro::Task<void> {
            co_await h.container().read(catalogueFlowsProvider).openProductPage(productId);
            pageClosed = true;
        });
        h.settle(100);
    }
    void openAddSheet(std::optional<QString> barcode = std::nullopt) {
        sheetClosed = false;
        outcome.reset();
        launchDetachedFn([this, barcode]() -> QCoro::Task<void> {
            auto answer = co_await h.container().read(catalogueFlowsProvider).showAddItemSheet(barcode);
            outcome = answer;
            sheetClosed = true;
        });
        h.settle(100);
    }

    bool waitShown(const QString& key, int ms = 10000) {
        return waitUntil([&] { return h.isShown(key); }, ms);
    }
    bool waitGone(const QString& key, int ms = 10000) {
        return waitUntil([&] { return !h.isShown(key); }, ms);
    }
    // Replaces the field's text by typing.
    void typeInto(const QString& key, const QString& text) {
        QQuickItem* field = h.item(key);
        ASSERT_NE(field, nullptr) << key.toStdString();
        field->forceActiveFocus();
        QMetaObject::invokeMethod(field, "selectAll");
        h.pressKey(Qt::Key_Backspace);
        if (!text.isEmpty()) h.typeText(key, text);
        h.settle();
    }
    // Buttons are invoked: Qt 6.4's Button has no invokable click().
    bool press(const QString& key) {
        if (!h.isShown(key) || !h.property(key, "enabled").toBool()) return false;
        QMetaObject::invokeMethod(h.find(key), "clicked");
        h.settle(50);
        return true;
    }
    int openCount() { return h.container().read(pageStackProvider).openCount(); }

    TempAppFolder folder;
    FakeApiServer server;
    FakeClock clock;
    FakeTimerService timers{&clock};
    bool offline = false;
    QStringList said;
    bool pageClosed = false;
    bool sheetClosed = false;
    std::optional<AddItemOutcome> outcome;
    QmlTestHarness h;
};

}  // namespace tavelko::test
