/*
 * Gathers on one object what an item screen test needs: a fake server, replaced token and install
 * id stores, a fake clock and timers, a role, a shop and a recorder of messages. Tests put rows
 * straight into the database, load a host, then start a real catalogue flow, which runs detached
 * while the test presses and types. The end of a flow shows up as a flag or an outcome, and the
 * requests made can be read back from the server. Stock is counted in thousandths of a unit and
 * prices in paise.
 */
#pragma once

#include "core/async.h"
#include "data/repositories/product_repository.h"
#include "providers/auth_providers.h"
#include "providers/catalogue_admin_providers.h"
#include "providers/feature_ports.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "support/fake_api_server.h"
#include "support/fake_refresh_token_store.h"
#include "support/qstring_printer.h"
#include "support/test_data.h"
#include "support/ui_fixture.h"

#include <QQuickItem>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko::test {

using Json = nlohmann::ordered_json;

inline const QString kItemsShop = kUiShop;

// A device of the shop over a real database file, signed in with a session the fake API
// server knows, with a page host on screen (and, when asked, the real billing screen in
// it). Every message the screens say is recorded.
class ItemsDevice : public UiFixture {
public:
    explicit ItemsDevice(const char* role = "OWNER") {
        server.route("POST", "/auth/refresh",
                     [](const FakeRequest&) { return FakeResponse::json(200, testJson("auth/token_pair.json")); });
        Container& k = container();
        useApiServer(server, faults);
        k.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider,
                                               std::make_shared<MemoryRefreshTokenStore>(QStringLiteral("r1")));
        k.overrideWithValue<InstallIdSource>(installIdSourceProvider,
                                             std::make_shared<FixedInstallIdSource>(QStringLiteral("install-1")));
        useFakeClock();
        useFakeTimers();
        setRole(role);
        setActiveShop();
        hearMessages();
    }
    // The views are closed here, in the body, because the server, the flags and the outcome are
    // members of this class and are gone before the base class destructor runs. Detached flows
    // write to those flags through `this`.
    ~ItemsDevice() {
        timers.advance(10000);
        h.settle();
        closeViews();
    }

    void setRole(const char* role) { setDevice(QString::fromUtf8(role)); }

    ProductRepository& products() { return container().read(productRepositoryProvider); }

    // An active product numbered `plu` with the id "p-<plu>".
    QString addProduct(qint64 plu, const QString& name, qint64 stockMilli, qint64 pricePaise = 1000,
                       std::optional<QString> barcode = std::nullopt, bool active = true,
                       const QString& category = QStringLiteral("staples"),
                       const QString& unit = QStringLiteral("PCS")) {
        const QString id = QStringLiteral("p-%1").arg(plu);
        // The 5000 is the low stock threshold, five units, which the page shows as "5 pcs". Tests
        // that need another threshold update the row afterwards.
        auto c = db::ShopProductsCompanion::insert(id, kItemsShop, plu, name, category, unit, pricePaise, 5000,
                                                   clock.now());
        // Thousandths of a unit: 3500 is 3.5 packs.
        c.totalAvailableMilli = stockMilli;
        c.isActive = active;
        c.barcodeEan = barcode;
        insertProduct(c);
        return id;
    }
    std::optional<db::ShopProductRow> row(const QString& id) { return runTask(products().byId(id)); }
    // An unsent change that names the product.
    void enqueueFor(const QString& productId) {
        // The link to the product is the shopProductId inside the body; the event id and the
        // outbox id are fixed.
        const Json body{{"eventId", "e-1"}, {"shopProductId", productId.toStdString()}, {"quantityRemoved", "1.000"}};
        runTask(container()
                    .read(syncOutboxRepositoryProvider)
                    .enqueue(QStringLiteral("018f0000-0000-7000-8000-000000000001"),
                             QStringLiteral("STOCK_OUT_ADJUSTMENT"), QString::fromStdString(body.dump())));
    }
    void clearOutbox() {
        auto& d = database();
        runTask(d.transaction([&d](db::Tx& tx) { tx.deleteAll(d.syncOutboxQueue()); }));
    }
    // Requests to the inventory endpoints, in order.
    std::vector<FakeRequest> adminCalls() const {
        // Filtering by path keeps the token refresh and other traffic out, so a test can demand an
        // exact count or an empty list.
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
        // Reports the QML errors here, and the result is still returned so that a caller can stop
        // with ASSERT_TRUE.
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
        // Cleared before the launch, so a flag left by an earlier page cannot be taken for this
        // one. The id is captured by value because this method returns while the flow is still
        // waiting for the page to close.
        pageClosed = false;
        launchDetachedFn([this, productId]() -> QCoro::Task<void> {
            co_await container().read(catalogueFlowsProvider).openProductPage(productId);
            pageClosed = true;
        });
        h.settle(100);
    }
    void openAddSheet(std::optional<QString> barcode = std::nullopt) {
        sheetClosed = false;
        outcome.reset();
        launchDetachedFn([this, barcode]() -> QCoro::Task<void> {
            auto answer = co_await container().read(catalogueFlowsProvider).showAddItemSheet(barcode);
            // Stored before the flag is set, so a test that has seen sheetClosed can read the
            // outcome.
            outcome = answer;
            sheetClosed = true;
        });
        h.settle(100);
    }

    int openCount() { return pages().openCount(); }

    FakeApiServer server;
    TransportFaults faults;
    bool pageClosed = false;
    bool sheetClosed = false;
    std::optional<AddItemOutcome> outcome;
};

}  // namespace tavelko::test
