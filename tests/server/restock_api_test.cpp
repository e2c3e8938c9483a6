/*
 * Runs restock quotes through the server's HTTP routes: paging, accepting, declining and fetching
 * the seller's photo. Each quote starts as a row in the server's store, mostly written by
 * addQuote, and is then read or decided with a device's token. Most answers go through the app's
 * own parsers, parseOfferPage and parseDecisionReply, so a change of shape on either side fails
 * here. Creation and expiry times are set relative to the fixture's clock, which lets a quote be
 * expired from the start.
 */
#include "data/restock/restock_offer_reader.h"
#include "server/server_fixture.h"

#include <QBuffer>
#include <QImage>

namespace tavelko::test {
namespace {

using Restock = ServerFixture;

// A quote for the shop straight in the server's store, as a salesperson's app would send it.
QString addQuote(server::Store& s, const QString& shopId, const QString& id, qint64 createdMs, qint64 expiresMs,
                 const std::vector<std::pair<QString, qint64>>& lines, const QString& status = QStringLiteral("SENT"),
                 const std::optional<QString>& photo = std::nullopt, qint64 unitPaise = 700) {
    Json items = Json::array();
    for (const auto& [productId, qty] : lines) {
        // Quantities are in thousandths and money in paise, hence the division: 2000 at 700 paise
        // gives 2000 * 700 / 1000 = 1400 paise for the line.
        items.push_back(Json{{"shopProductId", productId.toStdString()}, {"productName", "Item"},
                             {"categoryCode", "snacks"}, {"unitType", "PCS"}, {"quantityMilli", qty},
                             {"unitPaise", unitPaise}, {"linePaise", qty * unitPaise / 1000}});
    }
    // The row skips every check a route would make, so the caller must pass consistent times and a
    // shop that exists. Without a photo the selfie column is bound as null.
    s.run("INSERT INTO restock_quotes (id, shop_id, salesperson_name, seller_name, seller_company, seller_phone, "
          "seller_selfie_file_id, status, created_at_ms, expires_at_ms, total_paise, lines_json) "
          "VALUES (?1, ?2, 'Lakshmi Traders', 'Ravi', 'Lakshmi Traders', '+919845012345', ?3, ?4, ?5, ?6, 1400, ?7)",
          {id, shopId, photo ? server::SqlValue(*photo) : server::SqlValue(nullptr), status, createdMs, expiresMs,
           QString::fromStdString(items.dump())});
    return id;
}

TEST_F(Restock, TheOwnerReadsQuotesNewestFirstInPagesTheAppsReaderAccepts) {
    const ShopOwner o = openShop(QStringLiteral("+919812345681"));
    const QString product = addProduct(o, "Chips", 1);
    server::Store& s = server->api().store();
    const qint64 now = clock.now();
    for (int i = 0; i < 3; ++i) {
        // The quotes are three, two and one minutes old in the order they are inserted, so a list
        // in insert order would fail the newest-first check below.
        addQuote(s, o.shopId, newId(), now - (3 - i) * 60000, now + 3600000, {{product, 2000}});
    }
    // Five hours old, this is the oldest of the four quotes and so lands alone on the second page
    // when the limit is 3. Its expiry passed one millisecond ago while its stored status is still
    // SENT.
    const QString expired = addQuote(s, o.shopId, newId(), now - 3600000 * 5, now - 1, {{product, 1000}});

    const Answer first = get(QStringLiteral("/restock/quotes?limit=3"), o.token);
    ASSERT_EQ(first.status, 200) << first.body.dump();
    const auto page1 = parseOfferPage(first.body);
    ASSERT_TRUE(page1) << first.body.dump();
    ASSERT_EQ(page1->quotes.size(), 3u);
    EXPECT_GT(page1->quotes[0].createdAtMs, page1->quotes[1].createdAtMs);
    // Three of the four quotes are out, so there must be a cursor; on the last page it must be
    // missing.
    ASSERT_TRUE(page1->nextCursor);
    ASSERT_TRUE(page1->quotes[0].seller);
    EXPECT_EQ(page1->quotes[0].seller->phone, "+919845012345");

    // The cursor is percent-encoded because it travels inside a query string, where characters
    // such as + or & would change its meaning.
    const Answer second =
        get(QStringLiteral("/restock/quotes?limit=3&cursor=") + QUrl::toPercentEncoding(*page1->nextCursor), o.token);
    const auto page2 = parseOfferPage(second.body);
    ASSERT_TRUE(page2) << second.body.dump();
    ASSERT_EQ(page2->quotes.size(), 1u);
    EXPECT_FALSE(page2->nextCursor);
    EXPECT_EQ(page2->quotes[0].quoteId, expired);
    // Past its expiry a sent quote reads as expired.
    EXPECT_EQ(page2->quotes[0].status, OfferStatus::expired);

    // Only the owner's device reads them.
    const Counter cashier = pairCounter(o);
    EXPECT_EQ(get(QStringLiteral("/restock/quotes"), cashier.token).status, 403);
    // A zero limit and an unreadable cursor are refused, not replaced by a default or by the first
    // page.
    EXPECT_EQ(get(QStringLiteral("/restock/quotes?limit=0"), o.token).status, 400);
    EXPECT_EQ(get(QStringLiteral("/restock/quotes?cursor=nonsense"), o.token).status, 400);
}

TEST_F(Restock, AnAcceptAddsTheStockOnceAndTheAnswersReadAsTheAppExpects) {
    const ShopOwner o = openShop(QStringLiteral("+919812345682"));
    const QString product = addProduct(o, "Chips", 1, "10.00", "5.000");
    server::Store& s = server->api().store();
    const qint64 now = clock.now();
    const QString quote = addQuote(s, o.shopId, newId(), now - 60000, now + 3600000, {{product, 2000}});

    // Kept in a variable because the replay check below has to post the very same event; calling
    // event() again makes a new one.
    const Json accept = event(o.shopId, o.deviceId, Json{{"quoteId", quote.toStdString()}});
    const Answer a = post(QStringLiteral("/restock/quotes/accept"), accept, o.token);
    ASSERT_EQ(a.status, 200) << a.body.dump();
    // The flag tells the parser which decision was posted: true for an accept, false for a
    // decline.
    const auto reply = parseDecisionReply(a.body, true);
    ASSERT_TRUE(reply) << a.body.dump();
    EXPECT_EQ(reply->outcome, "ACCEPTED");
    EXPECT_EQ(reply->quoteStatus, OfferStatus::accepted);
    // The product opened with 5.000 and the quote brings 2.000, so the stock is 5000 + 2000 = 7000
    // thousandths. The replay below must leave it there, as adding twice would give 9000.
    EXPECT_EQ(stockOf(product), 7000);

    // The same event again is a replay that changes nothing.
    const Answer again = post(QStringLiteral("/restock/quotes/accept"), accept, o.token);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body["replayed"], true);
    EXPECT_EQ(stockOf(product), 7000);
    // A new accept of the same quote: already accepted.
    const Answer twice = post(QStringLiteral("/restock/quotes/accept"),
                              event(o.shopId, o.deviceId, Json{{"quoteId", quote.toStdString()}}), o.token);
    EXPECT_EQ(parseDecisionReply(twice.body, true)->outcome, "ALREADY_ACCEPTED");

    // A decline after the accept is not taken, and says why.
    const Answer d = post(QStringLiteral("/restock/quotes/decline"),
                          event(o.shopId, o.deviceId, Json{{"quoteId", quote.toStdString()}, {"reason", "OTHER"}}),
                          o.token);
    // A decline that comes too late is still answered with 200. The caller learns that it was not
    // taken from the outcome and the reason, not from the status.
    ASSERT_EQ(d.status, 200) << d.body.dump();
    const auto declined = parseDecisionReply(d.body, false);
    ASSERT_TRUE(declined);
    EXPECT_EQ(declined->outcome, "NOT_DECLINED");
    EXPECT_EQ(declined->reason, std::optional<QString>("ACCEPTED"));

    // The quote list now carries the line's outcome.
    const auto page = parseOfferPage(get(QStringLiteral("/restock/quotes"), o.token).body);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->quotes[0].status, OfferStatus::accepted);
    EXPECT_EQ(page->quotes[0].lines[0].outcome, std::optional<QString>("ADDED"));
}

TEST_F(Restock, AnAcceptedLineComesInAsABatchOfItsOwnAtTheQuotedBuyPrice) {
    const ShopOwner o = openShop(QStringLiteral("+919812345686"));
    const QString chips = addProduct(o, "Chips", 1, "10.00", "5.000");
    const QString gone = addProduct(o, "Soap", 2, "30.00", "1.000");
    server::Store& s = server->api().store();
    // Opening stock without a batch of its own, as the demo shop's.
    s.run("DELETE FROM stock_batches WHERE product_id = ?1", {chips});
    // Turned off before the accept, so the quote's second line names an item that can no longer
    // take stock.
    ASSERT_EQ(post(QStringLiteral("/inventory/products/") + gone + QStringLiteral("/deactivate"),
                   event(o.shopId, o.deviceId, Json::object()), o.token)
                  .status,
              200);
    const qint64 now = clock.now();
    // The price of 950 paise differs from the 7.00 of the opening stock, so the two batches can be
    // told apart by their buy price.
    const QString quote = addQuote(s, o.shopId, newId(), now - 60000, now + 3600000, {{chips, 2000}, {gone, 3000}},
                                   QStringLiteral("SENT"), std::nullopt, 950);
    // Puts the accept one second later than everything set up above.
    clock.advance(1000);
    const Answer a = post(QStringLiteral("/restock/quotes/accept"),
                          event(o.shopId, o.deviceId, Json{{"quoteId", quote.toStdString()}}), o.token);
    ASSERT_EQ(a.status, 200) << a.body.dump();
    // One line that cannot be added does not hold back the rest: the quote still counts as
    // accepted.
    EXPECT_EQ(a.body["outcome"], "ACCEPTED");

    const Answer listed =
        get(QStringLiteral("/inventory/products/") + chips + QStringLiteral("/batches?finished=true"), o.token);
    ASSERT_EQ(listed.status, 200) << listed.body.dump();
    const Json& batches = listed.body["batches"];
    ASSERT_EQ(batches.size(), 2u) << batches.dump();
    // Newest first: the accepted goods, then the opening stock, each with its own buy price.
    EXPECT_EQ(batches[0]["initialQuantity"], "2.000");
    EXPECT_EQ(batches[0]["remainingQuantity"], "2.000");
    // 950 paise per unit reads as 9.50. The selling price stays at the product's own 10.00, since
    // the quote only sets what the shop pays.
    EXPECT_EQ(batches[0]["purchasePricePerUnit"], "9.50");
    EXPECT_EQ(batches[0]["sellingPricePerUnit"], "10.00");
    EXPECT_EQ(batches[1]["remainingQuantity"], "5.000");
    EXPECT_EQ(batches[1]["purchasePricePerUnit"], "7.00");
    EXPECT_EQ(stockOf(chips), 7000);
    // The skipped line makes no batch.
    EXPECT_EQ(s.scalar("SELECT COUNT(*) FROM stock_batches WHERE product_id = ?1", {gone}), 1);
}

TEST_F(Restock, ExpiredOrUnknownQuotesAndTurnedOffItemsAreAnsweredByTheirRules) {
    const ShopOwner o = openShop(QStringLiteral("+919812345683"));
    server::Store& s = server->api().store();
    const qint64 now = clock.now();
    // Both quotes name a product id that the shop does not have. The expired one must still answer
    // EXPIRED and not NOTHING_TO_ADD, so expiry has to be decided ahead of the lines.
    const QString expired = addQuote(s, o.shopId, newId(), now - 7200000, now - 1, {{newId(), 1000}});
    const QString nothing = addQuote(s, o.shopId, newId(), now - 60000, now + 3600000, {{newId(), 1000}});
    // Builds a new event on each call, so no answer here is a replay of an earlier one.
    const auto answer = [&](const QString& id) {
        return parseDecisionReply(
            post(QStringLiteral("/restock/quotes/accept"), event(o.shopId, o.deviceId, Json{{"quoteId", id.toStdString()}}),
                 o.token)
                .body,
            true);
    };
    EXPECT_EQ(answer(expired)->reason, std::optional<QString>("EXPIRED"));
    const auto none = answer(nothing);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->outcome, "NOT_ACCEPTED");
    EXPECT_EQ(none->reason, std::optional<QString>("NOTHING_TO_ADD"));
    // The failed accept leaves the quote open as sent, which is what makes the decline below
    // possible.
    EXPECT_EQ(none->quoteStatus, OfferStatus::sent);
    // After nothing to add it can still be declined.
    const Answer d = post(QStringLiteral("/restock/quotes/decline"),
                          event(o.shopId, o.deviceId, Json{{"quoteId", nothing.toStdString()}, {"reason", "OUT_OF_BUDGET"}}),
                          o.token);
    EXPECT_EQ(parseDecisionReply(d.body, false)->outcome, "DECLINED");
    // Another shop's quote, or none at all, is not found and stays refused.
    EXPECT_EQ(post(QStringLiteral("/restock/quotes/accept"),
                   event(o.shopId, o.deviceId, Json{{"quoteId", newId().toStdString()}}), o.token)
                  .status,
              404);
}

TEST_F(Restock, TheSellersPhotoComesAsImageBytesOnlyToTheOwner) {
    const ShopOwner o = openShop(QStringLiteral("+919812345684"));
    server::Store& s = server->api().store();
    const QString photo = newId();
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray png;
    {
        // The buffer writes into png and lives only in this block, so it is closed before the
        // bytes are stored and compared.
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        image.save(&b, "PNG");
    }
    s.run("INSERT INTO files (id, content_type, bytes) VALUES (?1, 'image/png', ?2)", {photo, png});
    const qint64 now = clock.now();
    addQuote(s, o.shopId, newId(), now - 60000, now + 3600000, {{newId(), 1000}}, QStringLiteral("SENT"), photo);

    // Goes to the transport directly and asks for bytes, because the body has to be compared with
    // the stored PNG exactly and not read as JSON.
    auto raw = [&](const QString& path, const QString& token) {
        HttpRequestData r;
        r.method = QStringLiteral("GET");
        r.uri = QUrl(server->baseUrl() + path);
        r.headers.emplace_back(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
        r.wantBytes = true;
        return runTask(transport->send(r));
    };
    const auto got = raw(QStringLiteral("/files/") + photo, o.token);
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.bytes, std::optional<QByteArray>(png));
    EXPECT_EQ(raw(QStringLiteral("/files/") + newId(), o.token).status, 404);
    const Counter helper = pairCounter(o, "HELPER");
    // A helper of the right shop gets 403, while an owner asking for an id that does not exist
    // gets 404 above.
    EXPECT_EQ(raw(QStringLiteral("/files/") + photo, helper.token).status, 403);

    // The owner of another shop: not found, as are files that no quote of their shop names.
    const ShopOwner other =
        openShop(QStringLiteral("+919812345687"), QStringLiteral("Other Store"), QStringLiteral("install-other"));
    const auto theirs = raw(QStringLiteral("/files/") + photo, other.token);
    EXPECT_EQ(theirs.status, 404);
    // Checks the body as well as the status, so a 404 that still carried the picture would fail.
    EXPECT_NE(theirs.bytes, std::optional<QByteArray>(png));
    const QString loose = newId();
    s.run("INSERT INTO files (id, content_type, bytes) VALUES (?1, 'image/png', ?2)", {loose, png});
    // The file exists and the caller is an owner, but no quote names it. Access follows the quote
    // rows, so storing a file is not enough to make it readable.
    EXPECT_EQ(raw(QStringLiteral("/files/") + loose, o.token).status, 404);
    // Once a quote for the other shop names the photo, its owner may see it too.
    addQuote(s, other.shopId, newId(), now - 60000, now + 3600000, {{newId(), 1000}}, QStringLiteral("SENT"), photo);
    EXPECT_EQ(raw(QStringLiteral("/files/") + photo, other.token).status, 200);
}

TEST_F(Restock, TheDemoShopsQuotesReadWithTheirPhoto) {
    const ShopOwner o = openShop(QStringLiteral("+919812345685"));
    for (int i = 1; i <= 6; ++i) addProduct(o, "Item", i);
    server::seedDemoRestockQuotes(server->api(), o.shopId);
    // The seeding writes inside the server, but the quotes are read back over HTTP. A seeded row
    // that the app's parser cannot accept fails at the next check.
    const auto page = parseOfferPage(get(QStringLiteral("/restock/quotes"), o.token).body);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->quotes.size(), 3u);
    int withPhoto = 0;
    // A quote without a seller counts as one without a photo, so the optional is tested before its
    // field is read.
    for (const auto& q : page->quotes) withPhoto += q.seller && q.seller->selfieFileId ? 1 : 0;
    EXPECT_EQ(withPhoto, 1);
}

}  // namespace
}  // namespace tavelko::test
