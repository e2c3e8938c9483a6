/*
 * Checks the questions the billing flow asks in dialogs: completing a bill, and adding more than
 * is in stock. A test starts the asynchronous question, lets the dialog appear, presses a button
 * or key, and then awaits the answer the task returns. The dialogs are drawn by a bare PageHost,
 * and products live in the fixture's database, so stock checks and fresh reads go through the real
 * repositories. The task has to be held while the dialog is open and awaited after the click,
 * since it finishes with the user's choice.
 */
#include "ui/pos/pos_dialogs.h"

#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {
namespace {

using test::QmlTestHarness;

const QString kShop = test::kUiShop;

// The host is the whole scene: no billing screen is needed, because the dialogs are opened through
// the container.
const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

// Both dialogs under the page host, as the app shows them, over a real database file.
class PosDialogs : public ::testing::Test, public test::UiFixture {
protected:
    PosDialogs() { setActiveShop(); }

    // The device identity is set before the scene loads, so the role is known when a dialog
    // decides which buttons to offer.
    void load(const char* role = "CASHIER") {
        setDevice(QString::fromUtf8(role), QStringLiteral("C1"), QStringLiteral("device-1"));
        ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
    }
    // Returns the row as read back from the database, not the companion that was inserted. The id
    // is fixed, so a test adds one product. The markup in the name is deliberate: it shows whether
    // a dialog renders a name or prints it.
    db::ShopProductRow addProduct(qint64 stockMilli) {
        auto row = db::ShopProductsCompanion::insert(QStringLiteral("p-1"), kShop, 1, QStringLiteral("Basmati <b>Rice</b>"),
                                                     QStringLiteral("staples"), QStringLiteral("PCS"), 9000, 0, 1);
        row.totalAvailableMilli = stockMilli;
        row.isActive = true;
        insertProduct(row);
        return *test::runTask(container().read(productRepositoryProvider).byId(QStringLiteral("p-1")));
    }
    // Describes a request for one unit more than the stock: with 0 in stock it asks for 1000, with
    // 500 for 1500.
    StockShort shortOf(const db::ShopProductRow& p) {
        return StockShort{p.id, p.productName, p.unitType, p.totalAvailableMilli, 0, p.totalAvailableMilli + 1000};
    }
    bool dialogOpen(const char* key) { return h.isShown(QString::fromUtf8(key)); }
};

TEST_F(PosDialogs, ACashBillShowsTheTotalInBoldAndClosingWithoutAButtonIsNo) {
    load();
    // Amounts are in paise, so 125000 reads as ₹1,250. The task is kept unfinished here while the
    // dialog is inspected.
    auto asked = confirmCompleteBill(h.container(), false, 125000);
    h.settle(300);
    ASSERT_TRUE(dialogOpen("complete-bill-dialog"));
    EXPECT_TRUE(h.text("complete-bill-text").startsWith(QStringLiteral("<b>₹1,250</b> received in cash.")))
        << h.text("complete-bill-text").toStdString();
    h.pressKey(Qt::Key_Escape);
    EXPECT_FALSE(test::runTask(std::move(asked)));
    h.settle(300);
    EXPECT_FALSE(dialogOpen("complete-bill-dialog"));
}

TEST_F(PosDialogs, TheWordingFollowsThePaymentAndOnlyYesCompletes) {
    load();
    struct Case {
        bool byUpi;
        std::optional<SplitParts> split;
        const char* button;
        QString text;
        bool answer;
    };
    // The two split parts add up to the total, 50000 + 75000 = 125000. Both answers are tried with
    // a split and without one, so neither the wording nor the payment kind can decide the result.
    const std::vector<Case> cases{
        {false, SplitParts{50000, 75000}, "complete-bill-yes",
         QStringLiteral("Cash <b>₹500</b> and UPI <b>₹750</b> make <b>₹1,250</b>. Is all of the money really there? "
                        "A sale cannot be undone in the app."),
         true},
        // A split wins over the UPI flag.
        {true, SplitParts{50000, 75000}, "complete-bill-back",
         QStringLiteral("Cash <b>₹500</b> and UPI <b>₹750</b> make <b>₹1,250</b>. Is all of the money really there? "
                        "A sale cannot be undone in the app."),
         false},
        {true, std::nullopt, "complete-bill-yes",
         QStringLiteral("<b>₹1,250</b> received by UPI. This cannot be undone in the app. Continue only if the money "
                        "shows in your bank or UPI app."),
         true},
        {false, std::nullopt, "complete-bill-back",
         QStringLiteral("<b>₹1,250</b> received in cash. This cannot be undone in the app. Continue only if you have "
                        "the cash."),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto asked = confirmCompleteBill(h.container(), c.byUpi, 125000, c.split);
        h.settle(300);
        EXPECT_EQ(h.text("complete-bill-text"), c.text);
        ASSERT_TRUE(h.click(QString::fromUtf8(c.button)));
        // The answer is awaited before the next question is asked, so two dialogs never compete
        // for the same keys and texts.
        EXPECT_EQ(test::runTask(std::move(asked)), c.answer);
        h.settle(300);
    }
}

TEST_F(PosDialogs, EveryLanguageKeepsTheAmountsBoldInTheOrderCashUpiTotal) {
    load();
    auto asked = confirmCompleteBill(h.container(), false, 125000, SplitParts{50000, 75000});
    h.settle(300);
    // The language changes under an open dialog, whose text must follow without being asked again.
    // English comes last, which leaves the shared language setting as the other tests' wordings
    // expect it.
    for (const AppLanguage language : {AppLanguage::Hi, AppLanguage::Kn, AppLanguage::En}) {
        test::runTask(QmlTestHarness::language().choose(language));
        h.settle(100);
        const QString text = h.text("complete-bill-text");
        const auto cash = text.indexOf(QStringLiteral("<b>₹500</b>"));
        const auto upi = text.indexOf(QStringLiteral("<b>₹750</b>"));
        const auto total = text.indexOf(QStringLiteral("<b>₹1,250</b>"));
        // A missing amount gives index -1. Checking cash >= 0 and then the strict order rules that
        // out for all three.
        EXPECT_TRUE(cash >= 0 && cash < upi && upi < total) << text.toStdString();
    }
    ASSERT_TRUE(h.click("complete-bill-back"));
    EXPECT_FALSE(test::runTask(std::move(asked)));
}

TEST_F(PosDialogs, WithoutADialogViewTheQuestionsAnswerNoAtOnce) {
    // Nothing loaded: nobody could answer.
    h.container().read(deviceIdentityProvider)
        .set(DeviceIdentity{kShop, QStringLiteral("device-1"), QStringLiteral("C1"), QStringLiteral("OWNER")});
    EXPECT_FALSE(test::runTask(confirmCompleteBill(h.container(), false, 100), 1000));
    const auto rice = addProduct(0);
    int stockIns = 0;
    // Stock is 0 and one unit is asked for, so this takes the short-stock path. With no view to
    // show the dialog, the result is false and the Stock IN action is not run.
    EXPECT_FALSE(test::runTask(addToBillOrExplain(h.container(), rice, 1000, [&](db::ShopProductRow) { ++stockIns; }), 1000));
    EXPECT_EQ(stockIns, 0);
}

TEST_F(PosDialogs, AddingWithEnoughStockAddsAndShowsNothing) {
    load();
    // Five units in stock cover the two asked for. The draft bill does not exist beforehand;
    // adding creates it, with one line at the product's price of 9000 paise.
    const auto rice = addProduct(5000);
    EXPECT_TRUE(test::runTask(addToBillOrExplain(h.container(), rice, 2000)));
    h.settle(100);
    EXPECT_FALSE(dialogOpen("not-enough-stock-dialog"));
    const auto draft = test::runTask(h.container().read(draftBillRepositoryProvider).activeDraft());
    ASSERT_TRUE(draft.has_value());
    const auto lines = test::runTask(h.container().read(draftBillRepositoryProvider).items(draft->id));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].qtyMilli, 2000);
    EXPECT_EQ(lines[0].unitPricePaise, 9000);
}

TEST_F(PosDialogs, OnACashiersDeviceTheShortStockDialogOffersOnlyOk) {
    load("CASHIER");
    // Half a unit is in stock and a whole one is asked for, which the text shows as "0.5 pcs".
    const auto rice = addProduct(500);
    int stockIns = 0;
    auto adding = addToBillOrExplain(h.container(), rice, 1000, [&](db::ShopProductRow) { ++stockIns; });
    h.settle(300);
    ASSERT_TRUE(dialogOpen("not-enough-stock-dialog"));
    // The product's name is data: shown as typed, never as markup.
    EXPECT_EQ(h.text("not-enough-stock-text"),
              QStringLiteral("Only 0.5 pcs of Basmati <b>Rice</b> in stock. It cannot be added. Stock IN first if you "
                             "want to sell more."));
    EXPECT_EQ(h.property("not-enough-stock-text", "textFormat").toInt(), int(Qt::PlainText));
    EXPECT_FALSE(h.isShown("not-enough-stock-in"));
    ASSERT_TRUE(h.click("not-enough-stock-ok"));
    // False means nothing was added; OK is an acknowledgement, not a consent to sell short.
    EXPECT_FALSE(test::runTask(std::move(adding)));
    EXPECT_EQ(stockIns, 0);
}

TEST_F(PosDialogs, OnTheOwnersDeviceStockInHandsOverTheProductReadAfresh) {
    load("OWNER");
    const auto rice = addProduct(0);
    std::vector<db::ShopProductRow> handed;
    // The action is handed over when the dialog is opened but runs after the button is pressed, so
    // the vector stays empty until then.
    auto showing = showNotEnoughStock(h.container(), shortOf(rice), [&](db::ShopProductRow p) { handed.push_back(p); });
    h.settle(300);
    ASSERT_TRUE(h.isShown("not-enough-stock-in"));
    EXPECT_TRUE(h.isShown("not-enough-stock-ok"));
    ASSERT_TRUE(h.click("not-enough-stock-in"));
    test::runTask(std::move(showing));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].id, rice.id);

    // OK hands nothing over.
    auto again = showNotEnoughStock(h.container(), shortOf(rice), [&](db::ShopProductRow p) { handed.push_back(p); });
    h.settle(300);
    ASSERT_TRUE(h.click("not-enough-stock-ok"));
    test::runTask(std::move(again));
    // Still one entry: the one from the first dialog.
    EXPECT_EQ(handed.size(), 1u);
}

TEST_F(PosDialogs, StockInForAProductDeletedMeanwhileOnlyCloses) {
    load("OWNER");
    const auto rice = addProduct(0);
    int stockIns = 0;
    auto showing = showNotEnoughStock(h.container(), shortOf(rice), [&](db::ShopProductRow) { ++stockIns; });
    h.settle(300);
    auto& d = h.container().read(appDatabaseProvider);
    // The product disappears while its dialog is open. Stock IN looks the row up again at the
    // click, finds none and must not hand over the stale copy the dialog was opened with.
    test::runTask(d.transaction([&d](db::Tx& tx) {
        tx.deleteWhere(d.shopProducts(), QStringLiteral("id = ?"), {QStringLiteral("p-1")});
    }));
    ASSERT_TRUE(h.click("not-enough-stock-in"));
    test::runTask(std::move(showing));
    EXPECT_EQ(stockIns, 0);
    h.settle(300);
    EXPECT_FALSE(dialogOpen("not-enough-stock-dialog"));

    // Without an action "Stock IN" only closes the dialog.
    auto plain = showNotEnoughStock(h.container(), shortOf(rice));
    h.settle(300);
    ASSERT_TRUE(h.click("not-enough-stock-in"));
    test::runTask(std::move(plain));
    h.settle(300);
    EXPECT_FALSE(dialogOpen("not-enough-stock-dialog"));
}

}  // namespace
}  // namespace tavelko
