/*
 * Decides which side of the app the device shows, shop or salesperson, and moves it there after
 * start-up, sign-in or pairing. Start-up goes by what is stored; a fresh sign-in asks "/auth/me"
 * and runs through finishSignIn, and for owners and people without a shop landPerson, to an entry
 * or to a state that explains the stop. requestedRole_ is set before finishSignIn when the person
 * picked a side; without it the landing goes by the answer. States leave through publish, where
 * finishPcSignIn can hold them back. Sign-out, role switching and sign-up go to three
 * collaborators that use this object as their SessionHost.
 */
#include "data/session/session_controller.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "data/session/session_role_switcher.h"
#include "data/session/session_sign_out.h"
#include "data/session/shop_sign_up.h"
#include "domain/json_read.h"
#include "domain/pairing_code.h"

#include <algorithm>
#include <limits>

namespace tavelko {

namespace {

namespace msg = signedOutMessage;

const QString kOwner = QStringLiteral("OWNER");

// The serial after the counter code of a bill number: digits only, and one more than it
// must still fit, so a number too large is skipped instead of wrapping.
std::optional<qint64> billSerial(const QString& part) {
    if (part.isEmpty()) return std::nullopt;
    // toLongLong would also accept a sign or outer spaces, as in "-5" or " 7", so the characters
    // are checked first.
    for (const QChar c : part)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const qint64 n = part.toLongLong(&ok);
    if (!ok || n == std::numeric_limits<qint64>::max()) return std::nullopt;
    return n;
}

// Runs a port's task inside a coroutine, so even a failure to start it is caught by the
// caller's handler.
QCoro::Task<void> runPort(std::function<QCoro::Task<void>()> port) { co_await port(); }

// The parameter keeps the controller alive in this coroutine's frame until the task ends; the
// task's own frame may hold only a bare this.
QCoro::Task<void> holding(std::shared_ptr<SessionController> self, QCoro::Task<void> task) {
    (void)self;
    co_await std::move(task);
}

// Fits a task with a value to detach, which takes only Task<void>; the value is thrown away.
template <class T>
QCoro::Task<void> dropValue(QCoro::Task<T> task) {
    co_await std::move(task);
}

}  // namespace

// The state starts as loading until start() or a sign-in publishes another. signOut_ must be made
// before roles_, which receives a reference to it.
SessionController::SessionController(SessionControllerDeps deps)
    : d_(std::move(deps)), states_(std::make_shared<Observable<SessionStatePtr>>(sessionLoading())) {
    SessionHost& host = *this;
    signOut_ = std::make_unique<SessionSignOut>(
        host, SessionSignOutDeps{d_.db, d_.auth, d_.identities, d_.ports, d_.devices, d_.sessions, d_.deviceIdentity,
                                 d_.activeShopId, d_.roleAccess, d_.shopRolePending});
    roles_ = std::make_unique<SessionRoleSwitcher>(host, *signOut_, d_.auth, d_.identities);
    signUp_ = std::make_unique<ShopSignUp>(host, d_.auth, d_.identities, d_.ports, d_.roleAccess);
}

SessionController::~SessionController() { dispose(); }

// Does not stop coroutines already under way. Those that read disposed_ after an await, the bill
// seeding and the shop role confirmation, give up by themselves.
void SessionController::dispose() {
    disposed_ = true;
    autoSignInSubscription_.reset();
    shopRoleRetryTimer_.cancel();
}

// Runs a task nobody awaits. While a shared_ptr owns the controller, it is held until the task
// ends; otherwise lock() gives nothing and the task is launched without that hold.
void SessionController::detach(QCoro::Task<void> task) {
    if (auto self = weak_from_this().lock()) {
        launchDetached(holding(std::move(self), std::move(task)));
    } else {
        launchDetached(std::move(task));
    }
}

template <class T>
void SessionController::detachValue(QCoro::Task<T> task) {
    detach(dropValue(std::move(task)));
}

// While capturedStates_ is engaged, states other than ready and salesperson are collected instead
// of shown. A working state empties the collection and goes out, so an empty list at the end means
// success: finishing, then ready, leaves nothing captured.
void SessionController::publish(SessionStatePtr next) {
    const bool working = next->is<SessionReady>() || next->is<SessionSalesperson>();
    if (capturedStates_ && !working) {
        capturedStates_->push_back(std::move(next));
        return;
    }
    if (capturedStates_) capturedStates_->clear();  // the finish reached a working state after all
    states_->set(std::move(next));
}

// ---------------------------------------------------------------- start-up and sign-in

QCoro::Task<void> SessionController::start() {
    // The stored identity decides first. With one, the shop opens from stored data and no server
    // answer is awaited, unless the owner was last on the seller side.
    auto ids = d_.identities;
    const auto identity = co_await ids->read();
    if (!identity) {
        const bool salesperson = co_await ids->salespersonMode();
        const bool session = co_await d_.auth->hasSession();
        // Salesperson mode without a session is a leftover: it is cleared, so that the next
        // sign-in does not start from it.
        if (!session) {
            if (salesperson) co_await ids->setSalespersonMode(false);
            publish(sessionSignedOut());
            co_return;
        }
        if (salesperson) {
            rememberRole(WelcomeRole::Seller);
            co_await refreshAccess();
            publish(sessionSalesperson());
            // The entry is already published, so this question to the server does not delay it.
            if (!co_await ids->shopProfileKnown()) detachValue(refreshRoleFlags());
            co_return;
        }
        // There is a session but neither an identity nor salesperson mode, so the sign-in never
        // reached an entry; it is finished now.
        co_await finishSignIn();
        co_return;
    }
    const bool ownerWithSellerSide = identity->role == kOwner && co_await ids->hasSellerProfile();
    if (ownerWithSellerSide && co_await ids->salespersonMode() && co_await d_.auth->hasSession()) {
        co_await enterSeller();
        co_return;
    }
    // An owner with a seller profile may still have the seller role on the server, so enter is
    // told to confirm the shop role in the background.
    enter(*identity, ownerWithSellerSide);
    // The mark outlives a failed or interrupted seeding, so each start that enters the shop here
    // tries again until it succeeds.
    if (co_await ids->seedPending()) detachValue(seedBillNumbers(*identity));
}

// Needs a session. Offline and unreadable answers publish a finishing state and keep the session,
// so the step can be repeated; an unauthorized answer asks for a new sign-in.
QCoro::Task<void> SessionController::finishSignIn() {
    auto auth = d_.auth;
    const ApiResult r = co_await auth->authedGet(QStringLiteral("/auth/me"));
    if (std::holds_alternative<ApiOffline>(r)) {
        publish(sessionFinishing(SignInProblem::offline));
        co_return;
    }
    if (std::holds_alternative<ApiUnauthorized>(r)) {
        publish(sessionSignedOut(msg::signInAgain));
        co_return;
    }
    const auto* ok = std::get_if<ApiOk>(&r);
    const auto me = ok ? Me::parse(ok->value) : std::nullopt;
    if (!me) {
        publish(sessionFinishing(SignInProblem::unavailable));
        co_return;
    }
    const auto stored = co_await d_.identities->read();
    if (stored) {
        const auto shop = me->shopId ? me->shopId : (me->profiles ? me->profiles->shopId : std::nullopt);
        // A device that holds one shop's identity does not open another's: stored "A" against an
        // answer of "B" ends in sign-out. An answer with no shop id at all also counts as
        // different, since an empty optional equals no text.
        if (shop != stored->shopId) {
            co_await auth->signOut();
            publish(sessionSignedOut(msg::otherShop));
            co_return;
        }
    }
    // Owners and people without a shop may have two sides to choose from, so they go to
    // landPerson; staff go straight into their shop below.
    if (!me->shopId || me->role == kOwner) {
        co_await landPerson(*me, stored);
        co_return;
    }
    if ((me->role == QLatin1String("CASHIER") || me->role == QLatin1String("HELPER")) && me->deviceId &&
        me->counterCode) {
        const DeviceIdentity identity{*me->shopId, *me->deviceId, *me->counterCode, *me->role};
        // Saved before entering, so that a restart finds the same identity.
        co_await d_.identities->save(identity);
        enter(identity, false);
        co_return;
    }
    co_await auth->signOut();
    publish(sessionSignedOut(msg::cannotSignIn));
}

QCoro::Task<void> SessionController::landPerson(Me me, std::optional<DeviceIdentity> stored) {
    auto ids = d_.identities;
    // Without profiles the answer cannot vouch for a seller side, so a device that already holds a
    // shop refuses the request.
    if (stored && requestedRole_ == WelcomeRole::Seller && !me.profiles) {
        co_await d_.auth->signOut();
        publish(sessionSignedOut(msg::otherShop));
        co_return;
    }
    Landing landing;
    if (me.profiles) {
        // The two flags use different tests: a suspended seller does not count as having a
        // profile, while a suspended shop does.
        co_await ids->setHasSellerProfile(me.profiles->seller == ProfileState::Active);
        co_await ids->setHasShopProfile(me.profiles->shopkeeper != ProfileState::None);
        landing = requestedRole_ ? decideLanding(*requestedRole_, me.profiles->seller, me.profiles->shopkeeper, me.activeRole)
                                 : decideLandingWithoutRequest(me.activeRole, me.profiles->seller, me.profiles->shopkeeper);
    } else {
        if (!requestedRole_) {
            if (!me.shopId) {
                co_await enterShoplessAccount();
            } else {
                co_await enterOwnerOrReject(me, stored);
            }
            co_return;
        }
        const WelcomeRole requested = *requestedRole_;
        // Without profiles the shop's state is inferred from the shop id. The seller side needs a
        // request of its own, which is skipped when the person asked for the shop and has one:
        // seller then stays None without having been checked.
        const ProfileState shop = me.shopId ? ProfileState::Active : ProfileState::None;
        ProfileState seller = ProfileState::None;
        if (!(requested == WelcomeRole::Shopkeeper && shop == ProfileState::Active)) {
            const auto probed = co_await probeSeller();
            // probeSeller has already published the reason, so a second state here would overwrite
            // it.
            if (!probed) co_return;
            seller = *probed;
        }
        landing = decideLanding(requested, seller, shop, std::nullopt, false);
    }
    // Kept for continueAs, which passes it on when the person picks a side from a landing.
    serverReportsProfiles_ = me.profiles.has_value();
    switch (landing) {
        case Landing::EnterShop:
            co_await enterOwnerOrReject(me, stored);
            co_return;
        case Landing::EnterSeller:
            co_await enterSeller();
            co_return;
        case Landing::CreateShop:
            publish(sessionNeedsShop());
            co_return;
        // The landing states are published without a sign-out, so the session is still there for
        // the person's next choice.
        case Landing::SellerOnly:
            publish(sessionLanding(LandingKind::sellerOnly));
            co_return;
        case Landing::ShopOnly:
            publish(sessionLanding(LandingKind::shopOnly));
            co_return;
        case Landing::NoSeller:
            publish(sessionLanding(LandingKind::noSeller));
            co_return;
        case Landing::CannotSignIn:
            publish(sessionLanding(LandingKind::cannotSignIn));
            co_return;
        // The one case that leaves the switch: it goes on to the sign-out below.
        case Landing::AskAgain:
            break;
    }
    co_await d_.auth->signOut();
    publish(sessionSignedOut(msg::signInAgain));
}

// Learns whether the person is a salesperson by asking for the seller feed: data means active, a
// refusal as not a salesperson or not found means none. An empty return means the question stayed
// open and a state has been published, so callers must just stop.
QCoro::Task<std::optional<ProfileState>> SessionController::probeSeller() {
    auto ports = d_.ports;
    const FeedResult<ShopCardsPage> answer = co_await ports->probeSellerFeed();
    std::optional<SignInProblem> problem;
    std::optional<ProfileState> seller = std::visit(
        overloaded{[](const FeedData<ShopCardsPage>&) -> std::optional<ProfileState> { return ProfileState::Active; },
                   [](const FeedNotSalesperson&) -> std::optional<ProfileState> { return ProfileState::None; },
                   [](const FeedNotFound&) -> std::optional<ProfileState> { return ProfileState::None; },
                   [](const FeedSessionEnded&) -> std::optional<ProfileState> { return std::nullopt; },
                   [&](const FeedOffline&) -> std::optional<ProfileState> {
                       problem = SignInProblem::offline;
                       return std::nullopt;
                   },
                   [&](const FeedRateLimited&) -> std::optional<ProfileState> {
                       problem = SignInProblem::tooManyRequests;
                       return std::nullopt;
                   },
                   [&](const FeedUnavailable&) -> std::optional<ProfileState> {
                       problem = SignInProblem::unavailable;
                       return std::nullopt;
                   }},
        answer);
    if (seller) co_return seller;
    // An ended session is the one open answer that sets no problem, so it leads to signed out
    // instead of a finishing state.
    if (problem) {
        publish(sessionFinishing(*problem));
    } else {
        publish(sessionSignedOut(msg::signInAgain));
    }
    co_return std::nullopt;
}

// Enters only with the owner role, shop id, device id and counter code all present, since the
// identity is built from them; otherwise the session is ended.
QCoro::Task<void> SessionController::enterOwnerOrReject(Me me, std::optional<DeviceIdentity> stored) {
    auto ids = d_.identities;
    if (me.role == kOwner && me.shopId && me.deviceId && me.counterCode) {
        const DeviceIdentity identity{*me.shopId, *me.deviceId, *me.counterCode, kOwner};
        // The mark goes first: an identity is never stored without it on a fresh device.
        if (!stored) co_await ids->setSeedPending(true);
        co_await ids->save(identity);
        enter(identity, false);
        // Reads the mark instead of testing stored, so a device whose earlier seeding failed takes
        // it up again.
        if (co_await ids->seedPending()) detachValue(seedBillNumbers(identity));
        co_return;
    }
    co_await d_.auth->signOut();
    publish(sessionSignedOut(msg::cannotSignIn));
}

QCoro::Task<void> SessionController::enterShoplessAccount() {
    const auto probed = co_await probeSeller();
    if (!probed) co_return;
    if (*probed == ProfileState::Active) {
        co_await enterSeller();
    } else {
        publish(sessionNeedsShop());
    }
}

// The order matters: the pending mark, identity and shop id are set before the ready state goes
// out, so whoever reacts to it finds them in place. The role and retry state of an earlier sign-in
// are dropped first.
void SessionController::enter(const DeviceIdentity& identity, bool confirmShopRole) {
    if (!identity.canManageStock()) {
        detach(runPort(d_.ports->clearProfitCache));
        detach(runPort(d_.ports->clearReportsBoardCache));
    }
    if (identity.role == kOwner) rememberRole(WelcomeRole::Shopkeeper);
    requestedRole_.reset();
    signUp_->forgetReturns();
    shopRoleRetryTimer_.cancel();
    // Makes a confirmation still waiting for its answer out of date, so it cannot touch the
    // pending mark set next.
    ++shopRoleRun_;
    d_.shopRolePending->set(confirmShopRole);
    d_.deviceIdentity->set(identity);
    d_.activeShopId->set(identity.shopId);
    publish(sessionReady(identity));
    detach(refreshAccess());
    // Must follow publish: ensureShopRole gives up at once when the state is not ready.
    if (confirmShopRole) detach(ensureShopRole());
}

// Salesperson mode is stored first, so a restart comes back to this side. Only the live identity
// and shop id are cleared; the stored identity is left alone here, which lets an owner return to
// the shop.
QCoro::Task<void> SessionController::enterSeller() {
    auto ids = d_.identities;
    co_await ids->setSalespersonMode(true);
    co_await ids->setHasSellerProfile(true);
    requestedRole_.reset();
    signUp_->forgetReturns();
    shopRoleRetryTimer_.cancel();
    ++shopRoleRun_;
    d_.shopRolePending->set(false);
    d_.deviceIdentity->set(std::nullopt);
    d_.activeShopId->set(std::nullopt);
    rememberRole(WelcomeRole::Seller);
    co_await refreshAccess();
    publish(sessionSalesperson());
}

// Asks the server to make the shop role active, and repeats while the failure may pass. Each run
// takes a new number: if run 4 waits and a new entry makes it 5, the answer to run 4 is ignored.
QCoro::Task<void> SessionController::ensureShopRole() {
    shopRoleRetryTimer_.cancel();
    const quint64 run = ++shopRoleRun_;
    auto pending = d_.shopRolePending;
    // Once the device left the ready state there is nothing to confirm.
    if (disposed_ || !state()->is<SessionReady>()) {
        pending->set(false);
        co_return;
    }
    bool retry = false;
    try {
        const auto install = co_await installId();
        auto auth = d_.auth;
        const ApiResult r = co_await auth->switchRole(QStringLiteral("SHOPKEEPER"), install);
        // Returns without clearing the mark, which now belongs to the newer run or entry.
        if (run != shopRoleRun_) co_return;  // a newer confirmation or entry took over
        retry = std::holds_alternative<ApiOffline>(r) || std::holds_alternative<ApiRateLimited>(r) ||
                std::holds_alternative<ApiFailed>(r);
    } catch (...) {
        if (run == shopRoleRun_) pending->set(false);
        co_return;
    }
    // Pending stays true while a retry is planned; any final answer, even a refusal, clears it.
    if (disposed_ || !state()->is<SessionReady>() || !retry) {
        pending->set(false);
        co_return;
    }
    // The timer holds only a weak pointer, so a waiting retry does not keep the controller alive.
    std::weak_ptr<SessionController> weak = weak_from_this();
    shopRoleRetryTimer_ = d_.timers->singleShot(shopRoleRetry, [weak] {
        if (auto self = weak.lock()) self->detach(self->ensureShopRole());
    });
}

// Rebuilds the access from storage. The owner part comes from the stored identity, so it holds on
// the seller side too. A failed read is swallowed and leaves the former access in place.
QCoro::Task<void> SessionController::refreshAccess() {
    auto ids = d_.identities;
    auto access = d_.roleAccess;
    try {
        const auto identity = co_await ids->read();
        const bool seller = co_await ids->hasSellerProfile();
        const bool shop = co_await ids->hasShopProfile();
        access->set(RoleAccess{identity && identity->role == kOwner, seller, shop});
    } catch (...) {
    }
}

void SessionController::rememberRole(WelcomeRole role) {
    auto repo = d_.lastRoles;
    // The lambda captures nothing and takes parameters instead: it is gone once this statement
    // ends, while parameters are kept in the coroutine frame until the save is done.
    detach([](std::shared_ptr<LastRoleRepository> r, WelcomeRole w) -> QCoro::Task<void> { co_await r->save(w); }(repo, role));
}

// Returns whether a shop profile exists, suspended ones included, or nothing when that could not
// be learned. A failed request or an answer without profiles leaves the stored flags as they were.
QCoro::Task<std::optional<bool>> SessionController::refreshRoleFlags() {
    auto ids = d_.identities;
    auto auth = d_.auth;
    try {
        const ApiResult r = co_await auth->authedGet(QStringLiteral("/auth/me"));
        const auto* ok = std::get_if<ApiOk>(&r);
        if (!ok) co_return std::nullopt;
        const auto me = Me::parse(ok->value);
        if (!me || !me->profiles) co_return std::nullopt;
        co_await ids->setHasSellerProfile(me->profiles->seller == ProfileState::Active);
        co_await ids->setHasShopProfile(me->profiles->shopkeeper != ProfileState::None);
        co_await refreshAccess();
        co_return me->profiles->shopkeeper != ProfileState::None;
    } catch (...) {
    }
    co_return std::nullopt;
}

QCoro::Task<AuthOutcome> SessionController::requestOtp(QString phone, WelcomeRole role) {
    // Kept apart from requestedRole_, which is set only once a sign-in succeeds; an automatic
    // sign-in copies it from here.
    pendingRole_ = role;
    signInPhone_ = phone;
    d_.autoSignIn->set(AutoSignInState{});
    auto port = d_.phone;
    // Subscribes once, and before the code is requested, so an event that follows quickly is not
    // missed.
    if (!subscribedToAutoSignIns_) {
        subscribedToAutoSignIns_ = true;
        std::weak_ptr<SessionController> weak = weak_from_this();
        autoSignInSubscription_ = port->autoSignIns([weak](const AutoSignInEvent& e) {
            if (auto self = weak.lock()) self->onAutoSignIn(e);
        });
    }
    co_return co_await port->requestCode(QStringLiteral("+91") + phone, welcomeRoleCode(role));
}

// The outcome covers the code check only. Whatever finishSignIn then meets shows up as a published
// state, even though the outcome has no problem. The action runs between the two, before any
// landing.
QCoro::Task<AuthOutcome> SessionController::verifyOtp(QString phone, QString code, std::function<void()> action,
                                                      WelcomeRole role) {
    auto port = d_.phone;
    const AuthOutcome outcome =
        co_await port->verifyCode(QStringLiteral("+91") + phone, std::move(code), welcomeRoleCode(role));
    if (!outcome.problem) {
        requestedRole_ = role;
        if (action) action();
        co_await finishSignIn();
    }
    co_return outcome;
}

void SessionController::onAutoSignIn(const AutoSignInEvent& event) {
    std::visit(overloaded{
                   [this](const AutoSignInStarted&) { d_.autoSignIn->set(AutoSignInState{true}); },
                   [this](const AutoSignInFinished& f) {
                       if (f.outcome.problem) {
                           d_.autoSignIn->set(AutoSignInState{false, f.outcome.problem, f.outcome.retryAfter});
                           return;
                       }
                       d_.autoSignIn->set(AutoSignInState{});
                       requestedRole_ = pendingRole_;
                       // An event handler cannot await, so the rest of the sign-in is detached.
                       detach(finishSignIn());
                   },
               },
               event);
}

// Runs finishSignIn with its failure states held back, and returns the last one as a problem, or
// nothing when a working state was reached.
QCoro::Task<std::optional<PcSignInProblem>> SessionController::finishPcSignIn(WelcomeRole role) {
    requestedRole_ = role;
    capturedStates_.emplace();
    try {
        co_await finishSignIn();
    } catch (...) {
        // Capturing must end here too, or later states would be collected and not shown.
        capturedStates_.reset();
        throw;
    }
    const std::vector<SessionStatePtr> captured = std::move(*capturedStates_);
    capturedStates_.reset();
    if (captured.empty()) co_return std::nullopt;
    const SessionStatePtr& last = captured.back();
    // The fallback for everything not matched below. tooManyRequests, for example, also comes out
    // as unavailable.
    PcSignInProblem problem = PcSignInProblem::unavailable;
    if (const auto* f = last->as<SessionFinishing>()) {
        problem = f->problem == SignInProblem::offline ? PcSignInProblem::offline : PcSignInProblem::unavailable;
    } else if (const auto* s = last->as<SessionSignedOut>()) {
        if (s->message == msg::otherShop) {
            problem = PcSignInProblem::otherShopData;
        } else if (s->message == msg::signInAgain) {
            problem = PcSignInProblem::sessionEnded;
        } else if (s->message == msg::cannotSignIn) {
            problem = PcSignInProblem::cannotOpen;
        }
    } else if (last->is<SessionLanding>() || last->is<SessionNeedsShop>() || last->is<SessionNeedsSeller>()) {
        problem = PcSignInProblem::cannotOpen;
    }
    // Offline and unavailable keep the session for another try. The rest end it, which matters for
    // the landing states, as they were published with the session still open.
    if (problem != PcSignInProblem::offline && problem != PcSignInProblem::unavailable) {
        co_await d_.auth->signOut();
    }
    requestedRole_.reset();
    co_return problem;
}

// Both refusals come before the server is asked: a code that does not parse, and a device that
// already holds an identity.
QCoro::Task<PairOutcome> SessionController::pairDevice(QString code) {
    const auto token = parsePairingCode(code);
    if (!token) co_return PairOutcome{PairProblem::invalidCode};
    auto ids = d_.identities;
    if (co_await ids->read()) co_return PairOutcome{PairProblem::deviceNotEmpty};
    auto auth = d_.auth;
    PairOutcome outcome = co_await auth->pairDevice(*token);
    if (outcome.identity) {
        co_await ids->save(*outcome.identity);
        // A paired device does not read the bill history, so a mark left from before is cleared.
        co_await ids->setSeedPending(false);
        enter(*outcome.identity, false);
    }
    co_return outcome;
}

// ---------------------------------------------------------------- bill numbers

QCoro::Task<bool> SessionController::seedBillNumbers(DeviceIdentity identity) {
    // Runs detached, so an exception is turned into false here. The pending mark is then still
    // set.
    try {
        co_return co_await readBillHistoryAndSeed(std::move(identity));
    } catch (...) {
    }
    co_return false;
}

// Finds the highest serial this counter has used and raises the next number above it. For counter
// "A", the bills A-7, A-41 and B-90 give 41, so the next is 42; no bills give 1. After
// billHistoryPages pages it settles for the highest seen so far.
QCoro::Task<bool> SessionController::readBillHistoryAndSeed(DeviceIdentity identity) {
    auto auth = d_.auth;
    auto ports = d_.ports;
    auto ids = d_.identities;
    qint64 highest = 0;
    std::optional<QString> cursor;
    const QString prefix = identity.counterCode + QLatin1Char('-');
    for (int page = 0; page < billHistoryPages; ++page) {
        ApiQuery query{{QStringLiteral("limit"), QStringLiteral("200")}};
        if (cursor) query.emplace_back(QStringLiteral("before"), *cursor);
        const ApiResult r = co_await auth->authedGet(QStringLiteral("/bills"), query);
        if (disposed_) co_return false;
        const auto* ok = std::get_if<ApiOk>(&r);
        // One unreadable page abandons the whole run, since a higher serial might be on it.
        if (!ok || !ok->value || !ok->value->is_object()) co_return false;
        const auto items = ok->value->find("items");
        if (items == ok->value->end() || !items->is_array()) co_return false;
        for (const auto& item : *items) {
            const auto number = json_read::text(item, "billNumber");
            if (!number || json_read::text(item, "counterCode") != identity.counterCode) continue;
            // Cuts at the last dash, so a counter code with a dash in it works: "A-2-15" gives 15.
            // A number without a dash is read whole but then fails the prefix test below.
            const qsizetype dash = number->lastIndexOf(QLatin1Char('-'));
            const auto serial = billSerial(dash < 0 ? *number : number->mid(dash + 1));
            if (!serial) continue;
            if (number->startsWith(prefix)) highest = std::max(highest, *serial);
        }
        cursor = json_read::text(*ok->value, "nextCursor");
        if (!cursor) break;
    }
    // Raised before the mark is cleared: a stop between the two only means that the history is
    // read again. The addition cannot overflow, because billSerial skips the largest value.
    co_await ports->raiseNextBillNumberTo(highest + 1);
    co_await ids->setSeedPending(false);
    co_return true;
}

// ---------------------------------------------------------------- what the collaborators share

QCoro::Task<void> SessionController::finishSignInAs(WelcomeRole role) {
    requestedRole_ = role;
    co_await finishSignIn();
}

QCoro::Task<std::optional<QString>> SessionController::installId() {
    auto repo = d_.installIds;
    const QString id = co_await repo->read();
    if (id.isEmpty()) co_return std::nullopt;
    co_return id;
}

// ---------------------------------------------------------------- landing choices and role switching

QCoro::Task<ContinueOutcome> SessionController::continueAs(WelcomeRole role) {
    return roles_->continueAs(role, serverReportsProfiles_);
}
// Forwarded without the hold that detach gives; the collaborator belongs to this controller and
// goes with it.
QCoro::Task<ContinueOutcome> SessionController::switchToShopkeeper() { return roles_->switchToShopkeeper(); }
QCoro::Task<ContinueOutcome> SessionController::switchToSeller() { return roles_->switchToSeller(); }

// ---------------------------------------------------------------- shop and seller sign-up

void SessionController::startSellerSignup() { signUp_->startSellerSignup(); }
void SessionController::startSellerSignupFromShop() { signUp_->startSellerSignupFromShop(); }
void SessionController::leaveSellerSignup() { signUp_->leaveSellerSignup(); }
void SessionController::startShopSignup() { signUp_->startShopSignup(); }
void SessionController::leaveShopSignup() { signUp_->leaveShopSignup(); }
bool SessionController::canLeaveShopSignup() const { return signUp_->canLeaveShopSignup(); }

QCoro::Task<CreateShopOutcome> SessionController::createShop(NewShopForm form) {
    return signUp_->createShop(std::move(form));
}
QCoro::Task<PhotoUploadOutcome> SessionController::uploadShopPhoto(ShopPhotoPurpose purpose, QByteArray jpeg) {
    return signUp_->uploadShopPhoto(purpose, std::move(jpeg));
}
QCoro::Task<CreateSellerOutcome> SessionController::createSeller(NewSellerForm form) {
    return signUp_->createSeller(std::move(form));
}

// ---------------------------------------------------------------- sign-out, re-sign-in and wipe

QCoro::Task<SignOutOutcome> SessionController::signOut() { return signOut_->signOut(); }
QCoro::Task<std::optional<SignOutOutcome>> SessionController::signOutSalesperson() {
    return signOut_->signOutSalesperson();
}
QCoro::Task<SignOutAllOutcome> SessionController::signOutAllDevices(bool removeCounters) {
    return signOut_->signOutAllDevices(removeCounters);
}
QCoro::Task<void> SessionController::pairAgain() { return signOut_->pairAgain(); }
QCoro::Task<void> SessionController::beginReSignIn() { return signOut_->beginReSignIn(); }
QCoro::Task<void> SessionController::salespersonSessionEnded() { return signOut_->salespersonSessionEnded(); }

// Not a coroutine: the role and phone are cleared before the collaborator's task begins, so a
// later finish does not land by the abandoned choice.
QCoro::Task<void> SessionController::abandonSignIn() {
    requestedRole_.reset();
    signInPhone_.reset();
    return signOut_->abandonSignIn();
}

}  // namespace tavelko
