#pragma once

#include "data/repositories/product_repository.h"
#include "domain/device_identity.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace tavelko::test {

inline const QString kPosShop = kUiShop;

// The billing screen over a real database file with a seeded catalogue, signed in as a
// device of the shop, on fake time; elements are found by their keys.
class PosScreenTest : public ::testing::Test, public UiFixture {
protected:
    PosScreenTest() { prepare(); }
    // A sound or message still waiting on the fake timers ends with the test, not after it.
    ~PosScreenTest() override {
        timers.advance(1000);
        h.settle();
    }

    void prepare() {
        useFakeClock();
        useFakeTimers();
    }

    void signIn(const char* role = "OWNER", const char* counter = "C1") {
        setDevice(QString::fromUtf8(role), QString::fromUtf8(counter));
        setActiveShop();
    }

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
        insertProduct(c);
        return id;
    }

    // The screen under the page host that puts up its dialogs, as the app shows it.
    bool load(QSize size = {1280, 800}) {
        const bool ok = h.loadSource(R"(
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
        EXPECT_TRUE(ok) << h.errors().toStdString();
        return ok;
    }
    QObject* screenModel() { return h.find(QStringLiteral("pos-screen"))->property("model").value<QObject*>(); }
};

}  // namespace tavelko::test
