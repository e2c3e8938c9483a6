#include "ui/stock_admin/stock_admin_fixture.h"

#include "core/async.h"
#include "data/repositories/sync_outbox_repository.h"
#include "providers/catalogue_flows.h"
#include "support/qstring_printer.h"

#include <QTest>
#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::FakeHold;
using test::FakeRequest;
using test::FakeResponse;
using test::Json;
using test::runTask;
using test::waitUntil;

// An empty page host is enough, since the sheet is opened through the flows and not by a page.
const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {}
)";

const QString kCountPath = QStringLiteral("/inventory/products/p-1/stock-count");

// The app's flows, with the stock-in sheet standing in: what it was handed is kept, and it
// answers `stockInAnswer`.
class RecordingFlows final : public AppCatalogueFlows {
public:
    using AppCatalogueFlows::AppCatalogueFlows;
    QCoro::Task<std::optional<db::ShopProductRow>> showStockInSheet(db::ShopProductRow product,
                                                                    StockInPrefill prefill) override {
        // Answers at once without showing anything, so a higher count can close in a test that
        // never fills in a stock-in sheet.
        stockIn.emplace_back(std::move(product), std::move(prefill));
        co_return stockInAnswer;
    }
    std::vector<std::pair<db::ShopProductRow, StockInPrefill>> stockIn;
    // Empty by default, which stands for a stock-in sheet closed without saving.
    std::optional<db::ShopProductRow> stockInAnswer;
};

class CorrectStock : public ::testing::Test {
protected:
    // The override is set in the constructor, before SetUp loads the QML, so nothing can have read
    // the app's own flows first. flows is filled when the provider is first read and is null until
    // then.
    CorrectStock() {
        d.h.container().overrideWith(catalogueFlowsProvider, [this](Container& c) -> std::shared_ptr<CatalogueFlows> {
            flows = std::make_shared<RecordingFlows>(c, c.readShared(pageStackProvider));
            return flows;
        });
    }
    void SetUp() override { ASSERT_TRUE(d.h.loadSource(kHost, {412, 760})) << d.h.errors().toStdString(); }
    void TearDown() override { runTask(d.h.language().choose(AppLanguage::En)); }

    // Opens the sheet through the flows; its outcome lands in `outcome`.
    bool open() {
        // Reset on each call because some tests open the sheet several times; an old closed would
        // end the next wait at once.
        closed = false;
        outcome.reset();
        launchDetachedFn([this]() -> QCoro::Task<void> {
            auto result = co_await d.h.container().read(catalogueFlowsProvider).showCorrectStockSheet(d.stored());
            // Stored before closed is set, so whoever has waited for closed can read the outcome.
            outcome = std::move(result);
            closed = true;
        });
        // The sheet counts as open only once its item line has text, so tests do not read it half
        // filled.
        return d.waitShown("correct-stock-sheet") && waitUntil([&] { return !d.h.text("correct-item").isEmpty(); });
    }
    // Types and presses but does not wait. The caller chooses between waitClosed and waiting for
    // an error.
    bool count(const QString& text) {
        d.retype("correct-qty", text);
        return d.h.click("correct-save");
    }
    bool waitClosed() { return waitUntil([&] { return closed; }); }
    int counts() const { return d.server.count("POST", kCountPath); }

    // Outlive the device: a sheet still open at the end answers while the device goes.
    std::shared_ptr<RecordingFlows> flows;
    bool closed = false;
    std::optional<CorrectStockOutcome> outcome;
    test::StockAdminDevice d;
};

TEST_F(CorrectStock, TheSheetNamesTheItemAndItsStockOnThisDevice) {
    ASSERT_TRUE(open());
    EXPECT_EQ(d.h.text("correct-title"), "Correct stock");
    EXPECT_EQ(d.h.text("correct-item"), "#7 Rice 1kg");
    EXPECT_EQ(d.h.text("correct-on-device"), "In stock on this device: 5 pcs");
    EXPECT_EQ(d.h.text("correct-unit"), "pcs");
    EXPECT_EQ(d.h.text("correct-save"), "Correct stock");
    EXPECT_EQ(d.h.text("correct-explain"),
              "Count what is really on the shelf. If it is less than the books, the difference is taken off as a "
              "\"Count correction\" and kept as a loss. If it is more, you add the difference as new stock with its "
              "buy price. This needs the internet.");
    EXPECT_TRUE(d.h.property("correct-qty", "activeFocus").toBool());
    EXPECT_FALSE(d.h.isShown("correct-qty-error"));
    EXPECT_FALSE(d.h.isShown("correct-error"));
    EXPECT_TRUE(d.h.isShown("sheet-handle"));
}

// The server's figures are unlike the device's on purpose: the device holds 5, the server had 1.5,
// took off 3 and ended at -1.5. The message and the stored row must both come from
// totalAvailableQuantity, not from the counted 0.
TEST_F(CorrectStock, ALowerCountIsBookedOffByTheServerAndTheDeviceTakesItsFigure) {
    d.answer("POST", kCountPath,
             FakeResponse::json(200, {{"outcome", "REDUCED"},
                                      {"previousQuantity", "1.500"},
                                      {"countedQuantity", "0.000"},
                                      {"adjustment",
                                       {{"quantityRequested", "3.000"},
                                        {"quantityApplied", "3.000"},
                                        {"quantityUnfilled", "0.000"},
                                        {"lossAmount", "120.00"},
                                        {"totalAvailableQuantity", "-1.500"}}}}));
    ASSERT_TRUE(open());
    // Moves the clock so that the stored update time is compared with a moment later than the
    // start of the test.
    d.clock.advance(5000);
    ASSERT_TRUE(count("0"));
    ASSERT_TRUE(waitClosed());
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->message, "Rice 1kg: stock is now -1.5 pcs. 3 pcs taken off, a loss of ₹120.00.");
    EXPECT_EQ(outcome->quantityToAddMilli, std::nullopt);
    EXPECT_TRUE(flows->stockIn.empty());
    // The server's total, which can be negative; never the counted figure.
    EXPECT_EQ(d.stored().totalAvailableMilli, -1500);
    EXPECT_EQ(d.stored().updatedAtMs, d.clock.now());
    const Json sent = d.server.requests().back().json();
    // The typed 0 goes out with three decimals, so zero is a real count and is not treated as
    // missing.
    EXPECT_EQ(sent["countedQuantity"], "0.000");
    EXPECT_EQ(sent["shopId"], "shop-1");
    EXPECT_EQ(d.pages().openCount(), 0);
}

// Equal means equal to the server's books, not to the device. The device had 5 and still moves to
// 7000 thousandths, although no adjustment was made.
TEST_F(CorrectStock, AnEqualCountChangesNothingOnTheServerButTakesItsFigure) {
    d.answer("POST", kCountPath,
             FakeResponse::json(200, {{"outcome", "UNCHANGED"}, {"previousQuantity", "7.000"}, {"countedQuantity", "7.000"}}));
    ASSERT_TRUE(open());
    ASSERT_TRUE(count("7"));
    ASSERT_TRUE(waitClosed());
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->message, "The server already has 7 pcs of Rice 1kg. Nothing was changed.");
    EXPECT_EQ(outcome->quantityToAddMilli, std::nullopt);
    EXPECT_EQ(d.stored().totalAvailableMilli, 7000) << "the device showed 5";
    EXPECT_TRUE(flows->stockIn.empty());
}

// The 409 is no failure here: it carries the server's quantity, and the sheet closes with an
// amount to add. The test opens the sheet three times: stock-in dismissed, stock-in answered, and
// once more in Hindi.
TEST_F(CorrectStock, AHigherCountIsHandedToStockInWithTheDifferenceAndTheNotice) {
    d.answer("POST", kCountPath, FakeResponse::json(409, {{"code", "COUNT_ABOVE_STOCK"}, {"serverQuantity", "-2.000"}}));
    ASSERT_TRUE(open());
    ASSERT_TRUE(count("5.5"));
    ASSERT_TRUE(waitClosed());
    ASSERT_TRUE(outcome.has_value());
    const QString notice = "You counted 5.5 pcs and the server has -2 pcs on its books. Add the difference as new stock.";
    EXPECT_EQ(outcome->message, notice);
    // With the books below zero the difference is more than the count.
    EXPECT_EQ(outcome->quantityToAddMilli, 7500);
    ASSERT_EQ(flows->stockIn.size(), 1u);
    EXPECT_EQ(flows->stockIn[0].first.id, "p-1");
    // The same amount and sentence reach stock-in as a prefill, so both sheets tell the user the
    // same thing.
    EXPECT_EQ(flows->stockIn[0].second.quantityMilli, 7500);
    EXPECT_EQ(flows->stockIn[0].second.notice, notice);
    EXPECT_EQ(d.stored(), test::StockAdminDevice::rice()) << "stock-in adds it; the count writes nothing";
    EXPECT_EQ(outcome->stockedIn, std::nullopt) << "the stock-in sheet was closed";

    // The row the stock-in sheet answers comes back with the outcome, for its opener to say.
    db::ShopProductRow stocked = test::StockAdminDevice::rice();
    stocked.totalAvailableMilli += 7500;
    flows->stockInAnswer = stocked;
    ASSERT_TRUE(open());
    ASSERT_TRUE(count("5.5"));
    ASSERT_TRUE(waitClosed());
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->stockedIn, stocked);

    // Hindi puts the parts in its own order.
    runTask(d.h.language().choose(AppLanguage::Hi));
    ASSERT_TRUE(open());
    ASSERT_TRUE(count("5.5"));
    ASSERT_TRUE(waitClosed());
    EXPECT_EQ(outcome->message,
              QString::fromUtf8("आपने 5.5 pcs गिना और सर्वर के हिसाब में -2 pcs है। फ़र्क को नए स्टॉक के रूप में जोड़ें।"));
}

// After the first press each edit is judged anew, and each fault has its own sentence. The steps
// wait for the text, since the error is already visible and waiting for it to be shown would pass
// too early.
TEST_F(CorrectStock, TheCountsSentenceShowsOnlyAfterTheFirstPressAndFollowsTheTyping) {
    ASSERT_TRUE(open());
    // Four decimals, one more than the thousandths in which stock is kept.
    d.retype("correct-qty", "1.2345");
    d.h.settle();
    EXPECT_FALSE(d.h.isShown("correct-qty-error"));
    ASSERT_TRUE(d.h.click("correct-save"));
    ASSERT_TRUE(d.waitShown("correct-qty-error"));
    EXPECT_EQ(d.h.text("correct-qty-error"), "Enter a number with at most 3 decimals");
    d.retype("correct-qty", "");
    ASSERT_TRUE(waitUntil([&] { return d.h.text("correct-qty-error") == "Enter the quantity you counted"; }));
    d.retype("correct-qty", "1000000000");
    ASSERT_TRUE(waitUntil([&] { return d.h.text("correct-qty-error") == "That is too large"; }));
    // No digit is needed before the point: this is a valid 0.5.
    d.retype("correct-qty", ".5");
    EXPECT_TRUE(d.waitGone("correct-qty-error"));
    // The field refuses the letters and stays empty, which is why the error shows again after the
    // valid .5.
    d.retype("correct-qty", "abc");
    EXPECT_EQ(d.h.text("correct-qty"), "") << "only digits and a point can be typed";
    runTask(d.h.language().choose(AppLanguage::Kn));
    d.h.settle();
    EXPECT_TRUE(d.h.isShown("correct-qty-error"));
    EXPECT_NE(d.h.text("correct-qty-error"), "Enter the quantity you counted");
    EXPECT_EQ(counts(), 0) << "a count of the wrong form never reaches the server";
    EXPECT_EQ(d.stored(), test::StockAdminDevice::rice());
}

// A count is compared with the server's books, which lack whatever still waits in the outbox;
// counting now would book that difference twice or wrongly. The event goes from unsent to
// acknowledged by the hub to acknowledged by the cloud, and only the last lets the count through.
TEST_F(CorrectStock, UnsentChangesOfTheItemHoldTheCountBack) {
    d.answer("POST", kCountPath,
             FakeResponse::json(200, {{"outcome", "UNCHANGED"}, {"previousQuantity", "5.000"}, {"countedQuantity", "5.000"}}));
    auto& outbox = d.h.container().read(syncOutboxRepositoryProvider);
    // The event is tied to the item by the shopProductId in its payload. The returned event id is
    // used below to change its state.
    const auto event = runTask(outbox.enqueue(QStringLiteral("019b7a00-0000-7000-8000-000000000001"),
                                              QStringLiteral("STOCK_IN_BATCH"),
                                              QStringLiteral(R"({"shopProductId":"p-1","quantityAdded":"1.000"})")));
    ASSERT_TRUE(open());
    ASSERT_TRUE(count("5"));
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("correct-error"); }));
    EXPECT_EQ(d.h.text("correct-error"),
              "This item has changes waiting to be sent to the server. Try again in a moment, once they have been sent.");
    EXPECT_EQ(counts(), 0);

    // Acknowledged only by the shop hub is not yet on the server's books either.
    runTask(d.h.container().read(appDatabaseProvider).transaction([&](db::Tx& tx) {
        // Written straight to the table, so no sync has to run. The status alone is not enough for
        // the sheet: ack_via decides.
        tx.connection().execute(
            QStringLiteral("UPDATE sync_outbox_queue SET status = 'ACKED', ack_via = 'LAN_HUB' WHERE event_id = ?"),
            {db::SqlValue(event.eventId)});
    }));
    ASSERT_TRUE(d.h.click("correct-save"));
    // The error is already shown from the first press, so a fixed pause gives a wrong request time
    // to appear in the count.
    d.h.settle(300);
    EXPECT_EQ(counts(), 0);
    EXPECT_TRUE(d.h.isShown("correct-error"));

    // Once the server confirmed it, the count goes.
    runTask(d.h.container().read(appDatabaseProvider).transaction([&](db::Tx& tx) {
        tx.connection().execute(QStringLiteral("UPDATE sync_outbox_queue SET ack_via = 'CLOUD' WHERE event_id = ?"),
                                {db::SqlValue(event.eventId)});
    }));
    ASSERT_TRUE(d.h.click("correct-save"));
    ASSERT_TRUE(waitClosed());
    // Exactly one request in all, which confirms that the two earlier presses sent none.
    EXPECT_EQ(counts(), 1);
}

// Offline first, then four server answers that give no usable result, all on one open sheet. The
// typed 3 must stay through them, so each case only presses the button.
TEST_F(CorrectStock, NoInternetOrARefusalKeepsTheSheetOpenWithTheCountAndChangesNothing) {
    ASSERT_TRUE(open());
    d.faults.offline = true;
    ASSERT_TRUE(count("3"));
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("correct-error"); }));
    EXPECT_EQ(d.h.text("correct-error"), "Connect to the internet to correct stock. It is checked against the server.");
    EXPECT_EQ(d.h.text("correct-qty"), "3");
    EXPECT_FALSE(closed);
    runTask(d.h.language().choose(AppLanguage::Kn));
    ASSERT_TRUE(d.h.click("correct-save"));
    ASSERT_TRUE(waitUntil([&] {
        return d.h.text("correct-error") ==
               QString::fromUtf8("ಸ್ಟಾಕ್ ತಿದ್ದಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ. ಇದನ್ನು ಸರ್ವರ್ನೊಂದಿಗೆ ಹೋಲಿಸಿ ಪರಿಶೀಲಿಸಲಾಗುತ್ತದೆ.");
    }));
    runTask(d.h.language().choose(AppLanguage::En));
    d.faults.offline = false;

    struct Case {
        FakeResponse answer;
        // Empty means that the wording is not compared; the message must then contain the 30
        // seconds from Retry-After.
        QString sentence;
    };
    const std::vector<Case> cases = {
        {FakeResponse::json(409, {{"code", "PRODUCT_INACTIVE"}}), "This item was removed. Bring it back first."},
        {FakeResponse::json(429, Json::object()).with("Retry-After", "30"), ""},
        {FakeResponse::json(409, {{"code", "COUNT_ABOVE_STOCK"}}), "We could not reach the service. Please try again in a moment."},
        {FakeResponse::json(200, {{"outcome", "MAYBE"}}), "We could not reach the service. Please try again in a moment."},
    };
    for (const Case& c : cases) {
        d.answer("POST", kCountPath, c.answer);
        const int before = counts();
        ASSERT_TRUE(d.h.click("correct-save"));
        // Two cases in a row expect the same sentence, so the text cannot show that the new answer
        // has come. A new request on the server together with a button that has left its waiting
        // label can.
        ASSERT_TRUE(waitUntil([&] { return counts() == before + 1 && !d.h.property("correct-save", "text").toString().endsWith("..."); }));
        d.h.settle();
        if (!c.sentence.isEmpty()) EXPECT_EQ(d.h.text("correct-error"), c.sentence);
        else EXPECT_TRUE(d.h.text("correct-error").contains("30")) << d.h.text("correct-error").toStdString();
        EXPECT_FALSE(closed);
        EXPECT_EQ(d.h.text("correct-qty"), "3");
    }
    EXPECT_EQ(d.stored(), test::StockAdminDevice::rice());
}

// The answer is held to keep the sheet in its checking state. Leaving then would hide a result
// that may already have changed the books, so neither way out may work until the release.
TEST_F(CorrectStock, WhileTheServerChecksTheButtonWaitsAndBackAndATapOutsideDoNothing) {
    auto hold = std::make_shared<FakeHold>();
    d.server.route("POST", kCountPath, [hold](const FakeRequest&) {
        return FakeResponse::json(200, {{"outcome", "UNCHANGED"}, {"previousQuantity", "5.000"}, {"countedQuantity", "5.000"}})
            .heldBy(hold);
    });
    ASSERT_TRUE(open());
    ASSERT_TRUE(count("5"));
    // Until the request has reached the server the sheet may not be in its checking state yet.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    EXPECT_EQ(d.h.text("correct-save"), "Checking...");
    EXPECT_FALSE(d.h.property("correct-save", "enabled").toBool());
    d.h.pressKey(Qt::Key_Escape);
    d.h.settle();
    EXPECT_TRUE(d.h.isShown("correct-stock-sheet"));
    // The dim ground above the sheet.
    QTest::mouseClick(d.h.window(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 10));
    d.h.settle();
    EXPECT_TRUE(d.h.isShown("correct-stock-sheet"));
    hold->release();
    ASSERT_TRUE(waitClosed());
    // The outcome is there although Escape and the tap came first, so neither was remembered and
    // acted on later.
    ASSERT_TRUE(outcome.has_value());
}

// With no check running, Escape closes at once. The empty outcome tells the opener that nothing
// was counted, unlike an unchanged count, which does bring a message.
TEST_F(CorrectStock, DismissingTheSheetAnswersNothing) {
    ASSERT_TRUE(open());
    d.h.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitClosed());
    EXPECT_FALSE(outcome.has_value());
    EXPECT_EQ(counts(), 0);
}

}  // namespace
}  // namespace tavelko
