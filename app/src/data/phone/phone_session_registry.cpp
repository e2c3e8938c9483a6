/*
 * Keeps one join offer and up to four phone sessions, and tells a listener when they change. An
 * offer is opened, then spent by a join with its id or its code; the join derives the session's
 * key from the offer's secret. Expiry has no timer here: sessions are swept when a caller looks
 * one up, lists them, sets a job or joins, and the offer is checked against the clock when it is
 * asked for.
 */
#include "data/phone/phone_session_registry.h"

#include "domain/hex_digest.h"

#include <algorithm>
#include <utility>

namespace tavelko {

PhoneSessionRegistry::PhoneSessionRegistry(NowMillis clock, RandomBytes random)
    : clock_(std::move(clock)), random_(std::move(random)) {}

// Runs the listener at once, and it may call back into the registry. Callers therefore finish
// their change first and use no pointer from open() afterwards.
void PhoneSessionRegistry::notify() {
    if (onChanged_) onChanged_();
}

PhoneOffer PhoneSessionRegistry::openOffer() {
    PhoneOffer offer;
    offer.secret = randomHex(random_, 32);
    // Padding keeps six digits: 42 becomes "000042".
    offer.code = QStringLiteral("%1").arg(uniformBelow(random_, 1000000), 6, 10, QLatin1Char('0'));
    offer.expiresAtMs = clock_() + kOfferLifetimeMs;
    offer.id = phoneOfferId(offer.secret);
    offer_ = offer;
    notify();
    // Returns the local copy, since the listener may already have replaced or closed offer_.
    return offer;
}

// A live offer keeps its remaining time; it is not extended.
PhoneOffer PhoneSessionRegistry::ensureOffer() {
    if (auto live = liveOffer()) return *live;
    return openOffer();
}

std::optional<PhoneOffer> PhoneSessionRegistry::liveOffer() {
    // The end is exclusive: an offer opened at 1000 is dead at 301000.
    if (offer_ && !offer_->used && clock_() < offer_->expiresAtMs) return offer_;
    offer_.reset();
    return std::nullopt;
}

void PhoneSessionRegistry::closeOffer() {
    if (!offer_) return;
    offer_.reset();
    notify();
}

PhoneJoin PhoneSessionRegistry::joinBySecret(const QString& name, const QString& offerId) {
    const auto live = liveOffer();
    if (!live || !constantTimeEquals(live->id, offerId)) return PhoneJoinRefused{QStringLiteral("offer_gone")};
    return join(name);
}

PhoneJoin PhoneSessionRegistry::joinByCode(const QString& code, const QString& name) {
    if (!liveOffer()) return PhoneJoinRefused{QStringLiteral("offer_gone")};
    if (constantTimeEquals(offer_->code, code)) return join(name);
    // Counted on offer_ itself, because liveOffer returns a copy. Four wrong codes answer
    // "wrong_code" and the fifth ends the offer; a new offer starts at zero.
    offer_->wrongCodes += 1;
    if (offer_->wrongCodes < kWrongCodeLimit) return PhoneJoinRefused{QStringLiteral("wrong_code")};
    // Guessing stops here: the offer is spent and the next code, right or not, finds none.
    offer_->used = true;
    offer_.reset();
    notify();
    return PhoneJoinRefused{QStringLiteral("offer_gone")};
}

PhoneJoin PhoneSessionRegistry::join(const QString& name) {
    // Sweeping before the count lets a phone that timed out give up its place.
    sweep();
    // The sweep's listener may have touched the offer; look again.
    if (!liveOffer()) return PhoneJoinRefused{QStringLiteral("offer_gone")};
    // Refused before the offer is spent, so the same offer still works once a place is free.
    if (static_cast<int>(sessions_.size()) >= kMaxSessions) return PhoneJoinRefused{QStringLiteral("full")};
    // The copy keeps the id and secret for the key after offer_ is cleared.
    const PhoneOffer offer = *offer_;
    offer_->used = true;
    offer_.reset();
    PhoneSession session;
    session.id = randomHex(random_, 16);
    session.key = phoneSessionKey(offer.id, offer.secret, session.id);
    session.name = uniqueName(name);
    session.createdAtMs = clock_();
    session.lastSeenMs = session.createdAtMs;
    sessions_.push_back(session);
    notify();
    return PhoneJoined{std::move(session)};
}

// A second "Till" becomes "Till (2)". With at most three other sessions at this point, the search
// ends by "(4)".
QString PhoneSessionRegistry::uniqueName(const QString& name) const {
    const auto taken = [this](const QString& candidate) {
        return std::any_of(sessions_.begin(), sessions_.end(),
                           [&](const PhoneSession& s) { return s.name == candidate; });
    };
    if (!taken(name)) return name;
    for (int n = 2;; ++n) {
        const QString candidate = name + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
        if (!taken(candidate)) return candidate;
    }
}

// Removes sessions unseen for ten minutes or twelve hours old, even active ones. remove_if keeps
// the rest in joining order.
void PhoneSessionRegistry::sweep() {
    const qint64 now = clock_();
    const auto gone = [now](const PhoneSession& s) {
        return now - s.lastSeenMs >= kIdleLimitMs || now - s.createdAtMs >= kAgeLimitMs;
    };
    const auto first = std::remove_if(sessions_.begin(), sessions_.end(), gone);
    if (first == sessions_.end()) return;
    sessions_.erase(first, sessions_.end());
    notify();
}

// The pointer goes into the vector and is valid only until sessions_ changes.
PhoneSession* PhoneSessionRegistry::open(const QString& id) {
    const auto it =
        std::find_if(sessions_.begin(), sessions_.end(), [&](const PhoneSession& s) { return s.id == id; });
    return it == sessions_.end() ? nullptr : &*it;
}

std::optional<PhoneSession> PhoneSessionRegistry::find(const QString& id) {
    sweep();
    if (const PhoneSession* s = open(id)) return *s;
    return std::nullopt;
}

void PhoneSessionRegistry::touch(const QString& id) {
    PhoneSession* s = open(id);
    if (!s) return;
    // Read before lastSeenMs is overwritten, or a returning phone would never be noticed. Ordinary
    // requests do not notify.
    const bool wasLost = isLost(*s);
    s->lastSeenMs = clock_();
    if (wasLost) notify();
}

bool PhoneSessionRegistry::setJob(const QString& id, PhoneJob job) {
    sweep();
    PhoneSession* s = open(id);
    // The first choice stands: a second one is refused, even for the same job.
    if (!s || s->job) return false;
    s->job = job;
    notify();
    return true;
}

bool PhoneSessionRegistry::isLost(const PhoneSession& session) const {
    return clock_() - session.lastSeenMs >= kLostAfterMs;
}

bool PhoneSessionRegistry::end(const QString& id) {
    const auto it =
        std::find_if(sessions_.begin(), sessions_.end(), [&](const PhoneSession& s) { return s.id == id; });
    if (it == sessions_.end()) return false;
    sessions_.erase(it);
    notify();
    return true;
}

void PhoneSessionRegistry::endAll() {
    // Must be read before clearing. An expired offer not yet dropped counts too.
    const bool hadSomething = !sessions_.empty() || offer_.has_value();
    sessions_.clear();
    offer_.reset();
    if (hadSomething) notify();
}

std::vector<PhoneSession> PhoneSessionRegistry::sessions() {
    sweep();
    return sessions_;
}

// The number only rises; endAll does not reset it.
qint64 PhoneSessionRegistry::bumpTest() {
    testSeq_ += 1;
    notify();
    return testSeq_;
}

}  // namespace tavelko
