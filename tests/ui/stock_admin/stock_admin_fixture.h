#pragma once

#include "data/api/io_http_transport.h"
#include "data/repositories/product_repository.h"
#include "providers/api_providers.h"
#include "providers/auth_providers.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/fake_refresh_token_store.h"
#include "support/qml_test_harness.h"
#include "support/temp_app_folder.h"

#include <QMetaObject>

#include <memory>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

// No connection at all while `offline` is set; the real transport otherwise.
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

// The owner's device over a real database file, signed in against the fake API server, with
// one item in stock: "Rice 1kg", #7, 5 pieces.
class StockAdminDevice {
public:
    StockAdminDevice() {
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
        k.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<MemoryRefreshTokenStore>());
        k.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
        k.read(deviceIdentityProvider)
            .set(DeviceIdentity{QStringLiteral("shop-1"), QStringLiteral("dev-1"), QStringLiteral("C1"),
                                QStringLiteral("OWNER")});
        runTask(k.read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
        runTask(products().upsertAll({rice()}));
    }
    ~StockAdminDevice() { runTask(h.container().read(appDatabaseProvider).close()); }

    static db::ShopProductRow rice() {
        db::ShopProductRow r;
        r.id = QStringLiteral("p-1");
        r.shopId = QStringLiteral("shop-1");
        r.shopItemCode = 7;
        r.productName = QStringLiteral("Rice 1kg");
        r.categoryCode = QStringLiteral("staples");
        r.unitType = QStringLiteral("PCS");
        r.currentSellingPricePaise = 6000;
        r.lowStockThresholdMilli = 2000;
        r.totalAvailableMilli = 5000;
        r.isActive = true;
        r.updatedAtMs = 1;
        return r;
    }

    ProductRepository& products() { return h.container().read(productRepositoryProvider); }
    db::ShopProductRow stored() { return *runTask(products().byId(QStringLiteral("p-1"))); }
    PageStack& pages() { return h.container().read(pageStackProvider); }

    void answer(const char* method, const QString& path, FakeResponse r) {
        server.route(method, path, [r](const FakeRequest&) { return r; });
    }
    // Clears a field and types `text` into it.
    void retype(const QString& key, const QString& text) {
        h.item(key)->forceActiveFocus();
        QMetaObject::invokeMethod(h.find(key), "selectAll");
        h.pressKey(Qt::Key_Backspace);
        if (!text.isEmpty()) h.typeText(key, text);
    }
    bool waitShown(const QString& key, int ms = 5000) {
        return waitUntil([&] { return h.isShown(key); }, ms);
    }
    bool waitGone(const QString& key, int ms = 5000) {
        return waitUntil([&] { return !h.isShown(key); }, ms);
    }

    TempAppFolder folder;
    FakeApiServer server;
    FakeClock clock;
    bool offline = false;
    QmlTestHarness h;
};

}  // namespace tavelko::test
