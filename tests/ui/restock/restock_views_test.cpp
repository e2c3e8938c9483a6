/*
 * Drives the restock offer views, and the models behind them, against a real database file. Offers
 * are built as JSON, parsed and stored through the repository, and the views and models are
 * expected to follow the store. The view tests open offers from the banner, the inbox or directly,
 * answer them, read back the stored decision and queued event, and then play the server's
 * settlement by writing it in a transaction. A fake clock drives ages and expiry, and the device
 * role decides who gets the banner and the buttons. The model tests at the end use their own
 * container and close the database once the models are gone.
 */
#include "core/async.h"
#include "data/api/api_client.h"
#include "data/api/io_http_transport.h"
#include "data/restock/restock_offer_reader.h"
#include "data/restock/restock_quote_repository.h"
#include "domain/iso_instant.h"
#include "providers/catalogue_flows.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/repository_providers.h"
#include "providers/restock_providers.h"
#include "providers/session_state_providers.h"
#include "support/coro_runner.h"
#include "support/fake_api_server.h"
#include "support/fake_clock.h"
#include "support/model_checker.h"
#include "support/qstring_printer.h"
#include "support/ui_fixture.h"
#include "ui/restock/restock_inbox_model.h"
#include "ui/restock/seller_photo_image_provider.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::QmlTestHarness;
using test::runTask;
using test::waitUntil;
using Json = nlohmann::ordered_json;

const QByteArray kHost = R"(
import QtQuick
import Tavelko.App
PageHost {
    RestockBanner {
        x: 16
        y: 16
        width: parent.width - 32
    }
}
)";

constexpr const char* kPhotoId = "0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b";

// Builds an offer in the shape parseOffer reads. The amounts agree: 2 x 40.00 = 80.00 and 1.5 x
// 45.00 = 67.50, together 147.50. Expiry is 48 hours after createdMs, so a test gets an expired
// offer by choosing an older creation time.
Json offerJson(const std::string& quoteId, const std::string& status, qint64 createdMs, bool withSeller) {
    Json lines = Json::array();
    lines.push_back(Json{{"shopProductId", "p-1"}, {"productName", "<b>Toor Dal</b> 1kg"}, {"categoryCode", "staples"},
                         {"unitType", "PCS"}, {"quantity", "2.000"}, {"quotedUnitPrice", "40.00"},
                         {"lineTotal", "80.00"}, {"outcome", nullptr}, {"skipReason", nullptr}});
    lines.push_back(Json{{"shopProductId", "p-2"}, {"productName", "Sugar"}, {"categoryCode", "staples"},
                         {"unitType", "KG"}, {"quantity", "1.500"}, {"quotedUnitPrice", "45.00"},
                         {"lineTotal", "67.50"}, {"outcome", nullptr}, {"skipReason", nullptr}});
    Json o{{"quoteId", quoteId},
           {"salespersonName", "Lakshmi <i>Traders</i>"},
           {"status", status},
           {"createdAt", isoUtcMillis(createdMs).toStdString()},
           {"expiresAt", isoUtcMillis(createdMs + 48 * 3600000LL).toStdString()},
           {"decidedAt", nullptr},
           {"totalAmount", "147.50"},
           {"lines", lines}};
    // Without a seller the key is left out altogether. With one, the company is null, and the
    // offer page then shows salespersonName in its place.
    if (withSeller) {
        o["seller"] = Json{{"name", "Ravi Kumar"}, {"company", nullptr}, {"phone", "+919845012345"},
                           {"selfieFileId", kPhotoId}};
    }
    return o;
}

// Takes the identity by value, so the coroutine holds its own copy and does not depend on the
// fixture's member while it runs.
QCoro::Task<std::optional<DeviceIdentity>> readyIdentity(std::optional<DeviceIdentity> identity) {
    co_return identity;
}

// A real encoded picture, because the owner's test waits until the image item has decoded it.
QByteArray pngBytes() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The restock views in a page host over a real database file, the photo from the fake
// HTTPS server, on an owner's device unless a test says otherwise.
class RestockViews : public ::testing::Test, public test::UiFixture {
protected:
    // The overrides are in place before a test loads a view, so views and repository work with
    // this clock, identity and server.
    RestockViews() {
        clock.set(1767258000000 + 3 * 3600000LL);  // 2026-01-01 12:00 UTC
        useFakeClock();
        // The lambda inside reads the identity member when it is called, so a later setRole also
        // reaches a repository that already exists.
        container().overrideWith(restockQuoteRepositoryProvider, [this](Container& c) {
            return std::make_shared<RestockQuoteRepository>(
                &c.read(appDatabaseProvider), &c.read(syncOutboxRepositoryProvider), &c.read(uuid7Provider),
                [this] { return readyIdentity(identity); }, clock.function());
        });
        // Copying the shared pointer lets the fetcher hold the client itself instead of reaching
        // it through the fixture.
        auto api = client;
        container().overrideWith(sellerSelfieFetcherProvider, [api](Container&) {
            auto f = std::make_shared<SellerSelfieFetcher>();
            f->fetch = [api](QString fileId) { return api->getBytes(QStringLiteral("/files/") + fileId, QStringLiteral("token")); };
            return f;
        });
        // The path must equal the one the fetcher builds from the selfieFileId, or the photo
        // request finds no route.
        server.route("GET", QStringLiteral("/files/") + QString::fromLatin1(kPhotoId), [](const test::FakeRequest&) {
            return test::FakeResponse::text(200, pngBytes(), "image/png");
        });
        setRole("OWNER");
    }
    // Views close here, while server, client and identity still exist: the base class destructor
    // runs after these members are gone, and the overrides above lead back to them. The image
    // textures go first, because releasing them needs the window.
    ~RestockViews() override {
        if (h.window()) QmlTestHarness::releaseImageTextures(*h.window());
        closeViews();
    }

    // Sets the role in both places: the member that the repository asks and the provider that the
    // container's other readers use. With just one of them changed, views and repository would
    // disagree about the device.
    void setRole(const char* role) {
        identity =
            DeviceIdentity{test::kUiShop, QStringLiteral("device-1"), QStringLiteral("C1"), QString::fromLatin1(role)};
        container().read(deviceIdentityProvider).set(identity);
    }
    RestockQuoteRepository& quotes() { return h.container().read(restockQuoteRepositoryProvider); }
    // Replaces the stored list, so an offer missing from the argument disappears. Each object has
    // to parse, because the result is dereferenced directly.
    void storeOffers(std::vector<Json> offers) {
        std::vector<Offer> parsed;
        for (const auto& o : offers) parsed.push_back(*parseOffer(o));
        runTask(quotes().replaceFromServer(std::move(parsed), true, clock.now()));
    }
    // Reads the database afresh and returns a copy, so call it again after a change. An unknown id
    // gives an empty optional; callers that dereference the result must have stored the offer
    // first.
    std::optional<db::RestockQuoteRow> row(const QString& id) {
        for (auto& r : runTask(quotes().all()))
            if (r.quoteId == id) return r;
        return std::nullopt;
    }
    bool textSoon(const QString& key, const QString& text) {
        return waitUntil([&] { return h.text(key) == text; }, 5000);
    }

    // Must stay above client: members are initialised in declaration order, and the client takes
    // its TLS settings and base URL from the server.
    test::FakeApiServer server;
    std::shared_ptr<ApiClient> client = std::make_shared<ApiClient>(
        std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
        ApiConfig::resolve(server.baseUrl()).config);
    std::optional<DeviceIdentity> identity;
};

// The base value is 09:00 UTC, so one hour more gives 10:00, two hours before the fixture's clock
// at 12:00.
const qint64 kTwoHoursAgo = 1767258000000 + 3600000LL;

TEST_F(RestockViews, TheOwnerOpensAnOfferFromTheBannerSeesTheSellerAndAcceptsIt) {
    // q-0 is 24 hours older and already accepted, so the banner counts q-1 alone.
    storeOffers({offerJson("q-1", "SENT", kTwoHoursAgo, true),
                 offerJson("q-0", "ACCEPTED", kTwoHoursAgo - 24 * 3600000LL, false)});
    ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
    ASSERT_TRUE(waitShown("restock-banner"));
    EXPECT_TRUE(textSoon("restock-banner-text", "1 restock offer waiting"));
    EXPECT_EQ(h.text("restock-banner-subtitle"), "Salespersons offered to restock your low items");
    EXPECT_EQ(h.text("restock-banner-open"), "Open Restock quotes ›");

    ASSERT_TRUE(h.click("restock-banner"));
    ASSERT_TRUE(waitShown("restock-inbox"));
    ASSERT_TRUE(waitShown("offer-q-1"));
    // The markup must appear as typed. The format is checked as well, because a QML Text left on
    // its automatic format would render the tags.
    EXPECT_EQ(h.text("offer-from-q-1"), "Lakshmi <i>Traders</i>");
    EXPECT_EQ(h.property("offer-from-q-1", "textFormat").toInt(), Qt::PlainText);
    EXPECT_EQ(h.text("offer-items-q-1"), QString::fromUtf8("2 items · ₹147.50"));
    EXPECT_EQ(h.text("offer-age-q-1"), "2 h ago");
    EXPECT_EQ(h.property("offer-chip-q-1", "text").toString(), "New");
    EXPECT_EQ(h.property("offer-chip-q-0", "text").toString(), "Accepted");
    // Newest first.
    EXPECT_LT(h.item("offer-q-1")->mapToScene({0, 0}).y(), h.item("offer-q-0")->mapToScene({0, 0}).y());

    ASSERT_TRUE(h.click("offer-q-1"));
    ASSERT_TRUE(waitShown("restock-offer-page"));
    ASSERT_TRUE(waitShown("offer-seller-card"));
    EXPECT_EQ(h.text("offer-seller-name"), "Ravi Kumar");
    EXPECT_TRUE(h.isShown("offer-seller-company"));
    EXPECT_EQ(h.text("offer-seller-company"), "Lakshmi <i>Traders</i>");
    EXPECT_EQ(h.text("offer-seller-phone"), "Phone: +919845012345");
    EXPECT_EQ(h.text("offer-summary"), QString::fromUtf8("2 items · ₹147.50"));
    // Created on 1 January at 10:00 UTC, plus 48 hours, is 3 January at 10:00.
    EXPECT_EQ(h.text("offer-time"), "Open until 3 Jan");
    EXPECT_EQ(h.property("offer-status", "text").toString(), "New");
    EXPECT_FALSE(h.isShown("offer-decision"));
    EXPECT_EQ(h.text("offer-line-name-0"), "<b>Toor Dal</b> 1kg");
    EXPECT_EQ(h.property("offer-line-name-0", "textFormat").toInt(), Qt::PlainText);
    // Trailing zeros of a quantity are dropped: 2.000 becomes 2, and 1.500 becomes 1.5.
    EXPECT_EQ(h.text("offer-line-quantity-0"), QString::fromUtf8("2 pcs × ₹40.00"));
    EXPECT_EQ(h.text("offer-line-quantity-1"), QString::fromUtf8("1.5 kg × ₹45.00"));
    EXPECT_EQ(h.text("offer-line-total-1"), QString::fromUtf8("₹67.50"));

    // The photo only on request, from the server, into memory.
    EXPECT_FALSE(h.isShown("offer-seller-photo"));
    ASSERT_TRUE(h.click("offer-seller-show-photo"));
    ASSERT_TRUE(waitShown("offer-seller-photo"));
    // The count also covers the time before the click, so 1 means that opening the page did not
    // fetch the photo as well.
    EXPECT_EQ(server.count("GET", QStringLiteral("/files/") + QString::fromLatin1(kPhotoId)), 1);
    // Status 1 is Image.Ready: the bytes were decoded and not merely received.
    EXPECT_TRUE(waitUntil([&] { return h.property("offer-seller-photo-image", "status").toInt() == 1; }, 5000));
    // With the QML image cache on, the picture could stay in memory after it is hidden. The store
    // going from 1 to 0 below checks the other place that holds it.
    EXPECT_FALSE(h.property("offer-seller-photo-image", "cache").toBool());
    EXPECT_TRUE(h.isShown("offer-seller-photo-note"));
    EXPECT_EQ(SellerPhotoStore::instance().size(), 1);
    ASSERT_TRUE(h.click("offer-seller-hide-photo"));
    ASSERT_TRUE(waitShown("offer-seller-show-photo"));
    EXPECT_EQ(SellerPhotoStore::instance().size(), 0);

    // Accept: the dialog, then the notice and the pending answer.
    ASSERT_TRUE(h.click("offer-accept"));
    ASSERT_TRUE(waitShown("offer-accept-dialog"));
    EXPECT_EQ(h.text("offer-accept-title"), "Accept this stock?");
    EXPECT_TRUE(h.text("offer-accept-text").startsWith(QString::fromUtf8("2 items worth ₹147.50 will be added")));
    ASSERT_TRUE(h.click("offer-confirm-yes"));
    ASSERT_TRUE(waitShown("offer-notice"));
    EXPECT_EQ(h.text("offer-notice-text"), "Saved. It goes to the server as soon as this phone is online.");
    EXPECT_TRUE(waitUntil([&] { return h.property("offer-status", "text").toString() == "Waiting to sync"; }, 5000));
    EXPECT_TRUE(textSoon("offer-decision",
                         "Waiting to sync. Your answer is saved and goes out when this phone is online. Stock changes "
                         "after the server has it."));
    EXPECT_FALSE(h.isShown("offer-accept"));
    EXPECT_FALSE(h.isShown("offer-decline"));
    // The texts on screen could be right without a saved answer, so the row itself is checked: the
    // action is ACCEPT and its state still PENDING.
    EXPECT_EQ(row("q-1")->decisionState, std::optional<QString>("PENDING"));
    EXPECT_EQ(row("q-1")->decisionAction, std::optional<QString>("ACCEPT"));

    // The worker's settlement shows on the open page.
    const QString eventId = *row("q-1")->decisionEventId;
    runTask(h.container().read(appDatabaseProvider).transaction([eventId](db::Tx& tx) {
        RestockQuoteRepository::markSettled(tx, eventId, DecisionReply{"ACCEPTED", std::nullopt, OfferStatus::accepted});
    }));
    EXPECT_TRUE(textSoon("offer-decision", "Accepted. The stock is added."));
    EXPECT_TRUE(waitUntil([&] { return h.property("offer-status", "text").toString() == "Accepted"; }, 5000));
    // Once the offer is settled, this line changes from the expiry date to when the offer was
    // made.
    EXPECT_TRUE(h.text("offer-time").startsWith("Offered "));
}

TEST_F(RestockViews, ADeclineNeedsAReasonCarriesItAndTheSettledDeclineShowsWhyItWasNotTaken) {
    storeOffers({offerJson("q-1", "SENT", kTwoHoursAgo, false)});
    ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
    // Opens the offer page without going through banner and inbox. The flow is not awaited, so the
    // next wait tells when the page is up.
    launchDetached(h.container().read(catalogueFlowsProvider).openRestockOffer(QStringLiteral("q-1")));
    ASSERT_TRUE(waitShown("offer-decline"));
    // No phone stored: no seller card.
    EXPECT_FALSE(h.isShown("offer-seller-card"));

    // Leaving the dialog without a reason writes nothing.
    ASSERT_TRUE(h.click("offer-decline"));
    ASSERT_TRUE(waitShown("decline-dialog"));
    EXPECT_EQ(h.text("decline-summary"), QString::fromUtf8("Decline the offer of ₹147.50 from Lakshmi <i>Traders</i>?"));
    // Confirming stays disabled until a reason is chosen. The check after the choice waits,
    // because the button may follow a moment later.
    EXPECT_FALSE(h.property("offer-confirm-yes", "enabled").toBool());
    ASSERT_TRUE(h.click("offer-confirm-cancel"));
    // Waits until the dialog is gone and not just hidden, so that the waits after the second click
    // cannot be met by the first dialog.
    ASSERT_TRUE(waitUntil([&] { return !h.find("decline-dialog"); }, 5000));
    EXPECT_FALSE(row("q-1")->decisionState);

    ASSERT_TRUE(h.click("offer-decline"));
    ASSERT_TRUE(waitShown("decline-choice-OUT_OF_BUDGET"));
    EXPECT_TRUE(h.isShown("decline-privacy"));
    ASSERT_TRUE(h.click("decline-choice-OUT_OF_BUDGET"));
    EXPECT_TRUE(waitUntil([&] { return h.property("offer-confirm-yes", "enabled").toBool(); }, 5000));
    ASSERT_TRUE(h.click("offer-confirm-yes"));
    ASSERT_TRUE(textSoon("offer-notice-text", "Saved. It goes to the server as soon as this phone is online."));
    // One copy serves the action checked here and the event id used below, so both belong to the
    // same decision.
    const auto pending = row("q-1");
    ASSERT_EQ(pending->decisionAction, std::optional<QString>("DECLINE"));
    auto& database = h.container().read(appDatabaseProvider);
    const auto events =
        runTask(database.read([&database](db::Db& d) { return d.select(database.syncOutboxQueue()); }));
    // Exactly one event also shows that the cancelled dialog queued nothing.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].eventType, "QUOTE_DECLINE");
    EXPECT_EQ(Json::parse(events[0].payloadJson.toStdString())["reason"], "OUT_OF_BUDGET");

    // The server says it was accepted before: the sentence says why the decline did not go.
    const QString eventId = *pending->decisionEventId;
    // The reply contradicts the answer: the shop declined, but the outcome is NOT_DECLINED and the
    // offer ends as accepted. The page must explain that instead of reporting a decline.
    runTask(h.container().read(appDatabaseProvider).transaction([eventId](db::Tx& tx) {
        RestockQuoteRepository::markSettled(tx, eventId,
                                            DecisionReply{"NOT_DECLINED", QString("ACCEPTED"), OfferStatus::accepted});
    }));
    EXPECT_TRUE(textSoon("offer-decision", "This offer had already been accepted, so it was not declined."));
    EXPECT_FALSE(h.isShown("offer-decline"));
}

TEST_F(RestockViews, AnotherDeviceSeesNoBannerAndAnOfferWithoutButtons) {
    storeOffers({offerJson("q-1", "SENT", kTwoHoursAgo, true)});
    // Set before loading, so the page starts out as a cashier's. The offer is the same open one
    // that gives the owner a banner and both buttons.
    setRole("CASHIER");
    ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
    // Nothing signals that a banner will not come, so one gets time to appear before the check.
    h.settle(200);
    EXPECT_FALSE(h.isShown("restock-banner"));
    // The offer page itself opens for a cashier too; what it lacks is the means to answer.
    launchDetached(h.container().read(catalogueFlowsProvider).openRestockOffer(QStringLiteral("q-1")));
    ASSERT_TRUE(waitShown("offer-summary"));
    EXPECT_FALSE(h.isShown("offer-accept"));
    EXPECT_FALSE(h.isShown("offer-decline"));
}

TEST_F(RestockViews, TheBannerShowsPastOffersWhenNoneWaitsAndTheInboxSaysWhenThereIsNone) {
    ASSERT_TRUE(h.loadSource(kHost)) << h.errors().toStdString();
    h.settle(200);
    EXPECT_FALSE(h.isShown("restock-banner"));
    // The inbox is opened while the store is empty and stays open, so the offers stored further
    // down must reach it without reopening.
    launchDetached(h.container().read(catalogueFlowsProvider).openRestockInbox());
    ASSERT_TRUE(waitShown("restock-empty"));
    EXPECT_EQ(h.text("restock-empty"), "No restock offers");

    // Created 72 hours ago with 48 hours to run, so it ended 24 hours ago. The stored status is
    // still SENT; "Expired" follows from the clock, and "3 days ago" below from 72 / 24.
    Json expired = offerJson("q-2", "SENT", clock.now() - 72 * 3600000LL, false);
    storeOffers({offerJson("q-1", "CANCELLED", kTwoHoursAgo, false), expired});
    ASSERT_TRUE(waitShown("offer-q-1"));
    EXPECT_EQ(h.property("offer-chip-q-1", "text").toString(), "Withdrawn");
    EXPECT_EQ(h.property("offer-chip-q-2", "text").toString(), "Expired");
    // One offer is withdrawn and the other has expired, so there is nothing to count and the
    // banner points to past offers.
    EXPECT_TRUE(textSoon("restock-banner-text", "Restock offers"));
    EXPECT_EQ(h.text("restock-banner-subtitle"), "See past offers");
    // Narrow: the lone arrow.
    h.resize(412, 760);
    EXPECT_TRUE(textSoon("restock-banner-open", QString::fromUtf8("›")));

    // The expired one without answer says so and offers nothing.
    ASSERT_TRUE(h.click("offer-q-2"));
    ASSERT_TRUE(waitShown("offer-expired"));
    EXPECT_EQ(h.text("offer-expired"), "This offer has expired.");
    EXPECT_EQ(h.text("offer-time"), "Offered 3 days ago");
    EXPECT_FALSE(h.isShown("offer-accept"));
}

TEST(RestockLists, TheInboxListFollowsTheStoreWithoutResets) {
    test::TempAppFolder folder;
    Container c;
    const QString path = folder.path();
    c.overrideWith(appDatabaseProvider,
                   [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
    c.read(deviceIdentityProvider).set(DeviceIdentity{"shop-1", "device-1", "C1", "OWNER"});
    {
        // The inner block ends the life of model, checker and log before the database is closed
        // below, so they are not watching it by then.
        RestockInboxModel inbox(c);
        test::ModelChecker checker(inbox.offers());
        test::ModelSignalLog log(inbox.offers());
        auto& repo = c.read(restockQuoteRepositoryProvider);
        auto store = [&](std::vector<Json> offers) {
            std::vector<Offer> parsed;
            for (const auto& o : offers) parsed.push_back(*parseOffer(o));
            runTask(repo.replaceFromServer(std::move(parsed), true, 0));
        };
        // Creation times of 1000, 2000 and 3000 ms serve here to put the offers in order.
        store({offerJson("q-1", "SENT", 1000, false), offerJson("q-2", "SENT", 2000, false)});
        ASSERT_TRUE(waitUntil([&] { return inbox.offers()->rowCount() == 2; }));
        store({offerJson("q-2", "SENT", 2000, false), offerJson("q-3", "SENT", 3000, false)});
        // The count is 2 before and after the swap, so it cannot show that the second list has
        // arrived; the first row can. With the newest first, q-3 takes the top, q-2 moves to
        // second place and q-1 is gone.
        ASSERT_TRUE(waitUntil([&] { return inbox.offers()->rowCount() == 2 && inbox.offers()->rows()[0].quoteId == "q-3"; }));
        EXPECT_TRUE(checker.faults().isEmpty()) << checker.faults().join("\n").toStdString();
        // A model reset would make an attached view rebuild its rows and lose its place, so the
        // swap has to arrive as row changes.
        EXPECT_FALSE(log.lines.contains("reset"));
    }
    runTask(c.read(appDatabaseProvider).close());
}

TEST(RestockLists, TheTabBadgeCountsOnlyTheOwnersUnansweredOpenOffersAsTheListChanges) {
    test::TempAppFolder folder;
    // Declared before the container, because the provider below captures it by reference and
    // locals are destroyed in reverse order.
    test::FakeClock clock{1767258000000};
    Container c;
    const QString path = folder.path();
    c.overrideWith(appDatabaseProvider,
                   [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
    c.overrideWith(nowMillisProvider, [&clock](Container&) { return std::make_shared<NowMillis>(clock.function()); });
    auto& identity = c.read(deviceIdentityProvider);
    identity.set(DeviceIdentity{"shop-1", "device-1", "C1", "OWNER"});
    {
        RestockWaitingCountModel badge(c);
        auto& repo = c.read(restockQuoteRepositoryProvider);
        auto store = [&](std::vector<Json> offers) {
            std::vector<Offer> parsed;
            for (const auto& o : offers) parsed.push_back(*parseOffer(o));
            runTask(repo.replaceFromServer(std::move(parsed), true, clock.now()));
        };
        EXPECT_EQ(badge.count(), 0);
        // Two open, one withdrawn, one past its expiry.
        store({offerJson("q-1", "SENT", clock.now() - 60000, false), offerJson("q-2", "SENT", clock.now() - 60000, false),
               offerJson("q-3", "CANCELLED", clock.now() - 60000, false),
               offerJson("q-4", "SENT", clock.now() - 49 * 3600000LL, false)});
        // q-1 and q-2 were made a minute ago and are open. q-3 is withdrawn, and q-4 is 49 hours
        // old, so its 48 hours ran out an hour ago. That leaves 2 of 4.
        ASSERT_TRUE(waitUntil([&] { return badge.count() == 2; }));
        // An answer on its way is no longer waiting.
        runTask(c.read(appDatabaseProvider).transaction([](db::Tx& tx) {
            // The row is updated directly, past the repository, so the badge has to follow the
            // table itself. q-1 drops out and q-2 remains: 2 - 1 = 1.
            db::RestockQuotesCompanion d;
            d.decisionAction = QStringLiteral("ACCEPT");
            d.decisionEventId = QStringLiteral("ev-1");
            d.decisionState = QStringLiteral("PENDING");
            tx.update(db::RestockQuotesTable(), d, QStringLiteral("quote_id = 'q-1'"));
        }));
        ASSERT_TRUE(waitUntil([&] { return badge.count() == 1; }));
        // Another role has no badge.
        identity.set(DeviceIdentity{"shop-1", "device-1", "C1", "CASHIER"});
        // Read without waiting: the change of role must take effect at once, although q-2 is still
        // open in the store.
        EXPECT_EQ(badge.count(), 0);
    }
    // Closed after the badge is gone but while the container that provides the database is alive;
    // the folder, declared first, outlives both.
    runTask(c.read(appDatabaseProvider).close());
}

}  // namespace
}  // namespace tavelko
