#include "ui/connect/connect_fixture.h"

#include "data/repositories/draft_bill_repository.h"
#include "providers/repository_providers.h"
#include "support/qstring_printer.h"
#include "ui/pos/owner_actions.h"

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTest>

#include <functional>

namespace tavelko {
namespace {

using test::runTask;
using test::waitUntil;

const QString kSugarCode = QStringLiteral("8901000000011");

// The owner's billing screen with its real phone host.
struct Counter : test::ConnectFixture {
    bool loadCounter() {
        return h.loadSource(R"(
import QtQuick
import Tavelko.App
FocusScope {
    PageHost {
        anchors.fill: parent
        PosScreen { anchors.fill: parent }
    }
}
)",
                            {1366, 768});
    }
    QString addSugar() {
        const QString id = QStringLiteral("p-7");
        auto c =
            db::ShopProductsCompanion::insert(id, test::kUiShop, 7, QStringLiteral("Sugar 1kg"),
                                              QStringLiteral("staples"), QStringLiteral("PCS"), 4500, 0, clock.now());
        c.totalAvailableMilli = 5000;
        c.isActive = true;
        c.barcodeEan = kSugarCode;
        insertProduct(c);
        return id;
    }
    // An element of the scanned-card slot (its keys repeat on the product cards).
    QQuickItem* inSlot(const QString& key) {
        QQuickItem* slot = h.item(QStringLiteral("scanned-card-slot"));
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
            if (!item) return nullptr;
            if (item->objectName() == key) return item;
            for (QQuickItem* child : item->childItems()) {
                if (QQuickItem* found = walk(child)) return found;
            }
            return nullptr;
        };
        return walk(slot);
    }
    qint64 onBill(const QString& productId) {
        auto& drafts = container().read(draftBillRepositoryProvider);
        const auto draft = runTask(drafts.activeDraft());
        if (!draft) return 0;
        qint64 milli = 0;
        for (const auto& item : runTask(drafts.items(draft->id))) {
            if (item.shopProductId == productId) milli += item.qtyMilli;
        }
        return milli;
    }
};

TEST(ConnectEndToEnd, APhoneThatTypedTheShownCodeScansOntoTheCountersBill) {
    Counter f;
    const QString sugar = f.addSugar();
    ASSERT_TRUE(f.loadCounter()) << f.h.errors().toStdString();

    // The owner menu's entry opens the dialog.
    OwnerActions actions(f.container());
    actions.runOwnerEntry(QStringLiteral("connect-devices"));
    ASSERT_TRUE(f.waitShown(QStringLiteral("connect-qr")));

    // The phone types the address and the code the dialog shows, and becomes a scanner.
    auto phone = f.joinTyped(QStringLiteral("Counter phone"));
    ASSERT_TRUE(phone);
    ASSERT_TRUE(f.waitShown(QStringLiteral("connect-session-") + phone->sessionId()));
    ASSERT_TRUE(f.press(QStringLiteral("connect-done")));
    ASSERT_TRUE(f.waitGone(QStringLiteral("connect-dialog")));

    // Its scan is the product's card on the billing screen, and the phone hears the name.
    const test::PhoneReply scanned =
        phone->call("POST", "/phone/v1/scan", encodePhoneJson(PhoneJson{{"code", kSugarCode.toStdString()}}));
    ASSERT_EQ(scanned.status, 200) << scanned.body.toStdString();
    EXPECT_EQ(scanned.json()["result"], "found");
    EXPECT_EQ(scanned.json()["name"], "Sugar 1kg");
    ASSERT_TRUE(waitUntil(
        [&] {
            QQuickItem* add = f.inSlot(QStringLiteral("add-") + sugar);
            return add && add->isVisible() && add->width() > 0;
        },
        10000));
    f.h.waitForLayout();
    QQuickItem* add = f.inSlot(QStringLiteral("add-") + sugar);
    QTest::mouseClick(f.h.window(), Qt::LeftButton, Qt::NoModifier,
                      add->mapToScene(QPointF(add->width() / 2, add->height() / 2)).toPoint());
    EXPECT_TRUE(waitUntil([&] { return f.onBill(sugar) == 1000; }, 10000));

    // The host remembers the scan for the dialog's row.
    ASSERT_EQ(f.host().state().sessions.size(), 1u);
    EXPECT_EQ(f.host().state().sessions[0].lastScanName, QStringLiteral("Sugar 1kg"));
    actions.disposeOwnerActions();
}

}  // namespace
}  // namespace tavelko
