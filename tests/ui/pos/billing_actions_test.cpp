#include "providers/billing_view_providers.h"
#include "providers/pos_providers.h"
#include "data/repositories/local_meta_store.h"

#include "pos_views_fixture.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::waitUntil;

class BillingActions : public ::testing::Test, public test::PosViewsFixture {
protected:
    bool load(bool owner, int width = 400) {
        const QByteArray qml = QByteArray(R"(
import QtQuick
import Tavelko.App
Item {
    property int added: 0
    BillingActionsRow { objectName: "actions"; width: parent.width - 16; x: 8; showAddItem: )") +
                               (owner ? "true" : "false") + R"(; onAddItem: parent.added++ }
    PageHost { anchors.fill: parent }
}
)";
        const bool ok = h.loadSource(qml, {width, 800});
        h.settle();
        return ok;
    }
    bool lowOnly() { return h.container().read(billingLowStockOnlyProvider).get(); }
};

TEST_F(BillingActions, TheOwnerHasThreeEqualButtonsAndACashierTwo) {
    ASSERT_TRUE(load(true)) << h.errors().toStdString();
    for (const char* key : {"billing-add-item", "billing-low-stock", "billing-view"}) {
        EXPECT_TRUE(h.isShown(key)) << key;
        EXPECT_NEAR(h.item(key)->width(), (384.0 - 16) / 3, 0.01) << key;
        EXPECT_GE(h.item(key)->height(), 52) << key;
    }
    ASSERT_TRUE(h.click("billing-add-item"));
    EXPECT_EQ(h.root()->property("added").toInt(), 1);

    ASSERT_TRUE(load(false)) << h.errors().toStdString();
    EXPECT_FALSE(h.isShown("billing-add-item"));
    EXPECT_NEAR(h.item("billing-low-stock")->width(), (384.0 - 8) / 2, 0.01);
    EXPECT_NEAR(h.item("billing-view")->width(), (384.0 - 8) / 2, 0.01);
}

TEST_F(BillingActions, TheLowStockBadgeShowsTheCountAndTwoTapsShowEverythingAgain) {
    add(1, "paint");  // well stocked
    ASSERT_TRUE(load(false)) << h.errors().toStdString();
    h.settle(200);
    EXPECT_EQ(h.find("billing-low-stock-count"), nullptr);

    for (qint64 code = 2; code <= 8; ++code) add(code, "paint", 1000, 2000);
    ASSERT_TRUE(waitUntil([&] { return h.find("billing-low-stock-count") && h.text("billing-low-stock-count") == "7"; }));

    ASSERT_TRUE(h.click("billing-low-stock"));
    EXPECT_TRUE(lowOnly());
    h.settle();
    EXPECT_TRUE(h.property("billing-low-stock", "selected").toBool());
    ASSERT_TRUE(h.click("billing-low-stock"));
    EXPECT_FALSE(lowOnly());
}

TEST_F(BillingActions, BelowThreeHundredSixtyWideTheButtonsShowNoIcons) {
    ASSERT_TRUE(load(true, 359)) << h.errors().toStdString();
    EXPECT_FALSE(h.property("billing-view-icon", "visible").toBool());
    EXPECT_EQ(h.text("billing-view"), "View");
    ASSERT_TRUE(load(true, 360)) << h.errors().toStdString();
    // At 360 the icon shows whenever the icon font is there.
    EXPECT_EQ(h.property("billing-view-icon", "visible").toBool(), h.property("billing-view-icon", "text").toString() != "");
}

TEST_F(BillingActions, TheViewSheetRisesWholeFromTheBottomEdge) {
    ASSERT_TRUE(load(false)) << h.errors().toStdString();
    ASSERT_TRUE(h.click("billing-view"));
    h.settle(300);
    const qreal windowHeight = h.window()->height();
    qreal bottom = 0;
    for (const char* key : {"view-sheet-title", "view-option-list", "view-option-cards"}) {
        QQuickItem* row = h.item(key);
        ASSERT_TRUE(row) << key;
        const QRectF rect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
        EXPECT_GE(rect.top(), 0) << key;
        EXPECT_LE(rect.bottom(), windowHeight) << key;
        bottom = rect.bottom();
    }
    // Only the sheet's bottom padding lies under the last row.
    EXPECT_NEAR(bottom, windowHeight - 16, 1);
}

TEST_F(BillingActions, TheViewSheetStoresTheChoiceAndClosesAndTheSameChoiceChangesNothing) {
    ASSERT_TRUE(load(false)) << h.errors().toStdString();
    auto& views = h.container().read(billingViewProvider);
    ASSERT_TRUE(h.click("billing-view"));
    h.settle(300);
    ASSERT_TRUE(h.isShown("view-sheet-title"));
    EXPECT_EQ(h.text("view-sheet-title"), "Show items as");
    EXPECT_TRUE(h.property("view-option-list", "selected").toBool());
    ASSERT_TRUE(h.click("view-option-cards"));
    h.settle(300);
    EXPECT_FALSE(h.isShown("view-sheet-title"));
    EXPECT_EQ(views.state().get(), BillingView::cards);
    EXPECT_EQ(h.property("billing-view-icon", "name").toString(), "grid_view");

    ASSERT_TRUE(h.click("billing-view"));
    h.settle(300);
    EXPECT_TRUE(h.property("view-option-cards", "selected").toBool());
    ASSERT_TRUE(h.click("view-option-cards"));
    h.settle(300);
    EXPECT_FALSE(h.isShown("view-sheet-title"));
    EXPECT_EQ(views.state().get(), BillingView::cards);
    // The choice is kept for the next start.
    ASSERT_TRUE(waitUntil([&] {
        return test::runTask(database().read([](db::Db& d) { return readMeta(d, kBillingViewKey); })) ==
               std::optional<QString>("cards");
    }));
}

}  // namespace
}  // namespace tavelko
