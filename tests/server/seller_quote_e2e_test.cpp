#include "data/salesperson/salesperson_api.h"
#include "providers/quote_providers.h"
#include "providers/restock_providers.h"
#include "providers/salesperson_api_providers.h"
#include "server/app_install.h"
#include "ui/salesperson/orders/restock_orders_model.h"

namespace tavelko::test {
namespace {

using SellerQuoteEndToEnd = ServerFixture;

// The worker's pass over the demo shop's history steps from page to page on timers due at
// once: they are let run, and nothing later.
bool idle(AppInstall& app) {
    app.timers.advance(0);
    return app.idle();
}

TEST_F(SellerQuoteEndToEnd, AQuoteSentToTheDemoShopIsAcceptedAndShowsAcceptedToItsSeller) {
    const server::DemoShop demo = server::seedDemoShop(server->api());

    // The demo shop's owner signs in on one installation and shares the shop's low stock.
    AppInstall shop(*this);
    runTask(shop.ctl().requestOtp(demo.phone.right(10), WelcomeRole::Shopkeeper));
    ASSERT_FALSE(runTask(shop.ctl().verifyOtp(
                             demo.phone.right(10), lastCode(), [] {}, WelcomeRole::Shopkeeper))
                     .problem);
    ASSERT_TRUE(shop.ready());
    const QString shopId = shop.ready()->identity.shopId;
    const ApiResult shared = runTask(
        shop.c.read(authServiceProvider)
            .authedPut(QStringLiteral("/shops/me/low-stock-sharing"), nlohmann::ordered_json{{"shareLowStock", true}}));
    ASSERT_TRUE(std::holds_alternative<ApiOk>(shared));
    shop.startBackgroundWork();
    ASSERT_TRUE(waitUntil([&] { return shop.c.read(realtimeConnectedProvider).get(); }, 30000));
    ASSERT_TRUE(waitUntil([&] { return idle(shop); }, 30000));

    // The demo salesperson signs in on another and quotes two of the shop's low items.
    AppInstall seller(*this);
    runTask(seller.ctl().requestOtp(demo.sellerPhone.right(10), WelcomeRole::Seller));
    ASSERT_FALSE(runTask(seller.ctl().verifyOtp(
                             demo.sellerPhone.right(10), lastCode(), [] {}, WelcomeRole::Seller))
                     .problem);
    ASSERT_TRUE(seller.ctl().state()->is<SessionSalesperson>());
    const auto low = runTask(seller.c.read(salespersonApiProvider).shopLowStock(shopId));
    const auto* items = std::get_if<FeedData<ShopLowStock>>(&low);
    ASSERT_TRUE(items);
    ASSERT_GE(items->value.items.size(), 2u);
    QuoteComposeController compose(seller.c, items->value);
    for (int i = 0; i < static_cast<int>(compose.state().draft.size()); ++i) compose.setSelected(i, i < 2);
    compose.setQuantity(0, QStringLiteral("5"));
    compose.setPrice(0, QStringLiteral("42.50"));
    compose.setQuantity(1, QStringLiteral("2.5"));
    compose.setPrice(1, QStringLiteral("10"));
    // The shop polled its offers when it started; a notice brings a poll ten seconds on.
    clock.advance(10'000);
    runTask(compose.send());
    ASSERT_TRUE(compose.state().sent);
    const QString quoteId = compose.state().quoteId;
    const QString first = items->value.items[0].shopProductId, second = items->value.items[1].shopProductId;
    const qint64 firstBefore = shop.localStock(first), secondBefore = shop.localStock(second);

    // The shop's inbox shows it after the change notice; the owner accepts.
    const auto inInbox = [&] {
        for (const auto& row : runTask(shop.c.read(restockQuoteRepositoryProvider).all()))
            if (row.quoteId == quoteId) return true;
        return false;
    };
    ASSERT_TRUE(waitUntil([&] { return idle(shop) && inInbox(); }, 30000));
    EXPECT_EQ(runTask(shop.c.read(restockQuoteRepositoryProvider).decide(quoteId, true, std::nullopt)),
              DecideResult::queued);

    // The stock rises by the quoted amounts on the server and on the shop's own device.
    ASSERT_TRUE(waitUntil(
        [&] { return idle(shop) && stockOf(first) == firstBefore + 5000 && stockOf(second) == secondBefore + 2500; },
        30000));
    ASSERT_TRUE(waitUntil([&] { return shop.localStock(first) == firstBefore + 5000 && idle(shop); }, 30000));

    // The seller's list shows it accepted.
    SentQuotesController& list = seller.c.read(sentQuotesProvider).get();
    runTask(list.refresh());
    ASSERT_FALSE(list.state().quotes.empty());
    EXPECT_EQ(list.state().quotes.front().quoteId, quoteId);
    EXPECT_EQ(list.state().quotes.front().status, SentQuoteStatus::accepted);
    // And so does its card in Restock Orders.
    RestockOrdersModel orders(seller.c);
    ASSERT_FALSE(orders.quotes()->rows().empty());
    EXPECT_EQ(orders.quotes()->rows().front().quoteId, quoteId);
    EXPECT_EQ(orders.quotes()->rows().front().statusText, QStringLiteral("Accepted"));
    EXPECT_EQ(orders.quotes()->rows().front().statusTone, QStringLiteral("green"));
}

}  // namespace
}  // namespace tavelko::test
