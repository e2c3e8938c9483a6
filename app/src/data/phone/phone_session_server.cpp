/*
 * Checks and answers the HTTP requests of phones, and runs the listening server around that work.
 * Requests reach handleRequest, which checks size, route, headers, time, signature, nonce and rate
 * in that order, then runs the route's step; the join by code branches off before the headers are
 * read. What outlives a single request sits in Core, shared between the server object, the HTTP
 * callback and running requests. Refusals made before the caller has proved a key are unsigned;
 * answers after that point are signed with the offer's secret or the session's key.
 */
#include "data/phone/phone_session_server.h"

#include "data/lan/lan_rate_limiter.h"
#include "data/net/http_router.h"
#include "domain/hex_digest.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <limits>
#include <utility>

namespace tavelko {

namespace {

HttpResponse plain(int status, const char* error) {
    return jsonHttpResponse(status, encodePhoneJson(PhoneJson{{"error", error}}));
}

// Signs the encoded bytes before they are moved into the response, so the signature covers exactly
// what is sent. Nonce and status are signed too, which ties the answer to one request and one
// outcome.
HttpResponse signedAnswer(int status, const PhoneJson& body, const QString& key, const QString& nonce) {
    QByteArray bytes = encodePhoneJson(body);
    const QString signature = signPhoneResponse(bytes, key, nonce, status);
    HttpResponse response = jsonHttpResponse(status, std::move(bytes));
    response.headers.emplace_back(kPhoneSignatureHeader, signature.toLatin1());
    return response;
}

HttpResponse signedError(int status, const char* error, const QString& key, const QString& nonce) {
    return signedAnswer(status, PhoneJson{{"error", error}}, key, nonce);
}

// |now - time| > limit, without overflowing on a hostile time.
bool beyondSkew(qint64 now, qint64 time, qint64 limit) {
    // With a limit of 120000, now 1000000 and time 1120000 differ by -120000 and pass; a time of
    // 1120001 is beyond. An overflowing difference is larger than any limit, so it counts as
    // beyond.
    qint64 difference = 0;
    if (__builtin_sub_overflow(now, time, &difference)) return true;
    // The smallest qint64 has no positive counterpart, so negating it below would overflow.
    if (difference == std::numeric_limits<qint64>::min()) return true;
    return (difference < 0 ? -difference : difference) > limit;
}

// Gives the key under which joins by code are counted. An IPv4 address mapped into IPv6 gets its
// plain IPv4 text, so both forms share one allowance; requests without a peer share "unknown".
QString remoteOf(const HttpRequest& request) {
    if (request.peer.isNull()) return QStringLiteral("unknown");
    bool isV4 = false;
    const quint32 v4 = request.peer.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4).toString() : request.peer.toString();
}

// Answers the HTTP server gives before any handler runs.
HttpResponse refusalOf(int status) {
    switch (status) {
    case 413: return plain(413, "too_large");
    case 429: return plain(429, "rate_limited");
    case 500: return plain(500, "server_error");
    // Other statuses keep their number and get the general error word.
    default: return plain(status, "bad_request");
    }
}

}  // namespace

// State that requests share. A running request holds its own shared_ptr, so this can outlive the
// PhoneSessionServer that made it.
struct PhoneSessionServer::Core {
    CounterCode counter;
    NowMillis clock;
    Display display;
    OnScan onScan;
    std::shared_ptr<PhoneSessionRegistry> registry;
    ShopName shopName;
    LanRateLimiter limiter;
    PhoneNonceMemory nonces;
    // Times of the accepted join-by-code calls per remote, in milliseconds, appended in order so
    // the last one is the newest.
    QHash<QString, QList<qint64>> codeCalls;

    // The limiter is built from the member clock, not the moved-from parameter. That needs clock
    // to stay declared before limiter, as members are initialised in order of declaration.
    Core(CounterCode c, NowMillis k, Display d, OnScan s, std::shared_ptr<PhoneSessionRegistry> r, ShopName n)
        : counter(std::move(c)),
          clock(std::move(k)),
          display(std::move(d)),
          onScan(std::move(s)),
          registry(std::move(r)),
          shopName(std::move(n)),
          limiter(clock) {}

    // Counter and shop name are asked for on each join, so a change shows in the next answer; an
    // unset callback gives nothing. The session key is included only on request.
    PhoneJoinAnswer answerOf(const PhoneSession& session, bool withKey) const {
        PhoneJoinAnswer answer;
        answer.sessionId = session.id;
        answer.counter = counter ? counter() : std::nullopt;
        answer.shopName = shopName ? shopName() : std::nullopt;
        if (withKey) answer.sessionKey = session.key;
        return answer;
    }

    // A sliding window per remote: a call made at 0 still counts at 59999 and drops out at 60000.
    // Ten calls within the window pass and the eleventh is refused.
    bool codeCallAllowed(const QString& remote) {
        const qint64 now = clock();
        const auto old = [now](qint64 at) { return now - at >= kCodeCallWindowMs; };
        // Above 500 remotes, those whose newest call has left the window are dropped. Remotes with
        // a recent call stay, so the table can remain above that number for a while.
        if (codeCalls.size() > kAddressesKept) {
            for (auto it = codeCalls.begin(); it != codeCalls.end();) {
                if (it->isEmpty() || old(it->back())) {
                    it = codeCalls.erase(it);
                } else {
                    ++it;
                }
            }
        }
        // Taken after the sweep, because erasing from the hash would invalidate the reference.
        QList<qint64>& calls = codeCalls[remote];
        calls.removeIf(old);
        // A refused call is not recorded, so repeated tries do not lengthen the wait.
        if (calls.size() >= kCodeCallsPerWindow) return false;
        calls.push_back(now);
        return true;
    }

    HttpResponse joinByCode(const HttpRequest& request) {
        // Counted before anything else is looked at, so malformed bodies and calls without a live
        // offer also use up the allowance.
        if (!codeCallAllowed(remoteOf(request))) return plain(429, "rate_limited");
        if (!registry->liveOffer()) return plain(410, "offer_gone");
        const auto body = decodePhoneJson(request.body);
        const auto joinRequest = body ? PhoneJoinCodeRequest::fromJson(*body) : std::nullopt;
        if (!joinRequest) return plain(400, "bad_request");
        const PhoneJoin join = registry->joinByCode(joinRequest->code, joinRequest->name);
        if (const auto* refused = std::get_if<PhoneJoinRefused>(&join)) {
            if (refused->error == QLatin1String("wrong_code")) return plain(401, "wrong_code");
            if (refused->error == QLatin1String("full")) return plain(409, "full");
            return plain(410, "offer_gone");
        }
        const PhoneSession& session = std::get<PhoneJoined>(join).session;
        // This caller had no shared key to sign with, so the answer goes out unsigned and carries
        // the new session's key.
        return jsonHttpResponse(200, encodePhoneJson(answerOf(session, true).toJson()));
    }

    // The request's time and signature; nothing when both hold, else the refusal.
    std::optional<HttpResponse> check(const HttpRequest& request, const PhoneAuthHeaders& headers,
                                      const QString& key, const QString& target, qint64 now) const {
        // One reading of the clock, taken by handleRequest, serves both this test and the nonce
        // memory.
        if (beyondSkew(now, headers.timeMs, kAllowedSkewMs)) return plain(401, "stale_time");
        // Recomputes the signature from what arrived. Body, method, nonce, principal, target and
        // time all go in, so changing one of them makes the comparison fail.
        const QString expected = signPhoneRequest(request.body, key, QString::fromLatin1(request.method),
                                                  headers.nonce, headers.principal.text(), target, headers.timeMs);
        // Compared in constant time, so the duration does not tell how much of a guessed signature
        // matched.
        if (!constantTimeEquals(expected, headers.signature)) return plain(401, "unauthorized");
        return std::nullopt;
    }

    // Runs after the caller has proved it knows the offer's secret, which is why even its errors
    // are signed. The offer id goes to the registry with the name, and a refusal other than "full"
    // is answered as a gone offer.
    HttpResponse join(const HttpRequest& request, const QString& offerId, const QString& secret,
                      const QString& nonce) {
        const auto body = decodePhoneJson(request.body);
        const auto joinRequest = body ? PhoneJoinRequest::fromJson(*body) : std::nullopt;
        if (!joinRequest) return signedError(400, "bad_request", secret, nonce);
        const PhoneJoin join = registry->joinBySecret(joinRequest->name, offerId);
        if (const auto* refused = std::get_if<PhoneJoinRefused>(&join)) {
            if (refused->error == QLatin1String("full")) return signedError(409, "full", secret, nonce);
            return signedError(410, "offer_gone", secret, nonce);
        }
        // False leaves the session key out of this answer, unlike the join by code.
        return signedAnswer(200, answerOf(std::get<PhoneJoined>(join).session, false).toJson(), secret, nonce);
    }
};

namespace {

using Core = PhoneSessionServer::Core;

// A session route's work; `core` is held for the whole request, as the scan path waits.
using SessionStep = QCoro::Task<HttpResponse> (*)(std::shared_ptr<Core> core, HttpRequest request, PhoneSession session,
                                                  QString nonce);

// A job is chosen once per session. The first test uses the session copy found for this request;
// setJob has the last word, and its refusal gets the same answer.
QCoro::Task<HttpResponse> chooseJob(std::shared_ptr<Core> core, HttpRequest request, PhoneSession session,
                                    QString nonce) {
    const QString& key = session.key;
    if (session.job) co_return signedError(409, "job_set", key, nonce);
    const auto body = decodePhoneJson(request.body);
    const auto jobRequest = body ? PhoneJobRequest::fromJson(*body) : std::nullopt;
    if (!jobRequest) co_return signedError(400, "bad_request", key, nonce);
    if (!core->registry->setJob(session.id, jobRequest->job)) co_return signedError(409, "job_set", key, nonce);
    co_return signedAnswer(200, PhoneJson{{"job", phoneJobCode(jobRequest->job).toStdString()}}, key, nonce);
}

QCoro::Task<HttpResponse> showDisplay(std::shared_ptr<Core> core, HttpRequest request, PhoneSession session,
                                      QString nonce) {
    const QString& key = session.key;
    // An empty job also differs from display, so a phone that has not chosen yet gets 403 as well.
    if (session.job != PhoneJob::display) co_return signedError(403, "wrong_job", key, nonce);
    const auto since = phoneDisplaySince(request.rawQuery());
    if (!since) co_return signedError(400, "bad_request", key, nonce);
    const DisplaySnapshot snapshot = core->display(session);
    co_return signedAnswer(200, displayAnswerJson(snapshot, *since), key, nonce);
}

QCoro::Task<HttpResponse> takeScan(std::shared_ptr<Core> core, HttpRequest request, PhoneSession session,
                                   QString nonce) {
    // The reference points into the coroutine's own copy of the session, so it stays valid while
    // onScan is awaited.
    const QString& key = session.key;
    if (session.job != PhoneJob::scanner) co_return signedError(403, "wrong_job", key, nonce);
    const auto body = decodePhoneJson(request.body);
    const auto scanRequest = body ? PhoneScanRequest::fromJson(*body) : std::nullopt;
    if (!scanRequest) co_return signedError(400, "bad_request", key, nonce);
    const PhoneScanAnswer answer = co_await core->onScan(session, scanRequest->code);
    co_return signedAnswer(200, answer.toJson(), key, nonce);
}

// Does no keep-alive work itself: handleRequest has already touched the session, as it does for
// other session routes.
QCoro::Task<HttpResponse> ping(std::shared_ptr<Core> core, HttpRequest, PhoneSession session, QString nonce) {
    co_return signedAnswer(200, PhoneJson{{"nowMs", core->clock()}, {"testSeq", core->registry->testSeq()}},
                           session.key, nonce);
}

QCoro::Task<HttpResponse> leave(std::shared_ptr<Core> core, HttpRequest, PhoneSession session, QString nonce) {
    // The session parameter is a copy, so its key can still sign the answer after the registry has
    // ended the session.
    core->registry->end(session.id);
    co_return signedAnswer(200, PhoneJson{{"ok", true}}, session.key, nonce);
}

// Runs only after the signature has held, so an unsigned call to an unknown path gets 401 instead
// of 404.
QCoro::Task<HttpResponse> notFound(std::shared_ptr<Core>, HttpRequest, PhoneSession session, QString nonce) {
    co_return signedError(404, "not_found", session.key, nonce);
}

// Who may call a route: anyone (the join by code), the live offer (the join), or a session.
enum class PhoneCaller { anyone, offer, session };

// The step stays null for the two join routes and must not be called there.
struct PhoneRoute {
    PhoneCaller caller;
    SessionStep step = nullptr;  // a session route's work
};

// Any other path, or method, is a session's and not found.
const HttpRouter<PhoneRoute>& phoneRoutes() {
    // Built on first use and kept for the life of the process, so the route reference in
    // handleRequest stays valid while a step waits.
    static const HttpRouter<PhoneRoute> routes = [] {
        HttpRouter<PhoneRoute> r(HttpPathForm::raw, PhoneRoute{PhoneCaller::session, &notFound});
        r.add("POST", "/phone/v1/join-code", PhoneRoute{PhoneCaller::anyone});
        r.add("POST", "/phone/v1/join", PhoneRoute{PhoneCaller::offer});
        r.add("POST", "/phone/v1/job", PhoneRoute{PhoneCaller::session, &chooseJob});
        r.add("GET", "/phone/v1/display", PhoneRoute{PhoneCaller::session, &showDisplay});
        r.add("POST", "/phone/v1/scan", PhoneRoute{PhoneCaller::session, &takeScan});
        r.add("GET", "/phone/v1/ping", PhoneRoute{PhoneCaller::session, &ping});
        r.add("POST", "/phone/v1/leave", PhoneRoute{PhoneCaller::session, &leave});
        return r;
    }();
    return routes;
}

QCoro::Task<HttpResponse> handleRequest(std::shared_ptr<Core> core, HttpRequest request) {
    // A declared length above the limit is enough to refuse, and the bytes that arrived are
    // measured too. Exactly 65536 bytes pass.
    if ((request.declaredLength && *request.declaredLength > PhoneSessionServer::kMaxBodyBytes) ||
        request.body.size() > PhoneSessionServer::kMaxBodyBytes) {
        co_return plain(413, "too_large");
    }
    const QByteArray path = request.rawPath();
    const auto rawQuery = request.rawQuery();
    // Path and query are joined again because the signature covers both.
    const QString target = QString::fromUtf8(rawQuery ? path + '?' + *rawQuery : path);
    const PhoneRoute& route = phoneRoutes().route(request.method, path).handler;
    if (route.caller == PhoneCaller::anyone) co_return core->joinByCode(request);

    const auto headers = PhoneAuthHeaders::parse([&request](const QByteArray& name) -> std::optional<QString> {
        const auto value = request.headerValue(name);
        if (!value) return std::nullopt;
        return QString::fromLatin1(*value);
    });
    if (!headers) co_return plain(401, "unauthorized");
    const qint64 now = core->clock();

    if (const auto* offer = headers->principal.offer()) {
        // An offer's secret opens the join and nothing else.
        if (route.caller != PhoneCaller::offer) co_return plain(401, "unauthorized");
        const auto live = core->registry->liveOffer();
        if (!live || live->id != offer->offerId) co_return plain(410, "offer_gone");
        if (auto refused = core->check(request, *headers, live->secret, target, now)) co_return std::move(*refused);
        // Remembered only after the signature has held, so a forged request cannot use up a nonce.
        // The principal's text goes in with it, and a false result is answered as a replay.
        if (!core->nonces.remember(headers->principal.text(), headers->nonce, now)) co_return plain(401, "replayed");
        co_return core->join(request, live->id, live->secret, headers->nonce);
    }

    // The principal is either an offer or a session, and offers have returned above.
    const QString sessionId = headers->principal.session()->sessionId;
    const auto session = core->registry->find(sessionId);
    if (!session) co_return plain(401, "unauthorized");
    if (auto refused = core->check(request, *headers, session->key, target, now)) co_return std::move(*refused);
    if (!core->nonces.remember(headers->principal.text(), headers->nonce, now)) co_return plain(401, "replayed");
    // Limited after the signature check, so forged requests do not eat into a phone's allowance. A
    // refused request does not touch the session either.
    if (!core->limiter.allow(sessionId)) co_return signedError(429, "rate_limited", session->key, headers->nonce);
    core->registry->touch(sessionId);
    // The offer's join is no session route.
    const SessionStep step = route.caller == PhoneCaller::session ? route.step : &notFound;
    // Whatever a step throws, from the display or scan callback for example, becomes a signed 500
    // below. Key and nonce are still at hand there, as only the request was moved.
    try {
        co_return co_await step(core, std::move(request), *session, headers->nonce);
    } catch (...) {
    }
    co_return signedError(500, "server_error", session->key, headers->nonce);
}

}  // namespace

PhoneSessionServer::PhoneSessionServer(CounterCode counter, NowMillis clock, Display display, OnScan onScan,
                                       std::shared_ptr<PhoneSessionRegistry> registry, ShopName shopName)
    : core_(std::make_shared<Core>(std::move(counter), std::move(clock), std::move(display), std::move(onScan),
                                   std::move(registry), std::move(shopName))) {}

PhoneSessionServer::~PhoneSessionServer() {
    // Running requests may finish later; they hold Core and not this object.
    if (server_) server_->closeAll();
}

QCoro::Task<HttpResponse> PhoneSessionServer::handle(HttpRequest request) {
    return handleRequest(core_, std::move(request));
}

QCoro::Task<void> PhoneSessionServer::start(QHostAddress address, quint16 preferredPort) {
    // Thrown inside a coroutine, so the caller sees it when awaiting the task.
    if (server_) throw std::logic_error("the phone session server is already running");
    HttpLimits limits;
    limits.maxBodyBytes = kMaxBodyBytes;
    // The callback captures Core and not this, so it does not depend on the server object's
    // lifetime.
    auto core = core_;
    auto server = std::make_unique<HttpServer>(
        [core](HttpRequest request) { return handleRequest(core, std::move(request)); }, std::nullopt, limits);
    // Refusal and peer filter are set before listening, so they hold from the first connection.
    server->setRefusal(refusalOf);
    server->setPeerFilter(isShopNetworkPeer);
    // Port 0 lets the system pick a free port; port() then tells which one.
    if (!server->listen(address, preferredPort) && !server->listen(address, 0)) {
        throw PhoneListenError("the phone session server cannot listen");
    }
    // Stored only once it listens, so a failed start leaves nothing behind and can be tried again.
    server_ = std::move(server);
    co_return;
}

QCoro::Task<void> PhoneSessionServer::stop() {
    // Moved out first, so port() gives nothing and start() is possible while the old server is
    // still closing.
    std::unique_ptr<HttpServer> server = std::move(server_);
    if (server) {
        server->closeAll();
        // Not deleted in place: the call may come from inside one of its own connections.
        server.release()->deleteLater();
    }
    co_return;
}

std::optional<quint16> PhoneSessionServer::port() const {
    if (!server_ || !server_->isListening()) return std::nullopt;
    return server_->serverPort();
}

}  // namespace tavelko
