#pragma once

#include "data/db/app_database.h"
#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/handover_repository.h"
#include "data/repositories/incoming_handover_repository.h"
#include "data/repositories/inventory_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/product_search_repository.h"
#include "data/repositories/refusals.h"
#include "data/repositories/sale_repository.h"
#include "data/repositories/sales_history_repository.h"
#include "data/repositories/shift_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"
#include "support/temp_app_folder.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace tavelko::test {

inline const QString kShop = QStringLiteral("shop-1");

inline DeviceIdentity identityOf(const char* role, const char* counter = "C2") {
    return DeviceIdentity{kShop, QStringLiteral("device-1"), QString::fromUtf8(counter), QString::fromUtf8(role)};
}

// A real database file in a throw-away folder, with every repository over it.
class RecordsTest : public ::testing::Test {
protected:
    TempAppFolder folder;
    FakeClock clock;
    db::AppDatabase database{db::openAppConnectionAt(folder.path())};
    Uuid7Generator ids{QRandomGenerator::system(), clock.function()};
    SyncOutboxRepository outbox{&database, clock.function()};
    ProductRepository products{&database};
    DraftBillRepository drafts{&database, &ids, clock.function()};
    SaleRepository sales{&database, &drafts, &products, &outbox, &ids, clock.function()};
    InventoryRepository inventory{&database, &products, &outbox, &ids, clock.function()};
    ShiftRepository shifts{&database, &outbox, &ids, clock.function()};
    HandoverRepository handovers{&database, &drafts, &outbox, &ids, clock.function()};
    IncomingHandoverRepository incoming{&database, &drafts, &outbox, &ids, clock.function()};
    ProductSearchRepository search{&database};
    SalesHistoryRepository history{&database};
    ShopPaymentSettingsRepository payments{&database};

    void TearDown() override { runTask(database.close()); }

    // Adds an active product of the shop and answers its id.
    QString addProduct(qint64 plu, const QString& name, qint64 stockMilli, qint64 pricePaise = 1000,
                       std::optional<QString> barcode = std::nullopt, bool active = true,
                       const QString& shopId = kShop, const QString& unit = QStringLiteral("PCS")) {
        const QString id = QStringLiteral("p-%1-%2").arg(shopId).arg(plu);
        auto c = db::ShopProductsCompanion::insert(id, shopId, plu, name, QStringLiteral("staples"), unit, pricePaise,
                                                   0, clock.now());
        c.totalAvailableMilli = stockMilli;
        c.isActive = active;
        c.barcodeEan = barcode;
        runTask(database.transaction([this, c](db::Tx& tx) { tx.insert(database.shopProducts(), c); }));
        return id;
    }

    db::ShopProductRow product(const QString& id) { return *runTask(products.byId(id)); }

    std::vector<db::OutboxEvent> events() {
        return runTask(database.read(
            [this](db::Db& d) { return d.select(database.syncOutboxQueue(), QStringLiteral("ORDER BY device_seq")); }));
    }

    std::optional<QString> meta(const QString& key) {
        return runTask(database.read([this, key](db::Db& d) -> std::optional<QString> {
            auto r = d.selectOne(database.localMeta(), QStringLiteral("WHERE \"key\" = ?"), {key});
            return r ? std::optional<QString>(r->value) : std::nullopt;
        }));
    }

    // Every row of every table, as text: equal before and after means nothing changed.
    QString snapshot() {
        return runTask(database.read([](db::Db& d) {
            QString out;
            for (const auto* t : db::AppDatabase::allTables()) {
                out += t->sqlName + QLatin1Char('\n');
                for (const auto& r : d.rawSelect(QStringLiteral("SELECT * FROM ") + t->sqlName + QStringLiteral(" ORDER BY 1"))) {
                    for (int i = 0; i < r.size(); ++i) {
                        std::visit(
                            [&](const auto& v) {
                                using V = std::decay_t<decltype(v)>;
                                if constexpr (std::is_same_v<V, std::nullptr_t>) out += QStringLiteral("NULL");
                                else if constexpr (std::is_same_v<V, QString>) out += v;
                                else if constexpr (std::is_same_v<V, QByteArray>) out += QString::fromLatin1(v.toHex());
                                else out += QString::number(v);
                            },
                            r.at(i));
                        out += QLatin1Char('|');
                    }
                    out += QLatin1Char('\n');
                }
            }
            return out;
        }));
    }

    static nlohmann::ordered_json payload(const db::OutboxEvent& e) {
        return nlohmann::ordered_json::parse(e.payloadJson.toStdString());
    }
    static std::vector<std::string> keysOf(const nlohmann::ordered_json& j) {
        std::vector<std::string> k;
        for (auto it = j.begin(); it != j.end(); ++it) k.push_back(it.key());
        return k;
    }
};

// Runs the task and answers the refusal it raised (failing the test when it raised none).
template <class R, class T>
R refusalOf(QCoro::Task<T> task) {
    try {
        runTask(std::move(task));
    } catch (const R& r) {
        return r;
    }
    ADD_FAILURE() << "expected a refusal";
    throw std::runtime_error("no refusal");
}

}  // namespace tavelko::test
