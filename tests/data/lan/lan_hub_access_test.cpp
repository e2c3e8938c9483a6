/*
 * Checks that whatever way a hub is asked, the caller sees one of four cases: Ok, Busy, Down or No
 * with its error. The first tests feed the two mapping functions directly. BothFaces then plays
 * the same scenarios through hub::Local, which works on the store, and through hub::Remote, which
 * sends signed requests by way of WireCalls, and expects identical answers. RemoteFace covers what
 * only the wire can bring: old keys, a skewed clock, a wrong key and a closed client.
 */
#include "data/lan/lan_hub_access.h"

#include "hub_server_fixture.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace tavelko {
namespace {

// The case of an answer as one text, so tables compare whole answers.
template <class T>
std::string caseOf(const hub::R<T>& r) {
    if (std::holds_alternative<hub::Ok<T>>(r)) return "Ok";
    if (std::holds_alternative<hub::Busy>(r)) return "Busy";
    if (std::holds_alternative<hub::Down>(r)) return "Down";
    // Whatever is left must be a No; std::get throws if another alternative is ever added to the
    // answer type. The reason follows the error after a space, as in "No conflict held", and is
    // left out when there is none.
    const auto& no = std::get<hub::No>(r);
    return "No " + no.error.toStdString() + (no.reason ? " " + no.reason->toStdString() : std::string());
}

TEST(HubAnswers, StoreOutcomesMapToTheSameCasesAsSignedAnswers) {
    struct Case {
        QString error;
        std::optional<QString> reason;
        std::string expected;
    };
    // The first three errors describe the hub's own condition and become Busy, losing their name.
    // The others are decisions about the request and keep both error and reason.
    const std::vector<Case> cases = {
        {"hub_full", std::nullopt, "Busy"},
        {"rate_limited", std::nullopt, "Busy"},
        {"server_error", std::nullopt, "Busy"},
        {"conflict", QStringLiteral("different_cart"), "No conflict different_cart"},
        {"conflict", QStringLiteral("held"), "No conflict held"},
        {"not_found", std::nullopt, "No not_found"},
        {"forbidden", std::nullopt, "No forbidden"},
        {"bad_request", std::nullopt, "No bad_request"},
    };
    for (const auto& c : cases) {
        // The same error goes in once as a store refusal and once as a signed answer, so a change
        // to one mapping without the other fails here.
        const auto local = hub::fromOutcome<int>(HubRefused{c.error, c.reason});
        const auto remote = hub::fromLanResult<int>(LanHubError{LanError{c.error, c.reason, std::nullopt}});
        EXPECT_EQ(caseOf(local), c.expected) << c.error.toStdString();
        EXPECT_EQ(caseOf(remote), c.expected) << c.error.toStdString();
    }
    // Created or replayed, the value comes through.
    EXPECT_EQ(hub::fromOutcome<int>(HubOk<int>{7, true}), (hub::R<int>{hub::Ok<int>{7}}));
    // Only the value remains; the flag that HubOk carries beside it has no place in the answer,
    // and the wire result has none to begin with.
    EXPECT_EQ(hub::fromLanResult<int>(LanSuccess<int>{7}), (hub::R<int>{hub::Ok<int>{7}}));
}

TEST(HubAnswers, UnsignedHintsAreBusyButARefusedSignatureAndUntrustedAnswersAreDown) {
    // An unsigned error never becomes a No, because nothing proves that the hub decided it. Only
    // "unauthorized" is Down here; the other hints read as Busy. A key_version hint is plain Busy
    // at this level too, since fetching newer keys is the work of hub::Remote, not of the mapping.
    const std::vector<std::pair<LanResult<int>, std::string>> cases = {
        {LanHint{LanError{"unauthorized", std::nullopt, std::nullopt}}, "Down"},
        {LanHint{LanError{"stale_time", std::nullopt, std::nullopt}}, "Busy"},
        {LanHint{LanError{"replayed", std::nullopt, std::nullopt}}, "Busy"},
        {LanHint{LanError{"too_large", std::nullopt, std::nullopt}}, "Busy"},
        {LanHint{LanError{"key_version", std::nullopt, 4}}, "Busy"},
        {LanHint{LanError{"conflict", QStringLiteral("held"), std::nullopt}}, "Busy"},  // unsigned: not a refusal
        {LanUnreachable{"timed out"}, "Down"},
        {LanUntrusted{"bad signature"}, "Down"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(caseOf(hub::fromLanResult<int>(result)), expected) << expected;
}

// The hub's answers read as the hub client reads them, over a signed test socket to a real
// hub: no answer is unreachable; a 2xx answer counts only when it is signed for this request
// and the route's reader takes it; an error answer is a signed refusal or an unsigned hint.
class WireCalls final : public hub::HubCalls {
public:
    // Takes over the client, which lives as long as this object; client() lends it out so that a
    // test can swap the signer between requests.
    explicit WireCalls(std::unique_ptr<test::LanTestClient> client) : client_(std::move(client)) {}

    std::optional<qint64> timeMs;  // signs with this time instead of the clock's
    // Counts every request handed to the client, answered or not, so tests can tell a retry from a
    // single try.
    int sent = 0;
    bool closed = false;

    test::LanTestClient& client() { return *client_; }

    // The request is made inside the coroutine body and blocks until it is answered; nothing here
    // suspends.
    QCoro::Task<LanResult<LanCartView>> submitCart(LanCartSubmit submit) override {
        co_return ask<LanCartView>("POST", "/lan/v1/carts", submit.toJson(), cartOf);
    }
    QCoro::Task<LanResult<LanCartView>> claim(QString billId) override { co_return step(billId, "claim"); }
    QCoro::Task<LanResult<LanCartView>> complete(QString billId) override { co_return step(billId, "complete"); }
    QCoro::Task<LanResult<LanCartView>> cancel(QString billId) override { co_return step(billId, "cancel"); }
    QCoro::Task<LanResult<std::vector<LanCartView>>> carts() override {
        co_return ask<std::vector<LanCartView>>("GET", "/lan/v1/carts", std::nullopt, parseLanCartList);
    }
    QCoro::Task<LanResult<LanNotice>> sendNotice(LanNoticeSubmit submit) override {
        co_return ask<LanNotice>("POST", "/lan/v1/notices", submit.toJson(), [](const LanJson& v) -> std::optional<LanNotice> {
            // A signed answer without the expected key yields nothing, which ask() reports as
            // untrusted instead of as an empty notice.
            if (!v.is_object() || !v.contains("notice")) return std::nullopt;
            return lanNoticeFromJson(v["notice"]);
        });
    }
    QCoro::Task<LanResult<LanNoticeList>> notices(qint64 after) override {
        // The cursor travels in the query; a GET sends no body.
        co_return ask<LanNoticeList>("GET", "/lan/v1/notices?after=" + QByteArray::number(after), std::nullopt,
                                     parseLanNoticeList);
    }
    void close() override { closed = true; }

private:
    // The cart sits under a "cart" key in the answer. Submit and the three steps share this
    // reader, so they all accept the same shape.
    static std::optional<LanCartView> cartOf(const LanJson& v) {
        if (!v.is_object() || !v.contains("cart")) return std::nullopt;
        return LanCartView::fromJson(v["cart"]);
    }
    // Claim, complete and cancel differ only in the last part of the path. The body is an empty
    // JSON object, not a missing one.
    LanResult<LanCartView> step(const QString& billId, const char* what) {
        return ask<LanCartView>("POST", "/lan/v1/carts/" + billId.toUtf8() + '/' + what, LanJson::object(), cartOf);
    }
    template <class T, class Reader>
    LanResult<T> ask(const QByteArray& method, const QByteArray& target, std::optional<LanJson> body, Reader reader) {
        // Counted before sending, so a request that gets no answer still shows up.
        ++sent;
        test::LanTestRequest request;
        request.method = method;
        request.target = target;
        if (body) request.body = encodeLanBody(*body);
        // Left empty, the client chooses the time itself; a set value lets a test sign as a device
        // whose clock is off.
        request.timeMs = timeMs;
        QString nonce;
        // The client hands back the nonce it used, and signedFor needs it below: a signature
        // counts only for the answer to this very request.
        const test::LanRawAnswer answer = client_->send(request, &nonce);
        // Status 0 stands for no HTTP answer at all and has to be caught before the status ranges,
        // or it would be read as an error with a missing body.
        if (answer.status == 0) return LanUnreachable{QStringLiteral("no answer")};
        const std::optional<LanJson> value = decodeLanJson(answer.body);
        const bool trusted = client_->signedFor(answer, nonce);
        if (answer.status >= 200 && answer.status < 300) {
            // A success must be both signed and valid JSON. Unlike an error, an unsigned success
            // has no weaker form to fall back on, so its value is discarded.
            if (!trusted || !value) return LanUntrusted{QStringLiteral("unsigned")};
            std::optional<T> read = reader(*value);
            if (!read) return LanUntrusted{QStringLiteral("unreadable")};
            return LanSuccess<T>{std::move(*read)};
        }
        // An error body that cannot be read says nothing usable, signed or not, and ends up as
        // Down through LanUntrusted.
        const std::optional<LanError> error = value ? LanError::fromJson(*value) : std::nullopt;
        if (!error) return LanUntrusted{QStringLiteral("no error body")};
        // The signature decides the weight of an error: a signed "conflict" with reason "held"
        // ends as "No conflict held", the same text unsigned ends as Busy.
        if (trusted) return LanHubError{*error};
        return LanHint{*error};
    }

    std::unique_ptr<test::LanTestClient> client_;
};

// The same scenarios through the hub device's own face and through another device's face
// over the signed wire, against one real hub.
class BothFaces : public test::HubServerFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The test parameter picks the face: false for Local, true for Remote.
    bool remote() const { return GetParam(); }

    // Local is told who acts, while Remote proves it by signing as that actor. Both end at the
    // same hubStore, so a test may seed the store directly and then ask through either face.
    std::unique_ptr<hub::Hub> face(const LanActor& actor) {
        if (!remote()) return std::make_unique<hub::Local>(hubStore, actor);
        auto calls = std::make_unique<WireCalls>(clientFor(actor));
        // This refresh reports success without changing any key, which is enough because these
        // clients are not given an old key version.
        return std::make_unique<hub::Remote>(std::move(calls), [] { return answer(true); });
    }
    static QCoro::Task<bool> answer(bool value) { co_return value; }

    template <class T>
    static std::string said(const hub::R<T>& r) {
        return caseOf(r);
    }
    // Gives state and holder for an Ok and the case for anything else. An unclaimed cart has no
    // holder, so its text ends in a space: "WAITING ".
    static std::string stateOf(const hub::R<LanCartView>& r) {
        const auto* ok = std::get_if<hub::Ok<LanCartView>>(&r);
        return ok ? ok->value.state.toStdString() + " " + ok->value.claimedByCounterCode.value_or(QString()).toStdString()
                  : caseOf(r);
    }
};

TEST_P(BothFaces, ACartsLifeGivesTheSameAnswersOnBothFaces) {
    auto helper = face(test::kHelper);
    auto counter = face(test::kCounter);
    auto other = face(test::kOtherCounter);
    const LanCartSubmit handed = cart(1);
    LanCartSubmit changed = handed;
    // Same bill id but one line fewer, so it is no repeat and must be refused as a different cart.
    // cart(1) has to have at least one line for this.
    changed.lines.pop_back();
    LanCartSubmit sameNumber = cart(2);
    // The reverse case: a new bill id that reuses a bill number already handed in.
    sameNumber.billNumber = handed.billNumber;

    // The calls build on each other: each answer depends on the state the earlier ones left, so a
    // new step belongs where the cart is in the right state, with its answer at the same place in
    // the list below.
    std::vector<std::string> answers;
    answers.push_back(stateOf(test::runTask(helper->submit(handed))));
    answers.push_back(stateOf(test::runTask(helper->submit(handed))));  // a repeat
    answers.push_back(said(test::runTask(helper->submit(changed))));
    answers.push_back(said(test::runTask(helper->submit(sameNumber))));
    // The roles are checked from both sides: a counter may not hand in a cart, and a helper may
    // not claim one.
    answers.push_back(said(test::runTask(counter->submit(cart(3, test::kCounter)))));
    answers.push_back(said(test::runTask(helper->claim(handed.billId))));
    answers.push_back(stateOf(test::runTask(counter->claim(handed.billId))));
    // C1 holds the cart now, so the second counter is turned away from all three steps; completing
    // gives its own reason, not_holder, while claiming and cancelling give held.
    answers.push_back(said(test::runTask(other->claim(handed.billId))));
    answers.push_back(said(test::runTask(other->complete(handed.billId))));
    answers.push_back(said(test::runTask(other->cancel(handed.billId))));
    answers.push_back(stateOf(test::runTask(counter->complete(handed.billId))));
    answers.push_back(stateOf(test::runTask(counter->complete(handed.billId))));  // a repeat
    // Once collected, the cart is closed even to the helper that handed it in.
    answers.push_back(said(test::runTask(helper->cancel(handed.billId))));
    // No cart with this id was ever submitted.
    answers.push_back(said(test::runTask(counter->claim(test::LanFixture::eventId(99)))));

    EXPECT_EQ(answers, (std::vector<std::string>{
                           "WAITING ",
                           "WAITING ",
                           "No conflict different_cart",
                           "No conflict number_taken",
                           "No forbidden",
                           "No forbidden",
                           "CLAIMED C1",
                           "No conflict held",
                           "No conflict not_holder",
                           "No conflict held",
                           "COLLECTED C1",
                           "COLLECTED C1",
                           "No conflict closed",
                           "No not_found",
                       }));
}

TEST_P(BothFaces, AFullHubIsBusyOnBothFaces) {
    // The store is filled directly and by another helper, so the refusal below shows that the
    // limit counts open carts across helpers and not for each one.
    for (int n = 1; n <= LanHubStore::kOpenCartLimit; ++n)
        ASSERT_TRUE(std::holds_alternative<HubOk<LanCartView>>(
            test::runTask(hubStore->submitCart(test::kOtherHelper, cart(n, test::kOtherHelper)))));
    auto helper = face(test::kHelper);
    EXPECT_EQ(said(test::runTask(helper->submit(cart(500)))), "Busy");
}

TEST_P(BothFaces, CartListsShowEachRoleItsCartsAndAnEmptyHubListsNone) {
    auto helper = face(test::kHelper);
    auto counter = face(test::kCounter);
    const auto empty = test::runTask(counter->carts());
    ASSERT_EQ(said(empty), "Ok");
    EXPECT_TRUE(std::get<hub::Ok<std::vector<LanCartView>>>(empty).value.empty());

    test::runTask(helper->submit(cart(1)));
    test::runTask(helper->submit(cart(2)));
    // cart(n) carries eventId(n) as its bill id, so this is the second cart.
    test::runTask(counter->claim(test::LanFixture::eventId(2)));
    test::runTask(counter->complete(test::LanFixture::eventId(2)));

    auto numbers = [](const hub::R<std::vector<LanCartView>>& r) {
        std::vector<std::string> out;
        // std::get throws if the answer is not Ok, which fails the test instead of comparing an
        // empty list.
        for (const auto& v : std::get<hub::Ok<std::vector<LanCartView>>>(r).value)
            out.push_back(v.billNumber.toStdString() + ":" + v.state.toStdString());
        return out;
    };
    // The collected cart has left the counter's list, although this counter finished it, while the
    // helper still sees how both of its carts ended.
    EXPECT_EQ(numbers(test::runTask(counter->carts())), (std::vector<std::string>{"H1-1:WAITING"}));
    EXPECT_EQ(numbers(test::runTask(helper->carts())), (std::vector<std::string>{"H1-1:WAITING", "H1-2:COLLECTED"}));
}

TEST_P(BothFaces, NoticesAreKeptOnceAndReadAboveTheCursor) {
    auto counter = face(test::kCounter);
    auto other = face(test::kOtherCounter);
    const LanNoticeSubmit first = notice(1);
    // Quantities keep their sign, so both a decrease and an increase must survive the trip through
    // JSON.
    const LanNoticeSubmit second = notice(2, {{QStringLiteral("p-2"), -500}, {QStringLiteral("p-3"), 1000}});

    const auto sent = test::runTask(counter->notice(first));
    ASSERT_EQ(said(sent), "Ok");
    EXPECT_EQ(std::get<hub::Ok<LanNotice>>(sent).value.seq, 1);
    EXPECT_EQ(std::get<hub::Ok<LanNotice>>(test::runTask(counter->notice(first))).value.seq, 1);  // a repeat
    // Repeating a notice is harmless only for its sender; the same notice from another counter is
    // refused. The next one still gets number 2, so neither the repeat nor the refusal used up a
    // number.
    EXPECT_EQ(said(test::runTask(other->notice(first))), "No conflict different_cart");
    ASSERT_EQ(said(test::runTask(other->notice(second))), "Ok");

    const auto all = test::runTask(other->notices(0));
    ASSERT_EQ(said(all), "Ok");
    const LanNoticeList& list = std::get<hub::Ok<LanNoticeList>>(all).value;
    EXPECT_EQ(list.latestSeq, 2);
    ASSERT_EQ(list.notices.size(), 2u);
    EXPECT_EQ(list.notices[0].fromCounterCode, QStringLiteral("C1"));
    EXPECT_EQ(list.notices[1].items, second.items);

    const auto none = test::runTask(other->notices(7));
    // A cursor of 7 lies beyond the newest notice. The list is empty, yet the latest number still
    // comes back as 2 and not as the cursor that was asked for.
    EXPECT_EQ(std::get<hub::Ok<LanNoticeList>>(none).value, (LanNoticeList{2, {}}));
}

// Runs every BothFaces test twice and names the runs Local and Remote, so a failure tells which
// face broke.
INSTANTIATE_TEST_SUITE_P(Faces, BothFaces, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Remote" : "Local"; });

// One version behind the hub's current key, which the hub answers with a key version error.
constexpr qint64 kHubKeyVersionOld = test::kHubKeyVersion - 1;

// What only another device's face meets: keys, clocks and signatures.
class RemoteFace : public test::HubServerFixture {
protected:
    // Scripted results for the key fetches, used from the front; once it is empty, each fetch
    // succeeds.
    std::deque<bool> refreshAnswers;
    int refreshes = 0;
    // Borrowed from the face made last. The face owns it, so it is valid only while that face
    // lives, and the next call of face() points it elsewhere.
    WireCalls* wire = nullptr;

    std::unique_ptr<hub::Remote> face(qint64 keyVersion, std::function<void()> onRefresh = {}) {
        auto calls = std::make_unique<WireCalls>(clientFor(test::kCounter, keyVersion));
        wire = calls.get();
        return std::make_unique<hub::Remote>(std::move(calls), [this, onRefresh] {
            ++refreshes;
            const bool ok = refreshAnswers.empty() ? true : refreshAnswers.front();
            if (!refreshAnswers.empty()) refreshAnswers.pop_front();
            // Runs only after a successful fetch, in place of the new keys arriving. Without it a
            // fetch claims success but the old key stays in use.
            if (ok && onRefresh) onRefresh();
            return answer(ok);
        });
    }
    static QCoro::Task<bool> answer(bool value) { co_return value; }
    // Replaces the signer on the live client, so the retry that follows within the same call
    // already signs with the new version.
    void useKeyVersion(qint64 version) {
        wire->client().setSigner(test::LanSigner::derived(test::kCounter.deviceId, test::kCounter.role,
                                                          test::kCounter.counterCode, version, test::kShopSecret));
    }
};

TEST_F(RemoteFace, AnOldKeyFetchesTheKeySetAndAsksOnceMore) {
    // The first request fails on the old version, the fetch switches the key, and the second
    // request succeeds: one refresh and two requests.
    auto remote = face(kHubKeyVersionOld, [this] { useKeyVersion(test::kHubKeyVersion); });
    EXPECT_EQ(caseOf(test::runTask(remote->carts())), "Ok");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(wire->sent, 2);
}

TEST_F(RemoteFace, AKeyThatStaysOldOrAFailedFetchIsBusy) {
    auto stale = face(kHubKeyVersionOld);  // the fetch brings no newer key
    EXPECT_EQ(caseOf(test::runTask(stale->carts())), "Busy");
    EXPECT_EQ(wire->sent, 2);  // no third try

    // The fetch itself fails now, so there is no reason to ask again and only one request goes
    // out. The request count starts at zero because the new face has its own WireCalls, while
    // refreshes belongs to the fixture and is reset by hand.
    refreshAnswers = {false};
    refreshes = 0;
    auto failed = face(kHubKeyVersionOld);
    EXPECT_EQ(caseOf(test::runTask(failed->carts())), "Busy");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(wire->sent, 1);
}

TEST_F(RemoteFace, AWrongKeyIsDownAndAClockOffIsBusy) {
    auto wrong = face(test::kHubKeyVersion);
    // The key version is current but the key is not the one the hub derives, so the signature does
    // not match. That is Down and not Busy, since waiting would not help.
    wire->client().setSigner(test::LanSigner{test::kCounter.deviceId, test::kCounter.role, test::kCounter.counterCode,
                                             test::kHubKeyVersion, QString(64, QLatin1Char('b'))});
    EXPECT_EQ(caseOf(test::runTask(wrong->carts())), "Down");

    auto skewed = face(test::kHubKeyVersion);
    // Signs as if ten minutes (600,000 ms) in the past, too far from the hub's clock to be
    // accepted.
    wire->timeMs = clock.now() - 10 * 60 * 1000;
    EXPECT_EQ(caseOf(test::runTask(skewed->carts())), "Busy");
    // Covers both faces above: neither a wrong key nor a wrong clock is a reason to fetch keys.
    EXPECT_EQ(refreshes, 0);
}

TEST_F(RemoteFace, AClosedFaceClosesItsClientOnceAndSendsNothingMore) {
    auto remote = face(test::kHubKeyVersion);
    remote->close();
    remote->close();
    EXPECT_TRUE(wire->closed);
    // A closed face answers Down by itself, without reaching the client, as the request count of
    // zero shows.
    EXPECT_EQ(caseOf(test::runTask(remote->claim(test::LanFixture::eventId(1)))), "Down");
    EXPECT_EQ(wire->sent, 0);
}

}  // namespace
}  // namespace tavelko
