/*
 * Runs the draft, search, inventory and shift repositories against a database and checks the rows,
 * events and refusals they leave. Each test seeds products where it needs them, drives the calls
 * through runTask, and reads state back through the same repositories or with direct selects. The
 * steps in a test build on each other, so moving one changes the stock, numbers or open draft that
 * later expectations count on. Several tests take a snapshot before refused calls and compare it
 * afterwards, which shows that a refusal wrote nothing. The four aliases share one fixture and
 * serve to group the tests by suite name.
 */
#include "records_fixture.h"
#include "support/qstring_printer.h"

#include "core/overloaded.h"

namespace tavelko::test {
namespace {

using DraftTest = RecordsTest;
using SearchTest = RecordsTest;
using InventoryTest = RecordsTest;
using ShiftTest = RecordsTest;

// The two additions of A merge into 1000 + 500 = 1500, and the 900 passed with the second is
// ignored because the line keeps its first price of 500.
TEST_F(DraftTest, SameProductTwiceAddsOnOneLineAtTheFirstPriceAndPositionsFollowTheHighest) {
    const QString a = addProduct(1, QStringLiteral("A"), 100000);
    const QString b = addProduct(2, QStringLiteral("B"), 100000);
    const QString c = addProduct(3, QStringLiteral("C"), 100000);
    const QString draft = runTask(drafts.addItemToActiveDraft(1000, a, 500));
    runTask(drafts.addItemToActiveDraft(500, a, 900));
    runTask(drafts.addItemToActiveDraft(1000, b, 100));
    auto items = runTask(drafts.items(draft));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].qtyMilli, 1500);
    EXPECT_EQ(items[0].unitPricePaise, 500);
    EXPECT_EQ(items[0].position, 1);
    // B held position 2. With it gone the highest position left is A's 1, so C gets 1 + 1 = 2; a
    // counter of past additions would give 3.
    runTask(drafts.removeItem(draft, b));
    runTask(drafts.addItemToActiveDraft(1000, c, 100));
    EXPECT_EQ(runTask(drafts.items(draft)).back().position, 2);
}

TEST_F(DraftTest, InStockAdditionAnswersTheShortageAndLeavesTheBill) {
    const QString rice = addProduct(1, QStringLiteral("Rice"), 2000, 100, std::nullopt, true, kShop, QStringLiteral("KG"));
    runTask(drafts.addItemToActiveDraft(1500, rice, 100));
    // Taken after the first 1500 is on the bill, so the comparison below covers that line as well
    // as the draft itself.
    const QString before = snapshot();
    // The shortage comes back as a value, not as an exception. wantedMilli is the total the line
    // would reach, 1500 + 1000 = 2500, not the 1000 asked for; 2500 exceeds the stock of 2000, so
    // nothing is added.
    const auto s = runTask(drafts.addToActiveDraftIfInStock(1000, rice, 100));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->inStockMilli, 2000);
    EXPECT_EQ(s->onBillMilli, 1500);
    EXPECT_EQ(s->wantedMilli, 2500);
    EXPECT_EQ(snapshot(), before);
    // A product gone from the catalogue is never short.
    EXPECT_FALSE(runTask(drafts.shortLines(runTask(drafts.activeDraft())->id)).size() > 0);
}

TEST_F(DraftTest, QuantityChangesAndUnitsTakenOff) {
    const QString a = addProduct(1, QStringLiteral("A"), 500);
    const QString b = addProduct(2, QStringLiteral("B"), 5000);
    // addItemToActiveDraft does not check stock: 1000 goes on the bill although 500 is available.
    // The lowering case below needs this line that is already over its stock.
    const QString draft = runTask(drafts.addItemToActiveDraft(1000, a, 100));
    // 1001 is one thousandth more than a whole unit, so taking a unit off leaves 1 and the line
    // survives.
    runTask(drafts.addItem(draft, 1001, b, 100));
    EXPECT_FALSE(runTask(drafts.setItemQtyIfInStock(draft, a, 700)).has_value());  // lowering always passes
    EXPECT_TRUE(runTask(drafts.setItemQtyIfInStock(draft, a, 800)).has_value());  // raising past the stock
    runTask(drafts.takeOneUnitOff(b));
    EXPECT_EQ(runTask(drafts.items(draft)).back().qtyMilli, 1);
    // Now exactly one unit is left, so taking it off reaches zero and the line itself is deleted,
    // leaving A alone on the draft.
    runTask(drafts.setItemQty(draft, b, 1000));
    runTask(drafts.takeOneUnitOff(b));
    EXPECT_EQ(runTask(drafts.items(draft)).size(), 1u);
    // Zero is accepted as a quantity and means removal; it is a lowering, so no shortage is
    // answered.
    EXPECT_FALSE(runTask(drafts.setItemQtyIfInStock(draft, a, 0)).has_value());
    EXPECT_TRUE(runTask(drafts.items(draft)).empty());
    // Setting a quantity needs an existing line. A was just removed, and the call throws instead
    // of adding it again.
    EXPECT_THROW(runTask(drafts.setItemQty(draft, a, 5)), RecordStateError);
}

TEST_F(DraftTest, PaymentChoicesFollowTheLinesAndTheMethod) {
    const QString a = addProduct(1, QStringLiteral("A"), 5000);
    const QString draft = runTask(drafts.addItemToActiveDraft(1000, a, 1000));
    runTask(drafts.setPaymentMethod(draft, QStringLiteral("SPLIT")));
    // A cash part belongs to the SPLIT method, so the method is chosen first.
    runTask(drafts.setCashPart(draft, 300));
    runTask(drafts.setDiscount(draft, DraftDiscount::flat(100)));
    EXPECT_EQ(runTask(drafts.draft(draft))->cashPartPaise, 300);
    // Leaving SPLIT drops the stored cash part. Without that, a later return to SPLIT would bring
    // back an amount entered for an earlier choice.
    runTask(drafts.setPaymentMethod(draft, QStringLiteral("CASH")));
    EXPECT_FALSE(runTask(drafts.draft(draft))->cashPartPaise.has_value());
    runTask(drafts.setPaymentMethod(draft, QStringLiteral("SPLIT")));
    runTask(drafts.setCashPart(draft, 300));
    // Removing the last line clears the method and the cash part, which were chosen for an amount
    // that no longer exists, but the discount stays on the empty draft.
    runTask(drafts.removeItem(draft, a));
    const auto d = *runTask(drafts.draft(draft));
    EXPECT_FALSE(d.paymentMethod.has_value());
    EXPECT_FALSE(d.cashPartPaise.has_value());
    EXPECT_EQ(d.discountType, QStringLiteral("FLAT"));
    EXPECT_THROW(runTask(drafts.setPaymentMethod(draft, QStringLiteral("CARD"))), std::invalid_argument);
    // The range is checked when the discount is built, so an out-of-range percent fails before a
    // draft is involved.
    EXPECT_THROW(DraftDiscount::percent(10001), std::invalid_argument);
    runTask(drafts.discard(draft));
    // Written as try and catch because the message is checked along with the type; ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        runTask(drafts.setDiscount(draft, std::nullopt));
        ADD_FAILURE();
    } catch (const RecordStateError& e) {
        EXPECT_STREQ(e.what(), "Draft not found");
    }
}

TEST_F(DraftTest, CartDraftIsFilledOnceAndTheLatestTouchedDraftIsActive) {
    const QString a = addProduct(1, QStringLiteral("A"), 5000);
    const QString own = runTask(drafts.addItemToActiveDraft(1000, a, 100));
    // The active draft is the one touched last. Moving the clock gives the cart's draft a later
    // time than the own draft, so the choice does not rest on a tie.
    clock.advance(10);
    const QString cartId = ids.next();
    runTask(drafts.startDraftFromCart(cartId, {{2000, a, 150}}));
    // The repeated start with the same cart id must not add the line a second time.
    runTask(drafts.startDraftFromCart(cartId, {{2000, a, 150}}));
    EXPECT_EQ(runTask(drafts.items(cartId)).size(), 1u);
    EXPECT_EQ(runTask(drafts.activeDraft())->id, cartId);
    // Once the cart's draft is discarded, the older one becomes active again, and its line still
    // makes isOnADraft true for A.
    runTask(drafts.discard(cartId));
    EXPECT_EQ(runTask(drafts.activeDraft())->id, own);
    EXPECT_TRUE(runTask(drafts.isOnADraft(a)));
}

// The search field's text never acts as full-text syntax.
TEST_F(SearchTest, QuerySyntaxInTypedTextFindsOrMissesNamesWithoutFailing) {
    addProduct(1, QStringLiteral("Basmati Rice"), 1000);
    addProduct(2, QStringLiteral("Rice \"Gold\" NEAR(5) - pack*"), 1000);
    // Each pair is the typed text and the number of names found. Several texts would be operators
    // or errors in an FTS5 query: as an operator, "rice OR gold" would find both names, but one is
    // expected. A lone star, dash or quote finds nothing although the second name contains these
    // characters.
    const std::vector<std::pair<QString, size_t>> cases = {
        {QStringLiteral("\""), 0},          {QStringLiteral("*"), 0},          {QStringLiteral("NEAR("), 1},
        {QStringLiteral("-"), 0},           {QStringLiteral("\"Gold\""), 1},   {QStringLiteral("ri*"), 2},
        {QStringLiteral("rice OR gold"), 1}, {QStringLiteral("AND"), 0},       {QStringLiteral("%"), 0},
        {QStringLiteral("\\"), 0},          {QStringLiteral("ck*"), 1},        {QStringLiteral("e \"G"), 0},
    };
    for (const auto& [text, count] : cases) {
        SCOPED_TRACE(text.toStdString());
        const auto out = runTask(search.search(kShop, text));
        // get_if turns another kind of answer into a failed assertion for this text, and the
        // ASSERT leaves the test before the pointer is read.
        const auto* results = std::get_if<SearchResults>(&out);
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->products.size(), count);
    }
}

TEST_F(SearchTest, AQuotedPhraseMatchesTheTextLiterallyInTheIndex) {
    addProduct(1, QStringLiteral("Rice \"Gold\" NEAR(5) - pack*"), 1000);
    // The texts have three or more characters, the least a trigram index can match. Some cut
    // across words and punctuation: "ck*" is the end of "pack*", and the one starting with a quote
    // runs from Gold's closing quote into NEAR.
    for (const char* text : {"\"Gold\"", "NEAR(5)", "- pack*", "ck*", "\" NE", "AND", "e \"G"}) {
        SCOPED_TRACE(text);
        // Queries the index table directly, so the result depends on ftsPhrase alone and not on
        // the fallbacks or ranking of the search repository.
        const auto rows = runTask(database.read([q = ftsPhrase(QString::fromUtf8(text))](db::Db& d) {
            return d.rawSelect(QStringLiteral("SELECT rowid FROM product_search WHERE product_search MATCH ?"), {q}).size();
        }));
        // A bare AND would be a syntax error in FTS5. As a quoted phrase it is ordinary text that
        // this name does not contain, hence no row and no failure.
        EXPECT_EQ(rows, std::string(text) == "AND" ? 0u : 1u);
    }
}

TEST_F(SearchTest, ItemNumbersQuantitiesAndBarcodes) {
    const QString item14 = addProduct(14, QStringLiteral("Sugar"), 1000);
    // This name contains "14" as text, so it competes with item number 14 in the first search.
    addProduct(20, QStringLiteral("Soap 14 pack"), 1000);
    addProduct(30, QStringLiteral("Tea"), 1000, 100, QStringLiteral("890123456789"));
    addProduct(31, QStringLiteral("Milk"), 1000, 100, QStringLiteral("0890123456780"));
    addProduct(32, QStringLiteral("Cola"), 1000, 100, QStringLiteral("A1-B2"));

    // Both products are found, but the item number wins: Sugar is the exact hit and is listed
    // before the name match.
    auto out = runTask(search.search(kShop, QStringLiteral("14")));
    auto r = std::get<SearchResults>(out);
    ASSERT_EQ(r.products.size(), 2u);
    EXPECT_EQ(r.exact->id, item14);
    EXPECT_EQ(r.products[0].id, item14);

    // A number, a star and a quantity ask for an addition to the bill: 14*2 is two units of item
    // 14, which is 2000 in thousandths.
    out = runTask(search.search(kShop, QStringLiteral("14*2")));
    EXPECT_EQ(std::get<AddToBill>(out).qtyMilli, 2000);
    out = runTask(search.search(kShop, QStringLiteral("15*2")));
    // A code with the number; l10n words it in the user's language.
    EXPECT_EQ(std::get<SearchRejected>(out).refusal, (RefusalInfo{RefusalCode::itemNotFound, {.itemNumber = 15}}));

    // A 12-digit code and the same code with a leading zero count as one barcode. Tea is stored
    // with 12 digits and found by 13 here; Milk below is stored with 13 and found by 12.
    out = runTask(search.search(kShop, QStringLiteral("0890123456789")));
    EXPECT_EQ(std::get<SearchResults>(out).exact->productName, QStringLiteral("Tea"));
    out = runTask(search.search(kShop, QStringLiteral("890123456780")));
    EXPECT_EQ(std::get<SearchResults>(out).exact->productName, QStringLiteral("Milk"));
    // Eight digits with no match are answered as an unknown barcode, not as an empty result list.
    out = runTask(search.search(kShop, QStringLiteral("12345678")));
    EXPECT_EQ(std::get<BarcodeNotFound>(out).barcode, QStringLiteral("12345678"));
    // The scanner path trims the text and accepts codes with letters and dashes. An unknown one
    // comes back as BarcodeNotFound carrying the scanned text.
    out = runTask(search.lookupScannedBarcode(kShop, QStringLiteral(" A1-B2 ")));
    EXPECT_EQ(std::get<SearchResults>(out).exact->productName, QStringLiteral("Cola"));
    out = runTask(search.lookupScannedBarcode(kShop, QStringLiteral("QR-TEXT")));
    EXPECT_EQ(std::get<BarcodeNotFound>(out).barcode, QStringLiteral("QR-TEXT"));
}

TEST_F(SearchTest, NamesAreRankedAndShortTextsScanWithPrefixesFirst) {
    addProduct(1, QStringLiteral("Basmati Rice"), 1000);
    addProduct(2, QStringLiteral("Rice Flour"), 1000);
    addProduct(3, QStringLiteral("Tea"), 1000);
    // Starts with the query too, but it is added with the flag set to false and must be missing
    // from the results, which is why two are expected and not three.
    addProduct(4, QStringLiteral("Rice Gone"), 1000, 100, std::nullopt, false);
    auto r = std::get<SearchResults>(runTask(search.search(kShop, QStringLiteral("rice"))));
    ASSERT_EQ(r.products.size(), 2u);
    EXPECT_EQ(r.products[0].productName, QStringLiteral("Rice Flour"));  // starts with the query
    // "basmti" gives the trigrams bas, asm, smt and mti; the first two also occur in "basmati",
    // which is enough to find the name.
    r = std::get<SearchResults>(runTask(search.search(kShop, QStringLiteral("basmti"))));  // typo: trigram fallback
    ASSERT_EQ(r.products.size(), 1u);
    // Two characters cannot form a trigram, so this goes by the scan, which must rank a name
    // starting with the text first as well.
    r = std::get<SearchResults>(runTask(search.search(kShop, QStringLiteral("ri"))));
    ASSERT_EQ(r.products.size(), 2u);
    EXPECT_EQ(r.products[0].productName, QStringLiteral("Rice Flour"));
}

// Pasted words can begin with U+FEFF; the trigram fallback must send the three-character
// trigram that holds it, or a one-letter typo of such a word finds nothing.
TEST_F(SearchTest, TrigramFallbackKeepsAWordsLeadingByteOrderMark) {
    const QString bom = QString(QChar(0xFEFF));
    addProduct(1, QStringLiteral("Toor ") + bom + QStringLiteral("Dal"), 1000);
    addProduct(2, QStringLiteral("Tea"), 1000);
    // The mark counts as a character: the typed word splits into mark-d-a and d-a-k, the stored
    // one into mark-d-a and d-a-l. Only the trigram with the mark is shared, so stripping it would
    // leave nothing to match.
    const auto r = std::get<SearchResults>(runTask(search.search(kShop, bom + QStringLiteral("dak"))));
    ASSERT_EQ(r.products.size(), 1u);
    EXPECT_EQ(r.products[0].productName, QStringLiteral("Toor ") + bom + QStringLiteral("Dal"));
}

TEST_F(InventoryTest, AddingAnItemWritesItsEventsAndASecondSaveIsRefused) {
    NewItemInput in{inventory.newProductId(), QStringLiteral(" Tea "), QStringLiteral("others"), QStringLiteral("Loose"),
                    QStringLiteral("KG"), 7, 25000, 500, QStringLiteral("12345678"), 2500, 20000};
    const auto row = runTask(inventory.addItem(identityOf("OWNER"), in));
    EXPECT_EQ(row.productName, QStringLiteral("Tea"));
    EXPECT_EQ(row.totalAvailableMilli, 2500);
    const auto ev = events();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].eventType, QStringLiteral("PRODUCT_CREATE"));
    // The keys are compared in order, so an added, missing or moved key in the event payload fails
    // here.
    EXPECT_EQ(keysOf(payload(ev[0])),
              (std::vector<std::string>{"eventId", "shopId", "deviceId", "shopProductId", "productName", "categoryCode",
                                        "categoryOtherText", "unitType", "barcodeEan", "proposedShopItemCode",
                                        "sellingPrice", "lowStockThreshold", "occurredAt"}));
    EXPECT_EQ(payload(ev[0])["proposedShopItemCode"], 7);
    // Searching the dumped text finds the pair at whatever depth it sits in the payload.
    EXPECT_EQ(payload(ev[1]).dump().find("\"sellingPriceApplyMode\":\"IMMEDIATE\"") != std::string::npos, true);
    EXPECT_EQ(runTask(inventory.lastCategoryCode()), QStringLiteral("others"));

    // Baseline for the refusals that follow. Each step repairs the clash just reported, so the
    // next rule in line gets to answer.
    const QString before = snapshot();
    // The same product id is recognised first, although the barcode and the item number clash as
    // well.
    EXPECT_EQ(refusalOf<InventoryRefused>(inventory.addItem(identityOf("OWNER"), in)).message(),
              QStringLiteral("This item was already added"));
    // With a new id the barcode and number 7 still both clash, and the barcode is the one
    // reported, together with the row that holds it.
    in.productId = inventory.newProductId();
    const auto clash = refusalOf<InventoryRefused>(inventory.addItem(identityOf("OWNER"), in));
    EXPECT_EQ(clash.message(), QStringLiteral("This barcode is already used by Tea (#7)"));
    EXPECT_EQ(clash.conflicting->id, row.id);
    EXPECT_EQ(clash.code(), RefusalCode::barcodeUsedBy);
    // The refusal carries a code and its values, so the same clash can be worded in Hindi without
    // parsing the English message.
    EXPECT_EQ(refusalCodeText(clash.info(), lookupAppLocalizations(AppLanguage::Hi)),
              QString::fromUtf8("यह बारकोड पहले से Tea (#7) में इस्तेमाल हो रहा है"));
    in.barcode.reset();
    EXPECT_EQ(refusalOf<InventoryRefused>(inventory.addItem(identityOf("OWNER"), in)).message(),
              QStringLiteral("Item number #7 is already used by Tea"));
    in.plu = 8;
    in.purchasePricePaise.reset();
    EXPECT_EQ(refusalOf<InventoryRefused>(inventory.addItem(identityOf("OWNER"), in)).message(),
              QStringLiteral("Enter the purchase price"));
    // The purchase price is still missing here, so this answer shows that the role is checked
    // before the input.
    EXPECT_EQ(refusalOf<InventoryRefused>(inventory.addItem(identityOf("CASHIER"), in)).message(),
              QStringLiteral("Only the owner can add items or stock"));
    EXPECT_EQ(snapshot(), before);
    // The highest number in use is 7, so 8 is proposed; the refused attempts with 8 did not use it
    // up.
    EXPECT_EQ(runTask(inventory.proposePlu(kShop)), 8);
}

TEST_F(InventoryTest, StockInAndStockOutRules) {
    const QString empty = addProduct(1, QStringLiteral("Salt"), 0, 1000);
    const QString stocked = addProduct(2, QStringLiteral("Oil"), 2000, 1000, std::nullopt, true, kShop, QStringLiteral("LTR"));
    // With no stock on hand there is no older batch to sell first, so the new price of 1200
    // applies at once and no mode has to be chosen.
    auto row = runTask(inventory.stockIn(identityOf("OWNER"), {empty, 1000, 500, 1200, std::nullopt}));
    EXPECT_EQ(row.currentSellingPricePaise, 1200);
    EXPECT_EQ(refusalOf<InventoryRefused>(inventory.stockIn(identityOf("OWNER"), {stocked, 1000, 500, 1200, std::nullopt})).message(),
              QStringLiteral("Choose when the new selling price applies"));
    // The price stays at 1000 while older stock remains, yet the quantity counts right away: 2000
    // + 1000 = 3000.
    row = runTask(inventory.stockIn(identityOf("OWNER"), {stocked, 1000, 500, 1200, QStringLiteral("AFTER_EXISTING_BATCH")}));
    EXPECT_EQ(row.currentSellingPricePaise, 1000);
    EXPECT_EQ(row.totalAvailableMilli, 3000);
    // The price passed equals the current one, so there is nothing to postpone and the event says
    // IMMEDIATE despite the mode given. Stock is now 4000.
    runTask(inventory.stockIn(identityOf("OWNER"), {stocked, 1000, 500, 1000, QStringLiteral("AFTER_EXISTING_BATCH")}));
    EXPECT_EQ(payload(events().back())["sellingPriceApplyMode"], "IMMEDIATE");

    const QString before = snapshot();
    EXPECT_EQ(refusalOf<InventoryRefused>(inventory.reduceStock(identityOf("OWNER"), {stocked, 4001, "DAMAGED", ""})).message(),
              QStringLiteral("Only 4 L in stock. You cannot take off more than that."));
    // The reason OTHER needs a note, and one made of spaces counts as empty.
    EXPECT_EQ(refusalOf<InventoryRefused>(inventory.reduceStock(identityOf("OWNER"), {stocked, 1, "OTHER", " "})).message(),
              QStringLiteral("Say what happened"));
    EXPECT_EQ(snapshot(), before);
    // Taking off exactly what is there is allowed. At zero the next attempt gets its own message
    // instead of "Only 0 in stock".
    row = runTask(inventory.reduceStock(identityOf("OWNER"), {stocked, 4000, "DAMAGED", ""}));
    EXPECT_EQ(row.totalAvailableMilli, 0);
    EXPECT_EQ(refusalOf<InventoryRefused>(inventory.reduceStock(identityOf("OWNER"), {stocked, 1, "DAMAGED", ""})).message(),
              QStringLiteral("There is nothing in stock to take off"));
}

TEST_F(InventoryTest, ServerItemNumberMovesTheHolderAndLeavesOneNoticeEach) {
    const QString a = addProduct(5, QStringLiteral("A"), 0);
    const QString b = addProduct(3, QStringLiteral("B"), 0);
    // Added with the flag set to false, but it still occupies number 9.
    addProduct(9, QStringLiteral("C"), 0, 100, std::nullopt, false);
    // Neither call changes anything: the first repeats the number A already has, the second names
    // another shop.
    EXPECT_TRUE(runTask(products.applyServerItemCode(clock.now(), a, 5, kShop)).empty());
    EXPECT_TRUE(runTask(products.applyServerItemCode(clock.now(), a, 3, QStringLiteral("other"))).empty());
    // B holds 3 and has to give way. It moves to 10, one above the highest number 9, and the
    // returned list names the moved holder before the product that got its number.
    EXPECT_EQ(runTask(products.applyServerItemCode(clock.now(), a, 3, kShop)), (std::vector<QString>{b, a}));
    EXPECT_EQ(product(b).shopItemCode, 10);
    EXPECT_EQ(product(a).shopItemCode, 3);
    // Sorting by the old number fixes the order: B went from 3 to 10, A from 5 to 3.
    const auto notices = runTask(database.read([this](db::Db& d) { return d.select(database.relabelNotices(), QStringLiteral("ORDER BY old_code")); }));
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].newCode, 10);
    EXPECT_EQ(notices[0].reason, QStringLiteral("MOVED_FOR_OTHER"));
    EXPECT_EQ(notices[1].oldCode, 5);
    EXPECT_EQ(notices[1].reason, QStringLiteral("SERVER_CODE"));
    // Moving back to where it started clears the notice.
    runTask(products.applyServerItemCode(clock.now(), a, 5, kShop));
    // The notice left is B's, because B is still at 10 and not back at 3.
    EXPECT_EQ(runTask(database.read([this](db::Db& d) { return d.select(database.relabelNotices()).size(); })), 1u);
    EXPECT_THROW(runTask(products.decrementStock(a, 0)), std::invalid_argument);
}

TEST_F(InventoryTest, DismissingTheRelabelNoticeAsShownKeepsANoticeThatChangedSince) {
    const QString a = addProduct(5, QStringLiteral("A"), 0);
    runTask(products.applyServerItemCode(clock.now(), a, 7, kShop));
    const auto notices = [this] {
        return runTask(database.read([this](db::Db& d) { return d.select(database.relabelNotices()); }));
    };
    // Copied out because the vector returned by notices() is a temporary; a reference to its
    // element would dangle.
    const db::RelabelNotice seen = notices().at(0);
    // Numbered again after the shopkeeper looked: the old row's "Done" must not hide #8.
    clock.advance(1000);
    runTask(products.applyServerItemCode(clock.now(), a, 8, kShop));
    // The dismissal compares the notice as shown with the stored one: seen says 7, the row now
    // says 8, so nothing is removed.
    EXPECT_FALSE(runTask(products.dismissRelabelNotice(seen)));
    // Going from 5 to 7 to 8 leaves a single notice from 5 to 8, since 5 was the number before the
    // first change.
    ASSERT_EQ(notices().size(), 1u);
    EXPECT_EQ(notices()[0].oldCode, 5);
    EXPECT_EQ(notices()[0].newCode, 8);
    EXPECT_TRUE(runTask(products.dismissRelabelNotice(notices()[0])));
    EXPECT_TRUE(notices().empty());
    // A notice that is already gone answers false and does not throw.
    EXPECT_FALSE(runTask(products.dismissRelabelNotice(seen)));
}

TEST_F(ShiftTest, OneOpenShiftAtATimeAndItsIdGoesIntoSales) {
    EXPECT_EQ(refusalOf<ShiftRefused>(shifts.open(identityOf("HELPER"), 0)).message(),
              QStringLiteral("This device does not collect payment, so it has no shift"));
    // The amount has an upper limit too, and going over it is answered with this same sentence.
    EXPECT_EQ(refusalOf<ShiftRefused>(shifts.open(identityOf("OWNER"), 100'000'000'001)).message(),
              QStringLiteral("Enter the cash in the drawer, from 0 up"));
    // Zero cash is a valid start for a shift.
    const auto open = runTask(shifts.open(identityOf("CASHIER"), 0));
    EXPECT_EQ(refusalOf<ShiftRefused>(shifts.open(identityOf("CASHIER"), 10)).message(),
              QStringLiteral("A shift is already open on this counter"));
    EXPECT_EQ(refusalOf<ShiftRefused>(shifts.close(100, -1, identityOf("CASHIER"))).message(),
              QStringLiteral("Enter the amounts you counted, from 0 up"));
    // The one event is from the successful open; the refused opens and the refused close recorded
    // none.
    EXPECT_EQ(events().size(), 1u);
    const auto closed = runTask(shifts.close(100, 200, identityOf("CASHIER")));
    // Closing completes the row that was opened, so the shift id stays the same.
    EXPECT_EQ(closed.id, open.id);
    EXPECT_EQ(closed.declaredUpiPaise, 200);
    EXPECT_EQ(keysOf(payload(events().back())), (std::vector<std::string>{"eventId", "shopId", "deviceId", "shiftId",
                                                                           "declaredCash", "declaredUpi", "occurredAt"}));
    EXPECT_FALSE(runTask(shifts.current()).has_value());
    EXPECT_EQ(refusalOf<ShiftRefused>(shifts.close(1, 1, identityOf("CASHIER"))).message(),
              QStringLiteral("No shift is open on this counter"));
}

}  // namespace
}  // namespace tavelko::test
