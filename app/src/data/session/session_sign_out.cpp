#include "data/session/session_sign_out.h"

#include "data/session/session_host.h"

#include <variant>
#include <vector>

namespace tavelko {

namespace {

namespace msg = signedOutMessage;

SignOutOutcome countBlock(const SessionPorts& ports, db::Db& d) {
    SignOutOutcome o;
    o.unsentEvents = ports.countUnsent(d);
    o.needsAttention = ports.countNeedsAttention(d) + ports.countLanUnreviewed(d);
    o.unsentSettings = (ports.paymentSettingsUnsent(d) ? 1 : 0) + (ports.discoverySettingsUnsent(d) ? 1 : 0);
    return o;
}

bool isBlock(const SignOutOutcome& o) { return o.unsentEvents != 0 || o.unsentSettings != 0 || o.needsAttention != 0; }

}  // namespace

SessionSignOut::SessionSignOut(SessionHost& host, SessionSignOutDeps deps) : host_(host), d_(std::move(deps)) {}

QCoro::Task<std::optional<SignOutOutcome>> SessionSignOut::signOutBlock() {
    auto ports = d_.ports;
    auto database = d_.db;
    auto task = database->read([ports](db::Db& d) { return countBlock(*ports, d); });
    const SignOutOutcome counts = co_await std::move(task);
    if (!isBlock(counts)) co_return std::nullopt;
    co_return counts;
}

QCoro::Task<void> SessionSignOut::clearSalespersonMode() { co_await d_.identities->setSalespersonMode(false); }

QCoro::Task<void> SessionSignOut::forgetWifi() {
    auto ports = d_.ports;
    co_await ports->shutDownHub();
    co_await ports->clearLanKeys();
}

QCoro::Task<std::optional<SignOutOutcome>> SessionSignOut::wipeThisPhone() {
    co_await clearSalespersonMode();
    co_await forgetWifi();
    auto ports = d_.ports;
    auto database = d_.db;
    // Sales can be made while the requests above run: count again in the wipe's own
    // transaction, and keep everything when something arrived.
    auto task = database->transaction([ports, database](db::Tx& tx) -> std::optional<SignOutOutcome> {
        const SignOutOutcome counts = countBlock(*ports, tx);
        if (isBlock(counts)) return counts;
        database->wipeShopDataIn(tx);
        return std::nullopt;
    });
    const std::optional<SignOutOutcome> late = co_await std::move(task);
    if (late) {
        host_.publish(sessionSignedOut(msg::keepData));
        co_return late;
    }
    d_.deviceIdentity->set(std::nullopt);
    d_.activeShopId->set(std::nullopt);
    d_.roleAccess->set(RoleAccess{});
    d_.shopRolePending->set(false);
    host_.publish(sessionSignedOut());
    co_return std::nullopt;
}

QCoro::Task<SignOutOutcome> SessionSignOut::signOut() {
    if (auto block = co_await signOutBlock()) co_return *block;
    co_await d_.auth->signOut();
    if (auto late = co_await wipeThisPhone()) co_return *late;
    co_return SignOutOutcome{};
}

QCoro::Task<std::optional<SignOutOutcome>> SessionSignOut::signOutSalesperson() {
    if (!host_.state()->is<SessionSalesperson>()) co_return std::nullopt;
    auto ids = d_.identities;
    if (co_await ids->read()) co_return co_await signOut();
    co_await d_.auth->signOut();
    co_await clearSalespersonMode();
    co_await ids->setHasSellerProfile(false);
    co_await host_.refreshAccess();
    host_.publish(sessionSignedOut());
    co_return std::nullopt;
}

QCoro::Task<void> SessionSignOut::beginReSignIn() {
    co_await d_.auth->signOut();
    co_await clearSalespersonMode();
    host_.publish(sessionSignedOut(msg::keepData));
}

QCoro::Task<void> SessionSignOut::salespersonSessionEnded() {
    if (!host_.state()->is<SessionSalesperson>()) co_return;
    if (co_await d_.identities->read()) {
        co_await beginReSignIn();
        co_return;
    }
    co_await d_.auth->signOut();
    co_await clearSalespersonMode();
    host_.publish(sessionSignedOut(msg::signInAgain));
}

QCoro::Task<void> SessionSignOut::abandonSignIn() {
    co_await d_.auth->signOut();
    co_await clearSalespersonMode();
    host_.publish(sessionSignedOut());
}

QCoro::Task<void> SessionSignOut::pairAgain() {
    co_await d_.auth->signOut();
    co_await clearSalespersonMode();
    co_await forgetWifi();
    auto database = d_.db;
    co_await database->wipeShopData();
    d_.deviceIdentity->set(std::nullopt);
    d_.activeShopId->set(std::nullopt);
    host_.publish(sessionSignedOut(msg::pairAgain));
}

QCoro::Task<SignOutAllOutcome> SessionSignOut::signOutAllDevices(bool removeCounters) {
    const auto current = host_.state();
    bool salespersonOnly = false;
    bool wasReady = false;
    if (current->is<SessionSalesperson>()) {
        salespersonOnly = !(co_await d_.identities->read());
    } else if (const auto* ready = current->as<SessionReady>(); ready && !ready->identity.isPaired()) {
        wasReady = true;
    } else {
        co_return SignOutAllProblem{AdminProblemKind::notAllowed, std::nullopt, 0};
    }
    if (!salespersonOnly) {
        if (auto block = co_await signOutBlock()) co_return SignOutAllBlocked{*block};
    }
    qint64 removed = 0;
    if (removeCounters && !salespersonOnly && wasReady) {
        auto devices = d_.devices;
        const auto listed = co_await devices->listDevices();
        if (const auto* p = std::get_if<AdminProblem>(&listed)) co_return SignOutAllProblem{p->kind, p->retryAfter, 0};
        for (const ShopDevice& device : std::get<AdminOk<std::vector<ShopDevice>>>(listed).value) {
            if (!device.active || device.isOwner()) continue;
            const auto removal = co_await devices->removeDevice(device.id);
            if (std::holds_alternative<AdminOk<std::monostate>>(removal)) {
                ++removed;
                continue;
            }
            const auto& p = std::get<AdminProblem>(removal);
            if (p.kind == AdminProblemKind::notFound) continue;
            co_return SignOutAllProblem{p.kind, p.retryAfter, removed};
        }
    }
    auto sessions = d_.sessions;
    const auto revoked = co_await sessions->revokeAll();
    if (const auto* p = std::get_if<AdminProblem>(&revoked))
        co_return SignOutAllProblem{p->kind, p->retryAfter, removed};
    co_await d_.auth->forget();
    if (salespersonOnly) {
        co_await clearSalespersonMode();
        host_.publish(sessionSignedOut());
        co_return SignedOutEverywhere{};
    }
    if (co_await signOutBlock()) {
        co_await clearSalespersonMode();
        host_.publish(sessionSignedOut(msg::keepData));
        co_return SignedOutKeepingData{};
    }
    if (co_await wipeThisPhone()) co_return SignedOutKeepingData{};
    co_return SignedOutEverywhere{};
}

}  // namespace tavelko
