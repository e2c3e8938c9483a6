#include "data/api/io_http_transport.h"

#include "data/net/network_reply.h"

#include <QCoro/QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>

#include <set>

namespace tavelko {

struct IoHttpTransport::Shared {
    IoHttpTransportOptions options;
    std::unique_ptr<QNetworkAccessManager> manager;
    std::set<QNetworkReply*> active;
    bool closed = false;
};

namespace {

struct ReadState {
    QByteArray buffer;
    qint64 cap = 0;
    bool timedOut = false;
    bool connectTimedOut = false;
    bool serverReached = false;  // TLS done, the request sent or an answer begun
    bool overCap = false;
    bool aborted = false;
};

bool isRedirectStatus(int status) { return status >= 300 && status <= 399; }

int statusOf(QNetworkReply* reply) {
    const QVariant v = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return v.isValid() ? v.toInt() : 0;
}

// Moves what has arrived into the buffer; stops the answer as soon as the cap is passed.
void drain(QNetworkReply* reply, ReadState& state) {
    if (state.aborted) return;
    if (isRedirectStatus(statusOf(reply))) {
        reply->readAll();
        return;
    }
    if (!appendWithinCap(reply, state.buffer, state.cap)) {
        state.overCap = true;
        state.aborted = true;
    }
}

std::map<QString, QString> headersOf(QNetworkReply* reply) {
    std::map<QString, QString> out;
    for (const auto& [name, value] : reply->rawHeaderPairs()) {
        const QString key = QString::fromLatin1(name).toLower();
        const QString text = QString::fromLatin1(value);
        auto it = out.find(key);
        if (it == out.end()) {
            out.emplace(key, text);
        } else {
            it->second += QStringLiteral(", ") + text;
        }
    }
    return out;
}

}  // namespace

IoHttpTransport::IoHttpTransport(IoHttpTransportOptions options) : shared_(std::make_shared<Shared>()) {
    shared_->options = std::move(options);
    shared_->manager = std::make_unique<QNetworkAccessManager>();
    shared_->manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

IoHttpTransport::~IoHttpTransport() { close(); }

void IoHttpTransport::close() {
    auto shared = shared_;
    if (shared->closed) return;
    shared->closed = true;
    abortRepliesAndRelease(shared->active, shared->manager);
}

QCoro::Task<HttpResponseData> IoHttpTransport::send(HttpRequestData request) {
    auto shared = shared_;
    if (shared->closed || !shared->manager) throw TransportFailure(false);
    const auto& options = shared->options;

    QNetworkRequest req(request.uri);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Zelvora-POS"));
    for (const auto& [name, value] : request.headers) req.setRawHeader(name.toUtf8(), value.toUtf8());
    if (options.tls) req.setSslConfiguration(*options.tls);

    QByteArray payload;
    if (request.bytes) {
        payload = *request.bytes;
    } else if (request.body) {
        payload = request.body->toUtf8();
    }
    const QByteArray method = request.method.toLatin1();
    QNetworkReply* reply = nullptr;
    if (method == "GET") {
        reply = shared->manager->get(req);
    } else if (method == "DELETE" && payload.isEmpty()) {
        reply = shared->manager->deleteResource(req);
    } else if (method == "POST") {
        reply = shared->manager->post(req, payload);
    } else if (method == "PUT") {
        reply = shared->manager->put(req, payload);
    } else {
        reply = shared->manager->sendCustomRequest(req, method, payload);
    }
    shared->active.insert(reply);

    auto state = std::make_shared<ReadState>();
    state->cap = request.wantBytes ? request.maxBytes.value_or(options.maxBytes) : options.maxBytes;

    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [reply, state] {
        state->timedOut = true;
        state->aborted = true;
        reply->abort();
    });
    QTimer connectTimer;
    connectTimer.setSingleShot(true);
    QObject::connect(&connectTimer, &QTimer::timeout, reply, [reply, state] {
        state->connectTimedOut = true;
        state->aborted = true;
        reply->abort();
    });
    QPointer<QTimer> connectGuard(&connectTimer);
    auto connected = [connectGuard, state] {
        state->serverReached = true;
        if (connectGuard) connectGuard->stop();
    };
    QObject::connect(reply, &QNetworkReply::encrypted, &connectTimer, connected);
    QObject::connect(reply, &QNetworkReply::requestSent, &connectTimer, connected);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &connectTimer, connected);
    QObject::connect(reply, &QNetworkReply::uploadProgress, &connectTimer, connected);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, state, connected] {
        connected();
        drain(reply, *state);
    });
    deadline.start(request.timeout.value_or(options.requestTimeout));
    connectTimer.start(options.connectTimeout);

    if (!reply->isFinished()) co_await qCoro(reply, &QNetworkReply::finished);

    deadline.stop();
    connectTimer.stop();
    shared->active.erase(reply);
    drain(reply, *state);
    const ReplyDisposal disposal{reply};

    if (state->timedOut) throw TransportFailure(true, state->serverReached);
    if (state->connectTimedOut || state->overCap) throw TransportFailure(false);
    const int status = statusOf(reply);
    if (status == 0 || isTransportError(reply->error())) throw TransportFailure(false);
    if (isRedirectStatus(status)) throw TransportFailure(false);

    HttpResponseData out;
    out.status = status;
    out.headers = headersOf(reply);
    if (request.wantBytes) {
        out.bytes = std::move(state->buffer);
        co_return out;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(state->buffer);
    if (decoder.hasError()) throw TransportFailure(false);
    out.body = std::move(text);
    co_return out;
}

}  // namespace tavelko
