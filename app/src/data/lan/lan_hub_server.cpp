/*
 * Serves the hub's HTTP routes to devices that prove themselves with a signature. Each request
 * goes through one pipeline: size check, signature check, counter pin, rate limit, route handler
 * and signing of the answer. Handlers turn JSON into store calls and store results into JSON, and
 * take the caller's identity from the verified signature. The keyring, store, authenticator and
 * limiter live in a shared Core that requests hold, so a request in progress survives a stop. A
 * start loads the known counter pins before it opens the port.
 */
#include "data/lan/lan_hub_server.h"

#include "data/net/http_router.h"
#include "domain/uuid7_generator.h"

#include <exception>
#include <limits>
#include <utility>
#include <vector>

namespace tavelko {

namespace {

// A verified request as the route handlers see it.
struct LanRouted {
    // Built by the pipeline from the verified caller. Handlers pass this to the store, so a body
    // can't speak for another device.
    LanActor actor;
    QByteArray body;
    HttpRequest request;
    QString pathId;  // the "*" segment, when the route has one
};

HttpResponse json(int status, const LanJson& body) { return jsonHttpResponse(status, encodeLanBody(body)); }

HttpResponse errorAnswer(int status, const QString& error, std::optional<QString> reason = std::nullopt,
                         std::optional<qint64> keyVersion = std::nullopt) {
    return json(status, LanError{error, std::move(reason), keyVersion}.toJson());
}

HttpResponse badRequest() { return errorAnswer(400, QStringLiteral("bad_request")); }

// An error name not listed here becomes 400, so a new refusal from the store needs a line here if
// it should have another status.
int statusOf(const QString& error) {
    if (error == QLatin1String("forbidden")) return 403;
    if (error == QLatin1String("not_found")) return 404;
    if (error == QLatin1String("conflict") || error == QLatin1String("hub_full")) return 409;
    return 400;
}

template <class T, class Wrap>
HttpResponse outcome(const HubOutcome<T>& result, Wrap wrap, int createdStatus = 200) {
    // A replay is a request the store had already carried out. The first POST of a cart answers
    // 201 and a repeat of it answers 200 with the same kind of body.
    if (const auto* ok = std::get_if<HubOk<T>>(&result)) return json(ok->replayed ? 200 : createdStatus, wrap(ok->value));
    const auto& no = std::get<HubRefused>(result);
    return errorAnswer(statusOf(no.error), no.error, no.reason);
}

LanJson wrapCart(const LanCartView& cart) { return LanJson{{"cart", cart.toJson()}}; }
LanJson wrapNotice(const LanNotice& notice) { return LanJson{{"notice", toJson(notice)}}; }

// Strict UTF-8 JSON of the body, or nothing.
std::optional<LanJson> jsonBody(const LanRouted& routed) { return decodeLanJson(routed.body); }

// A query number: ASCII digits only, small enough for 64 bits.
std::optional<qint64> queryNumber(const QString& text) {
    // Eighteen digits reach at most 999999999999999999, below the 64-bit limit of
    // 9223372036854775807, so the conversion can't overflow. Leading zeros count towards the
    // length.
    if (text.isEmpty() || text.size() > 18) return std::nullopt;
    // Compared by range because QChar::isDigit also accepts digits of other scripts. Signs and
    // spaces are refused too.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return text.toLongLong();
}

// The HTTP server's own refusals (before any signature work) in the hub's error form, unsigned.
HttpResponse frameRefusal(int status) {
    switch (status) {
    case 413:
    case 431:
        return errorAnswer(status, QStringLiteral("too_large"));
    case 429:
        return errorAnswer(status, QStringLiteral("rate_limited"));
    case 500:
        return errorAnswer(status, QStringLiteral("server_error"));
    // The status is kept and only the error name is general: a 408 stays 408 with "bad_request" in
    // the body.
    default:
        return errorAnswer(status, QStringLiteral("bad_request"));
    }
}

}  // namespace

struct LanHubServer::Core {
    using Handler = QCoro::Task<HttpResponse> (*)(std::shared_ptr<Core>, LanRouted);

    // The keyring and the clock must stay declared before the authenticator and the limiter, which
    // are built from these members. Members are initialised in the order of declaration.
    std::shared_ptr<LanKeyring> keyring;
    NowMillis clock;
    std::shared_ptr<LanHubStore> store;
    LanAuthenticator authenticator;
    LanRateLimiter limiter;
    // A path no route has, or has under another method, is not found.
    HttpRouter<Handler> router{HttpPathForm::raw, &notFound};

    Core(std::shared_ptr<LanKeyring> ring, NowMillis now, std::shared_ptr<LanHubStore> hubStore)
        : keyring(std::move(ring)), clock(std::move(now)), store(std::move(hubStore)), authenticator(keyring, clock),
          limiter(clock) {
        buildRouter();
    }

    void buildRouter();

    static QCoro::Task<HttpResponse> notFound(std::shared_ptr<Core>, LanRouted) {
        co_return errorAnswer(404, QStringLiteral("not_found"));
    }

    static QCoro::Task<HttpResponse> ping(std::shared_ptr<Core> core, LanRouted) {
        // The compact JSON of {"hub", "protocol", "keyVersion", "nowMs"}, written directly:
        // the most frequent answer of all, and only numbers in it.
        QByteArray body;
        // The fixed text takes 47 bytes, which leaves 33 for the three numbers. A 13-digit time
        // leaves 20 for the other two. Longer numbers would only cost a reallocation.
        body.reserve(80);
        body.append("{\"hub\":true,\"protocol\":")
            .append(QByteArray::number(kProtocol))
            .append(",\"keyVersion\":")
            .append(QByteArray::number(core->keyring->keyVersion()))
            .append(",\"nowMs\":")
            .append(QByteArray::number(core->clock()))
            .append('}');
        co_return jsonHttpResponse(200, std::move(body));
    }

    static QCoro::Task<HttpResponse> submitCart(std::shared_ptr<Core> core, LanRouted routed) {
        const auto body = jsonBody(routed);
        // A body that is not valid JSON and JSON of the wrong shape both end as an empty value
        // here, and so in the same 400.
        auto submit = body ? LanCartSubmit::fromJson(*body) : std::nullopt;
        if (!submit) co_return badRequest();
        const auto result = co_await core->store->submitCart(routed.actor, std::move(*submit));
        co_return outcome(result, wrapCart, 201);
    }

    static QCoro::Task<HttpResponse> listCarts(std::shared_ptr<Core> core, LanRouted routed) {
        const auto carts = co_await core->store->list(routed.actor);
        // Starts as an array, so a device with no carts gets an empty list and not null.
        LanJson list = LanJson::array();
        for (const auto& cart : carts) list.push_back(cart.toJson());
        co_return json(200, LanJson{{"carts", std::move(list)}});
    }

    using CartStep = QCoro::Task<HubOutcome<LanCartView>> (LanHubStore::*)(LanActor, QString);

    // Shared by claim, complete and cancel, which differ only in the store method passed in. The
    // default created status applies, so success is 200 for a first call and for a replay.
    static QCoro::Task<HttpResponse> cartStep(std::shared_ptr<Core> core, LanRouted routed, CartStep step) {
        // The id goes to the store (and into its bound statements) only in its own shape.
        if (!isUuidV7(routed.pathId)) co_return badRequest();
        // A member pointer needs the raw pointer, since shared_ptr has no ->* operator. The core
        // held by this coroutine keeps the store alive during the wait.
        const auto result = co_await (core->store.get()->*step)(routed.actor, routed.pathId);
        co_return outcome(result, wrapCart);
    }
    // Not a coroutine itself: the arguments move into the frame of cartStep, whose task is handed
    // straight to the pipeline.
    static QCoro::Task<HttpResponse> claim(std::shared_ptr<Core> core, LanRouted routed) {
        return cartStep(std::move(core), std::move(routed), &LanHubStore::claim);
    }
    static QCoro::Task<HttpResponse> complete(std::shared_ptr<Core> core, LanRouted routed) {
        return cartStep(std::move(core), std::move(routed), &LanHubStore::complete);
    }
    static QCoro::Task<HttpResponse> cancel(std::shared_ptr<Core> core, LanRouted routed) {
        return cartStep(std::move(core), std::move(routed), &LanHubStore::cancel);
    }

    static QCoro::Task<HttpResponse> postNotice(std::shared_ptr<Core> core, LanRouted routed) {
        const auto body = jsonBody(routed);
        auto submit = body ? LanNoticeSubmit::fromJson(*body) : std::nullopt;
        if (!submit) co_return badRequest();
        const auto result = co_await core->store->addNotice(routed.actor, std::move(*submit));
        co_return outcome(result, wrapNotice, 201);
    }

    static QCoro::Task<HttpResponse> listNotices(std::shared_ptr<Core> core, LanRouted routed) {
        qint64 after = 0;
        // Left empty when the caller names no limit, so the page size is then the store's choice.
        std::optional<int> limit;
        if (routed.request.rawQuery()) {
            const auto pairs = routed.request.query();
            if (!pairs) co_return badRequest();
            bool seenAfter = false;
            bool seenLimit = false;
            // Names other than the two below are ignored. A repeated one is refused, so
            // "after=5&after=9" gives 400 instead of one value silently winning.
            for (const auto& [name, value] : *pairs) {
                if (name == QLatin1String("after")) {
                    const auto n = queryNumber(value);
                    if (!n || seenAfter) co_return badRequest();
                    after = *n;
                    seenAfter = true;
                } else if (name == QLatin1String("limit")) {
                    const auto n = queryNumber(value);
                    // A limit of 0 is refused, while 0 is a valid `after` and also its default.
                    if (!n || *n < 1 || seenLimit) co_return badRequest();
                    // Clamped before the cast to int: 3000000000 becomes 2147483647 and not a
                    // negative number.
                    limit = static_cast<int>(std::min<qint64>(*n, std::numeric_limits<int>::max()));
                    seenLimit = true;
                }
            }
        }
        const auto page = co_await core->store->noticesAfter(after, limit);
        LanJson notices = LanJson::array();
        for (const auto& notice : page.notices) notices.push_back(toJson(notice));
        co_return json(200, LanJson{{"notices", std::move(notices)}, {"latestSeq", page.latestSeq}});
    }

    // Builds a new response from the status and the body alone, so other headers set by a handler
    // are dropped. The signature covers the body, the caller's nonce and the status, which ties
    // the answer to this one request.
    static HttpResponse signedAnswer(HttpResponse routed, const LanVerified& caller) {
        HttpResponse answer = jsonHttpResponse(routed.status, std::move(routed.body));
        // The name refers to the constant's own bytes without copying them, so that constant must
        // outlive the response. The subtraction leaves out the closing zero byte.
        answer.headers.emplace_back(QByteArray::fromRawData(kLanSignatureHeader, sizeof kLanSignatureHeader - 1),
                                    signLanResponse(answer.body, caller.deviceKey, caller.nonce, answer.status).toLatin1());
        return answer;
    }

    // The same bytes every time; built once rather than per refused request.
    static const HttpResponse& rateLimited() {
        static const HttpResponse answer = errorAnswer(429, QStringLiteral("rate_limited"));
        return answer;
    }

    static QCoro::Task<HttpResponse> pipeline(std::shared_ptr<Core> core, HttpRequest request);
};

void LanHubServer::Core::buildRouter() {
    router.add("GET", "/lan/v1/ping", &ping);
    router.add("POST", "/lan/v1/carts", &submitCart);
    router.add("GET", "/lan/v1/carts", &listCarts);
    router.add("POST", "/lan/v1/carts/*/claim", &claim);
    router.add("POST", "/lan/v1/carts/*/complete", &complete);
    router.add("POST", "/lan/v1/carts/*/cancel", &cancel);
    router.add("POST", "/lan/v1/notices", &postNotice);
    router.add("GET", "/lan/v1/notices", &listNotices);
}

QCoro::Task<HttpResponse> LanHubServer::Core::pipeline(std::shared_ptr<Core> core, HttpRequest request) {
    // Both sizes are checked, because the declared length can be absent or differ from the body
    // that arrived. The refusal is unsigned, as no caller is known yet.
    if ((request.declaredLength && *request.declaredLength > kMaxBodyBytes) || request.body.size() > kMaxBodyBytes)
        co_return errorAnswer(413, QStringLiteral("too_large"));

    const QByteArray path = request.rawPath();
    const auto query = request.rawQuery();
    // Rebuilt from the raw parts, since the signature is checked against the target as it was
    // sent. Path "/lan/v1/notices" and query "after=5&limit=20" give
    // "/lan/v1/notices?after=5&limit=20". Decoded parts could differ from what the device signed.
    const QString target = QString::fromUtf8(query ? path + '?' + *query : path);
    // Captures the request by reference, so it may be used only during the verify call below,
    // before the request is moved into the routed value.
    const LanHeaderLookup lookup = [&request](const QByteArray& name) -> std::optional<QString> {
        const auto value = request.headerValue(name);
        if (!value) return std::nullopt;
        return QString::fromLatin1(*value);
    };
    auto checked = core->authenticator.verify(request.body, lookup, QString::fromLatin1(request.method), target);
    // These refusals go out unsigned, because a failed check yields no device key to sign with.
    // The key version problem gets its own status and carries a version number, so a device can
    // tell it from a bad signature.
    if (const auto* failed = std::get_if<LanAuthFailed>(&checked))
        co_return errorAnswer(failed->error == QLatin1String("key_version") ? 409 : 401, failed->error, std::nullopt,
                              failed->keyVersion);
    const bool newPin = std::get<LanAuthOk>(checked).newPin;
    const LanVerified caller = std::get<LanAuthOk>(std::move(checked)).verified;

    if (newPin) {
        // Kept before the request is served, so no restart lets another device take the code.
        const LanCounterPin pin{caller.deviceId, caller.counterCode};
        // Has three states: true when the store kept the pin, false when it refused it, and empty
        // when the store threw.
        std::optional<bool> held;
        try {
            held = co_await core->store->pinCounter(pin);
        } catch (...) {
        }
        // The authenticator already holds the new pin in memory. Unless the store kept it as well,
        // it is taken back, so a code is not held for a device the store does not know.
        if (held != true) core->authenticator.forgetPin(pin);
        // A store failure is not the caller's fault, so it gets a signed 500 and may try again. A
        // refused pin gets an unsigned 401, like a failed signature check.
        if (!held) co_return signedAnswer(errorAnswer(500, QStringLiteral("server_error")), caller);
        if (!*held) co_return errorAnswer(401, QStringLiteral("unauthorized"));
    }

    // Counted per verified device and only after the signature check, so requests with a forged
    // device id can't use up that device's allowance.
    if (!core->limiter.allow(caller.deviceId))
        co_return signedAnswer(rateLimited(), caller);

    // Routing comes after the signature check and uses the same raw path. An unknown path yields
    // the notFound handler, so its 404 goes through the same signing as other answers.
    auto [handler, params] = core->router.route(request.method, path);
    QString id = params.empty() ? QString() : std::move(params.front());
    // The members are initialised from left to right, so the body is copied before the request is
    // moved. Changing that order would read a moved-from request.
    LanRouted routed{LanActor{caller.deviceId, caller.counterCode, caller.role}, request.body, std::move(request),
                     std::move(id)};
    HttpResponse answer;
    bool failed = false;
    try {
        // An exception from a handler ends here and becomes a signed 500, so the caller gets an
        // answer it can verify and no error text.
        answer = co_await handler(core, std::move(routed));
    } catch (...) {
        failed = true;
    }
    if (failed) answer = errorAnswer(500, QStringLiteral("server_error"));
    co_return signedAnswer(std::move(answer), caller);
}

LanHubServer::LanHubServer(std::shared_ptr<LanKeyring> keyring, NowMillis clock, std::shared_ptr<LanHubStore> store)
    : core_(std::make_shared<Core>(std::move(keyring), std::move(clock), std::move(store))) {}

LanHubServer::~LanHubServer() { stop(); }

QCoro::Task<void> LanHubServer::start(QHostAddress address, quint16 port) {
    if (http_) throw std::logic_error("the hub server is already running");
    // The counter codes devices spoke for before: a restart must not free them.
    const std::shared_ptr<Core> core = core_;
    const std::vector<LanCounterPin> pins = co_await core->store->counterPins();
    // Checked again because another start may have finished while this one waited for the pins.
    // Without it, the first server's pointer would be overwritten and its port could no longer be
    // closed.
    if (http_) throw std::logic_error("the hub server is already running");
    // Done before the port opens, so the first request is already checked against the stored pins.
    core->authenticator.setCounterPins(pins);
    // The handler holds the core, so a request still waiting on the store outlives a stop.
    HttpHandler handler = [core = core_](HttpRequest request) { return Core::pipeline(core, std::move(request)); };
    auto* server = new HttpServer(std::move(handler));
    // The filter and the refusal form are set before listening, so they apply from the first
    // connection.
    server->setPeerFilter(&isShopNetworkPeer);
    server->setRefusal(&frameRefusal);
    if (!server->listen(address, port)) {
        // The reason is copied before the server that holds it is deleted. `http_` is still null
        // here, so the caller can start again with another port, as the hub controller does with
        // port 0.
        const std::string reason = server->errorString().toStdString();
        delete server;
        throw LanBindError(reason);
    }
    http_ = server;
    co_return;
}

void LanHubServer::stop() {
    if (!http_) return;
    HttpServer* server = http_;
    // Cleared first, so a second stop does nothing and port() reports nothing from here on.
    http_ = nullptr;
    server->closeAll();
    // Deletion waits for the event loop, because stop may be called while the server is still
    // handling one of its own events.
    server->deleteLater();
}

// Gives the port actually in use, which after a start with port 0 is the one the system chose.
std::optional<quint16> LanHubServer::port() const {
    if (!http_) return std::nullopt;
    return http_->serverPort();
}

// Changes the keyring shared with whoever built this server, and works whether or not the port is
// open.
void LanHubServer::replaceKey(qint64 keyVersion, QString shopSecret) {
    core_->keyring->replace(keyVersion, std::move(shopSecret));
}

qint64 LanHubServer::keyVersion() const { return core_->keyring->keyVersion(); }

// Runs the same pipeline without a socket, so the peer filter and the server's own refusals don't
// apply. Stored counter pins are loaded by start only, so before a start the authenticator has not
// been given them.
QCoro::Task<HttpResponse> LanHubServer::handle(HttpRequest request) { return Core::pipeline(core_, std::move(request)); }

}  // namespace tavelko
