// The demo area's salesperson quotes a shop from the live list and withdraws it again, in the
// real screens against the local server in this process.

#include "providers/session_providers.h"
#include "server/app_install.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"

namespace tavelko::test {
namespace {

class SellerQuoteJourney : public ServerFixture {
protected:
    SellerQuoteJourney() : demo(server::seedDemoShop(server->api())) {
        pointAtLocalServer(ui.container(), *this, timers);
    }
    ~SellerQuoteJourney() override { ui.closeViews(); }

    // The first of the shops that share their low stock to show on the live list.
    QString shownShop() {
        for (const auto& row : server->api().store().all("SELECT id FROM shops WHERE share_low_stock = 1"))
            if (ui.h.isShown("shop-" + row.text("id"))) return row.text("id");
        return {};
    }
    QString quoteStatus(const QString& quoteId) {
        const auto row = server->api().store().one("SELECT status FROM restock_quotes WHERE id = ?1", {quoteId});
        return row ? row->text("status") : QString();
    }

    std::shared_ptr<FakeTimerService> timers = std::make_shared<FakeTimerService>();
    server::DemoShop demo;
    UiFixture ui;
};

TEST_F(SellerQuoteJourney, ALiveShopIsQuotedTheQuoteShowsInRestockOrdersAndIsWithdrawn) {
    SessionController& session = ui.container().read(sessionControllerProvider);
    runTask(session.start());
    ASSERT_TRUE(ui.h.loadView(QStringLiteral("src/ui/gate/AppGate.qml"), {}, {1366, 768}))
        << ui.h.errors().toStdString();
    const QString phone = demo.sellerPhone.right(10);
    runTask(session.requestOtp(phone, WelcomeRole::Seller));
    ASSERT_FALSE(runTask(session.verifyOtp(
                             phone, lastCode(), [] {}, WelcomeRole::Seller))
                     .problem);
    ASSERT_TRUE(ui.waitShown("salesperson-shell"));

    // The live list, without a position here: its first request goes once the wait for one ends.
    QString shopId;
    ASSERT_TRUE(waitUntil([&] {
        timers->advance(1000);
        shopId = shownShop();
        return !shopId.isEmpty();
    }));
    ASSERT_TRUE(ui.h.click("shop-" + shopId));
    ASSERT_TRUE(ui.waitShown("shop-low-stock-page"));
    ASSERT_TRUE(ui.waitShown("quote-restock")) << ui.h.text("feed-problem").toStdString();
    ASSERT_TRUE(ui.h.click("quote-restock"));

    // The draft starts with the suggested quantities; a price for each ticked line sends it.
    ASSERT_TRUE(ui.waitShown("quote-compose-page"));
    ASSERT_TRUE(ui.waitShown("compose-qty-0"));
    EXPECT_NE(ui.h.text("compose-qty-0"), "");
    int ticked = 0;
    for (int i = 0; ui.h.isShown(QStringLiteral("compose-price-%1").arg(i)); ++i) {
        if (!ui.h.property(QStringLiteral("compose-select-%1").arg(i), "checked").toBool()) continue;
        ui.retype(QStringLiteral("compose-price-%1").arg(i), QStringLiteral("25"));
        ++ticked;
    }
    ASSERT_GT(ticked, 0);
    ASSERT_TRUE(ui.press("compose-send"));
    ASSERT_TRUE(ui.waitGone("quote-compose-page")) << ui.h.text("compose-problem-text").toStdString();
    ASSERT_TRUE(ui.waitShown("shop-message"));
    const QString shopName = server->api().store().one("SELECT name FROM shops WHERE id = ?1", {shopId})->text("name");
    EXPECT_EQ(ui.h.text("shop-message-text"), "Quote sent to " + shopName + ".");
    const auto sent = server->api().store().one(
        "SELECT q.id AS id, q.status AS status, json_array_length(q.lines_json) AS lines FROM restock_quotes q "
        "JOIN seller_quotes o ON o.quote_id = q.id WHERE q.shop_id = ?1 ORDER BY q.created_at_ms DESC LIMIT 1",
        {shopId});
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->text("status"), "SENT");
    EXPECT_EQ(sent->integer("lines"), ticked);
    const QString quoteId = sent->text("id");

    // Restock Orders lists it first; its page withdraws it after asking.
    ui.closePages();
    ASSERT_TRUE(ui.waitGone("shop-low-stock-page"));
    ASSERT_TRUE(ui.h.click("sp-tab-restock"));
    ASSERT_TRUE(ui.waitShown("quote-" + quoteId));
    EXPECT_EQ(ui.h.text("quote-shop-" + quoteId), shopName);
    EXPECT_EQ(ui.h.text("quote-status-" + quoteId), "Sent");
    ASSERT_TRUE(ui.h.click("quote-" + quoteId));
    ASSERT_TRUE(ui.waitShown("quote-detail-page"));
    ASSERT_TRUE(ui.h.click("quote-cancel"));
    ASSERT_TRUE(ui.waitShown("quote-withdraw-dialog"));
    ASSERT_TRUE(ui.h.click("quote-cancel-confirm"));
    ASSERT_TRUE(ui.waitShown("quote-message"));
    EXPECT_EQ(ui.h.text("quote-message-text"), "Quote withdrawn.");
    EXPECT_EQ(ui.h.text("quote-status"), "Cancelled");
    EXPECT_FALSE(ui.h.isShown("quote-cancel"));
    EXPECT_EQ(quoteStatus(quoteId), "CANCELLED");
    ui.closePages();
    ASSERT_TRUE(ui.waitGone("quote-detail-page"));
    ASSERT_TRUE(waitUntil([&] { return ui.h.text("quote-status-" + quoteId) == "Cancelled"; }));
}

}  // namespace
}  // namespace tavelko::test
