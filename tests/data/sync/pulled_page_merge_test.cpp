/*
 * Checks how one pulled page is merged into the local products, mostly by calling the repository
 * directly through apply(). Each test writes local rows, unsent outbox events or held stock,
 * merges a page, and then compares stock, prices, item numbers, relabel notices and the cursor.
 * The failure cases compare full snapshots, since a page is stored together with its cursor or not
 * at all.
 */
#include "data/sync/pull_fixture.h"

namespace tavelko::test {
namespace {

using PageMerge = PullFixture;

const QString kA = QStringLiteral("pa");
const QString kB = QStringLiteral("pb");
const QString kC = QStringLiteral("pc");

// One sale of one product; the quantity stays text, as the merge expects.
Json sale(const QString& id, const char* qty) {
    return Json{{"billId", "b"}, {"items", Json::array({Json{{"shopProductId", id.toStdString()}, {"qtySold", qty}}})}};
}

TEST_F(PageMerge, StockIsTheServersFigurePlusUnsentMovementsPlusHeldStock) {
    // pc starts at 0 here while the server says 4.000, which shows that the local figure is
    // replaced and not added to.
    addLocal(kA, 1, 10000, 1000);
    addLocal(kB, 2, 2000, 1000);
    addLocal(kC, 3, 0, 1000);
    enqueue("SALE_DELTA", sale(kA, "1.500"));
    // One event may hold several lines, and each counts for its own product: 2000 more off pa and
    // 250 off pc.
    enqueue("SALE_DELTA", Json{{"items", Json::array({Json{{"shopProductId", "pa"}, {"qtySold", "2.000"}},
                                                      Json{{"shopProductId", "pc"}, {"qtySold", "0.250"}}})}});
    enqueue("STOCK_IN_BATCH", Json{{"shopProductId", "pb"}, {"quantityAdded", "5.000"}, {"sellingPricePerUnit", "11.00"}});
    enqueue("STOCK_OUT_ADJUSTMENT", Json{{"shopProductId", "pc"}, {"quantityRemoved", "1.000"}});
    // What the merge cannot read is passed over.
    enqueueRaw("SALE_DELTA", QStringLiteral("not json"));
    enqueueRaw("SALE_DELTA", QStringLiteral("[1, 2]"));
    // Neither line counts: one quantity is negative and the other entry is not an object. Counting
    // the first would put 1000 back on pa.
    enqueue("SALE_DELTA", Json{{"items", Json::array({Json{{"shopProductId", "pa"}, {"qtySold", "-1.000"}}, 7})}});
    // The quantity is a number instead of decimal text, so it is passed over.
    enqueue("STOCK_OUT_ADJUSTMENT", Json{{"shopProductId", "pa"}, {"quantityRemoved", 3}});
    // Carries the fields of a sale, but its type does not move stock, so the 9.000 must not be
    // taken off.
    enqueue("SHIFT_OPEN", Json{{"shopProductId", "pa"}, {"qtySold", "9.000"}});
    hold(kC, -1000);
    hold(kC, -500, QStringLiteral("ev-2"));
    hold(kA, -100, QStringLiteral("ev-3"));
    // Marks only ev-3 as settled; the two holds on pc stay open and together take off 1500.
    runTask(database.transaction([this](db::Tx& tx) {
        tx.update(database.lanStockOverlay(), [] {
            db::LanStockOverlayCompanion c;
            c.settledAtMs = qint64{5};
            return c;
        }(), QStringLiteral("event_id = 'ev-3'"));
    }));

    apply({pulledJson("pa", 1, 1, "10.000", "10.00"), pulledJson("pb", 2, 2, "2.000", "13.00"),
           pulledJson("pc", 3, 3, "4.000", "13.00")},
          3);
    // Comes to 6500.
    EXPECT_EQ(stockOf(kA), 10000 - 1500 - 2000);  // the settled hold counts no more
    EXPECT_EQ(stockOf(kB), 7000);
    // Comes to 1250: one sale line, one adjustment and two open holds off the server's 4000.
    EXPECT_EQ(stockOf(kC), 4000 - 250 - 1000 - 1500);
    // An unsent stock-in keeps the price it set here; the others follow the server.
    EXPECT_EQ(row(kB)->currentSellingPricePaise, 1000);
    EXPECT_EQ(row(kC)->currentSellingPricePaise, 1300);
    EXPECT_EQ(meta(kPullCursorKey), "3");
}

TEST_F(PageMerge, AnUnsentStockInOfAProductNewHereTakesTheServersPrice) {
    enqueue("STOCK_IN_BATCH", Json{{"shopProductId", "pa"}, {"quantityAdded", "1.000"}});
    apply({pulledJson("pa", 1, 1, "2.000", "13.00")}, 1);
    EXPECT_EQ(row(kA)->currentSellingPricePaise, 1300);
    // The server's 2000 plus the 1000 still unsent: the movement counts although no local row
    // existed before the page.
    EXPECT_EQ(stockOf(kA), 3000);
}

TEST_F(PageMerge, AProductWhoseCreationIsUnsentIsLeftAloneButTheCursorMovesPastIt) {
    addLocal(kA, 4, 3000, 900, QStringLiteral("Made here"));
    enqueue("PRODUCT_CREATE", Json{{"shopProductId", "pa"}, {"shopId", "shop-1"}});
    const auto before = *row(kA);
    apply({pulledJson("pa", 9, 8, "50.000", "99.00")}, 8);
    // Compares the whole row, so the number 9, the stock and the price of the page must all have
    // been ignored.
    EXPECT_EQ(*row(kA), before);
    EXPECT_EQ(meta(kPullCursorKey), "8");
    EXPECT_TRUE(notices().empty());
}

TEST_F(PageMerge, ALocalProductOnTheServersNumberMovesToTheFirstFreeNumberWithANotice) {
    addLocal(kB, 7, 1000, 1000, QStringLiteral("Bread"));
    addLocal(kC, 3);
    apply({pulledJson("pa", 7, 1), pulledJson("px", 12, 2)}, 2);
    EXPECT_EQ(codeOf(kA), 7);
    // Above every number of the shop and of the page.
    EXPECT_EQ(codeOf(kB), 13);
    // No one else asked for 3, so this product keeps its number and gets no notice.
    EXPECT_EQ(codeOf(kC), 3);
    EXPECT_EQ(notices(), (std::vector<db::RelabelNotice>{
                             {kB, QStringLiteral("Bread"), 7, 13, kRelabelMovedForOther, clock.now()}}));
}

TEST_F(PageMerge, ANumberTheServerChangesLeavesANoticeAndChangingBackRemovesIt) {
    addLocal(kA, 3, 1000, 1000, QStringLiteral("Rice"));
    apply({pulledJson("pa", 5, 1, "1.000", "10.00", "Rice")}, 1);
    EXPECT_EQ(codeOf(kA), 5);
    EXPECT_EQ(notices(),
              (std::vector<db::RelabelNotice>{{kA, QStringLiteral("Rice"), 3, 5, kRelabelServerCode, clock.now()}}));
    // Back on 3, the number the notice gave as the old one, so there is nothing left to relabel.
    apply({pulledJson("pa", 3, 2, "1.000", "10.00", "Rice")}, 2);
    EXPECT_EQ(codeOf(kA), 3);
    EXPECT_TRUE(notices().empty());
}

TEST_F(PageMerge, TheServerSwappingTwoNumbersParksBothAndWritesTheirNewNumbers) {
    addLocal(kA, 1, 1000, 1000, QStringLiteral("Salt"));
    addLocal(kB, 2, 1000, 1000, QStringLiteral("Sugar"));
    addLocal(kC, 3);
    // Written one after the other, pa would take 2 while pb still holds it and break the unique
    // key, so both must leave their old numbers first.
    apply({pulledJson("pa", 2, 1, "1.000", "10.00", "Salt"), pulledJson("pb", 1, 2, "1.000", "10.00", "Sugar")}, 2);
    EXPECT_EQ(codeOf(kA), 2);
    EXPECT_EQ(codeOf(kB), 1);
    EXPECT_EQ(codeOf(kC), 3);
    EXPECT_EQ(notices(), (std::vector<db::RelabelNotice>{
                             {kA, QStringLiteral("Salt"), 1, 2, kRelabelServerCode, clock.now()},
                             {kB, QStringLiteral("Sugar"), 2, 1, kRelabelServerCode, clock.now()},
                         }));
}

TEST_F(PageMerge, ANumberGivenToTwoProductsRollsThePageBack) {
    addLocal(kA, 7);
    addLocal(kC, 2);
    setMeta(kPullCursorKey, "4");
    const std::string before = snapshot();
    // pa already holds 7 and the page confirms it, while the new pb also claims 7. Since pa is
    // itself on the page, it cannot be moved aside as a purely local product would be.
    const auto body = Json{{"products", Json::array({pulledJson("pc", 9, 5), pulledJson("pb", 7, 6),
                                                      pulledJson("pa", 7, 7)})},
                           {"nextCursor", 7},
                           {"hasMore", false}};
    const auto page = parsePullPage(body, 4);
    ASSERT_TRUE(page);
    try {
        runTask(pulls.applyPage(*page, kPullShop));
        FAIL() << "the page was applied";
    } catch (const PullPageClash& e) {
        EXPECT_STREQ(e.what(), "The server gave one item number to two products");
    }
    // The change of pc from 2 to 9 comes earlier on the page and must be undone as well, and the
    // cursor must still be 4.
    EXPECT_EQ(snapshot(), before);

    // Through the puller the run ends for a retry, with the same page asked again later.
    serve(FakeResponse::json(200, body));
    EXPECT_EQ(pull(), PullOutcome(PullRetry{}));
    EXPECT_EQ(pull(), PullOutcome(PullRetry{}));
    EXPECT_EQ(sinces(), (std::vector<qint64>{4, 4}));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PageMerge, TwoNewProductsOnOneNumberBreakTheUniqueKeyAndRollBack) {
    addLocal(kC, 2);
    const std::string before = snapshot();
    // No local row is on 5, so the clash is between the two new products alone and surfaces as a
    // database error; the test therefore accepts any exception type.
    const auto page = parsePullPage(
        Json{{"products", Json::array({pulledJson("pa", 5, 1), pulledJson("pb", 5, 2)})}, {"nextCursor", 2}, {"hasMore", false}},
        0);
    ASSERT_TRUE(page);
    EXPECT_ANY_THROW(runTask(pulls.applyPage(*page, kPullShop)));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PageMerge, AnEmptyPageWritesNoProductButStoresTheCursor) {
    addLocal(kA, 1);
    const auto before = *row(kA);
    apply({}, 0);
    EXPECT_EQ(meta(kPullCursorKey), "0");
    EXPECT_EQ(*row(kA), before);
}

TEST_F(PageMerge, ACursorThatIsNotAnIntegerReadsAsZero) {
    // Covers text, nothing at all, trailing letters, a negative number and one too large for 64
    // bits. Zero means the pull starts from the beginning.
    for (const char* stored : {"abc", "", "12x", "-4", "99999999999999999999"}) {
        setMeta(kPullCursorKey, QString::fromLatin1(stored));
        EXPECT_EQ(runTask(pulls.cursor()), 0) << stored;
    }
    // This is 2 to the power 53 plus 1, which a double cannot hold, so a detour through floating
    // point would change it.
    setMeta(kPullCursorKey, QStringLiteral("9007199254740993"));
    EXPECT_EQ(runTask(pulls.cursor()), 9007199254740993LL);
}

TEST_F(PageMerge, ThePulledRowCarriesEveryServerValueAndRemovedItemsStay) {
    addLocal(kA, 1, 5000, 700, QStringLiteral("Old"));
    Json p = pulledJson("pa", 1, 1, "3.250", "45.50", "New name");
    p["barcodeEan"] = "12345678";
    p["categoryCode"] = "others";
    p["categoryOtherText"] = "Pooja items";
    p["unitType"] = "KG";
    p["imageUrl"] = "https://img.example/a.png";
    p["lowStockThreshold"] = "1.500";
    p["isActive"] = false;
    // Moves time on after the local row was written, so that updatedAtMs below can only match if
    // the merge set it.
    clock.advance(1000);
    apply({p}, 1);
    const auto r = *row(kA);
    EXPECT_EQ(r.productName, "New name");
    EXPECT_EQ(r.barcodeEan, "12345678");
    EXPECT_EQ(r.categoryCode, "others");
    EXPECT_EQ(r.categoryOtherText, "Pooja items");
    EXPECT_EQ(r.unitType, "KG");
    EXPECT_EQ(r.imageUrl, "https://img.example/a.png");
    EXPECT_EQ(r.currentSellingPricePaise, 4550);
    EXPECT_EQ(r.lowStockThresholdMilli, 1500);
    EXPECT_EQ(r.totalAvailableMilli, 3250);
    EXPECT_FALSE(r.isActive);
    EXPECT_EQ(r.updatedAtMs, clock.now());
    // An inactive product is updated in place: the row is neither deleted nor doubled.
    EXPECT_EQ(productCount(), 1);
}

}  // namespace
}  // namespace tavelko::test
