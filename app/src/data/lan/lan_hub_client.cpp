/*
 * Signs one HTTP request to the hub, reads the answer under a size cap and a wait limit, and sorts
 * it into the LanResult kinds. Each route method gives call a path, a reader and, for a POST, a
 * JSON body; call awaits send and lets the reader check the shape of a trusted answer. send copies
 * what it needs from the client before its one wait and afterwards uses only those copies and the
 * shared state, so the client may be closed or destroyed while a request is under way.
 */
#include "data/lan/lan_hub_client.h"

#include "data/net/network_reply.h"
#include "domain/hex_digest.h"
#include "domain/uuid7_generator.h"

#include <QCoro/QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace tavelko {

// Owned jointly by the client and every send in progress, so a send that resumes after the client
// is gone can still read closed and remove its reply from active.
struct LanHubClient::Shared {
    std::unique_ptr<QNetworkAccessManager> manager;
    std::set<QNetworkReply*> active;
    bool closed = false;
};

namespace {

const QString kNoKey = QStringLiteral("this device has no LAN key yet");
const QString kTimedOut = QStringLiteral("timed out");
const QString kClosed = QStringLiteral("the client was closed");
const QString kTooLarge = QStringLiteral("the answer is too large");
const QString kNotJson = QStringLiteral("the answer is not JSON");
const QString kNotAnError = QStringLiteral("an error answer that is not an error");
const QString kNotSigned = QStringLiteral("the answer is not signed by the hub");

// What one send collects while its reply runs. timedOut and overCap record why reading ended and
// later choose the result; stopped is set with either of them and makes later signals do nothing.
struct ReadState {
    QByteArray body;
    bool timedOut = false;
    bool overCap = false;
    bool stopped = false;  // aborted by us: the rest of the answer is not wanted
    TimerHandle wait;
};

// Moves what arrived into the body; stops reading as soon as the cap is passed.
void drain(QNetworkReply* reply, ReadState& state) {
    if (state.stopped) return;
    if (!appendWithinCap(reply, state.body, LanHubClient::kMaxAnswerBytes)) {
        state.overCap = true;
        state.stopped = true;
    }
}
// A missing key, a string or a number written as 1.0 all give false; only a JSON integer passes.
bool isInteger(const LanJson& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer();
}

// keyVersion and nowMs are required but not kept: they only help to tell a hub's ping from some
// other JSON. For example, hub true, protocol 1, keyVersion 3 and nowMs 5 give LanPing{1}, while
// the same answer without nowMs gives nothing.
std::optional<LanPing> readPing(const std::optional<LanJson>& value, int) {
    if (!value || !value->is_object()) return std::nullopt;
    const auto hub = value->find("hub");
    // The type is tested before get<bool>, which would throw on a value that is not a boolean.
    if (hub == value->end() || !hub->is_boolean() || !hub->get<bool>()) return std::nullopt;
    if (!isInteger(*value, "protocol") || !isInteger(*value, "keyVersion") || !isInteger(*value, "nowMs"))
        return std::nullopt;
    return LanPing{(*value)["protocol"].get<qint64>()};
}

// The record under `key` of an object answer, read by `read`.
template <class T, class Read>
std::optional<T> under(const std::optional<LanJson>& value, const char* key, Read read) {
    if (!value || !value->is_object()) return std::nullopt;
    const auto it = value->find(key);
    if (it == value->end()) return std::nullopt;
    return read(*it);
}

}  // namespace

// Null timers are replaced by a QtTimerService here, so send can use timers_ without a check.
LanHubClient::LanHubClient(LanHubAddress address, Credentials credentials, NowMillis clock, RandomBytes random,
                           std::shared_ptr<TimerService> timers)
    : shared_(std::make_shared<Shared>()),
      address_(std::move(address)),
      credentials_(std::move(credentials)),
      clock_(std::move(clock)),
      random_(std::move(random)),
      timers_(timers ? std::move(timers) : std::make_shared<QtTimerService>()) {
    shared_->manager = std::make_unique<QNetworkAccessManager>();
    // A redirect is not followed, because the signature was made for this hub's route. A 302 with
    // an empty body therefore ends in send as LanUntrusted, being outside 2xx and without a
    // readable error.
    shared_->manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Signed shop traffic goes to the hub itself, never through a proxy from the environment.
    shared_->manager->setProxy(QNetworkProxy::NoProxy);
}

LanHubClient::~LanHubClient() { close(); }

void LanHubClient::close() {
    // Aborting a reply may resume a waiting send, and its caller may then destroy this client; the
    // local pointer keeps the shared state alive until the function ends.
    auto shared = shared_;
    if (shared->closed) return;
    // Set before the aborts, so that a send woken by them finds the flag and answers that the
    // client was closed.
    shared->closed = true;
    abortRepliesAndRelease(shared->active, shared->manager);
}

QCoro::Task<LanResult<LanAnswer>> LanHubClient::send(QString method, QString pathAndQuery,
                                                      std::optional<LanJson> body) {
    auto shared = shared_;
    auto timers = timers_;
    // Read anew for each request, so a call repeated after a key refresh is signed with the key
    // held by then. Without credentials nothing is sent.
    const std::optional<LanCredentials> credentials = credentials_ ? credentials_() : std::nullopt;
    if (!credentials) co_return LanUnreachable{kNoKey};
    if (shared->closed || !shared->manager) co_return LanUnreachable{kClosed};

    // Encoded once: the same bytes are signed and posted, as a second encoding that differed
    // anywhere would break the signature.
    const QByteArray bytes = body ? encodeLanBody(*body) : QByteArray();
    const QString nonce = randomHex(random_, 16);
    const qint64 timeMs = clock_();
    LanAuthHeaders auth{credentials->deviceId, credentials->role, credentials->counterCode, credentials->keyVersion,
                        timeMs,                nonce,             QString()};
    auth.signature = signLanRequest(bytes, credentials->counterCode, credentials->deviceId, credentials->deviceKey,
                                    credentials->keyVersion, method, nonce, credentials->role, pathAndQuery, timeMs);
    const QString deviceKey = credentials->deviceKey;

    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address_.host);
    url.setPort(address_.port);
    // The signed target goes out byte for byte as it was signed.
    const QUrl target = QUrl::fromEncoded(pathAndQuery.toUtf8(), QUrl::StrictMode);
    // A bad target is a mistake of the calling code, not a network problem, so it throws instead
    // of becoming a LanResult.
    if (!target.isValid() || !target.isRelative()) throw std::invalid_argument("pathAndQuery: not a route path");
    url = url.resolved(target);

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : auth.toMap()) request.setRawHeader(name, value);
    if (!bytes.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    }

    QNetworkReply* reply = nullptr;
    if (method == QLatin1String("GET")) {
        reply = shared->manager->get(request);
    } else if (method == QLatin1String("POST")) {
        reply = shared->manager->post(request, bytes);
    } else {
        throw std::invalid_argument("method: must be GET or POST");
    }
    // From here until the erase after the wait, close can find this reply and abort it.
    shared->active.insert(reply);

    auto state = std::make_shared<ReadState>();
    // Each wait (connect, request, answer head, next chunk) has its own limit; progress restarts it.
    std::weak_ptr<ReadState> weak = state;
    QPointer<QNetworkReply> guard(reply);
    // Holds the state weakly because the state itself keeps the timer handle; a strong pointer
    // could keep both alive in a circle. With the 4000 ms limit, chunks arriving 3 seconds apart
    // may go on for a minute, while 4 seconds of silence abort the reply.
    auto restartWait = [weak, guard, timers] {
        auto s = weak.lock();
        if (!s || s->stopped) return;
        s->wait = timers->singleShot(kWaitMs, [weak, guard] {
            auto s = weak.lock();
            if (!s || s->stopped || !guard) return;
            s->timedOut = true;
            s->stopped = true;
            guard->abort();
        });
    };
    QObject::connect(reply, &QNetworkReply::requestSent, reply, restartWait);
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, restartWait);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, restartWait);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, state, restartWait] {
        restartWait();
        drain(reply, *state);
    });
    // Qt stops taking data from the socket while 256 KiB lie unread, which bounds what waits
    // outside the body.
    reply->setReadBufferSize(256 * 1024);
    // Starts the first limit by hand, since a connection that never opens may give no signal to
    // start it.
    restartWait();

    // finished is not emitted again for a reply that has already ended, so waiting for it then
    // would never return.
    if (!reply->isFinished()) co_await qCoro(reply, &QNetworkReply::finished);

    state->wait.cancel();
    shared->active.erase(reply);
    // Takes bytes that came with the end of the answer; after a timeout or a passed cap it reads
    // nothing.
    drain(reply, *state);
    const ReplyDisposal disposal{reply};

    // These own reasons come before the reply's error, because an abort also leaves an error there
    // and would hide why it happened.
    if (state->overCap) co_return LanUntrusted{kTooLarge};
    if (state->timedOut) co_return LanUnreachable{kTimedOut};
    if (shared->closed) co_return LanUnreachable{kClosed};
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Qt reports 4xx and 5xx statuses as errors too, so error() alone does not decide; those
    // answers must go on to be classified below.
    if (!statusAttribute.isValid() || isTransportError(reply->error())) co_return LanUnreachable{reply->errorString()};
    const int status = statusAttribute.toInt();
    const std::optional<QByteArray> signature =
        reply->hasRawHeader(kLanSignatureHeader) ? std::optional(reply->rawHeader(kLanSignatureHeader)) : std::nullopt;

    const QByteArray& answer = state->body;
    // The signature covers the raw body, this request's nonce and the status, so an answer to
    // another request or one with a changed status does not match.
    const bool isSigned = signature && constantTimeEquals(QString::fromLatin1(*signature),
                                                          signLanResponse(answer, deviceKey, nonce, status));
    std::optional<LanJson> value;
    if (!answer.isEmpty()) {
        value = decodeLanJson(answer);
        // This holds for error statuses as well: an HTML page sent with a 502 ends here and never
        // becomes a hint.
        if (!value) co_return LanUntrusted{kNotJson};
    }
    if (status < 200 || status > 299) {
        std::optional<LanError> error = value ? LanError::fromJson(*value) : std::nullopt;
        if (!error) co_return LanUntrusted{kNotAnError};
        // The same error text weighs differently: signed it is the hub's refusal, unsigned it is
        // only a hint, which may lead to a key refresh but not to a final No.
        if (isSigned) co_return LanHubError{std::move(*error)};
        co_return LanHint{std::move(*error)};
    }
    if (!isSigned) co_return LanUntrusted{kNotSigned};
    co_return LanSuccess<LanAnswer>{LanAnswer{std::move(value), status}};
}

QCoro::Task<LanResult<std::optional<LanJson>>> LanHubClient::exchange(QString method, QString pathAndQuery,
                                                                      std::optional<LanJson> body) {
    // The outer optional says that the shape is accepted, the inner one may be empty. A signed 2xx
    // answer without a body is thus a success holding nothing, not LanUntrusted.
    Reader<std::optional<LanJson>> reader = [](const std::optional<LanJson>& value, int) {
        return std::optional<std::optional<LanJson>>(value);
    };
    co_return co_await call(std::move(method), std::move(pathAndQuery), std::move(reader), std::move(body));
}

std::optional<LanCartView> LanHubClient::cartOf(const LanJson& value) {
    return under<LanCartView>(std::optional<LanJson>(value), "cart", LanCartView::fromJson);
}

QCoro::Task<LanResult<LanPing>> LanHubClient::ping() {
    Reader<LanPing> reader = readPing;
    co_return co_await call(QStringLiteral("GET"), QStringLiteral("/lan/v1/ping"), std::move(reader));
}

QCoro::Task<LanResult<LanCartView>> LanHubClient::submitCart(LanCartSubmit submit) {
    Reader<LanCartView> reader = [](const std::optional<LanJson>& value, int) {
        return value ? cartOf(*value) : std::nullopt;
    };
    co_return co_await call(QStringLiteral("POST"), QStringLiteral("/lan/v1/carts"), std::move(reader),
                            std::optional<LanJson>(submit.toJson()));
}

QCoro::Task<LanResult<std::vector<LanCartView>>> LanHubClient::carts() {
    Reader<std::vector<LanCartView>> reader = [](const std::optional<LanJson>& value, int) {
        return value ? parseLanCartList(*value) : std::nullopt;
    };
    co_return co_await call(QStringLiteral("GET"), QStringLiteral("/lan/v1/carts"), std::move(reader));
}

QCoro::Task<LanResult<LanCartView>> LanHubClient::cartStep(QString billId, QString step) {
    // Checked before anything is sent. A UUID has only hex digits and hyphens, so it cannot add a
    // path segment or a query and needs no escaping.
    if (!isUuidV7(billId)) throw std::invalid_argument("billId: not a UUIDv7");
    Reader<LanCartView> reader = [](const std::optional<LanJson>& value, int) {
        return value ? cartOf(*value) : std::nullopt;
    };
    // The step needs no data, but an empty object is passed so that the POST still has a JSON body
    // to encode and sign.
    co_return co_await call(QStringLiteral("POST"), QStringLiteral("/lan/v1/carts/") + billId + QLatin1Char('/') + step,
                            std::move(reader), std::optional<LanJson>(LanJson::object()));
}

QCoro::Task<LanResult<LanCartView>> LanHubClient::claim(QString billId) {
    co_return co_await cartStep(std::move(billId), QStringLiteral("claim"));
}

QCoro::Task<LanResult<LanCartView>> LanHubClient::complete(QString billId) {
    co_return co_await cartStep(std::move(billId), QStringLiteral("complete"));
}

QCoro::Task<LanResult<LanCartView>> LanHubClient::cancel(QString billId) {
    co_return co_await cartStep(std::move(billId), QStringLiteral("cancel"));
}

// The query is part of the signed target: after = 42 signs and sends "/lan/v1/notices?after=42".
QCoro::Task<LanResult<LanNoticeList>> LanHubClient::notices(qint64 after) {
    Reader<LanNoticeList> reader = [](const std::optional<LanJson>& value, int) {
        return value ? parseLanNoticeList(*value) : std::nullopt;
    };
    co_return co_await call(QStringLiteral("GET"), QStringLiteral("/lan/v1/notices?after=") + QString::number(after),
                            std::move(reader));
}

QCoro::Task<LanResult<LanNotice>> LanHubClient::sendNotice(LanNoticeSubmit submit) {
    Reader<LanNotice> reader = [](const std::optional<LanJson>& value, int) {
        return under<LanNotice>(value, "notice", lanNoticeFromJson);
    };
    co_return co_await call(QStringLiteral("POST"), QStringLiteral("/lan/v1/notices"), std::move(reader),
                            std::optional<LanJson>(submit.toJson()));
}

LanClientFactory lanClientFactory(std::shared_ptr<LanKeyService> keys, NowMillis clock, RandomBytes random,
                                  std::shared_ptr<TimerService> timers) {
    return [keys = std::move(keys), clock = std::move(clock), random = std::move(random),
            timers = std::move(timers)](const LanHubAddress& address) {
        // Each client's credentials function shares ownership of the key service, so the service
        // lives as long as the factory or a client made by it.
        LanHubClient::Credentials credentials = [keys] { return keys->credentials(); };
        return std::make_unique<LanHubClient>(address, std::move(credentials), clock, random, timers);
    };
}

}  // namespace tavelko
