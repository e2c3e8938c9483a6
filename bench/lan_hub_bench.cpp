// The shop hub under load: eight helper devices, each on its own connection and thread,
// send signed requests (pings, and now and then a cart handed in and taken back) as fast as
// the hub answers, for a number of seconds (the first argument, 20 by default). Then a bare
// QTcpServer echo serves the same eight connections for as long. One run prints both rates
// and their ratio (goal 0.5), whether each device stayed within 120 requests a window,
// whether every accepted cart is in the database, and the hub's resident memory over time.
#include "core/random_source.h"
#include "data/db/app_database.h"
#include "data/db/tables/hub_tables.h"
#include "data/lan/lan_hub_server.h"
#include "data/lan/lan_hub_store.h"
#include "domain/uuid7_generator.h"
#include "support/coro_runner.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace tavelko;
using SteadyClock = std::chrono::steady_clock;

namespace {

constexpr int kClients = 8;
const QString kSecret = QStringLiteral("bench-shop-secret-0123456789abcdefghijklmnop");
constexpr qint64 kKeyVersion = 1;

qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A blocking loopback connection; bench threads only, never the hub's.
class Socket {
public:
    explicit Socket(quint16 port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
        int one = 1;
        if (fd_ >= 0) ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    bool sendAll(const QByteArray& bytes) {
        qsizetype at = 0;
        while (at < bytes.size()) {
            const ssize_t n = ::send(fd_, bytes.constData() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return false;
            at += n;
        }
        return true;
    }
    // Appends what arrives; false when the connection ended.
    bool receive(QByteArray& into) {
        char chunk[16384];
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        into.append(chunk, n);
        return true;
    }

private:
    int fd_ = -1;
};

struct Answer {
    int status = 0;
    QByteArray signature;
    QByteArray body;
};

// One whole answer off the connection (content-length framed, as the hub writes).
bool readAnswer(Socket& socket, QByteArray& buffer, Answer& answer) {
    while (true) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end >= 0) {
            const QList<QByteArray> lines = buffer.left(end).split('\n');
            answer = Answer{};
            answer.status = lines.front().split(' ').value(1).toInt();
            qsizetype length = 0;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon < 0) continue;
                const QByteArray name = lines[i].left(colon).trimmed().toLower();
                const QByteArray value = lines[i].mid(colon + 1).trimmed();
                if (name == "content-length") length = value.toLongLong();
                if (name == kLanSignatureHeader) answer.signature = value;
            }
            if (buffer.size() >= end + 4 + length) {
                answer.body = buffer.mid(end + 4, length);
                buffer.remove(0, end + 4 + length);
                return true;
            }
        }
        if (!socket.receive(buffer)) return false;
    }
}

struct DeviceFigures {
    long requests = 0;
    long limited = 0;
    long badSignatures = 0;
    long failures = 0;          // answers other than the expected ones, or a lost connection
    int maxAllowedInWindow = 0;  // allowed answers in one window: the longest run between two 429s
    std::vector<QString> acceptedCarts;
};

// One helper device: signs and sends until the deadline.
void runDevice(int index, quint16 port, SteadyClock::time_point deadline, DeviceFigures& out) {
    const QString deviceId = QStringLiteral("bench-helper-%1").arg(index);
    const QString counterCode = QStringLiteral("H%1").arg(index);
    const QString role = QStringLiteral("HELPER");
    const QString key = deriveLanDeviceKey(deviceId, kKeyVersion, role, kSecret);
    Socket socket(port);
    if (!socket.ok()) {
        ++out.failures;
        return;
    }
    Uuid7Generator ids(QRandomGenerator::system(), &nowMs);
    QByteArray buffer;
    const QByteArray hostLine = "host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";

    auto request = [&](const QByteArray& method, const QByteArray& target, const QByteArray& body, QString& nonce) {
        const qint64 time = nowMs();
        nonce = randomHex(systemRandomBytes(), 16);
        LanAuthHeaders auth{deviceId, role, counterCode, kKeyVersion, time, nonce, QString()};
        auth.signature = signLanRequest(body, counterCode, deviceId, key, kKeyVersion, QString::fromLatin1(method),
                                        nonce, role, QString::fromLatin1(target), time);
        QByteArray raw = method + ' ' + target + " HTTP/1.1\r\n" + hostLine;
        for (const auto& [name, value] : auth.toMap()) raw += name + ": " + value + "\r\n";
        if (method == "POST") raw += "content-type: application/json\r\ncontent-length: " + QByteArray::number(body.size()) + "\r\n";
        raw += "\r\n" + body;
        return raw;
    };

    // A device that sends without pause spends a window's allowance at once and then hears 429
    // until the next window opens, so the allowed answers between two 429s are one window's
    // (the hub's own clock decides where a window starts; the device's would be off by the trip).
    int allowedInWindow = 0;
    std::optional<LanCartSubmit> pendingCart;
    std::optional<QString> pendingCancel;
    int cartNumber = 0;
    long step = 0;
    while (SteadyClock::now() < deadline) {
        QByteArray method = "GET";
        QByteArray target = "/lan/v1/ping";
        QByteArray body;
        if (!pendingCart && !pendingCancel && step % 10 == 9) {
            ++cartNumber;
            const qint64 qty = 1000 + cartNumber;
            pendingCart = LanCartSubmit{ids.next(), counterCode + QStringLiteral("-%1").arg(cartNumber),
                                        {CartLine{QStringLiteral("p-1"), QStringLiteral("Rice"), QStringLiteral("KG"), qty,
                                                  4500, (qty * 4500 + 500) / 1000}}};
        }
        if (pendingCart) {
            method = "POST";
            target = "/lan/v1/carts";
            body = encodeLanBody(pendingCart->toJson());
        } else if (pendingCancel) {
            method = "POST";
            target = "/lan/v1/carts/" + pendingCancel->toLatin1() + "/cancel";
            body = "{}";
        }
        ++step;
        QString nonce;
        Answer answer;
        if (!socket.sendAll(request(method, target, body, nonce)) || !readAnswer(socket, buffer, answer)) {
            ++out.failures;
            return;
        }
        ++out.requests;
        if (QString::fromLatin1(answer.signature) != signLanResponse(answer.body, key, nonce, answer.status))
            ++out.badSignatures;
        if (answer.status == 429) {
            ++out.limited;
            allowedInWindow = 0;
            continue;
        }
        out.maxAllowedInWindow = std::max(out.maxAllowedInWindow, ++allowedInWindow);
        if (pendingCart) {
            if (answer.status == 201 || answer.status == 200) {
                out.acceptedCarts.push_back(pendingCart->billId);
                pendingCancel = pendingCart->billId;
                pendingCart.reset();
            } else {
                ++out.failures;
                pendingCart.reset();
            }
        } else if (pendingCancel) {
            if (answer.status != 200) ++out.failures;
            pendingCancel.reset();
        } else if (answer.status != 200) {
            ++out.failures;
        }
    }
}

// The same eight connections against a bare echo: each sends a signed ping's bytes and waits
// for them to come back.
long runEchoDevice(quint16 port, SteadyClock::time_point deadline, QByteArray request) {
    Socket socket(port);
    if (!socket.ok()) return 0;
    long count = 0;
    QByteArray buffer;
    while (SteadyClock::now() < deadline) {
        if (!socket.sendAll(request)) break;
        while (buffer.size() < request.size())
            if (!socket.receive(buffer)) return count;
        buffer.remove(0, request.size());
        ++count;
    }
    return count;
}

// Runs the event loop on this thread until every worker thread is done, sampling memory.
void serveUntilDone(std::vector<std::thread>& threads, std::atomic<int>& done, std::vector<long>* rssSamples) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done.load() == static_cast<int>(threads.size())) loop.quit();
    });
    poll.start(20);
    QTimer sample;
    if (rssSamples) {
        QObject::connect(&sample, &QTimer::timeout, &loop, [rssSamples] { rssSamples->push_back(residentKiB()); });
        sample.start(1000);
    }
    loop.exec();
    for (auto& t : threads) t.join();
}

int run(int seconds) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/lan_hub_bench-XXXXXX"));
    const QString folder = dir.filePath(QStringLiteral("db"));
    QDir().mkpath(folder);
    db::AppDatabase database(db::openAppConnectionAt(folder));
    auto keyring = std::make_shared<LanKeyring>(kKeyVersion, kSecret);
    auto store = std::make_shared<LanHubStore>(&database, &nowMs);
    LanHubServer hub(keyring, &nowMs, store);
    test::runTask(hub.start(QHostAddress::LocalHost, 0));
    const quint16 hubPort = *hub.port();

    // The hub.
    std::vector<DeviceFigures> figures(kClients);
    std::vector<long> rss{residentKiB()};
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    auto t0 = SteadyClock::now();
    const auto hubDeadline = t0 + std::chrono::seconds(seconds);
    for (int i = 0; i < kClients; ++i)
        threads.emplace_back([&, i] {
            runDevice(i + 1, hubPort, hubDeadline, figures[i]);
            ++done;
        });
    serveUntilDone(threads, done, &rss);
    const double hubSeconds = std::chrono::duration<double>(SteadyClock::now() - t0).count();
    rss.push_back(residentKiB());
    hub.stop();

    // The bare echo, with a ping's bytes as the request.
    QTcpServer echo;
    echo.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&echo, &QTcpServer::newConnection, &echo, [&echo] {
        while (QTcpSocket* s = echo.nextPendingConnection()) {
            s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] { s->write(s->readAll()); });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    const QString key = deriveLanDeviceKey(QStringLiteral("bench-helper-1"), kKeyVersion, QStringLiteral("HELPER"), kSecret);
    LanAuthHeaders auth{QStringLiteral("bench-helper-1"), QStringLiteral("HELPER"), QStringLiteral("H1"), kKeyVersion,
                        nowMs(), randomHex(systemRandomBytes(), 16), QString()};
    auth.signature = signLanRequest(QByteArray(), auth.counterCode, auth.deviceId, key, kKeyVersion, QStringLiteral("GET"),
                                    auth.nonce, auth.role, QStringLiteral("/lan/v1/ping"), auth.timeMs);
    QByteArray ping = "GET /lan/v1/ping HTTP/1.1\r\nhost: 127.0.0.1\r\n";
    for (const auto& [name, value] : auth.toMap()) ping += name + ": " + value + "\r\n";
    ping += "\r\n";
    std::vector<long> echoed(kClients, 0);
    done = 0;
    threads.clear();
    t0 = SteadyClock::now();
    const auto echoDeadline = t0 + std::chrono::seconds(seconds);
    for (int i = 0; i < kClients; ++i)
        threads.emplace_back([&, i] {
            echoed[i] = runEchoDevice(echo.serverPort(), echoDeadline, ping);
            ++done;
        });
    serveUntilDone(threads, done, nullptr);
    const double echoSeconds = std::chrono::duration<double>(SteadyClock::now() - t0).count();

    // Every accepted cart is in the store, once.
    std::set<QString> accepted;
    long requests = 0, limited = 0, badSignatures = 0, failures = 0;
    int worstWindow = 0;
    for (const auto& f : figures) {
        requests += f.requests;
        limited += f.limited;
        badSignatures += f.badSignatures;
        failures += f.failures;
        worstWindow = std::max(worstWindow, f.maxAllowedInWindow);
        accepted.insert(f.acceptedCarts.begin(), f.acceptedCarts.end());
    }
    const auto rows = test::runTask(database.read([](db::Db& d) { return d.select(db::HubCartsTable(), QString()); }));
    std::set<QString> stored;
    for (const auto& row : rows) stored.insert(row.billId);
    long lost = 0;
    for (const auto& id : accepted)
        if (!stored.count(id)) ++lost;
    test::runTask(database.close());

    long echoTotal = 0;
    for (long n : echoed) echoTotal += n;
    const double hubRate = requests / hubSeconds;
    const double echoRate = echoTotal / echoSeconds;
    const double ratio = hubRate / echoRate;
    std::printf("%d connections, %d s each\n", kClients, seconds);
    std::printf("hub  %9.0f requests/s (%ld answered, %ld rate-limited 429, %ld bad signatures, %ld failures)\n", hubRate,
                requests, limited, badSignatures, failures);
    std::printf("echo %9.0f round trips/s\n", echoRate);
    std::printf("ratio %.2f (goal 0.50): %s\n", ratio, ratio >= 0.5 ? "met" : "NOT met");
    std::printf("rate limit: at most %d allowed answers in one device's window (limit 120): %s\n", worstWindow,
                worstWindow <= 120 ? "held" : "BROKEN");
    std::printf("carts: %zu accepted, %zu stored, %ld lost: %s\n", accepted.size(), stored.size(), lost,
                lost == 0 && stored.size() == accepted.size() ? "none lost" : "LOST");
    std::printf("hub RSS (KiB) each second:");
    for (long kib : rss) std::printf(" %ld", kib);
    const long settled = rss.size() > 4 ? rss[3] : rss.front();
    std::printf("\nRSS from second 3 to the end: %+ld KiB (%+.1f%%)\n", rss.back() - settled,
                100.0 * (rss.back() - settled) / settled);
    return (lost == 0 && worstWindow <= 120 && badSignatures == 0 && failures == 0) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int seconds = 20;
    if (argc > 1) seconds = std::max(1, std::atoi(argv[1]));
    return run(seconds);
}
