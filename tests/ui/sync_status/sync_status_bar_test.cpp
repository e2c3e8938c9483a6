/*
 * Runs the real status bar in a QML scene over a database and the app's providers, with a fake
 * clock, fake timers and sheets that only record. A test first puts rows and provider values in
 * place, then loads the view, waits for banners to appear and reads their texts and positions.
 * Later changes go through the same repositories and providers, and the bar has to follow them by
 * itself. Clicks are judged by what reaches the recording sheets, the session controller or the
 * sync worker.
 */
#include "data/session/session_state.h"
#include "providers/lan_providers.h"
#include "providers/pull_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_providers.h"
#include "providers/sync_providers.h"
#include "providers/sync_sheets.h"
#include "ui/sync_status/sync_status_bar_model.h"

#include "core/async.h"
#include "support/fake_api_server.h"
#include "support/fake_refresh_token_store.h"
#include "support/ui_fixture.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using namespace test;
using Json = nlohmann::ordered_json;

// The sheets the banners open, recorded with what they were handed.
class RecordingSheets final : public SyncSheets {
public:
    using SyncSheets::SyncSheets;
    // Keeps the ids in the order handed over, one list for each call, so the size of refused is
    // the number of presses. It is a coroutine that ends at once, as if the sheet had been closed
    // straight away.
    QCoro::Task<void> showRefusedSheet(std::vector<db::OutboxEvent> events) override {
        QStringList ids;
        for (const auto& e : events) ids << e.eventId;
        refused.push_back(ids);
        co_return;
    }
    // Records note ids in the same way. They are numbers given by the database, so tests compare
    // lists with each other instead of with fixed values.
    QCoro::Task<void> showLanAttentionSheet(std::vector<db::LanAttentionRow> notes) override {
        QList<qint64> ids;
        for (const auto& n : notes) ids << n.id;
        lanNotes.push_back(ids);
        co_return;
    }
    // Keeps the number of waiting changes that the question to the user would mention.
    QCoro::Task<void> confirmPairAgain(qint64 waiting) override {
        pairAgain.push_back(waiting);
        co_return;
    }
    // This sheet is handed nothing, so counting the calls is all there is to record.
    QCoro::Task<void> showRelabelSheet() override {
        ++relabel;
        co_return;
    }
    std::vector<QStringList> refused;
    std::vector<QList<qint64>> lanNotes;
    std::vector<qint64> pairAgain;
    int relabel = 0;
};

const QString kStockIn = QStringLiteral("STOCK_IN_BATCH");
// The same body serves for each event; the tests tell events apart by id alone.
const QString kPayload = QStringLiteral(R"({"shopProductId":"p-1","quantityAdded":"1.000"})");

// Pads the number with zeros to 12 digits, which gives a well-formed UUID: eventId(3) ends in
// "-000000000003". The same number gives the same id, so a test can name an event again after
// queuing it.
QString eventId(int n) { return QStringLiteral("019b7a00-0000-7000-8000-%1").arg(n, 12, 10, QLatin1Char('0')); }

// The sync status bar over a real database, above a block that shows where the bar ends.
class SyncBar : public UiFixture {
public:
    // The fakes and overrides are set up here, before a test can load the view, so the bar's model
    // finds the recording sheets and not the real ones.
    SyncBar() {
        useFakeClock();
        useFakeTimers();
        setActiveShop();
        sheets = std::make_shared<RecordingSheets>(container(), container().readShared(pageStackProvider));
        container().overrideWithValue<SyncSheets>(syncSheetsProvider, sheets);
        // The session's tokens stay in memory, never in the platform's key storage.
        container().overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider,
                                                         std::make_shared<MemoryRefreshTokenStore>());
    }
    // Closes the views in the destructor's body, while the sheets and the base fixture still
    // exist.
    ~SyncBar() { closeViews(); }

    // The column places "below" right under the bar, so the top of that block measures the bar's
    // height, including zero. The object names are what the tests look items up by.
    bool load(QSize size = {1000, 600}) {
        return h.loadSource(R"(
import QtQuick
import Tavelko.App
Item {
    Column {
        width: parent.width
        SyncStatusBar { objectName: "bar"; width: parent.width }
        Rectangle { objectName: "below"; width: parent.width; height: 20 }
    }
})",
                            size);
    }

    // Queues event n through the real repository and waits for the result, so the row is stored
    // when this returns.
    db::OutboxEvent enqueue(int n) {
        return runTask(container().read(syncOutboxRepositoryProvider).enqueue(eventId(n), kStockIn, kPayload));
    }
    // Works on an event that enqueue(n) has already stored. A rejected event leaves the waiting
    // count and joins those to review.
    void reject(int n) {
        runTask(container().read(syncOutboxRepositoryProvider).markRejected(eventId(n), QStringLiteral("HTTP_422")));
    }
    // The kind is fixed, as the banner only counts notes; a test may add several.
    void note(const char* detail) {
        runTask(container()
                    .read(lanAttentionRepositoryProvider)
                    .add(QString::fromUtf8(detail), LanAttentionKind::cartExpired, std::nullopt));
    }
    // Looks the model up in the loaded scene, so load() has to come first. The result is null if
    // the scene holds no such model.
    SyncStatusBarModel* model() { return h.root()->findChild<SyncStatusBarModel*>(); }
    // A banner's message item is named after the banner's key with "-text" added: "sync-waiting"
    // gives "sync-waiting-text".
    QString text(const char* banner) { return h.text(QString::fromLatin1(banner) + QStringLiteral("-text")); }
    // Maps to scene coordinates, so that items with different parents can be compared by height on
    // the screen.
    qreal top(const char* key) { return h.item(QString::fromLatin1(key))->mapToScene({0, 0}).y(); }

    // Shared with the container, so a test reads the very object that the bar's model called.
    std::shared_ptr<RecordingSheets> sheets;
};

TEST(SyncStatusBar, WithNothingToSayTheBarTakesNoSpace) {
    SyncBar d;
    ASSERT_TRUE(d.load());
    // Something that must not appear can't be waited for, so the scene gets some time in which a
    // wrong banner would show up.
    d.h.settle(100);
    EXPECT_FALSE(d.h.isShown("sync-status-bar"));
    EXPECT_EQ(d.h.property("bar", "height").toReal(), 0.0);
    EXPECT_EQ(d.top("below"), 0.0);
}

TEST(SyncStatusBar, CombinedInputsStackTheirBannersInOrderWithTheirTextsAndFollowEveryChange) {
    SyncBar d;
    d.enqueue(1);
    d.enqueue(2);
    d.enqueue(3);
    // Of the three queued events one is refused, which leaves 2 for the waiting banner and 1 for
    // the review banner.
    d.reject(1);
    d.note("A cart was billed twice.");
    d.container().read(syncPhaseProvider).set(SyncPhase::offline);
    d.container().read(lanLinkProvider).set(LanLink::unreachable);
    ASSERT_TRUE(d.load());
    // The texts and positions below are read once without waiting, so the banners fed by database
    // rows must be there first.
    ASSERT_TRUE(d.waitShown("sync-waiting"));
    ASSERT_TRUE(d.waitShown("sync-attention"));
    ASSERT_TRUE(d.waitShown("sync-lan-attention"));

    EXPECT_EQ(d.text("sync-attention"), "1 change was refused by the server. It needs your attention.");
    EXPECT_EQ(d.text("sync-lan-attention"), "1 note from the shop's Wi-Fi needs a look.");
    EXPECT_EQ(d.text("sync-waiting"), "2 changes waiting to send. No connection.");
    EXPECT_EQ(d.text("sync-lan-link"), "The shop's Wi-Fi hub was not reached. Trying again.");
    // The order on the screen is checked by position, which also catches a layout that stacks a
    // correct list wrongly.
    EXPECT_LT(d.top("sync-attention"), d.top("sync-lan-attention"));
    EXPECT_LT(d.top("sync-lan-attention"), d.top("sync-waiting"));
    EXPECT_LT(d.top("sync-waiting"), d.top("sync-lan-link"));
    // The bar takes the height of its banners, and no more.
    EXPECT_NEAR(d.top("below"), d.top("sync-lan-link") + d.h.item("sync-lan-link")->height(), 0.5);
    EXPECT_TRUE(d.h.isShown("sync-attention-review"));
    // The retry button belongs to the blocked banner, so here it must not be found at all.
    EXPECT_FALSE(d.h.find("sync-retry"));

    // The server comes back: the waiting banner says so without the connection; then the
    // pull runs and the hub is found.
    d.container().read(syncPhaseProvider).set(SyncPhase::sending);
    // The banner stays and only its words change, so the wait is for the text; waiting for it to
    // be shown would succeed at once with the old words.
    ASSERT_TRUE(waitUntil([&] { return d.text("sync-waiting") == "2 changes waiting to send."; }));
    // A progress of 0 already counts as a running pull and raises the banner.
    d.container().read(pullProgressProvider).set(0);
    ASSERT_TRUE(d.waitShown("sync-pulling"));
    EXPECT_EQ(d.text("sync-pulling"), "Getting your items from the server (0 so far)...");
    // An idle link has nothing to report, so its banner goes away.
    d.container().read(lanLinkProvider).set(LanLink::idle);
    ASSERT_TRUE(d.waitGone("sync-lan-link"));

    // Blocked: the waiting banner gives way to the blocked one, with its button.
    d.container().read(syncPhaseProvider).set(SyncPhase::blocked);
    ASSERT_TRUE(d.waitShown("sync-blocked"));
    EXPECT_FALSE(d.h.isShown("sync-waiting"));
    EXPECT_EQ(d.text("sync-blocked"),
              "The server refused this device, so nothing is being sent. 2 changes are on hold.");
    EXPECT_TRUE(d.h.isShown("sync-retry"));
}

TEST(SyncStatusBar, TheReviewButtonsHandTheSheetsExactlyTheRowsTheBannersShowed) {
    SyncBar d;
    d.enqueue(1);
    d.enqueue(2);
    d.reject(1);
    d.reject(2);
    d.note("A cart was billed twice.");
    d.note("A claim was lost.");
    ASSERT_TRUE(d.load());
    // Both banners must stand before their counts are read and their buttons pressed.
    ASSERT_TRUE(waitUntil([&] { return d.h.isShown("sync-attention") && d.h.isShown("sync-lan-attention"); }));
    EXPECT_EQ(d.text("sync-attention"), "2 changes were refused by the server. They need your attention.");
    EXPECT_EQ(d.text("sync-lan-attention"), "2 notes from the shop's Wi-Fi need a look.");

    ASSERT_TRUE(d.h.click("sync-attention-review"));
    ASSERT_TRUE(waitUntil([&] { return d.sheets->refused.size() == 1; }));
    // The ids come in the order in which the events were queued.
    EXPECT_EQ(d.sheets->refused.at(0), (QStringList{eventId(1), eventId(2)}));
    ASSERT_TRUE(d.h.click("sync-lan-attention-review"));
    ASSERT_TRUE(waitUntil([&] { return d.sheets->lanNotes.size() == 1; }));
    // Only the number is checked here; the ids are compared with the second press further down.
    ASSERT_EQ(d.sheets->lanNotes.at(0).size(), 2);

    // A note that arrives later is on the next press, with the banner's new count.
    d.note("A third note.");
    ASSERT_TRUE(
        waitUntil([&] { return d.text("sync-lan-attention") == "3 notes from the shop's Wi-Fi need a look."; }));
    // Pressed only after the banner shows 3, so the press must hand over the three rows that the
    // user then sees.
    ASSERT_TRUE(d.h.click("sync-lan-attention-review"));
    ASSERT_TRUE(waitUntil([&] { return d.sheets->lanNotes.size() == 2; }));
    EXPECT_EQ(d.sheets->lanNotes.at(1).size(), 3);
    // The first two ids equal the whole earlier list, so the new note was added at the end and the
    // older ones kept their order.
    EXPECT_EQ(d.sheets->lanNotes.at(1).mid(0, 2), d.sheets->lanNotes.at(0));

    // Reviewed rows leave the banner.
    runTask(d.container().read(syncOutboxRepositoryProvider).markReviewed({eventId(1), eventId(2)}));
    ASSERT_TRUE(d.waitGone("sync-attention"));
}

TEST(SyncStatusBar, APairedCounterWhoseSignInEndedOffersPairingAgainWithTheWaitingCount) {
    SyncBar d;
    // Set up as a cashier's counter, the device counts as paired: the ended sign-in gives the
    // unlinked banner. The next test sets up an owner and gets the sign-in banner instead.
    d.setDevice(QStringLiteral("CASHIER"), QStringLiteral("C2"), QStringLiteral("dev-2"));
    d.enqueue(1);
    d.enqueue(2);
    d.enqueue(3);
    d.container().read(syncPhaseProvider).set(SyncPhase::sessionExpired);
    ASSERT_TRUE(d.load());
    ASSERT_TRUE(waitUntil([&] {
        return d.h.isShown("sync-unlinked") &&
               d.text("sync-unlinked") ==
                   "This device is no longer linked to the shop (the owner may have removed it). 3 changes on it "
                   "cannot be sent.";
    }));
    EXPECT_FALSE(d.h.isShown("sync-expired"));
    ASSERT_TRUE(d.h.click("sync-pair-again"));
    ASSERT_TRUE(waitUntil([&] { return d.sheets->pairAgain.size() == 1; }));
    // The number handed over is the one in the message: three events and no settings.
    EXPECT_EQ(d.sheets->pairAgain.at(0), 3);

    // Relabel notices open their sheet.
    d.write([](db::Tx& tx) {
        tx.insertOrUpdate(db::RelabelNoticesTable{},
                          db::RelabelNoticesCompanion::insert(QStringLiteral("p-1"), QStringLiteral("Rice"), 12, 40,
                                                              QStringLiteral("SERVER_CODE"), 1));
    });
    ASSERT_TRUE(d.waitShown("sync-relabel"));
    EXPECT_EQ(d.text("sync-relabel"), "1 item has a new number. Relabel its sack.");
    ASSERT_TRUE(d.h.click("sync-relabel-open"));
    ASSERT_TRUE(waitUntil([&] { return d.sheets->relabel == 1; }));
}

TEST(SyncStatusBar, SignInAgainOnTheEndedSignInBannerLeavesTheReadyState) {
    SyncBar d;
    d.setDevice(QStringLiteral("OWNER"));
    d.enqueue(1);
    d.container().read(syncPhaseProvider).set(SyncPhase::sessionExpired);
    ASSERT_TRUE(d.load());
    ASSERT_TRUE(d.waitShown("sync-expired"));
    EXPECT_EQ(d.text("sync-expired"), "Your sign-in ended. 1 change is waiting. Nothing is lost.");
    ASSERT_TRUE(d.h.click("sync-resign"));
    // This button opens no sheet, so the effect is looked for in the session controller.
    auto& ctl = d.container().read(sessionControllerProvider);
    // The sign-out may finish after the click has returned, so its state is waited for before the
    // message is read.
    ASSERT_TRUE(waitUntil([&] { return ctl.state()->is<SessionSignedOut>(); }));
    EXPECT_EQ(ctl.state()->as<SessionSignedOut>()->message,
              std::optional<QString>(
                  QStringLiteral("Sign in again to send what is waiting. Everything on this device is kept.")));
}

TEST(SyncStatusBar, AtLargeTextTheBannerHoldsItsScaleAndPutsTheButtonUnderTheMessage) {
    SyncBar d;
    d.enqueue(1);
    d.container().read(syncPhaseProvider).set(SyncPhase::blocked);
    // The narrow window leaves little room for message and button side by side.
    ASSERT_TRUE(d.load({420, 600}));
    ASSERT_TRUE(d.waitShown("sync-retry"));
    auto* model = d.model();
    ASSERT_TRUE(model);
    // Both pointers are used again after the scale changes, so the layout has to move these same
    // items and not build new ones.
    auto* text = d.h.item("sync-blocked-text");
    auto* button = d.h.item("sync-retry");
    // At 1.0 the button ends the row of the message.
    EXPECT_LT(button->mapToScene({0, 0}).y(), text->mapToScene({0, text->height()}).y());
    // Taken before the scale changes, as the base for the expected size below.
    const qreal normal = model->messageFont().pixelSize();

    model->setTextScale(1.5);
    // Positions are valid only once the new layout is done.
    ASSERT_TRUE(d.h.waitForLayout());
    EXPECT_DOUBLE_EQ(model->bannerTextScale(), 1.3);
    // A pixel size is a whole number, so the product is rounded: 14 times 1.3 is 18.2 and gives
    // 18.
    EXPECT_EQ(d.h.property("sync-blocked-text", "font").value<QFont>().pixelSize(), qRound(normal * 1.3));
    // The button now starts where the message ends. Half a pixel is allowed for fractional
    // positions.
    EXPECT_GE(button->mapToScene({0, 0}).y(), text->mapToScene({0, text->height()}).y() - 0.5);
    // Aligned to the trailing edge.
    EXPECT_NEAR(button->mapToScene({button->width(), 0}).x(), d.h.item("sync-blocked")->width() - 4, 1.0);
}

// A worker that the server halts, and its banner's "Try again".
TEST(SyncStatusBar, TryAgainResumesAWorkerTheServerHaltedAndTheWaitingChangeThenGoes) {
    // The server and its faults are declared before the fixture that is handed them, so they are
    // destroyed after it.
    FakeApiServer server;
    TransportFaults faults;
    SyncBar d;
    d.useApiServer(server, faults);
    d.setDevice(QStringLiteral("OWNER"));
    // The route captures this variable by reference, so changing it later changes the server's
    // next answer without a new route.
    int status = 403;
    server.route("POST", "/inventory/stock-in",
                 [&status](const FakeRequest&) { return FakeResponse::json(status, Json::object()); });
    // Pulls are answered with 503, so they bring in no rows and the outcome rests on the one
    // queued change.
    server.route("GET", "/sync/pull", [](const FakeRequest&) { return FakeResponse::json(503, Json::object()); });
    // Tokens are in place before the worker starts, so it has a session to send with.
    runTask(d.container().read(authServiceProvider).keep(TokenPair{"a1", "r1", 900}));
    d.enqueue(1);
    ASSERT_TRUE(d.load());
    auto& worker = d.container().read(syncWorkerProvider);
    // As the sync host starts it: not awaited.
    launchDetached(worker.start());
    // The 403 halts the worker, and the banner is expected only after that.
    ASSERT_TRUE(waitUntil([&] { return worker.halted(); }));
    ASSERT_TRUE(d.waitShown("sync-blocked"));
    EXPECT_EQ(d.text("sync-blocked"), "The server refused this device, so nothing is being sent. 1 change is on hold.");

    // Changed before the click, since the retry sends the change again and must meet the new
    // answer.
    status = 200;
    ASSERT_TRUE(d.h.click("sync-retry"));
    ASSERT_TRUE(waitUntil([&] { return !worker.halted(); }));
    ASSERT_TRUE(d.waitGone("sync-blocked"));
    // Sent: nothing waits any more, so no banner of the sending group stands.
    ASSERT_TRUE(waitUntil([&] { return d.model()->empty(); }));
    // Exactly two requests: the one refused with 403 and the one taken after the click. A halted
    // worker that went on trying would raise the count.
    EXPECT_EQ(server.count("POST", "/inventory/stock-in"), 2);
    EXPECT_EQ(d.events().at(0).status, "ACKED");
    // The worker is stopped before the views close and before status, which the route refers to,
    // goes out of scope. The destructor closes the views again, which has to do no harm.
    worker.stop();
    d.closeViews();
}

}  // namespace
}  // namespace tavelko
