#pragma once

#include "core/async.h"
#include "data/db/app_database.h"
#include "domain/device_identity.h"
#include "providers/core_providers.h"
#include "providers/feature_ports.h"
#include "providers/page_stack.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "support/coro_runner.h"
#include "support/qml_test_harness.h"
#include "support/qstring_printer.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QMetaObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tavelko::test {

inline const QByteArray kPageHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

// The app's catalogue flows over a real database file, shown in a page host, with one
// active shop and a device of the given role.
class StockFixture {
public:
    explicit StockFixture(const QString& role = QStringLiteral("OWNER")) {
        const QString path = folder.path();
        h.container().overrideWith(appDatabaseProvider, [path](Container&) {
            return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path));
        });
        h.container().read(activeShopIdProvider).set(QStringLiteral("shop-1"));
        setRole(role);
    }
    ~StockFixture() {
        // Views still open answer their flows before the fixture they write to goes.
        for (const int id : pages().openPages()) pages().close(id);
        h.settle();
        runTask(database().close());
    }

    db::AppDatabase& database() { return h.container().read(appDatabaseProvider); }
    CatalogueFlows& flows() { return h.container().read(catalogueFlowsProvider); }
    PageStack& pages() { return h.container().read(pageStackProvider); }
    void write(std::function<void(db::Tx&)> body) { runTask(database().transaction(std::move(body))); }

    void setRole(const QString& role) {
        h.container().read(deviceIdentityProvider)
            .set(DeviceIdentity{QStringLiteral("shop-1"), QStringLiteral("device-1"), QStringLiteral("C1"), role});
    }

    bool loadHost(QSize size = {1280, 800}) { return h.loadSource(kPageHost, size); }

    // A product of shop-1 with id "p<code>"; price in paise, stock and alert in milli-units.
    db::ShopProductRow add(qint64 code, const QString& name, qint64 pricePaise, qint64 stockMilli,
                           qint64 alertMilli = 5000, const QString& unit = QStringLiteral("PCS")) {
        const QString id = QStringLiteral("p%1").arg(code);
        auto c = db::ShopProductsCompanion::insert(id, QStringLiteral("shop-1"), code, name, QStringLiteral("staples"),
                                                   unit, pricePaise, alertMilli, 100);
        c.isActive = true;
        c.totalAvailableMilli = stockMilli;
        write([this, c](db::Tx& tx) { tx.insert(database().shopProducts(), c); });
        return product(id);
    }
    db::ShopProductRow product(const QString& id) {
        return *runTask(h.container().read(productRepositoryProvider).byId(id));
    }
    void setStock(const QString& id, qint64 milli) {
        db::ShopProductsCompanion c;
        c.totalAvailableMilli = milli;
        write([this, c, id](db::Tx& tx) { tx.update(database().shopProducts(), c, "id = ?", {id}); });
    }
    void remove(const QString& id) {
        db::ShopProductsCompanion c;
        c.isActive = false;
        write([this, c, id](db::Tx& tx) { tx.update(database().shopProducts(), c, "id = ?", {id}); });
    }

    // Every later change of a product fails inside the database, as a broken disk would.
    void breakProductWrites() {
        write([](db::Tx& tx) {
            tx.rawExecute(QStringLiteral("CREATE TRIGGER broken BEFORE UPDATE ON shop_products "
                                         "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"));
        });
    }

    std::vector<db::OutboxEvent> events() {
        return runTask(database().read([this](db::Db& d) {
            return d.select(database().syncOutboxQueue(), QStringLiteral("ORDER BY device_seq"));
        }));
    }
    static nlohmann::ordered_json payload(const db::OutboxEvent& e) {
        return nlohmann::ordered_json::parse(e.payloadJson.toStdString());
    }

    // Opens a sheet through the flows; its answer lands in `answer` once it closes.
    bool openStockIn(const db::ShopProductRow& product, StockInPrefill prefill = {}) {
        answered = false;
        answer.reset();
        launchDetachedFn([this, product, prefill]() -> QCoro::Task<void> {
            auto sheet = flows().showStockInSheet(product, prefill);
            answer = co_await std::move(sheet);
            answered = true;
        });
        return waitUntil([&] { return h.isShown("stockin-save"); }, 5000);
    }
    bool openReduce(const db::ShopProductRow& product) {
        answered = false;
        answer.reset();
        launchDetachedFn([this, product]() -> QCoro::Task<void> {
            auto sheet = flows().showReduceStockSheet(product);
            answer = co_await std::move(sheet);
            answered = true;
        });
        return waitUntil([&] { return h.isShown("reduce-save"); }, 5000);
    }
    bool closed() { return waitUntil([&] { return answered; }, 5000); }

    // Presses a button the way a click does (Qt 6.4's Button has no click()).
    void press(const QString& key) { QMetaObject::invokeMethod(h.find(key), "clicked"); }
    void clear(const QString& key) {
        QQuickItem* field = h.item(key);
        if (!field) {
            ADD_FAILURE() << "no field " << key.toStdString();
            return;
        }
        field->forceActiveFocus();
        QMetaObject::invokeMethod(h.find(key), "selectAll");
        h.pressKey(Qt::Key_Backspace);
    }
    void retype(const QString& key, const QString& text) {
        clear(key);
        h.typeText(key, text);
    }
    bool shown(const QString& key) { return h.isShown(key); }

    TempAppFolder folder;
    // Outlive the harness: a sheet still open at the end answers while the harness goes.
    bool answered = false;
    std::optional<db::ShopProductRow> answer;
    QmlTestHarness h;
};

}  // namespace tavelko::test
