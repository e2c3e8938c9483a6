/*
 * Drives a whole PhoneHostController over loopback HTTP, with time, random bytes, addresses, shop
 * name and scan lookup supplied by the fixture. A test builds the host, starts an offer, lets test
 * phones join by the code or secret on screen, and reads the outcome from the replies and from the
 * host's state. build must come before start, and start before phone or joined, which need a
 * listening port. The clock and timers are fake and moved by the tests, while sockets and
 * coroutines run on the real event loop, so seconds serves for ticks and waitUntil for work on the
 * loop.
 */
#include "data/phone/phone_host_controller.h"

#include "core/async.h"
#include "data/phone/customer_display_controller.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"
#include "support/free_port.h"
#include "support/phone_test_client.h"
#include "support/qstring_printer.h"
#include "support/scripted_random_bytes.h"

#include <QCoro/QCoroSignal>
#include <QTcpServer>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace tavelko::test {
namespace {

QByteArray body(const PhoneJson& json) { return encodePhoneJson(json); }

// The offer secret inside a join link.
QString secretOf(const QString& link) {
    // Starts one past the question mark. Without one, indexOf gives -1 and the whole text is read
    // as the query.
    const QUrlQuery query(link.mid(link.indexOf(u'?') + 1));
    return query.queryItemValue(QStringLiteral("k"));
}

class PhoneHost : public ::testing::Test {
protected:
    PhoneHost() {
        // The default lookup knows one code, throws for BROKEN and answers "not found" to the
        // rest. It captures nothing and takes its arguments by value, so they live in the
        // coroutine's frame and outlast the call.
        onScan = [](PhoneSession, QString code) -> QCoro::Task<PhoneScanAnswer> {
            if (code == QStringLiteral("8901000000011")) co_return PhoneScanAnswer{true, QStringLiteral("Sugar")};
            if (code == QStringLiteral("BROKEN")) throw std::runtime_error("lookup failed");
            co_return PhoneScanAnswer{};
        };
    }
    ~PhoneHost() override {
        // The host is null if build was not called, and some tests have disposed it already, so
        // dispose has to stand a second call.
        if (host) host->dispose();
    }

    // May be called again within a test. The new host is constructed before the old one is
    // destroyed, and both use the same timers, so a test that rebuilds disposes the old host
    // first.
    PhoneHostController& build(QHostAddress listen = QHostAddress(QHostAddress::LocalHost)) {
        PhoneHostDeps deps;
        deps.counter = [] { return std::optional<QString>(QStringLiteral("C1")); };
        deps.clock = clock.function();
        // The lambda below is not a coroutine itself: it hands the pointer to a static one, which
        // keeps its own copy in its frame. A coroutine lambda would reach its captures through the
        // closure, which may be gone when it resumes.
        auto listed = &addresses;
        deps.addressLister = [listed]() { return listAddresses(listed); };
        auto names = &shopNameLoads;
        deps.shopNameLoader = [names]() { return loadShopName(names); };
        // Looks up the onScan member at each scan, so a test could replace it even after build.
        deps.onScan = [this](PhoneSession session, QString code) { return onScan(std::move(session), std::move(code)); };
        deps.display = [this](const PhoneSession&) { return display.current(); };
        deps.timers = timers;
        deps.random = random.source();
        deps.listenAddress = listen;
        deps.preferredPort = preferredPort;
        host = std::make_unique<PhoneHostController>(std::move(deps));
        return *host;
    }

    static QCoro::Task<QStringList> listAddresses(const QStringList* addresses) {
        // A turn of the event loop, as the platform's listing may take.
        QTimer turn;
        turn.setSingleShot(true);
        turn.start(0);
        co_await qCoro(&turn, &QTimer::timeout);
        co_return *addresses;
    }
    static QCoro::Task<std::optional<QString>> loadShopName(int* loads) {
        // The count lets a test see how many starts have got as far as reading the name.
        ++*loads;
        co_return QStringLiteral("Asha Stores");
    }

    void start() { runTask(host->startOffering()); }
    void stop() { runTask(host->stopOffering()); }
    // Moves the clock and fires the ticks that fall due, then lets what they queued finish
    // (the address listing takes a turn of the event loop).
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            timers->advance(1000);
            for (int turn = 0; turn < 4; ++turn) QCoreApplication::processEvents();
        }
    }
    const PhoneHostState& state() const { return host->state(); }
    // Needs a listening host, since it dereferences the port. The last argument grows by 1000 with
    // each phone (1000, 2000 and so on), so no two phones in a test start from the same seed.
    PhoneTestClient phone() { return PhoneTestClient(*state().port, clock.function(), ++nonceSeeds * 1000); }
    // A phone that joined by the code on screen and chose its job. After an earlier join the
    // renewal reads the addresses on a later turn of the event loop, so the new code is waited for.
    PhoneTestClient joined(const QString& name, const char* job) {
        // Comparing with usedCode keeps a second phone from joining by the code the first one has
        // spent. EXPECT is used because ASSERT works only in functions that return void.
        EXPECT_TRUE(waitUntil([&] { return state().code.has_value() && state().code != usedCode; }, 5000));
        usedCode = state().code;
        PhoneTestClient p = phone();
        // If the wait above failed there may be no code; the empty string then gives a failed join
        // with a message, where dereferencing the optional would be undefined.
        const PhoneReply join = p.joinByCode(usedCode.value_or(QString()), name);
        EXPECT_EQ(join.status, 200) << join.body.toStdString();
        const PhoneReply chosen = p.call("POST", "/phone/v1/job", body({{"job", job}}));
        EXPECT_EQ(chosen.status, 200) << chosen.body.toStdString();
        return p;
    }
    std::vector<QString> names() const {
        std::vector<QString> out;
        for (const auto& s : state().sessions) out.push_back(s.name);
        return out;
    }

    // Declared ahead of the timers and the display, which are built from it, and ahead of the
    // host. Members are destroyed in reverse order, so the host goes before the clock, timers,
    // display and lists it reads.
    FakeClock clock;
    std::shared_ptr<FakeTimerService> timers = std::make_shared<FakeTimerService>(&clock);
    ScriptedRandomBytes random{21};
    QStringList addresses{QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.5"), QStringLiteral("172.16.0.9"),
                          QStringLiteral("192.168.50.1")};
    int shopNameLoads = 0;
    std::function<QCoro::Task<PhoneScanAnswer>(PhoneSession, QString)> onScan;
    CustomerDisplayController display{clock.function()};
    std::unique_ptr<PhoneHostController> host;
    quint32 nonceSeeds = 0;
    std::optional<QString> usedCode;
    quint16 preferredPort = freePort();
};

TEST_F(PhoneHost, StartsWithNothingAndAnOfferShowsLinkCodeAndThreeAddresses) {
    build();
    // Building alone opens nothing: the state equals a default one until an offer starts.
    EXPECT_EQ(state(), PhoneHostState{});
    start();
    ASSERT_TRUE(state().port.has_value());
    // Four addresses are listed, and the first three are shown in the order of the list.
    EXPECT_EQ(state().addresses, addresses.mid(0, 3));
    ASSERT_TRUE(state().code.has_value());
    EXPECT_EQ(state().code->size(), 6);
    // The offer lasts five minutes. The clock has not moved since start, so the expiry can be
    // compared exactly.
    EXPECT_EQ(state().offerExpiresAtMs, clock.now() + 300000);
    EXPECT_EQ(state().problem, std::nullopt);
    const QString prefix = QStringLiteral("tavelko://connect/1?h=192.168.1.20,10.0.0.5,172.16.0.9&p=%1&k=")
                               .arg(*state().port);
    ASSERT_TRUE(state().qrData && state().qrData->startsWith(prefix)) << state().qrData.value_or(QString()).toStdString();
    EXPECT_EQ(secretOf(*state().qrData).size(), 64);

    // Opening the dialog again keeps the live offer and reads the name again.
    const PhoneHostState first = state();
    // Three seconds leave most of the five minutes, so the second start finds a live offer to
    // keep.
    seconds(3);
    start();
    EXPECT_EQ(state().qrData, first.qrData);
    EXPECT_EQ(state().code, first.code);
    EXPECT_EQ(shopNameLoads, 2);
}

TEST_F(PhoneHost, ADisplayPhoneJoinedByCodePollsIdleBillUpiPaidIdleWithTheRevisionRisingByOne) {
    build();
    start();
    const QString firstCode = *state().code;
    PhoneTestClient p = phone();
    const PhoneReply join = p.joinByCode(firstCode, QStringLiteral("Customer screen"));
    ASSERT_EQ(join.status, 200);
    EXPECT_EQ(join.json()["shopName"], "Asha Stores");
    EXPECT_EQ(join.json()["counter"], "C1");
    ASSERT_EQ(state().sessions.size(), 1u);
    // Joining gives the phone no job yet; that takes the separate job request further down.
    EXPECT_EQ(state().sessions[0].job, std::nullopt);
    EXPECT_EQ(state().sessions[0].sessionId, p.sessionId());

    // The used offer is replaced within a second by a new link and code (the renewal's address
    // listing may take a few more turns of the event loop on a busy machine).
    seconds(1);
    ASSERT_TRUE(waitUntil([&] { return state().code.has_value() && *state().code != firstCode; }, 5000));

    ASSERT_EQ(p.call("POST", "/phone/v1/job", body({{"job", "display"}})).status, 200);
    EXPECT_EQ(state().sessions[0].job, PhoneJob::display);

    const auto poll = [&](qint64 since) {
        const PhoneReply reply = p.call("GET", "/phone/v1/display?since=" + QByteArray::number(since));
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        // The signature is checked at each poll, the short answers included.
        EXPECT_TRUE(reply.signedWith(p.sessionKey()));
        return reply.json();
    };
    std::vector<std::pair<std::string, qint64>> seen;
    qint64 since = 0;
    // Acts as a phone does: it sends back the last revision it got and records only answers marked
    // as changed. It begins at 0, which differs from the first revision, 1, so the first answer is
    // a whole one.
    const auto follow = [&] {
        const PhoneJson answer = poll(since);
        if (!answer["changed"].get<bool>()) return;
        since = answer["rev"].get<qint64>();
        seen.emplace_back(answer["state"].get<std::string>(), since);
    };
    follow();
    follow();  // nothing new: the short answer
    EXPECT_EQ(poll(since).dump(), PhoneJson({{"rev", since}, {"changed", false}}).dump());

    const std::vector<DisplayBillLine> lines{{QStringLiteral("Sugar"), 1000, QStringLiteral("KG"), 4500}};
    display.setBill(lines, BillTotals{4500, 0, 4500, std::nullopt});
    follow();
    display.showUpi(DisplayUpi{QStringLiteral("upi://pay?am=45.00"), 4500, 4500, std::nullopt});
    follow();
    display.showPaid(4500);
    // Clearing the bill right after the payment must not wipe the paid screen: the next poll still
    // reads paid, and idle comes once the clock has moved two seconds.
    display.setBill({}, BillTotals{});
    follow();
    seconds(2);
    follow();
    follow();
    // Five visible changes give revisions 1 to 5 without a gap. Neither the repeated polls nor the
    // cleared bill behind the paid screen used up a number.
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, qint64>>{
                        {"idle", 1}, {"bill", 2}, {"upi", 3}, {"paid", 4}, {"idle", 5}}));

    const PhoneReply ping = p.call("GET", "/phone/v1/ping");
    EXPECT_EQ(ping.status, 200);
    EXPECT_EQ(ping.json()["nowMs"], clock.now());
    EXPECT_EQ(p.call("POST", "/phone/v1/leave").status, 200);
    EXPECT_TRUE(state().sessions.empty());
}

TEST_F(PhoneHost, AScannerJoinedByTheQrSecretRecordsEachAnsweredScan) {
    build();
    start();
    PhoneTestClient p = phone();
    ASSERT_EQ(p.joinBySecret(secretOf(*state().qrData), QStringLiteral("Shelf phone")).status, 200);
    ASSERT_EQ(p.call("POST", "/phone/v1/job", body({{"job", "scanner"}})).status, 200);
    EXPECT_EQ(state().sessions.at(0).job, PhoneJob::scanner);

    const PhoneReply found = p.call("POST", "/phone/v1/scan", body({{"code", "8901000000011"}}));
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.json().dump(), R"({"result":"found","name":"Sugar"})");
    EXPECT_EQ(state().sessions[0].lastScanName, QStringLiteral("Sugar"));
    EXPECT_EQ(state().sessions[0].lastScanAtMs, clock.now());

    // The scans lie 500 ms apart, so the recorded time tells which of them was stored last.
    clock.advance(500);
    const PhoneReply unknown = p.call("POST", "/phone/v1/scan", body({{"code", "0000000000017"}}));
    EXPECT_EQ(unknown.json().dump(), R"({"result":"unknown"})");
    // An unknown code is still an answered scan: it moves the time and clears the name that the
    // sugar scan left.
    EXPECT_EQ(state().sessions[0].lastScanName, std::nullopt);
    EXPECT_EQ(state().sessions[0].lastScanAtMs, clock.now());

    // A failing scan path answers 500 and records nothing; the phone stays.
    clock.advance(500);
    const PhoneReply broken = p.call("POST", "/phone/v1/scan", body({{"code", "BROKEN"}}));
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.error(), QStringLiteral("server_error"));
    // The recorded time is still that of the unknown scan, 500 ms back.
    EXPECT_EQ(state().sessions[0].lastScanAtMs, clock.now() - 500);
    EXPECT_EQ(names(), std::vector<QString>{QStringLiteral("Shelf phone")});
}

TEST_F(PhoneHost, WithTheUsualPortTakenTheServerTakesAnotherAndTheLinkCarriesIt) {
    QTcpServer squatter;
    // Taken before the host starts and held until the test ends, so binding the preferred port
    // fails and the host has to fall back.
    ASSERT_TRUE(squatter.listen(QHostAddress::Any, preferredPort));
    build();
    start();
    ASSERT_TRUE(state().port.has_value());
    EXPECT_NE(*state().port, preferredPort);
    // The link has to name the port really bound; the preferred one would lead a phone to the
    // squatter's socket.
    EXPECT_TRUE(state().qrData->contains(QStringLiteral("&p=%1&k=").arg(*state().port)));
    EXPECT_EQ(phone().joinByCode(*state().code, QStringLiteral("Phone")).status, 200);
}

TEST_F(PhoneHost, NoPrivateAddressOrNoPortShowsItsProblemAndNoOffer) {
    struct Case {
        const char* what;
        QStringList addresses;
        QHostAddress listen;
        PhoneHostProblem problem;
    };
    const Case cases[] = {
        {"no private address", {}, QHostAddress(QHostAddress::LocalHost), PhoneHostProblem::noNetwork},
        // An address this machine does not have: neither the preferred nor a free port binds.
        {"nothing binds", {QStringLiteral("192.168.1.20")}, QHostAddress(QStringLiteral("192.0.2.1")),
         PhoneHostProblem::cannotListen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The lister reads this member through a pointer when it is called, so the list has to be
        // set before start.
        addresses = c.addresses;
        build(c.listen);
        start();
        EXPECT_EQ(state().problem, c.problem);
        // Neither problem leaves a listening server or part of an offer behind.
        EXPECT_EQ(state().port, std::nullopt);
        EXPECT_EQ(state().qrData, std::nullopt);
        EXPECT_EQ(state().code, std::nullopt);
        EXPECT_EQ(state().offerExpiresAtMs, std::nullopt);
        seconds(2);  // the problem lasts: nothing renews
        EXPECT_EQ(state().problem, c.problem);
        stop();
        EXPECT_EQ(state().problem, std::nullopt);
        // Shuts this host down before the next build, which replaces it.
        host->dispose();
    }
    // With an address again the next start offers.
    addresses = QStringList{QStringLiteral("192.168.1.20")};
    build();
    start();
    EXPECT_EQ(state().problem, std::nullopt);
    EXPECT_TRUE(state().code.has_value());
}

TEST_F(PhoneHost, ClosingTheDialogKeepsTheServerForJoinedPhonesUntilTheLastOneLeaves) {
    build();
    start();
    PhoneTestClient a = joined(QStringLiteral("Phone"), "scanner");
    seconds(1);
    PhoneTestClient b = joined(QStringLiteral("Phone"), "display");
    // Two phones gave the same name; the later one gets a number so that they can be told apart.
    EXPECT_EQ(names(), (std::vector<QString>{QStringLiteral("Phone"), QStringLiteral("Phone (2)")}));
    stop();
    EXPECT_EQ(state().code, std::nullopt);
    EXPECT_EQ(state().qrData, std::nullopt);
    ASSERT_TRUE(state().port.has_value());
    // The ticks here, and the one after the first phone leaves, give the host a chance to close
    // too early; the port must outlast them.
    seconds(2);
    EXPECT_EQ(a.call("GET", "/phone/v1/ping").status, 200);
    EXPECT_EQ(a.call("POST", "/phone/v1/leave").status, 200);
    seconds(1);
    ASSERT_TRUE(state().port.has_value());
    EXPECT_EQ(b.call("POST", "/phone/v1/leave").status, 200);
    seconds(1);
    EXPECT_TRUE(waitUntil([&] { return !state().port.has_value(); }, 5000));
    // The tick has to end with the server, or a host with nothing to serve would keep waking.
    EXPECT_EQ(timers->pendingCount(), 0);
    EXPECT_EQ(b.call("GET", "/phone/v1/ping").status, 0);  // nobody listens any more
}

TEST_F(PhoneHost, DisconnectingEveryPhoneWhileOfferingShowsANewCodeAtOnce) {
    build();
    start();
    PhoneTestClient a = joined(QStringLiteral("A"), "scanner");
    const auto used = state().code;
    seconds(1);
    // The renewal after the join reads the addresses, which takes a turn of the event loop.
    ASSERT_TRUE(waitUntil([&] { return state().code.has_value() && state().code != used; }, 5000));
    const auto before = state().code;
    // No time passes and no event loop turn runs between this call and the checks, so the new code
    // must be in the state by the time disconnectAll returns.
    host->disconnectAll();
    EXPECT_TRUE(state().sessions.empty());
    ASSERT_TRUE(state().code.has_value());
    EXPECT_NE(state().code, before);
    // The server is still up, so the ended session gets an "unauthorized" reply. Where the server
    // has closed, the client reports status 0 instead.
    EXPECT_EQ(a.call("GET", "/phone/v1/ping").error(), QStringLiteral("unauthorized"));
}

TEST_F(PhoneHost, DisconnectingTheLastPhoneWhileTheDialogIsClosedStopsTheServer) {
    build();
    start();
    PhoneTestClient a = joined(QStringLiteral("A"), "display");
    stop();
    ASSERT_TRUE(state().port.has_value());
    // With the offer withdrawn, this phone is all that keeps the server up, so ending its session
    // closes the port as well.
    host->disconnect(a.sessionId());
    EXPECT_TRUE(state().sessions.empty());
    EXPECT_TRUE(waitUntil([&] { return !state().port.has_value(); }, 5000));
}

TEST_F(PhoneHost, AStartAndAStopIssuedTogetherTakeEffectInOrder) {
    build();
    // None of the four calls is awaited. The address listing suspends each start, which gives a
    // later stop the chance to run ahead unless the host keeps them in order.
    launchDetached(host->startOffering());
    launchDetached(host->stopOffering());
    launchDetached(host->startOffering());
    launchDetached(host->stopOffering());
    // Had a stop overtaken a start, an offer or a server would be left behind.
    EXPECT_TRUE(waitUntil([&] { return shopNameLoads == 2; }, 5000));
    QCoreApplication::processEvents();
    runTask(host->stopOffering());
    // The addresses of the last listing stay, so a stopped host does not equal a default state;
    // its other fields are empty.
    EXPECT_EQ(state(), (PhoneHostState{std::nullopt, std::nullopt, std::nullopt, addresses.mid(0, 3), std::nullopt, {},
                                       std::nullopt}));
    EXPECT_EQ(timers->pendingCount(), 0);
}

TEST_F(PhoneHost, APhoneIsMarkedLostAfterTenSilentSecondsAndAnswersAgainOnItsNextRequest) {
    build();
    start();
    PhoneTestClient a = joined(QStringLiteral("A"), "scanner");
    // The clock has stood still since the job request, so nine ticks are nine silent seconds and
    // the tenth reaches the limit.
    seconds(9);
    EXPECT_FALSE(state().sessions.at(0).lost);
    seconds(1);
    EXPECT_TRUE(state().sessions.at(0).lost);
    EXPECT_EQ(a.call("GET", "/phone/v1/ping").status, 200);
    EXPECT_FALSE(state().sessions.at(0).lost);
    // test() returns the new number, and the phone learns it from its next ping.
    EXPECT_EQ(host->test(), 1);
    EXPECT_EQ(a.call("GET", "/phone/v1/ping").json()["testSeq"], 1);
}

TEST_F(PhoneHost, RestartingForAnotherDeviceEndsEveryPhoneAndStartsFromTheFirstState) {
    build();
    start();
    PhoneTestClient a = joined(QStringLiteral("A"), "display");
    int changes = 0;
    // The slot holds changes by reference, and the host outlives the test body. It must be silent
    // by then, which the dispose below brings about.
    QObject::connect(host.get(), &PhoneHostController::stateChanged, [&] { ++changes; });
    host->restart();
    // The reset is complete when restart returns. Unlike a stop, it clears the addresses too, so
    // the state equals a default one.
    EXPECT_EQ(state(), PhoneHostState{});
    EXPECT_EQ(a.call("GET", "/phone/v1/ping").status, 0);
    seconds(2);
    EXPECT_EQ(timers->pendingCount(), 0);
    const int afterRestart = changes;

    // A disposed host publishes nothing more.
    start();
    ASSERT_TRUE(state().code.has_value());
    host->dispose();
    const PhoneHostState last = state();
    // Read after dispose, so a signal sent by dispose itself would be allowed; only later ones
    // would fail the test.
    const int beforeDispose = changes;
    seconds(2);
    EXPECT_EQ(state(), last);
    EXPECT_EQ(changes, beforeDispose);
    // Shows that the start after the restart did publish, so the silence is not due to a lost
    // connection.
    EXPECT_GT(beforeDispose, afterRestart);
}

}  // namespace
}  // namespace tavelko::test
