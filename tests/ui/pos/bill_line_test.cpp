/*
 * Drives one bill line's model and the quantity pad against a real database, from the press of a
 * button to the stored quantity. A press starts work that ends later, so the tests wait for the
 * stored value or for a dialog before they judge. The line model gets its quantity and price from
 * the test, and after a stored change it holds the old figure until follow runs again. Line model,
 * pad and short-stock prompt meet through the page stack of one shared container.
 */
#include "bill_fixture.h"

#include "core/async.h"

#include "ui/pos/bill_line_model.h"
#include "ui/pos/quantity_pad.h"

#include <QSignalSpy>

namespace tavelko {
namespace {

using test::runTask;
using test::waitUntil;

class BillLineTest : public test::BillFixture {
protected:
    // A tile's model for the line as the list gives it.
    std::unique_ptr<BillLineModel> lineModel(const QString& draftId, const QString& productId) {
        auto m = std::make_unique<BillLineModel>(c());
        m->setDraftId(draftId);
        m->setProductId(productId);
        follow(*m, draftId, productId);
        return m;
    }
    // The list hands the tile each new quantity; here the test does.
    void follow(BillLineModel& m, const QString& draftId, const QString& productId) {
        // A line that is gone reads as quantity 0 here, while the price keeps its last value
        // because the loop finds nothing to copy.
        m.setQtyMilli(qtyOf(draftId, productId));
        for (const auto& line : runTask(drafts().items(draftId))) {
            if (line.shopProductId == productId) m.setUnitPricePaise(line.unitPricePaise);
        }
    }
    // Stands for the page host that puts the dialogs up.
    BillLineTest() { c().read(pageStackProvider).attachHost(); }
};

TEST_F(BillLineTest, MinusIsOffAtOneUnitAndTakesExactlyOneUnitOffAbove) {
    struct Case {
        qint64 qty;
        bool minusEnabled;
        qint64 after;
    };
    // Quantities are thousandths of a unit. Minus needs strictly more than 1000: 1500 drops to
    // 500, while exactly 1000 and 999 stay as they are.
    const Case cases[] = {{1000, false, 1000}, {1500, true, 500}, {3000, true, 2000}, {999, false, 999}};
    qint64 code = 1;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.qty);
        // The code makes the product id, "p1", "p2" and so on, so each case gets a line of its own
        // instead of adding to an earlier one.
        const QString product = addProduct(code++, "Rice", 5000, 10000, "KG");
        const QString draft = addLine(product, k.qty, 5000);
        auto m = lineModel(draft, product);
        EXPECT_EQ(m->minusEnabled(), k.minusEnabled);
        // Pressed even when minus is off, so the model itself must refuse and not rely on a
        // disabled button.
        m->minus();
        if (k.minusEnabled) {
            EXPECT_TRUE(waitUntil([&] { return qtyOf(draft, product) == k.after; }));
        } else {
            // The unchanged quantity is true from the start, so waiting for it would prove
            // nothing. A trip through the database and a drain of events give a wrong write the
            // chance to show.
            runTask(database().read([](db::Db&) {}));
            test::drainEvents();
            EXPECT_EQ(qtyOf(draft, product), k.after);
        }
    }
    EXPECT_TRUE(said.isEmpty());
}

TEST_F(BillLineTest, PlusRaisesByOneUnitWhileStockLastsThenOpensTheShortStockDialogAndKeepsTheQuantity) {
    // Stock of 3000 against a line of 2000 leaves room for exactly one more unit.
    const QString product = addProduct(7, "Soap", 3500, 3000);
    const QString draft = addLine(product, 2000, 3500);
    auto m = lineModel(draft, product);
    ASSERT_TRUE(waitUntil([&] { return m->hasProduct(); }));
    EXPECT_EQ(m->title(), "#7 Soap");
    EXPECT_EQ(m->subtitle(), "2 × ₹35");
    EXPECT_EQ(m->lineTotalText(), "₹70");

    m->plus();
    ASSERT_TRUE(waitUntil([&] { return qtyOf(draft, product) == 3000; }));
    EXPECT_FALSE(shortStockPrompt().isOpen());

    // The model still holds 2000 from before the press. With 3000 handed in, one more unit would
    // make 4000 against a stock of 3000.
    follow(*m, draft, product);
    m->plus();
    ASSERT_TRUE(waitUntil([&] { return shortStockPrompt().isOpen(); }));
    EXPECT_EQ(qtyOf(draft, product), 3000);
    shortStockPrompt().dismiss();
    test::drainEvents();
    EXPECT_EQ(qtyOf(draft, product), 3000);
    EXPECT_TRUE(said.isEmpty());
}

TEST_F(BillLineTest, ShortStockFoundAfterTheTileWentOpensNoDialog) {
    const QString product = addProduct(7, "Soap", 3500, 1000);
    const QString draft = addLine(product, 1000, 3500);
    auto m = lineModel(draft, product);
    m->plus();
    // The tile goes while its press may still be under way. One more unit would need 2000 of a
    // stock of 1000, which opens the dialog when the tile is alive.
    m.reset();
    runTask(database().read([](db::Db&) {}));
    test::drainEvents(50);
    EXPECT_FALSE(shortStockPrompt().isOpen());
    EXPECT_EQ(qtyOf(draft, product), 1000);
}

TEST_F(BillLineTest, ALineWhoseProductLeftTheCatalogueReadsSoShowsABareQuantityAndCanStillBeRemoved) {
    const QString product = addProduct(3, "Loose dal", 12000, 10000, "KG");
    const QString kept = addProduct(4, "Salt", 2000, 10000);
    const QString draft = addLine(product, 1500, 12000);
    // The second line shows that remove takes away its own product and nothing else.
    addLine(kept, 1000, 2000);
    auto m = lineModel(draft, product);
    ASSERT_TRUE(waitUntil([&] { return m->hasProduct(); }));
    EXPECT_EQ(m->qtyText(), "1.500 kg");
    EXPECT_TRUE(m->canTypeQuantity());

    dropFromCatalogue(product);
    ASSERT_TRUE(waitUntil([&] { return !m->hasProduct(); }));
    // Known and present are separate answers: the lookup is settled, and its result is that there
    // is no product.
    EXPECT_TRUE(m->productKnown());
    EXPECT_EQ(m->title(), "Item no longer in the list");
    // The unit went with the product, so "1.500 kg" becomes a bare "1.5". The price stays readable
    // because it is stored on the line: 12000 paise is ₹120.
    EXPECT_EQ(m->qtyText(), "1.5");
    EXPECT_EQ(m->subtitle(), "1.5 × ₹120");
    EXPECT_FALSE(m->canTypeQuantity());
    m->typeQuantity();
    test::drainEvents();
    EXPECT_FALSE(padPrompt().isOpen());

    m->remove();
    EXPECT_TRUE(waitUntil([&] { return qtyOf(draft, product) == 0; }));
    EXPECT_EQ(qtyOf(draft, kept), 1000);
    EXPECT_TRUE(said.isEmpty());
}

TEST_F(BillLineTest, TheQuantityTypedInThePadIsStockCheckedBeforeItIsStored) {
    const QString product = addProduct(9, "Sugar", 4500, 5000, "KG");
    const QString draft = addLine(product, 1000, 4500);
    auto m = lineModel(draft, product);
    ASSERT_TRUE(waitUntil([&] { return m->hasProduct(); }));
    QuantityPadModel pad(c());

    m->typeQuantity();
    ASSERT_TRUE(waitUntil([&] { return pad.isOpen(); }));
    EXPECT_EQ(pad.title(), "#9 Sugar");
    EXPECT_EQ(pad.unitLabel(), "kg");
    pad.setText("2.5");
    pad.submit();
    // "2.5" becomes 2500, which fits the stock of 5000. The "6" typed next becomes 6000 and does
    // not, so 2500 must survive it.
    ASSERT_TRUE(waitUntil([&] { return qtyOf(draft, product) == 2500; }));

    m->typeQuantity();
    ASSERT_TRUE(waitUntil([&] { return pad.isOpen(); }));
    EXPECT_EQ(pad.text(), "");
    pad.setText("6");
    pad.submit();
    ASSERT_TRUE(waitUntil([&] { return shortStockPrompt().isOpen(); }));
    EXPECT_EQ(qtyOf(draft, product), 2500);
    shortStockPrompt().dismiss();

    m->typeQuantity();
    ASSERT_TRUE(waitUntil([&] { return pad.isOpen(); }));
    // A cancelled pad yields no quantity, so neither a stock check nor a write may follow.
    pad.cancel();
    test::drainEvents();
    EXPECT_FALSE(shortStockPrompt().isOpen());
    EXPECT_EQ(qtyOf(draft, product), 2500);
}

TEST_F(BillLineTest, ThePadReadsTheTypedTextAndKeepsARefusalUntilTheNextEdit) {
    db::ShopProductRow product;
    product.shopItemCode = 12;
    product.productName = "Atta";
    product.unitType = "KG";
    QuantityPadModel pad(c());

    struct Case {
        const char* text;
        std::optional<qint64> answer;
        const char* error;
    };
    const Case cases[] = {
        {".5", 500, ""},
        {" 2 ", 2000, ""},
        {"0", std::nullopt, "Quantity must be more than 0"},
        {"0.000", std::nullopt, "Quantity must be more than 0"},
        {"1.2345", std::nullopt, "Quantity must be a number with at most 3 decimals"},
        {"1.2.3", std::nullopt, "Quantity must be a number with at most 3 decimals"},
        {"", std::nullopt, "Quantity must be a number with at most 3 decimals"},
        {"1000000000", std::nullopt, "Quantity is too large"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        // The outer optional tells whether the question has ended, the inner one holds the answer.
        // With a single optional, a cancelled pad would look like one still open.
        std::optional<std::optional<qint64>> result;
        // The lambda captures nothing and takes all it needs as parameters, because those live in
        // the coroutine's frame while captures would die with the lambda object.
        auto asking = [](Container& c, db::ShopProductRow p, std::optional<std::optional<qint64>>* out) -> QCoro::Task<void> {
            *out = co_await showQuantityPad(c, std::move(p));
        };
        launchDetached(asking(c(), product, &result));
        // No wait is needed: the detached task runs at once up to its first suspension, and by
        // then the pad is up.
        ASSERT_TRUE(pad.isOpen());
        pad.setText(k.text);
        pad.submit();
        if (k.answer) {
            ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
            EXPECT_EQ(*result, k.answer);
            EXPECT_EQ(pad.error(), "");
            continue;
        }
        EXPECT_TRUE(pad.isOpen());
        EXPECT_EQ(pad.error(), k.error);
        // Any edit takes the sentence away at once; the same text again too.
        pad.setText(QString(k.text) + "9");
        EXPECT_EQ(pad.error(), "");
        pad.setText(k.text);
        pad.submit();
        EXPECT_EQ(pad.error(), k.error);
        // setText must not return early on equal text, or the old refusal would stay.
        pad.setText(k.text);
        EXPECT_EQ(pad.error(), "");
        pad.cancel();
        // The task writes through a pointer to this turn's result, so it has to end before the
        // loop moves on.
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, std::nullopt);
    }
}

TEST_F(BillLineTest, PadErrorsSpeakTheLanguageOfTheView) {
    QuantityPadModel pad(c());
    db::ShopProductRow product;
    product.shopItemCode = 1;
    product.productName = "Atta";
    product.unitType = "KG";
    launchDetached(showQuantityPad(c(), product));
    pad.setText("0");
    pad.submit();
    const QString english = pad.error();
    test::QmlTestHarness::language().chooseCode("hi");
    // The refusal is already showing when the texts change, so the pad cannot keep the finished
    // English sentence from the submit.
    pad.setTexts(test::QmlTestHarness::language().texts());
    EXPECT_NE(pad.error(), english);
    EXPECT_FALSE(pad.error().isEmpty());
    // The language belongs to the shared harness and would carry over into later tests.
    test::QmlTestHarness::language().chooseCode("en");
    pad.cancel();
    test::drainEvents();
}

}  // namespace
}  // namespace tavelko
