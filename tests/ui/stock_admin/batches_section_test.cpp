/*
 * Runs the batches section and its buy-price dialog against a fake server and checks what is shown
 * together with what was sent. A test sets a route, clicks or calls load(), waits for the answer,
 * and then reads the texts, the model and the server's request log. Routes can be replaced in the
 * middle of a test, so the order of setting a route and starting a load matters. Held answers make
 * races repeatable: a request is parked, something else happens, and only then is it released.
 * BuyPrice builds on Batches and adds the dialog and its PATCH request.
 */
#include "ui/stock_admin/stock_admin_fixture.h"

#include "domain/iso_instant.h"
#include "l10n/app_localizations.h"
#include "l10n/rupee_format.h"
#include "support/model_checker.h"
#include "support/qstring_printer.h"
#include "ui/stock_admin/batches_section_model.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::FakeHold;
using test::FakeRequest;
using test::FakeResponse;
using test::Json;
using test::runTask;
using test::waitUntil;

// The item and the owner flag are set here as plain values, so tests can change them later with
// setProperty. The Flickable lets fifty rows be taller than the window.
const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {
    Flickable {
        anchors.fill: parent
        contentHeight: section.implicitHeight + 40
        BatchesSection {
            id: section
            x: 20
            y: 20
            width: 600
            productId: "p-1"
            owner: true
        }
    }
}
)";

constexpr qint64 kReceived = 1767258000000;  // 2026-01-01T09:00:00Z
const QString kBatchesPath = QStringLiteral("/inventory/products/p-1/batches");

// The defaults describe a batch with stock left: 2.500 of 10.000, bought at 40.00. Quantities
// carry three decimals and prices two, as strings, so the tests also cover how they are shortened
// for display.
Json batch(const std::string& id, const char* remaining = "2.500", const char* status = "ACTIVE", bool pending = false) {
    return Json{{"batchId", id},
                {"receivedAt", isoUtcMillis(kReceived).toStdString()},
                {"initialQuantity", "10.000"},
                {"remainingQuantity", remaining},
                {"purchasePricePerUnit", "40.00"},
                {"sellingPricePerUnit", "60.00"},
                {"status", status},
                {"pendingPriceSwitch", pending}};
}

// Ids run from b0 to b(count-1), so a page of one holds just b0, the id that the dialog tests
// click. hasMore is independent of count.
Json batchPage(int count, bool hasMore) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(batch("b" + std::to_string(i)));
    return Json{{"batches", list}, {"hasMore", hasMore}};
}

// Builds the expected time with the same formatter as the app, because fromMSecsSinceEpoch gives
// local time and a fixed text would hold in one time zone only.
QString receivedText(const AppLocalizations& l10n) {
    return formatShortDateTime(QDateTime::fromMSecsSinceEpoch(kReceived), l10n);
}

class Batches : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(d.h.loadSource(kHost, {1280, 768})) << d.h.errors().toStdString(); }
    // The chosen language would otherwise reach the next test. Doing it here covers tests that
    // stop at a failed ASSERT as well.
    void TearDown() override { runTask(d.h.language().choose(AppLanguage::En)); }

    // The batches GET answers `page`; the query of each request is kept.
    void listWith(Json page) {
        // Captures the page by value, since the handler runs long after this call has returned.
        // Calling it again changes what later loads get.
        d.server.route("GET", kBatchesPath, [page](const FakeRequest&) { return FakeResponse::json(200, page); });
    }
    int loads() const { return d.server.count("GET", kBatchesPath); }
    // Walks the log backwards, so PATCH requests sent after the last GET do not hide it. Empty
    // when no batches request was made.
    QString lastQuery() const {
        for (auto it = d.server.requests().rbegin(); it != d.server.requests().rend(); ++it)
            if (it->path == kBatchesPath) return it->query;
        return {};
    }
    // Looks the section up on each call by a name that contains p-1. A test that changes the item
    // has to take the pointer first.
    BatchesSectionModel* section() {
        return d.h.find(QStringLiteral("batches-p-1"))->property("model").value<BatchesSectionModel*>();
    }
    // Loaded, and the rows laid out: shown rows have their size only after the next frame.
    bool waitLoaded() {
        // Failed loads count as loaded too, since only opened and not loading are asked for. Error
        // tests can therefore use the same wait.
        return waitUntil([&] { return section()->opened() && !section()->loading(); }) && d.h.waitFrame();
    }
    // The route has to be in place before the click, because the click starts the load.
    bool openWith(Json page) {
        listWith(std::move(page));
        return d.h.click("batches-open") && waitLoaded();
    }

    test::StockAdminDevice d;
};

// The three batches are sent in an order that is neither by id nor by stock, so a sort on either
// would show up.
TEST_F(Batches, NothingLoadsUntilAskedThenTheRowsComeInTheServersOrderWithTheirLines) {
    listWith(Json{{"batches",
                   {batch("new", "2.500", "ACTIVE", true), batch("old", "0.000", "EXHAUSTED"), batch("mid", "2.000")}},
                  {"hasMore", false}});
    // Gives an unwanted load time to reach the server before the count of zero is trusted.
    d.h.settle(100);
    EXPECT_EQ(loads(), 0);
    EXPECT_TRUE(d.h.isShown("batches-open"));
    EXPECT_FALSE(d.h.isShown("batches-section"));
    EXPECT_EQ(d.h.text("batches-open"), "See batches");

    // Attached before the first load so that it sees the rows arrive and the later language
    // change. Its faults are read at the very end.
    test::ModelChecker checker(section()->batches());
    ASSERT_TRUE(d.h.click("batches-open"));
    ASSERT_TRUE(waitLoaded());
    // A first load asks for ten batches and leaves out the finished ones.
    EXPECT_EQ(lastQuery(), "finished=false&limit=10");
    EXPECT_FALSE(d.h.isShown("batches-open"));
    EXPECT_TRUE(d.h.isShown("batches-section"));
    EXPECT_FALSE(d.h.isShown("batches-empty"));
    EXPECT_FALSE(d.h.isShown("batches-more"));

    const QString received = receivedText(englishTexts());
    EXPECT_EQ(d.h.text("batch-line-new"), received + " · 2.5 of 10 pcs left");
    EXPECT_EQ(d.h.text("batch-line-mid"), received + " · 2 of 10 pcs left");
    EXPECT_EQ(d.h.text("batch-prices-new"), "Buy ₹40.00 · Sell ₹60.00");
    EXPECT_TRUE(d.h.isShown("batch-waiting-new"));
    EXPECT_EQ(d.h.text("batch-waiting-new"), "Selling price waiting for the older stock to run out");
    EXPECT_FALSE(d.h.isShown("batch-waiting-mid"));
    EXPECT_TRUE(d.h.isShown("batch-finished-old"));
    // Only batches with stock left can change their buy price.
    EXPECT_TRUE(d.h.isShown("batch-edit-new"));
    EXPECT_TRUE(d.h.isShown("batch-edit-mid"));
    EXPECT_FALSE(d.h.isShown("batch-edit-old"));
    const auto* model = section()->batches();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->data(model->index(0), BatchListModel::BatchIdRole), "new");
    // The finished batch sits between the other two in the answer, so mid at index 2 shows that it
    // was not moved to the end.
    EXPECT_EQ(model->data(model->index(2), BatchListModel::BatchIdRole), "mid");
    // A row with a waiting price or a finished mark is taller than a plain one.
    EXPECT_GT(d.h.item("batch-new")->height(), d.h.item("batch-mid")->height());

    // Kannada puts what came in before what is left.
    runTask(d.h.language().choose(AppLanguage::Kn));
    // No load is started here: the rows already held are worded anew in the chosen language.
    d.h.settle();
    const AppLocalizations& kn = lookupAppLocalizations(AppLanguage::Kn);
    EXPECT_EQ(d.h.text("batch-line-new"), receivedText(kn) + QString::fromUtf8(" · 10 pcs ರಲ್ಲಿ 2.5 ಉಳಿದಿದೆ"));
    EXPECT_EQ(d.h.text("batch-prices-new"), QString::fromUtf8("ಖರೀದಿ ₹40.00 · ಮಾರಾಟ ₹60.00"));
    EXPECT_TRUE(checker.faults().isEmpty()) << checker.faults().join("; ").toStdString();
}

// The limit goes from 10 to 50 and no further, and switching the finished filter in either
// direction brings it back to 10.
TEST_F(Batches, ShowMoreAsksForFiftyOnceAndShowFinishedStartsAgainAtTen) {
    ASSERT_TRUE(openWith(batchPage(10, true)));
    ASSERT_TRUE(d.h.isShown("batches-more"));
    EXPECT_EQ(d.h.text("batches-more"), "Show more");

    // Replaced before the click, so the wider request gets fifty rows while the first ten are
    // still on screen.
    listWith(batchPage(50, true));
    ASSERT_TRUE(d.h.click("batches-more"));
    ASSERT_TRUE(waitLoaded());
    EXPECT_EQ(lastQuery(), "finished=false&limit=50");
    EXPECT_EQ(section()->batches()->rowCount(), 50);
    // Fifty shown and more on the server: no further button.
    EXPECT_FALSE(d.h.isShown("batches-more"));

    // The filter is pressed while the limit stands at 50, which is what makes the return to 10
    // visible in the query.
    listWith(batchPage(3, false));
    ASSERT_TRUE(d.h.click("batches-finished"));
    ASSERT_TRUE(waitLoaded());
    EXPECT_EQ(lastQuery(), "finished=true&limit=10");
    EXPECT_TRUE(d.h.property("batches-finished", "checked").toBool());
    EXPECT_EQ(section()->batches()->rowCount(), 3);
    // A second press clears the filter. The limit is 10 again here, not the 50 used before.
    ASSERT_TRUE(d.h.click("batches-finished"));
    ASSERT_TRUE(waitLoaded());
    EXPECT_EQ(lastQuery(), "finished=false&limit=10");
}

// The same empty answer is worded in two ways: without finished batches it only says that none has
// stock left, with them it says that there are none at all.
TEST_F(Batches, AnAnswerWithoutBatchesSaysWhichKindIsMissing) {
    ASSERT_TRUE(openWith(Json{{"batches", Json::array()}, {"hasMore", false}}));
    ASSERT_TRUE(d.h.isShown("batches-empty"));
    EXPECT_EQ(d.h.text("batches-empty"), "No batches with stock left.");
    ASSERT_TRUE(d.h.click("batches-finished"));
    ASSERT_TRUE(waitLoaded());
    EXPECT_EQ(d.h.text("batches-empty"), "No batches yet.");
    // The sentence follows the language without a new load, so it cannot be kept as a finished
    // string.
    runTask(d.h.language().choose(AppLanguage::Hi));
    d.h.settle();
    EXPECT_EQ(d.h.text("batches-empty"), QString::fromUtf8("अभी कोई बैच नहीं।"));
}

// Two loads overlap and the older one answers last. Its four rows must be dropped in favour of the
// newer two, and the row from before stays visible until the newer answer arrives.
TEST_F(Batches, OnlyTheLatestLoadIsShownAndTheRowsStayWhileALoadRuns) {
    ASSERT_TRUE(openWith(batchPage(1, false)));
    auto hold = std::make_shared<FakeHold>();
    // Counts from the point where this route is set, so the load made by openWith is not included.
    int asked = 0;
    d.server.route("GET", kBatchesPath, [&asked, hold](const FakeRequest&) {
        // The first of the two loads answers last, with rows that must not be shown.
        if (++asked == 1) return FakeResponse::json(200, batchPage(4, false)).heldBy(hold);
        return FakeResponse::json(200, batchPage(2, false));
    });
    // Called on the model because the filter switch is disabled while a load runs and could not
    // start the second one.
    section()->load();
    // Makes sure the first request has reached the server, and so is number one, before the second
    // load starts.
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    EXPECT_TRUE(section()->loading());
    EXPECT_TRUE(d.h.isShown("batches-loading"));
    EXPECT_TRUE(d.h.isShown("batch-b0")) << "the previous rows stay under the progress line";
    EXPECT_FALSE(d.h.property("batches-finished", "enabled").toBool());
    section()->load();
    ASSERT_TRUE(waitUntil([&] { return !section()->loading(); }));
    EXPECT_EQ(section()->batches()->rowCount(), 2);
    hold->release();
    // The late answer should have no effect, so there is no event to wait for. A fixed pause lets
    // it arrive before the row count is read again.
    d.h.settle(300);
    EXPECT_EQ(section()->batches()->rowCount(), 2);
    EXPECT_FALSE(section()->loading());
}

// Goes through offline, a refusal by the server, and recovery. A failed load empties the list, and
// the error takes the place of the empty sentence, since no rows here does not mean no batches.
TEST_F(Batches, AProblemClearsTheRowsAndSaysWhyWithTryAgain) {
    ASSERT_TRUE(openWith(batchPage(2, false)));
    d.faults.offline = true;
    section()->load();
    ASSERT_TRUE(waitLoaded());
    ASSERT_TRUE(d.h.isShown("batches-error"));
    EXPECT_EQ(d.h.text("batches-error"), "Connect to see batches.");
    EXPECT_TRUE(d.h.isShown("batches-retry"));
    EXPECT_EQ(section()->batches()->rowCount(), 0);
    EXPECT_FALSE(d.h.isShown("batches-empty"));

    d.faults.offline = false;
    // A 403 has its own sentence, unlike the offline one, so the kind of failure must reach the
    // text.
    d.answer("GET", kBatchesPath, FakeResponse::json(403, Json::object()));
    ASSERT_TRUE(d.h.click("batches-retry"));
    ASSERT_TRUE(waitLoaded());
    EXPECT_EQ(d.h.text("batches-error"), "Only the shop owner can change items.");

    // A good answer has to remove the old error as well as fill the rows.
    listWith(batchPage(1, false));
    ASSERT_TRUE(d.h.click("batches-retry"));
    ASSERT_TRUE(waitLoaded());
    EXPECT_FALSE(d.h.isShown("batches-error"));
    EXPECT_TRUE(d.h.isShown("batch-b0"));

    d.faults.offline = true;
    runTask(d.h.language().choose(AppLanguage::Kn));
    section()->load();
    ASSERT_TRUE(waitLoaded());
    EXPECT_EQ(d.h.text("batches-error"), QString::fromUtf8("ಬ್ಯಾಚ್ಗಳನ್ನು ನೋಡಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ."));
}

// Changing the item while its load is in flight resets everything: closed, filter off, no rows.
// The answer still on its way belongs to the old item and must not open or fill the section.
TEST_F(Batches, AnotherItemStartsClosedAndALateAnswerForTheFirstIsDropped) {
    ASSERT_TRUE(openWith(batchPage(2, false)));
    auto hold = std::make_shared<FakeHold>();
    d.server.route("GET", kBatchesPath,
                   [hold](const FakeRequest&) { return FakeResponse::json(200, batchPage(5, false)).heldBy(hold); });
    // Pressed so that the filter is on and a load is running at the moment the item changes; both
    // have to be undone.
    ASSERT_TRUE(d.h.click("batches-finished"));
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    // Taken while the item is still p-1, because section() searches by that name.
    BatchesSectionModel* model = section();
    d.h.find(QStringLiteral("batches-p-1"))->setProperty("productId", QStringLiteral("p-2"));
    d.h.settle();
    EXPECT_FALSE(model->opened());
    EXPECT_FALSE(model->showFinished());
    EXPECT_FALSE(d.h.property("batches-finished", "checked").toBool());
    EXPECT_TRUE(d.h.isShown("batches-open"));
    hold->release();
    d.h.settle(300);
    EXPECT_FALSE(model->opened());
    EXPECT_EQ(model->batches()->rowCount(), 0);
}

TEST_F(Batches, ACashiersDeviceShowsAndLoadsNothing) {
    d.h.find(QStringLiteral("batches-p-1"))->setProperty("owner", false);
    d.h.settle();
    EXPECT_FALSE(d.h.isShown("batches-open"));
    // With the button gone the load is called directly, which shows that the model itself refuses
    // and not just the view.
    section()->load();
    d.h.settle(200);
    EXPECT_EQ(loads(), 0);
}

// --- the buy-price dialog ---

class BuyPrice : public Batches {
protected:
    // The id b0 comes from batchPage(1), the page openDialog loads.
    const QString pricePath = QStringLiteral("/inventory/batches/b0/purchase-price");
    // Each step runs only if the one before it held, so a failure at the list does not go on to
    // click a missing button.
    bool openDialog() {
        return openWith(batchPage(1, false)) && d.h.click("batch-edit-b0") && d.waitShown("batch-price-dialog");
    }
    bool save() { return d.h.click("batch-price-save"); }
    int patches() const { return d.server.count("PATCH", pricePath); }
    // Prices in the order they were sent, as the text in the request body. A body without a price
    // gives "?", so it shows up in the comparison instead of throwing.
    std::vector<std::string> sentPrices() const {
        std::vector<std::string> out;
        for (const auto& r : d.server.requests())
            if (r.path == pricePath) out.push_back(r.json().value("purchasePricePerUnit", std::string("?")));
        return out;
    }
};

TEST_F(BuyPrice, TheDialogExplainsAndStartsWithTheBatchsPrice) {
    ASSERT_TRUE(openDialog());
    EXPECT_EQ(d.h.text("batch-price-title"), "Change buy price");
    EXPECT_EQ(d.h.text("batch-price-item"), "Rice 1kg, " + receivedText(englishTexts()));
    // The 2.5 pcs are the batch's remaining 2.500, not the 10 that came in, because the change
    // does not reach what was sold.
    EXPECT_EQ(d.h.text("batch-price-explain"),
              "The new price applies to the 2.5 pcs still left in this batch. What was already sold keeps its old "
              "cost, and so do bills already made and stock losses already recorded. If the supplier changed the "
              "price for new stock, add it as a new Stock IN instead.");
    EXPECT_EQ(d.h.text("batch-price"), "40.00");
    EXPECT_EQ(d.h.text("batch-price-suffix"), "₹ per pcs");
    EXPECT_TRUE(d.h.property("batch-price", "activeFocus").toBool());
    EXPECT_FALSE(d.h.isShown("batch-price-field-error"));
}

// A wrong price is tolerated in silence until the first press on save. From then on the sentence
// appears and goes with each edit, without further presses.
TEST_F(BuyPrice, TheFieldsSentenceShowsOnlyAfterTheFirstPressAndFollowsTheTyping) {
    ASSERT_TRUE(openDialog());
    d.retype("batch-price", "1.234");
    d.h.settle();
    // Confirms that the field took all three decimals; if it had cut them off, the missing
    // sentence would prove nothing.
    ASSERT_EQ(d.h.text("batch-price"), "1.234");
    EXPECT_FALSE(d.h.isShown("batch-price-field-error")) << "nothing before the first press";
    ASSERT_TRUE(save());
    ASSERT_TRUE(d.waitShown("batch-price-field-error"));
    const QString sentence = d.h.text("batch-price-field-error");
    EXPECT_FALSE(sentence.isEmpty());
    EXPECT_EQ(patches(), 0) << "a price of the wrong form never reaches the server";
    d.retype("batch-price", "1.23");
    EXPECT_TRUE(d.waitGone("batch-price-field-error"));
    // Emptying the field is wrong as well and brings the sentence back with no second press.
    d.retype("batch-price", "");
    EXPECT_TRUE(d.waitShown("batch-price-field-error"));
    runTask(d.h.language().choose(AppLanguage::Hi));
    d.h.settle();
    EXPECT_NE(d.h.text("batch-price-field-error"), sentence);
    EXPECT_EQ(patches(), 0);
}

// Covers three saves: an equal price, a short form, and zero. Only the last two send a request,
// and each sent price has two decimals.
TEST_F(BuyPrice, TheSamePriceClosesWithNothingSentAndZeroIsSentAndReloadsTheList) {
    ASSERT_TRUE(openDialog());
    // 40 and the stored 40.00 are the same amount, so the comparison is on the value and not on
    // the typed text.
    d.retype("batch-price", "40");
    ASSERT_TRUE(save());
    ASSERT_TRUE(d.waitGone("batch-price-dialog"));
    EXPECT_EQ(patches(), 0);
    // One load, the one from opening: a save that changed nothing does not fetch the list.
    EXPECT_EQ(loads(), 1);

    d.answer("PATCH", pricePath,
             FakeResponse::json(200, {{"changed", true}, {"purchasePricePerUnit", "0.00"}, {"remainingQuantity", "2.500"}}));
    ASSERT_TRUE(d.h.click("batch-edit-b0"));
    ASSERT_TRUE(d.waitShown("batch-price-dialog"));
    // Typed without a leading zero and sent as 0.50.
    d.retype("batch-price", ".5");
    ASSERT_TRUE(save());
    ASSERT_TRUE(d.waitGone("batch-price-dialog"));
    EXPECT_EQ(patches(), 1);
    EXPECT_EQ(sentPrices(), (std::vector<std::string>{"0.50"}));
    // An accepted change loads the list again.
    ASSERT_TRUE(waitUntil([&] { return loads() == 2; }));

    // The reload must be finished and laid out before the row's button is clicked again.
    ASSERT_TRUE(waitLoaded());
    ASSERT_TRUE(d.h.click("batch-edit-b0"));
    ASSERT_TRUE(d.waitShown("batch-price-dialog"));
    // Zero is a valid buy price and must not be taken for an empty field. The list still answers
    // 40.00, so it also counts as a change.
    d.retype("batch-price", "0");
    ASSERT_TRUE(save());
    ASSERT_TRUE(d.waitGone("batch-price-dialog"));
    EXPECT_EQ(sentPrices(), (std::vector<std::string>{"0.50", "0.00"}));
}

TEST_F(BuyPrice, ARefusalOrNoInternetStaysInsideWithTheTypedPriceAndBackWaitsForTheAnswer) {
    ASSERT_TRUE(openDialog());
    d.answer("PATCH", pricePath, FakeResponse::json(409, {{"code", "BATCH_EXHAUSTED"}}));
    d.retype("batch-price", "41.50");
    ASSERT_TRUE(save());
    ASSERT_TRUE(d.waitShown("batch-price-error"));
    EXPECT_EQ(d.h.text("batch-price-error"),
              "Nothing is left in this batch, so its buy price cannot be changed any more.");
    EXPECT_EQ(d.h.text("batch-price"), "41.50");
    EXPECT_TRUE(d.h.isShown("batch-price-dialog"));
    EXPECT_EQ(loads(), 1) << "the list is not touched";

    d.faults.offline = true;
    ASSERT_TRUE(save());
    // Waits for the text and not for the error to be shown, because the refusal's error is already
    // on screen.
    ASSERT_TRUE(waitUntil([&] { return d.h.text("batch-price-error") == "Connect to the internet to change a buy price."; }));
    // The language changes before the next press, so the offline sentence is checked in Kannada
    // for a new try.
    runTask(d.h.language().choose(AppLanguage::Kn));
    ASSERT_TRUE(save());
    ASSERT_TRUE(waitUntil(
        [&] { return d.h.text("batch-price-error") == QString::fromUtf8("ಖರೀದಿ ಬೆಲೆ ಬದಲಿಸಲು ಇಂಟರ್ನೆಟ್ಗೆ ಸಂಪರ್ಕಿಸಿ."); }));
    d.faults.offline = false;

    // While the change is on its way the buttons are shut and Back does nothing.
    auto hold = std::make_shared<FakeHold>();
    d.server.route("PATCH", pricePath, [hold](const FakeRequest&) {
        return FakeResponse::json(200, {{"changed", true}, {"purchasePricePerUnit", "41.50"}, {"remainingQuantity", "2.5"}})
            .heldBy(hold);
    });
    ASSERT_TRUE(save());
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    EXPECT_FALSE(d.h.property("batch-price-save", "enabled").toBool());
    EXPECT_FALSE(d.h.property("batch-price-cancel", "enabled").toBool());
    EXPECT_EQ(d.h.text("batch-price-save"), QString::fromUtf8("ಉಳಿಸಲಾಗುತ್ತಿದೆ..."));
    // Closing now would leave the user not knowing whether the change was made, so Escape must
    // have no effect until the answer is in.
    d.h.pressKey(Qt::Key_Escape);
    d.h.settle();
    EXPECT_TRUE(d.h.isShown("batch-price-dialog"));
    hold->release();
    ASSERT_TRUE(d.waitGone("batch-price-dialog"));
    // The first load came from opening the section; the second follows the accepted change.
    ASSERT_TRUE(waitUntil([&] { return loads() == 2; }));
}

// After a plain cancel, a price change lands while an older load is still held. The change must
// start a load of its own and not rely on the running one, whose rows may predate it.
TEST_F(BuyPrice, CancelClosesWithoutSendingAndAChangeDuringALoadStartsTheNewestLoad) {
    ASSERT_TRUE(openDialog());
    ASSERT_TRUE(d.h.click("batch-price-cancel"));
    ASSERT_TRUE(d.waitGone("batch-price-dialog"));
    EXPECT_EQ(patches(), 0);
    EXPECT_EQ(loads(), 1);

    // A load is on its way with rows that are already old when the change lands.
    auto hold = std::make_shared<FakeHold>();
    // The held answer has three rows and the later one has a single row, so the final count tells
    // which of them was kept.
    int asked = 0;
    d.server.route("GET", kBatchesPath, [&asked, hold](const FakeRequest&) {
        if (++asked == 1) return FakeResponse::json(200, batchPage(3, false)).heldBy(hold);
        return FakeResponse::json(200, batchPage(1, false));
    });
    d.answer("PATCH", pricePath,
             FakeResponse::json(200, {{"changed", true}, {"purchasePricePerUnit", "45.00"}, {"remainingQuantity", "2.5"}}));
    ASSERT_TRUE(d.h.click("batch-edit-b0"));
    ASSERT_TRUE(d.waitShown("batch-price-dialog"));
    // Started with the dialog already open, so the load is in flight when save is pressed.
    section()->load();
    ASSERT_TRUE(waitUntil([&] { return hold->waiting() == 1; }));
    d.retype("batch-price", "45");
    ASSERT_TRUE(save());
    ASSERT_TRUE(d.waitGone("batch-price-dialog"));
    // asked reaching 2 shows that the change sent a second request; loading ends with that request
    // although the first is still held.
    ASSERT_TRUE(waitUntil([&] { return asked == 2 && !section()->loading(); }));
    hold->release();
    d.h.settle(300);
    EXPECT_EQ(section()->batches()->rowCount(), 1);
}

}  // namespace
}  // namespace tavelko
