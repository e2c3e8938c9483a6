#pragma once

#include "core/async.h"
#include "providers/feature_ports.h"
#include "providers/repository_providers.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <QString>

#include <optional>

namespace tavelko::test {

inline const QByteArray kPageHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

// The app's catalogue flows over a real database file, shown in a page host, with one
// active shop and a device of the given role.
class StockFixture : public UiFixture {
public:
    explicit StockFixture(const QString& role = QStringLiteral("OWNER")) {
        setActiveShop();
        setRole(role);
    }
    ~StockFixture() {
        // Views still open answer their flows before the fixture they write to goes.
        closePages();
        closeViews();
    }

    CatalogueFlows& flows() { return container().read(catalogueFlowsProvider); }

    void setRole(const QString& role) { setDevice(role, QStringLiteral("C1"), QStringLiteral("device-1")); }

    bool loadHost(QSize size = {1280, 800}) { return h.loadSource(kPageHost, size); }

    // A product of shop-1 with id "p<code>"; price in paise, stock and alert in milli-units.
    db::ShopProductRow add(qint64 code, const QString& name, qint64 pricePaise, qint64 stockMilli,
                           qint64 alertMilli = 5000, const QString& unit = QStringLiteral("PCS")) {
        const QString id = QStringLiteral("p%1").arg(code);
        auto c = db::ShopProductsCompanion::insert(id, kUiShop, code, name, QStringLiteral("staples"), unit, pricePaise,
                                                   alertMilli, 100);
        c.isActive = true;
        c.totalAvailableMilli = stockMilli;
        insertProduct(c);
        return product(id);
    }
    db::ShopProductRow product(const QString& id) {
        return *runTask(container().read(productRepositoryProvider).byId(id));
    }
    void setStock(const QString& id, qint64 milli) {
        db::ShopProductsCompanion c;
        c.totalAvailableMilli = milli;
        updateProduct(id, c);
    }
    void remove(const QString& id) {
        db::ShopProductsCompanion c;
        c.isActive = false;
        updateProduct(id, c);
    }

    // Every later change of a product fails inside the database, as a broken disk would.
    void breakProductWrites() {
        write([](db::Tx& tx) {
            tx.rawExecute(QStringLiteral("CREATE TRIGGER broken BEFORE UPDATE ON shop_products "
                                         "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"));
        });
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

    bool shown(const QString& key) { return h.isShown(key); }

    bool answered = false;
    std::optional<db::ShopProductRow> answer;
};

}  // namespace tavelko::test
