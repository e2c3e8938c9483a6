#pragma once

#include "data/db/app_database.h"
#include "data/repositories/product_repository.h"
#include "domain/device_identity.h"
#include "providers/core_providers.h"
#include "providers/session_state_providers.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"
#include "support/qml_test_harness.h"
#include "support/qstring_printer.h"
#include "support/temp_app_folder.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tavelko::test {

inline const QString kPosShop = QStringLiteral("shop-1");

// The billing screen over a real database file with a seeded catalogue, signed in as a
// device of the shop; elements are found by their keys.
class PosScreenTest : public ::testing::Test {
protected:
    PosScreenTest() { prepare(); }
    // A sound or message still waiting on the fake timers ends with the test, not after it.
    ~PosScreenTest() override {
        timers.advance(1000);
        if (h) h->settle();
    }

    void prepare() {
        Container& k = h->container();
        const QString path = folder.path();
        k.overrideWith(appDatabaseProvider,
                       [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
        k.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
        k.overrideWithValue<TimerService>(timerServiceProvider,
                                          std::shared_ptr<TimerService>(&timers, [](TimerService*) {}));
    }

    void signIn(const char* role = "OWNER", const char* counter = "C1") {
        Container& k = h->container();
        k.read(deviceIdentityProvider)
            .set(DeviceIdentity{kPosShop, QStringLiteral("dev-1"), QString::fromUtf8(counter), QString::fromUtf8(role)});
        k.read(activeShopIdProvider).set(kPosShop);
    }

    db::AppDatabase& database() { return h->container().read(appDatabaseProvider); }

    // An active product of the shop; answers its id ("p-<item number>").
    QString addProduct(qint64 plu, const QString& name, qint64 stockMilli, qint64 pricePaise = 1000,
                       std::optional<QString> barcode = std::nullopt, qint64 lowAlertMilli = 0,
                       const QString& category = QStringLiteral("staples"), const QString& unit = QStringLiteral("PCS")) {
        const QString id = QStringLiteral("p-%1").arg(plu);
        auto c = db::ShopProductsCompanion::insert(id, kPosShop, plu, name, category, unit, pricePaise, 0, clock.now());
        c.totalAvailableMilli = stockMilli;
        c.isActive = true;
        c.barcodeEan = barcode;
        c.lowStockThresholdMilli = lowAlertMilli;
        runTask(database().transaction([&database = database(), c](db::Tx& tx) { tx.insert(database.shopProducts(), c); }));
        return id;
    }

    // The screen under the page host that puts up its dialogs, as the app shows it.
    bool load(QSize size = {1280, 800}) {
        const bool ok = h->loadSource(R"(
import QtQuick
import Tavelko.App
FocusScope {
    PageHost {
        anchors.fill: parent
        PosScreen { anchors.fill: parent }
    }
}
)",
                                      size);
        EXPECT_TRUE(ok) << h->errors().toStdString();
        return ok;
    }
    bool waitShown(const QString& key, int ms = 10000) {
        return waitUntil([&] { return h->isShown(key); }, ms);
    }
    QObject* screenModel() { return h->find(QStringLiteral("pos-screen"))->property("model").value<QObject*>(); }
    // Writes a picture of the window when TAVELKO_SHOT_DIR names a folder.
    void shot(const QString& name) {
        const QByteArray dir = qgetenv("TAVELKO_SHOT_DIR");
        if (dir.isEmpty()) return;
        h->settle(100);
        h->grab().save(QDir(QString::fromUtf8(dir)).filePath(name + QStringLiteral(".png")));
    }

    TempAppFolder folder;
    FakeClock clock;
    FakeTimerService timers{&clock};
    std::unique_ptr<QmlTestHarness> h = std::make_unique<QmlTestHarness>();
};

}  // namespace tavelko::test
