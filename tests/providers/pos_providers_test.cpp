/*
 * Checks the reactive entries behind a billing screen against a real database file, then the wait
 * for sent settings and the question pages on a page stack without one. The fixture owns a
 * temporary folder and a container signed in to one shop. Its tests write through repositories or
 * straight into rows, then poll the watched entry until it catches up, since changes arrive
 * through the event loop rather than within the write. The wait runs on fake timers and a
 * hand-driven settings stream, so its time limit costs no real time. Page answers come back as
 * tasks.
 */
#include "providers/pos_providers.h"
#include "providers/page_stack.h"
#include "providers/shell_providers.h"
#include "providers/shown_page.h"

#include "data/repositories/bill_numbers.h"
#include "data/repositories/local_meta_store.h"
#include "support/container_shutdown.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavelko {
namespace {

const QString kShop = QStringLiteral("shop-1");

// A container over a real database file, signed in to one shop.
class PosEntries : public ::testing::Test {
protected:
    PosEntries() {
        const QString path = folder.path();
        // The factory is registered ahead of the first read of the database, so whichever entry
        // asks for it first opens the file in the temporary folder. The path is captured by value
        // because the factory may run after the local is gone.
        c->overrideWith(appDatabaseProvider,
                        [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
        c->read(activeShopIdProvider).set(kShop);
    }
    ~PosEntries() override { test::shutDownContainer(c); }

    db::AppDatabase& database() { return c->read(appDatabaseProvider); }
    DraftBillRepository& drafts() { return c->read(draftBillRepositoryProvider); }

    // Stock is in thousandths of a unit: 10000 is ten pieces. The id joins shop and code, so
    // addProduct(1, 10000) yields p-shop-1-1, and the same code in two shops gives two rows.
    QString addProduct(qint64 plu, qint64 stockMilli, const QString& category = QStringLiteral("staples"),
                       qint64 pricePaise = 1000, bool active = true, const QString& shopId = kShop) {
        const QString id = QStringLiteral("p-%1-%2").arg(shopId).arg(plu);
        auto row = db::ShopProductsCompanion::insert(id, shopId, plu, QStringLiteral("Item %1").arg(plu), category,
                                                     QStringLiteral("PCS"), pricePaise, 0, 1);
        row.totalAvailableMilli = stockMilli;
        row.isActive = active;
        auto& d = database();
        test::runTask(d.transaction([&d, row](db::Tx& tx) { tx.insert(d.shopProducts(), row); }));
        return id;
    }
    // Meant for ids that addProduct returned: the optional answer is dereferenced directly.
    db::ShopProductRow product(const QString& id) {
        return *test::runTask(c->read(productRepositoryProvider).byId(id));
    }
    // Writes the stored text itself, past the entries under test, so they can learn of it only
    // from the database and can be fed text they would not write.
    void writeMetaRow(const QString& key, const QString& value) {
        test::runTask(database().transaction([key, value](db::Tx& tx) { writeMeta(tx, key, value); }));
    }

    // Waits until the entry holds a value that `pred` accepts.
    template <class T, class Pred>
    static bool settles(const std::shared_ptr<Live<T>>& live, Pred pred) {
        // An entry without a value is not passed to the predicate. Entries of an optional thus
        // have two kinds of empty: nothing delivered so far, and a delivered nullopt. The result
        // is false when the time runs out, so callers assert on it.
        return test::waitUntil([&] { return live->value() && pred(*live->value()); }, 5000);
    }

    // Declared before the container, so it is destroyed after it: the database file has to outlast
    // whatever still holds it open.
    test::TempAppFolder folder;
    std::unique_ptr<Container> c = std::make_unique<Container>();
};

TEST_F(PosEntries, WithoutAnActiveDraftTheCartIsEmptyAndTotalsAreOfNoLines) {
    auto draft = watchLive(*c, activeDraftProvider);
    auto items = watchLive(*c, cartItemsProvider);
    auto quantities = watchLive(*c, cartQuantitiesProvider);
    auto totals = watchLive(*c, billTotalsProvider);
    auto summary = watchLive(*c, cartSummaryProvider);
    // The derived entries have a value before the draft was even read.
    ASSERT_TRUE(items->value() && quantities->value() && totals->value() && summary->value());
    // Waits for the database to say there is no draft. Checked earlier, the lines below would only
    // confirm the starting values; checked here, they show that this answer left them empty.
    ASSERT_TRUE(settles(draft, [](const auto& d) { return !d.has_value(); }));
    EXPECT_TRUE(items->value()->empty());
    EXPECT_TRUE(quantities->value()->empty());
    EXPECT_EQ(*totals->value(), BillTotals{});
    EXPECT_EQ(summary->value()->lineCount, 0);
}

TEST_F(PosEntries, CartEntriesFollowTheActiveDraftAsTheDatabaseChanges) {
    const QString rice = addProduct(1, 10000, QStringLiteral("staples"), 4500);
    const QString milk = addProduct(2, 5000, QStringLiteral("dairy"), 2800);
    auto items = watchLive(*c, cartItemsProvider);
    auto quantities = watchLive(*c, cartQuantitiesProvider);
    auto totals = watchLive(*c, billTotalsProvider);
    auto summary = watchLive(*c, cartSummaryProvider);
    const AddToCart add = c->read(addToCartProvider);

    // An empty answer means the quantity fitted the stock. The two adds make 2000 of rice at 4500
    // and 1000 of milk at 2800, which is 9000 + 2800 = 11800 paise.
    EXPECT_FALSE(test::runTask(add(product(rice), 2000)).has_value());
    EXPECT_FALSE(test::runTask(add(product(milk), 1000)).has_value());
    ASSERT_TRUE(settles(summary, [](const CartSummary& s) { return s.lineCount == 2; }));
    ASSERT_TRUE(settles(totals, [](const BillTotals& t) { return t.totalPaise == 2 * 4500 + 2800; }));
    EXPECT_EQ(*quantities->value(), (std::map<QString, qint64>{{rice, 2000}, {milk, 1000}}));
    EXPECT_EQ(items->value()->front().shopProductId, rice);

    // The draft's discount reaches the totals.
    const QString draftId = items->value()->front().draftBillId;
    test::runTask(drafts().setDiscount(draftId, DraftDiscount::flat(800)));
    ASSERT_TRUE(settles(totals, [](const BillTotals& t) { return t.discountPaise == 800; }));
    EXPECT_EQ(totals->value()->totalPaise, 2 * 4500 + 2800 - 800);

    const TakeOneOff takeOff = c->read(takeOneOffCartProvider);
    // Milk stands at 1000, exactly one unit, so taking one off removes the line instead of leaving
    // it at zero.
    test::runTask(takeOff(milk));
    ASSERT_TRUE(settles(summary, [](const CartSummary& s) { return s.lineCount == 1; }));
    EXPECT_EQ(*quantities->value(), (std::map<QString, qint64>{{rice, 2000}}));

    // A short add changes nothing and answers the shortage.
    const auto shortfall = test::runTask(add(product(milk), 6000));
    // 6000 is asked of a stock of 5000. The answer names the product that fell short.
    ASSERT_TRUE(shortfall.has_value());
    EXPECT_EQ(shortfall->productId, milk);
    // No change is expected, so there is nothing to wait for; the pause gives a mistaken update
    // time to arrive.
    test::drainEvents(100);
    EXPECT_EQ(summary->value()->lineCount, 1);

    // Another draft changed later becomes the active one; the cart follows it.
    auto other = test::runTask(drafts().startDraftFromCart(QStringLiteral("bill-9"), {{3000, milk, 2800}}));
    ASSERT_TRUE(settles(quantities, [&](const auto& q) { return q == std::map<QString, qint64>{{milk, 3000}}; }));
    EXPECT_EQ(items->value()->front().draftBillId, other.id);
    EXPECT_EQ(totals->value()->discountPaise, 0);

    // Discarding both leaves an empty cart again.
    test::runTask(drafts().discard(other.id));
    test::runTask(drafts().discard(draftId));
    auto draft = watchLive(*c, activeDraftProvider);
    ASSERT_TRUE(settles(draft, [](const auto& d) { return !d.has_value(); }));
    EXPECT_EQ(summary->value()->lineCount, 0);
    EXPECT_TRUE(quantities->value()->empty());
    EXPECT_EQ(*totals->value(), BillTotals{});
}

TEST_F(PosEntries, AProductRowOfABillLineFollowsItsChanges) {
    const QString rice = addProduct(1, 10000);
    auto row = watchLive(*c, cartLineProductProvider, rice);
    // An id without a row still delivers a value, a nullopt, which differs from an entry not read
    // yet.
    auto missing = watchLive(*c, cartLineProductProvider, QStringLiteral("gone"));
    ASSERT_TRUE(settles(row, [](const auto& r) { return r && r->totalAvailableMilli == 10000; }));
    test::runTask(c->read(productRepositoryProvider).applyStockIn(rice, 500));
    EXPECT_TRUE(settles(row, [](const auto& r) { return r && r->totalAvailableMilli == 10500; }));
    EXPECT_TRUE(settles(missing, [](const auto& r) { return !r.has_value(); }));
}

TEST_F(PosEntries, ADroppedEntryEndsWithItsLastWatcherAndAKeptOneLivesOn) {
    std::weak_ptr<Live<CartSummary>> summary;
    std::weak_ptr<Live<std::optional<db::DraftBill>>> draft;
    {
        auto watched = watchLive(*c, cartSummaryProvider);
        auto second = watchLive(*c, cartSummaryProvider);
        EXPECT_EQ(watched, second) << "every watcher shares one entry";
        summary = watched;
        // The shared pointer returned here is dropped at the end of the statement. The draft entry
        // stays alive only because the summary watches it, which is what lets the next line lock
        // it.
        draft = watchLive(*c, activeDraftProvider);
        // Lets the draft be read once first, so the block ends with a database watch really
        // running.
        ASSERT_TRUE(test::waitUntil([&] { return draft.lock()->value().has_value(); }, 5000));
    }
    // The entry and what it watched upstream are gone, their database watches with them.
    EXPECT_TRUE(summary.expired());
    EXPECT_TRUE(draft.expired());
    // A write the ended watches would have seen reaches nobody.
    const QString rice = addProduct(1, 10000);
    test::runTask(c->read(addToCartProvider)(product(rice), 1000));
    test::drainEvents(100);
    // Watched afresh, it is built anew and reads the current state.
    auto again = watchLive(*c, cartSummaryProvider);
    EXPECT_TRUE(settles(again, [](const CartSummary& s) { return s.lineCount == 1; }));

    // The same steps with an entry of the other kind: the inner block drops the only strong
    // pointer held here, and the entry outlives it.
    std::weak_ptr<Live<std::vector<db::IncomingHandoverRow>>> waiting;
    { waiting = watchLive(*c, waitingCartsProvider); }
    EXPECT_FALSE(waiting.expired()) << "carts waiting at the counter are kept for the process";
    EXPECT_EQ(waiting.lock(), watchLive(*c, waitingCartsProvider));
}

TEST_F(PosEntries, BrowseListFollowsTheShopAndTheLimit) {
    for (qint64 plu = 1; plu <= 5; ++plu) addProduct(plu, 1000);
    // Neither of these two may appear for the first shop: 6 is inactive and 7 belongs to another
    // shop. That leaves 5 of the 7 rows.
    addProduct(6, 1000, QStringLiteral("staples"), 1000, /*active=*/false);
    addProduct(7, 1000, QStringLiteral("staples"), 1000, true, QStringLiteral("shop-2"));
    auto browse = watchLive(*c, browseProductsProvider);
    ASSERT_TRUE(settles(browse, [](const auto& rows) { return rows.size() == 5; }));
    c->read(browseLimitProvider).set(2);
    ASSERT_TRUE(settles(browse, [](const auto& rows) { return rows.size() == 2; }));
    EXPECT_EQ(browse->value()->at(0).shopItemCode, 1);
    EXPECT_EQ(browse->value()->at(1).shopItemCode, 2);
    c->read(activeShopIdProvider).set(std::nullopt);
    EXPECT_TRUE(settles(browse, [](const auto& rows) { return rows.empty(); }));
    c->read(activeShopIdProvider).set(QStringLiteral("shop-2"));
    EXPECT_TRUE(settles(browse, [](const auto& rows) { return rows.size() == 1 && rows[0].shopItemCode == 7; }));
}

TEST_F(PosEntries, CategoryFilterCountsUnknownCodesAsOthersAndSubcategoriesUnderTheirGroup) {
    const QString rice = addProduct(1, 1000, QStringLiteral("staples"));
    const QString milk = addProduct(2, 1000, QStringLiteral("dairy"));
    const QString odd = addProduct(3, 1000, QStringLiteral("not_in_table"));
    const QString other = addProduct(4, 1000, QStringLiteral("others"));
    addProduct(5, 1000, QStringLiteral("dairy"), 1000, /*active=*/false);
    const QString soap = addProduct(6, 1000, QStringLiteral("household"));

    auto counts = watchLive(*c, posCategoryCountsProvider);
    // Worked from the rows above: staples and dairy fall under grocery_kirana, with the inactive
    // dairy row left out, which makes 2. The code that is not in the table joins the real others,
    // also 2. Household alone gives home_kitchen 1.
    const std::map<QString, qint64> expected{
        {QStringLiteral("grocery_kirana"), 2}, {QStringLiteral("others"), 2}, {QStringLiteral("home_kitchen"), 1}};
    ASSERT_TRUE(settles(counts, [&](const auto& m) { return m == expected; }));

    auto browse = watchLive(*c, posBrowseProvider);
    auto ids = [&] {
        QStringList out;
        for (const auto& r : *browse->value()) out << r.id;
        return out;
    };
    ASSERT_TRUE(settles(browse, [](const auto& rows) { return rows.size() == 5; }));
    auto& category = c->read(posCategoryProvider);
    category.set(QStringLiteral("others"));
    ASSERT_TRUE(settles(browse, [](const auto& rows) { return rows.size() == 2; }));
    EXPECT_EQ(ids(), (QStringList{odd, other}));
    category.set(QStringLiteral("grocery_kirana"));
    // The lists before and after this switch both hold 2 rows, so a wait on size could pass on the
    // old one. Comparing ids cannot.
    ASSERT_TRUE(settles(browse, [&](const auto&) { return ids() == QStringList({rice, milk}); }));
    c->read(browseLimitProvider).set(1);
    ASSERT_TRUE(settles(browse, [&](const auto&) { return ids() == QStringList({rice}); }));

    // The chosen group losing its last product leaves an empty list and no count.
    c->read(browseLimitProvider).set(50);
    category.set(QStringLiteral("home_kitchen"));
    ASSERT_TRUE(settles(browse, [&](const auto&) { return ids() == QStringList({soap}); }));
    test::runTask(c->read(productRepositoryProvider).setActive(soap, false, 2));
    EXPECT_TRUE(settles(browse, [](const auto& rows) { return rows.empty(); }));
    // The group vanishes from the map; it is not kept with a count of 0.
    EXPECT_TRUE(settles(counts, [](const auto& m) { return !m.count(QStringLiteral("home_kitchen")); }));

    c->read(activeShopIdProvider).set(std::nullopt);
    EXPECT_TRUE(settles(counts, [](const auto& m) { return m.empty(); }));
    EXPECT_TRUE(settles(browse, [](const auto& rows) { return rows.empty(); }));
}

TEST_F(PosEntries, LowStockAndLocalStockListTheActiveShopsProducts) {
    // Stock 500 under a threshold of 1000 makes this the low one. addProduct takes no threshold,
    // so the column is set by raw SQL, with the table it touches named beside the statement.
    const QString low = addProduct(1, 500);
    test::runTask(database().transaction([low](db::Tx& tx) {
        tx.rawUpdate(QStringLiteral("UPDATE shop_products SET low_stock_threshold_milli = 1000 WHERE id = ?"),
                     {low}, {QStringLiteral("shop_products")}, db::UpdateKind::Update);
    }));
    addProduct(2, 5000);
    auto lowStock = watchLive(*c, lowStockProvider);
    auto local = watchLive(*c, localStockProvider);
    EXPECT_TRUE(settles(lowStock, [&](const auto& rows) { return rows.size() == 1 && rows[0].id == low; }));
    EXPECT_TRUE(settles(local, [](const auto& rows) { return rows.size() == 2; }));
    c->read(activeShopIdProvider).set(std::nullopt);
    EXPECT_TRUE(settles(lowStock, [](const auto& rows) { return rows.empty(); }));
    EXPECT_TRUE(settles(local, [](const auto& rows) { return rows.empty(); }));
}

TEST(NextBillNumber, BadStoredTextFallsBackToOne) {
    // Of these texts, only plain digits that fit a 64-bit number count. The 20-digit one overflows
    // and gives 1, as do a leading space, a trailing letter and a lone sign, while leading zeros
    // are read through: 0007 is 7.
    const std::vector<std::pair<std::optional<QString>, qint64>> cases{
        {std::nullopt, 1}, {QString(), 1}, {QStringLiteral("abc"), 1}, {QStringLiteral("12a"), 1},
        {QStringLiteral(" 12"), 1}, {QStringLiteral("-"), 1}, {QStringLiteral("99999999999999999999"), 1},
        {QStringLiteral("12"), 12}, {QStringLiteral("1"), 1}, {QStringLiteral("0007"), 7}};
    for (const auto& [stored, expected] : cases) {
        EXPECT_EQ(nextBillNumberFromStored(stored), expected) << (stored ? stored->toStdString() : "absent");
    }
}

TEST_F(PosEntries, NextBillNumberFollowsTheStoredRow) {
    auto next = watchLive(*c, nextBillNumberProvider);
    ASSERT_TRUE(settles(next, [](qint64 n) { return n == 1; }));
    writeMetaRow(kNextBillNumberKey, QStringLiteral("12"));
    // The 12 in between matters: the start and the fallback are both 1, so the last wait proves
    // something only once the entry has left 1.
    ASSERT_TRUE(settles(next, [](qint64 n) { return n == 12; }));
    writeMetaRow(kNextBillNumberKey, QStringLiteral("twelve"));
    EXPECT_TRUE(settles(next, [](qint64 n) { return n == 1; }));
}

TEST_F(PosEntries, PaymentSettingsFollowTheStoredRows) {
    auto settings = watchLive(*c, shopPaymentSettingsProvider);
    ASSERT_TRUE(settles(settings, [](const ShopPaymentSettings& s) { return !s.upiVpa; }));
    writeMetaRow(QStringLiteral("shop_upi_vpa"), QStringLiteral("shop@bank"));
    EXPECT_TRUE(settles(settings, [](const ShopPaymentSettings& s) { return s.upiVpa == QStringLiteral("shop@bank"); }));
}

TEST_F(PosEntries, OnlyTheExactStoredTextCardsSelectsTheCardView) {
    // The match is exact: another case or spaces around the word give the list, as do absent and
    // empty text.
    const std::vector<std::pair<std::optional<QString>, BillingView>> cases{
        {std::nullopt, BillingView::list},         {QStringLiteral("cards"), BillingView::cards},
        {QStringLiteral("Cards"), BillingView::list}, {QStringLiteral(" cards "), BillingView::list},
        {QStringLiteral("list"), BillingView::list},  {QString(), BillingView::list}};
    for (const auto& [stored, expected] : cases) {
        EXPECT_EQ(billingViewFromStored(stored), expected) << (stored ? stored->toStdString() : "absent");
    }
    writeMetaRow(kBillingViewKey, QStringLiteral("cards"));
    auto& view = c->read(billingViewProvider);
    EXPECT_EQ(view.state().get(), BillingView::list) << "starts as the list until the row is read";
    EXPECT_TRUE(test::waitUntil([&] { return view.state().get() == BillingView::cards; }, 5000));
}

TEST_F(PosEntries, ChoosingAViewSwitchesAtOnceAndSurvivesARestart) {
    {
        auto& view = c->read(billingViewProvider);
        // The state changes within the call itself; the returned task stands for the write and is
        // run to its end two lines below.
        auto choosing = view.choose(BillingView::cards);
        EXPECT_EQ(view.state().get(), BillingView::cards) << "before the write ends";
        test::runTask(std::move(choosing));
        EXPECT_EQ(test::runTask(database().read([](db::Db& d) { return readMeta(d, kBillingViewKey); })),
                  QStringLiteral("cards"));
    }
    // Stands for closing the app: the first container lets go of the database and a second one
    // opens the same file, with its own override. Only the file carries the choice across.
    test::shutDownContainer(c);
    c = std::make_unique<Container>();
    const QString path = folder.path();
    c->overrideWith(appDatabaseProvider,
                    [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
    auto& view = c->read(billingViewProvider);
    EXPECT_TRUE(test::waitUntil([&] { return view.state().get() == BillingView::cards; }, 5000));
    test::runTask(view.choose(BillingView::list));
    EXPECT_EQ(test::runTask(database().read([](db::Db& d) { return readMeta(d, kBillingViewKey); })),
              QStringLiteral("list"));
}

TEST_F(PosEntries, AChoiceMadeWhileTheStoredViewIsReadWins) {
    writeMetaRow(kBillingViewKey, QStringLiteral("cards"));
    test::shutDownContainer(c);
    c = std::make_unique<Container>();
    const QString path = folder.path();
    c->overrideWith(appDatabaseProvider,
                    [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
    // This read starts loading the stored row. The choice follows before the event loop has had a
    // turn, so the load is still under way.
    auto& view = c->read(billingViewProvider);
    test::runTask(view.choose(BillingView::list));
    // Time for the loaded cards to arrive late; it must not replace the choice.
    test::drainEvents(100);
    EXPECT_EQ(view.state().get(), BillingView::list);
}

TEST(BillDrawerBackRegistry, OnlyTheLatestDrawerIsConsulted) {
    BillDrawerBack back;
    EXPECT_FALSE(back.collapseIfOpen()) << "no drawer";
    int firstAsked = 0;
    int secondAsked = 0;
    auto first = std::make_shared<BillDrawerBackEntry>(
        BillDrawerBackEntry{[] { return true; }, [&] { return ++firstAsked, true; }});
    // The later drawer says it is not open and refuses to collapse. Its false is final: the
    // registry asks it once and does not fall back to the first drawer, which would have said yes.
    auto second = std::make_shared<BillDrawerBackEntry>(
        BillDrawerBackEntry{[] { return false; }, [&] { return ++secondAsked, false; }});
    back.add(first);
    back.add(second);
    EXPECT_FALSE(back.collapseIfOpen());
    EXPECT_EQ(secondAsked, 1);
    EXPECT_EQ(firstAsked, 0);
    back.remove(second);
    EXPECT_TRUE(back.collapseIfOpen());
    EXPECT_EQ(firstAsked, 1);
    back.remove(first);
    EXPECT_FALSE(back.collapseIfOpen());
}

TEST_F(PosEntries, ShellBackCollapsesADrawerFirstAndElseCountsTheBillsLines) {
    const QString rice = addProduct(1, 10000);
    auto& back = c->read(homeShellBackProvider);
    bool open = true;
    // The collapse callback returns whether the drawer was open and closes it in one step, so the
    // first back press yields true and the second false.
    auto drawer = std::make_shared<BillDrawerBackEntry>(BillDrawerBackEntry{
        [&] { return open; }, [&] { return std::exchange(open, false); }});
    c->read(billDrawerBackProvider).add(drawer);
    EXPECT_TRUE(back.collapseBillDrawer());
    EXPECT_FALSE(back.collapseBillDrawer()) << "already collapsed";
    test::runTask(c->read(addToCartProvider)(product(rice), 1000));
    EXPECT_TRUE(test::waitUntil([&] { return back.billLineCount() == 1; }, 5000));
    // The entry's callbacks refer to the local flag, while the container outlives this test body,
    // so the entry has to be taken out first.
    c->read(billDrawerBackProvider).remove(drawer);
}

// --- the settings send wait ----------------------------------------------------------

// A settings stream the test drives.
struct FakeSettings {
    std::shared_ptr<Live<SettingsSendFlags>> live = std::make_shared<Live<SettingsSendFlags>>();
    // Filled when a wait subscribes; calling it plays the end of the stream. It may be called only
    // after that.
    SettingsSendWait::OnEnd end;
    int subscribed = 0;
    int ended = 0;
    SettingsSendWait::Source source() {
        // The returned function keeps a pointer to this object, so the fake has to outlive the
        // wait; the tests declare it first.
        return [this](SettingsSendWait::OnValue onValue, SettingsSendWait::OnEnd onEnd) {
            ++subscribed;
            end = std::move(onEnd);
            // Values go through the real adapter for live entries, with the flags passed on
            // unchanged. Its end callback is left empty, so the stream ends only when a test calls
            // end.
            auto inner = SettingsSendWait::fromLive(live, [](const SettingsSendFlags& f) { return f; })(
                std::move(onValue), {});
            // Wraps the inner subscription to count its end. It is held by shared pointer so that
            // the closure can be copied and still refer to one subscription.
            return Subscription([this, s = std::make_shared<Subscription>(std::move(inner))] {
                ++ended;
                s->reset();
            });
        };
    }
};

TEST(SettingsSendWaitTest, SettingsValuesFinishTheWait) {
    struct Case {
        std::vector<SettingsSendFlags> values;
        std::optional<SettingsSendOutcome> expected;
    };
    // A true second flag refuses whatever the first says. A true first flag alone keeps waiting,
    // and both false means sent. In the last case refused comes before the sent value and stays.
    const std::vector<Case> cases{
        {{{true, true}}, SettingsSendOutcome::refused},
        {{{false, true}}, SettingsSendOutcome::refused},
        {{{true, false}}, std::nullopt},
        {{{true, false}, {false, false}}, SettingsSendOutcome::sent},
        {{{true, false}, {true, true}, {false, false}}, SettingsSendOutcome::refused},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        test::FakeTimerService timers;
        FakeSettings settings;
        SettingsSendWait wait(settings.source(), std::chrono::milliseconds(6000), timers);
        for (const auto& v : cases[i].values) settings.live->emit(v);
        if (!cases[i].expected) {
            EXPECT_FALSE(wait.isFinished()) << i;
            continue;
        }
        ASSERT_TRUE(wait.isFinished()) << i;
        EXPECT_EQ(test::runTask(wait.outcome()), *cases[i].expected) << i;
        EXPECT_EQ(settings.ended, 1) << i << ": the subscription ends with the finish";
        EXPECT_EQ(timers.pendingCount(), 0) << i << ": the timer ends with the finish";
    }
}

TEST(SettingsSendWaitTest, NoValueWithinTheWaitFinishesNotYet) {
    test::FakeTimerService timers;
    FakeSettings settings;
    SettingsSendWait wait(settings.source(), std::chrono::milliseconds(6000), timers);
    // Taken before the finish here and again after it below: both must give the same answer.
    auto outcome = wait.outcome();
    // One step short of 6000 the wait still stands; reaching 6000 exactly ends it.
    timers.advance(5999);
    EXPECT_FALSE(wait.isFinished());
    timers.advance(1);
    EXPECT_EQ(test::runTask(std::move(outcome)), SettingsSendOutcome::notYet);
    // Finishing happens once: a later value changes nothing.
    settings.live->emit({false, false});
    EXPECT_EQ(test::runTask(wait.outcome()), SettingsSendOutcome::notYet);
    EXPECT_EQ(settings.ended, 1);
}

TEST(SettingsSendWaitTest, CancelTheEndOfTheStreamOrACurrentValueFinish) {
    {
        test::FakeTimerService timers;
        FakeSettings settings;
        SettingsSendWait wait(settings.source(), std::chrono::milliseconds(6000), timers);
        wait.cancel();
        EXPECT_EQ(test::runTask(wait.outcome()), SettingsSendOutcome::notYet);
        wait.cancel();
        EXPECT_EQ(timers.pendingCount(), 0);
    }
    {
        test::FakeTimerService timers;
        FakeSettings settings;
        SettingsSendWait wait(settings.source(), std::chrono::milliseconds(6000), timers);
        settings.end();
        EXPECT_EQ(test::runTask(wait.outcome()), SettingsSendOutcome::notYet);
    }
    {
        test::FakeTimerService timers;
        FakeSettings settings;
        // Emitted before the wait exists, so the value is delivered during subscribing, before the
        // source has handed back the subscription to end. The wait has to end it as soon as it
        // gets hold of it.
        settings.live->emit({false, false});
        SettingsSendWait wait(settings.source(), std::chrono::milliseconds(6000), timers);
        EXPECT_EQ(test::runTask(wait.outcome()), SettingsSendOutcome::sent);
        EXPECT_EQ(settings.ended, 1) << "ended although it finished while subscribing";
        EXPECT_EQ(timers.pendingCount(), 0);
    }
}

TEST(SettingsSendWaitTest, AnAwaitedWaitThatGoesAwayAnswersNotYet) {
    test::FakeTimerService timers;
    FakeSettings settings;
    auto wait = std::make_unique<SettingsSendWait>(settings.source(), std::chrono::milliseconds(6000), timers);
    // The task must not depend on the object: it is run after the wait is destroyed, and has to
    // answer rather than hang.
    auto outcome = wait->outcome();
    wait.reset();
    EXPECT_EQ(test::runTask(std::move(outcome)), SettingsSendOutcome::notYet);
    EXPECT_EQ(settings.ended, 1);
}

TEST(SettingsSentWait, IsSixSeconds) {
    Container c;
    EXPECT_EQ(c.read(settingsSentWaitProvider), std::chrono::milliseconds(6000));
}

// --- the billing screen's questions on the page stack ---------------------------------

TEST(PosQuestionTest, TheOpenPageIsFollowedAndItsAnswerReachesTheFlowFromTheEventLoop) {
    PageStack stack;
    stack.attachHost();
    ShownPage page(stack, views::completeBillDialog);
    // The page opens within the call, before the task is run, so isOpen can be checked straight
    // away.
    auto asked = stack.show(views::completeBillDialog, {{QStringLiteral("kind"), QStringLiteral("cash")}});
    EXPECT_TRUE(page.isOpen());
    EXPECT_EQ(page.payload().value(QStringLiteral("kind")), QStringLiteral("cash"));
    page.answer(true);
    EXPECT_FALSE(page.isOpen());
    EXPECT_EQ(test::runTask(std::move(asked)), QVariant(true));
    page.answer(false);  // not open: nothing
    EXPECT_EQ(stack.openCount(), 0);
}

TEST(PosQuestionTest, ASecondQuestionDismissesTheFirstWhileOtherViewsStack) {
    PageStack stack;
    stack.attachHost();
    ShownPage page(stack, views::quantityPadDialog);
    auto first = stack.show(views::quantityPadDialog, {{QStringLiteral("n"), 1}});
    auto second = stack.show(views::quantityPadDialog, {{QStringLiteral("n"), 2}});
    EXPECT_TRUE(page.isOpen());
    EXPECT_EQ(stack.openCount(), 1);
    EXPECT_EQ(page.payload().value(QStringLiteral("n")), 2);
    // An invalid QVariant is how a dismissed question answers, apart from false or an empty text.
    EXPECT_FALSE(test::runTask(std::move(first)).isValid());
    page.answer(QStringLiteral("x"));
    EXPECT_EQ(test::runTask(std::move(second)), QVariant(QStringLiteral("x")));

    // A view shown more than once at a time keeps each.
    auto one = stack.show(views::placeholderPage);
    auto two = stack.show(views::placeholderPage);
    EXPECT_EQ(stack.openCount(), 2);
    // Both have to be closed, or running their tasks would wait for an answer that does not come.
    for (int id : stack.openPages()) stack.close(id);
    test::runTask(std::move(one));
    test::runTask(std::move(two));
}

TEST(PosQuestionTest, DismissedWhenDismissedWhenTheStackGoesOrWhenItsLastHostLeaves) {
    {
        PageStack stack;
        stack.attachHost();
        ShownPage page(stack, views::clearBillDialog);
        auto asked = stack.show(views::clearBillDialog);
        page.dismiss();
        EXPECT_FALSE(test::runTask(std::move(asked)).isValid());
    }
    {
        // On the heap so that it can go before the page that refers to it, which must then report
        // closed and not reach into the stack.
        auto stack = std::make_unique<PageStack>();
        stack->attachHost();
        ShownPage page(*stack, views::clearBillDialog);
        auto asked = stack->show(views::clearBillDialog);
        stack.reset();
        EXPECT_FALSE(page.isOpen());
        EXPECT_FALSE(test::runTask(std::move(asked)).isValid());
    }
    {
        PageStack stack;
        stack.attachHost();
        // Hosts are counted: the question survives the first one leaving and is dismissed when the
        // last one goes.
        stack.attachHost();
        ShownPage page(stack, views::clearBillDialog);
        auto asked = stack.show(views::clearBillDialog);
        stack.detachHost();
        EXPECT_TRUE(page.isOpen());
        stack.detachHost();
        EXPECT_FALSE(page.isOpen());
        EXPECT_FALSE(test::runTask(std::move(asked)).isValid());
    }
    {
        // No host: nobody could answer, so nothing opens.
        PageStack stack;
        ShownPage page(stack, views::clearBillDialog);
        auto asked = stack.show(views::clearBillDialog);
        EXPECT_FALSE(page.isOpen());
        EXPECT_FALSE(test::runTask(std::move(asked)).isValid());
    }
}

TEST(PosMessagesTest, SayShowsTheText) {
    PosMessages messages;
    QStringList shown;
    // A plain function is called directly within the emit, so the text is there when say returns,
    // with no event loop needed.
    QObject::connect(&messages, &PosMessages::shown, [&](const QString& t) { shown << t; });
    messages.say(QStringLiteral("Saved"));
    EXPECT_EQ(shown, QStringList{QStringLiteral("Saved")});
}

}  // namespace
}  // namespace tavelko
