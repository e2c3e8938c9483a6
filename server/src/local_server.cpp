/*
 * Brings up the API over HTTPS from one data folder. start() builds the TLS identity, the store,
 * the Api and the HTTP server in turn, each step using what the ones before it made, and opens the
 * port last. Plain requests go through a lambda to Api::handle, while a "/realtime" upgrade hands
 * its socket to RealtimeNotices, which also receives the changes the Api reports. The accessors
 * that return references need start() to have run first.
 */
#include "local_server.h"

#include "data/api/local_server_trust.h"
#include "data/net/http_server.h"
#include "realtime_api.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>

#include <cstdio>
#include <stdexcept>

namespace tavelko::server {

LocalServer::LocalServer(LocalServerOptions options) : options_(std::move(options)) {
    // Made absolute once, so a later change of the working directory does not move the files.
    dataDir_ = options_.dataDir.isEmpty() ? localServerDataFolder() : QDir(options_.dataDir).absolutePath();
    if (!options_.clock) options_.clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
}

// Defaulted here because RealtimeNotices is only declared in the header, and unique_ptr needs the
// whole type to delete it. Members go in reverse order of declaration, so the notices and the HTTP
// server end before the Api they call.
LocalServer::~LocalServer() = default;

void LocalServer::start() {
    if (!QDir().mkpath(dataDir_)) throw std::runtime_error("cannot make the data folder " + dataDir_.toStdString());
    // Owner-only access is set before the database and the key are put inside.
    QFile::setPermissions(dataDir_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    tls_ = std::make_unique<TlsIdentity>(TlsIdentity::loadOrCreate(dataDir_));
    const QDir dir(dataDir_);
    store_ = std::make_unique<Store>(dir.filePath(QStringLiteral("server.sqlite")));
    QFile::setPermissions(dir.filePath(QStringLiteral("server.sqlite")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Api::createSchema(*store_);
    api_ = std::make_unique<Api>(*store_, SecretBox::openOrCreate(dir.filePath(QStringLiteral("secrets.key"))), options_.clock,
                                 [this](const QString& phone, const QString& code) { writeCode(phone, code); });
    api_->setPcSignIn(options_.pcSignIn);
    // Seeding runs before the change listener is set and the port is open, so it sends no notices
    // and no client meets a half-filled shop.
    if (options_.demo) demo_ = seedDemoShop(*api_);

    // A bill of a few hundred lines still fits; anything larger is refused while it arrives.
    HttpLimits limits;
    limits.maxBodyBytes = 262144;
    // It listens on loopback only, so every client is this machine: one address, no share to keep.
    limits.maxConnectionsPerPeer = 0;
    http_ = std::make_unique<HttpServer>(HttpServer::fromSync([this](const HttpRequest& r) { return api_->handle(r); }),
                                         tls_->serverConfig(), limits);
    // Builds a JSON answer from a status alone: 413 gives {"code":"BODY_TOO_LARGE"}, and a status
    // not named here, such as 400, gives MALFORMED_REQUEST.
    http_->setRefusal([](int status) {
        const char* code = status == 413   ? "BODY_TOO_LARGE"
                           : status == 431 ? "HEADERS_TOO_LARGE"
                           : status == 429 ? "TOO_MANY_REQUESTS"
                           : status == 408 ? "REQUEST_TIMEOUT"
                           : status == 500 ? "SERVER_ERROR"
                                           : "MALFORMED_REQUEST";
        return jsonHttpResponse(status, QByteArray("{\"code\":\"") + code + "\"}");
    });
    // Made before the two lambdas below can run, since both use realtime_ without a check.
    realtime_ = std::make_unique<RealtimeNotices>(*api_);
    api_->setChangeListener([this](const QString& shopId, const char* notice) { realtime_->notify(shopId, notice); });
    http_->setUpgradeRoute("/realtime", [this](QTcpSocket* socket) { realtime_->take(socket); });
    if (!http_->listen(QHostAddress::LocalHost, options_.port)) {
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options_.port) + ": " +
                                 http_->errorString().toStdString());
    }
}

// Gives 0 until start() has made the server; with options_.port 0 this is how a caller learns the
// port picked.
quint16 LocalServer::port() const { return http_ ? http_->serverPort() : 0; }

QString LocalServer::baseUrl() const { return QStringLiteral("https://127.0.0.1:") + QString::number(port()); }

QString LocalServer::caPath() const { return QDir(dataDir_).filePath(QStringLiteral("ca.pem")); }

QString LocalServer::lastCodePath() const { return QDir(dataDir_).filePath(QStringLiteral("last-code.txt")); }

void LocalServer::writeCode(const QString& phone, const QString& code) {
    // The development stand-in for a text message: the code stays on this machine.
    writePrivateFile(lastCodePath(), (phone + QLatin1Char(' ') + code + QLatin1Char('\n')).toUtf8());
    if (options_.printCodes) {
        std::printf("Sign-in code for %s: %s\n", phone.toUtf8().constData(), code.toUtf8().constData());
        // Flushed so the code shows at once even when standard output is a buffered pipe.
        std::fflush(stdout);
    }
}

}  // namespace tavelko::server
