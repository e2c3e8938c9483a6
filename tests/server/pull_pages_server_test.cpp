/*
 * Builds a small catalogue through the server's own requests, then walks `/sync/pull` page by page
 * and hands the answers to `parsePullPage`, so server and device reader are checked against one
 * another. The cursor a page returns becomes the `since` of the next request, and the walk ends
 * when `hasMore` is false. A second test checks that a page stays within the caller's shop and
 * that bad query values are refused.
 */
#include "domain/product_pull.h"
#include "server_fixture.h"

#include <set>

namespace tavelko::test {
namespace {

const QString kPullOwnerPhone = QStringLiteral("+919812345671");
const QString kOtherOwnerPhone = QStringLiteral("+919812345672");

using PullPages = ServerFixture;

// Every page the server gives passes the device's page reader, cursor after cursor, and
// the pages together hold each changed product once, with its latest figures.
TEST_F(PullPages, EveryPageTheServerGivesReadsOnTheDeviceAndThePagesCoverTheCatalogueOnce) {
    const ShopOwner o = openShop(kPullOwnerPhone);
    const Counter helper = pairCounter(o, "HELPER");
    std::vector<QString> made;
    for (int i = 1; i <= 7; ++i) made.push_back(addProduct(o, "Item", i, "10.50", "3.000"));
    // Takes 1.250 of the third product's 3.000, so one row of the pull has to show a figure
    // changed after the product was made.
    ASSERT_EQ(post(QStringLiteral("/bills/settle"), sale(o, made[2], "1.250", QStringLiteral("C1-0001")), o.token).status, 200);
    ASSERT_EQ(put(QStringLiteral("/shops/me/upi-vpa"), Json{{"upiVpa", "shop@okaxis"}}, o.token).status, 200);
    ASSERT_EQ(put(QStringLiteral("/shops/me/location"), Json{{"location", Json{{"lat", 12.5}, {"lng", 77.25}}}}, o.token).status,
              200);

    // The owner and a paired helper each walk from cursor 0, since both roles must get the same
    // catalogue and settings.
    for (const QString& token : {o.token, helper.token}) {
        qint64 cursor = 0;
        std::set<std::string> seen;
        int pages = 0;
        for (;;) {
            const Answer a = get(QStringLiteral("/sync/pull?since=%1&limit=3").arg(cursor), token);
            ASSERT_EQ(a.status, 200) << a.body.dump();
            const auto page = parsePullPage(a.body, cursor);
            ASSERT_TRUE(page) << a.body.dump();
            // Settings are required on every page, not just the first, so a device may apply them
            // from whichever page it reads.
            ASSERT_TRUE(page->settings) << a.body.dump();
            EXPECT_EQ(page->settings->upiVpa, "shop@okaxis");
            EXPECT_EQ(page->settings->location->display(), "12.500000, 77.250000");
            EXPECT_LE(page->products.size(), 3u);
            for (const auto& p : page->products) {
                EXPECT_TRUE(seen.insert(p.shopProductId.toStdString()).second) << "twice: " << p.shopProductId.toStdString();
                // Quantities are in thousandths: 3.000 less the 1.250 sold leaves 1750, and the
                // untouched products stay at 3000. The price of 10.50 is 1050 paise.
                EXPECT_EQ(p.totalAvailableQuantity, p.shopProductId == made[2] ? 1750 : 3000);
                EXPECT_EQ(p.currentSellingPrice, 1050);
            }
            ++pages;
            cursor = page->nextCursor;
            if (!page->hasMore) break;
        }
        EXPECT_EQ(seen.size(), made.size());
        // Seven products at three a page come as 3, 3 and 1. A fourth, empty page would mean
        // `hasMore` was still true on the last full answer.
        EXPECT_EQ(pages, 3);
        // Nothing new: an empty page on the same cursor.
        const Answer none = get(QStringLiteral("/sync/pull?since=%1").arg(cursor), token);
        const auto empty = parsePullPage(none.body, cursor);
        ASSERT_TRUE(empty);
        EXPECT_TRUE(empty->products.empty());
        EXPECT_EQ(empty->nextCursor, cursor);
    }
}

TEST_F(PullPages, APageHoldsOnlyTheCallersShopAndTheLimitIsBounded) {
    const ShopOwner o = openShop(kPullOwnerPhone);
    addProduct(o, "Mine", 1);
    const ShopOwner other = openShop(kOtherOwnerPhone, QStringLiteral("Other Store"), QStringLiteral("install-other"));
    addProduct(other, "Theirs", 1);
    // 500 is the highest limit accepted; 0 and 501 below lie just outside the range on either
    // side.
    const Answer a = get(QStringLiteral("/sync/pull?since=0&limit=500"), o.token);
    ASSERT_EQ(a.body["products"].size(), 1u);
    EXPECT_EQ(a.body["products"][0]["productName"], "Mine");
    EXPECT_EQ(get(QStringLiteral("/sync/pull?since=0&limit=0"), o.token).status, 400);
    EXPECT_EQ(get(QStringLiteral("/sync/pull?since=0&limit=501"), o.token).status, 400);
    EXPECT_EQ(get(QStringLiteral("/sync/pull?since=abc"), o.token).status, 400);
}

}  // namespace
}  // namespace tavelko::test
