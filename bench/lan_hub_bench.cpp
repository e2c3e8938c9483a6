// The shop hub under load, paced the way real devices send. Many helper device ids (2000 by
// default, the second argument) share eight connections, and each device sends at most 110
// requests in any 10 s, under the hub's limit of 120 a window: so every answer the hub gives
// is real work (pings, lists of the device's carts, and now and then a cart handed in and
// taken back), and a 429 means the pacing failed. A bare QTcpServer echo on the same event
// loop answers the same client threads, each of which keeps one connection to the hub and
// one to the echo for the whole run. The run (the first argument, 20 s by default) is cut
// into 2-second slices that go to the hub and to the echo in turn, so both meet the same
// machine load. One run prints the hub's answers per second that did the work, the refusals
// apart, the echo's round trips per second and the ratio (goal 0.5), whether each device
// stayed under the limit, whether every accepted cart is in the database, and the hub's
// resident memory over time. Everything stays on 127.0.0.1.
#include "core/random_source.h"
#include "data/db/app_database.h"
#include "data/db/tables/hub_tables.h"
#include "data/lan/lan_authenticator.h"
#include "data/lan/lan_hub_server.h"
#include "data/lan/lan_hub_store.h"
#include "data/lan/lan_rate_limiter.h"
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
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace tavelko;
using SteadyClock = std::chrono::steady_clock;

namespace {

constexpr int kConnections = 8;
// At their pace 2000 devices could send 22,000 requests a second, well past what one hub
// answers, so the hub and not the pacing sets the rate. That is more devices than the hub
// keeps derived keys for, so it derives most keys afresh, as it would for that many.
constexpr int kDefaultDevices = 2000;
constexpr auto kSlice = std::chrono::milliseconds(2000);
// Each device's pace: at most this many requests in any window of the hub's length.
constexpr int kPerWindow = 110;
constexpr auto kWindow = std::chrono::milliseconds(LanRateLimiter::kWindowMs);
constexpr auto kSpacing = std::chrono::duration_cast<SteadyClock::duration>(kWindow) / kPerWindow;
// Besides time, a bound on the requests of one client thread.
constexpr long kMaxRequestsPerClient = 5'000'000;
// A socket that neither sends nor receives for this long counts as lost.
constexpr int kSocketTimeoutSeconds = 10;
// One request in this many hands a cart in; the device's next request takes it back. With
// two thousand devices that keeps about ten carts open, well under the hub's 100. Closed
// carts stay in the hub's table for a day, and every operation's housekeeping reads them
// all, so handing carts in faster than shops do would measure a table no shop has.
constexpr long kCartEvery = 200;

const QString kSecret = QStringLiteral("bench-shop-secret-0123456789abcdefghijklmnop");
constexpr qint64 kKeyVersion = 1;
const QString kRole = QStringLiteral("HELPER");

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
        if (fd_ < 0) return;
        timeval timeout{kSocketTimeoutSeconds, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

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
    // Appends what arrives; false when the connection ended or timed out.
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

// One helper device: its key, its pace and the cart it has out.
struct Device {
    QString id;
    QString counterCode;
    QString key;
    SteadyClock::time_point nextAt{};
    std::deque<SteadyClock::time_point> recent;  // its send times within the last window
    int busiestWindow = 0;
    long step = 0;  // starts at the device's place in the cycle of kCartEvery, so carts come at once
    int cartNumber = 0;
    std::optional<LanCartSubmit> pendingCart;
    std::optional<QString> pendingCancel;

    // Counts a send at `at` in the device's sliding window.
    void sent(SteadyClock::time_point at) {
        while (!recent.empty() && recent.front() <= at - kWindow) recent.pop_front();
        recent.push_back(at);
        busiestWindow = std::max(busiestWindow, static_cast<int>(recent.size()));
        nextAt = at + kSpacing;
    }
};

struct ClientFigures {
    // Answers that did the work.
    long pings = 0;
    long lists = 0;
    long handedIn = 0;
    long takenBack = 0;
    // Everything else, apart.
    long limited = 0;                       // 429
    std::map<int, long> refused;            // other statuses than the one the request should get
    std::map<int, QByteArray> refusedBody;  // the first such answer's body, by status
    long badSignatures = 0;
    long lostHub = 0;
    long echoed = 0;
    long lostEcho = 0;
    std::vector<QString> acceptedCarts;
    std::vector<long> perSlice;  // answers that did the work, or round trips, by slice

    long work() const { return pings + lists + handedIn + takenBack; }
    void refuse(const Answer& answer) {
        ++refused[answer.status];
        refusedBody.try_emplace(answer.status, answer.body.left(120));
    }
};

// When the slices run: slice k starts at start + k * kSlice; even ones are the hub's.
struct Schedule {
    SteadyClock::time_point start;
    int slices = 0;
    SteadyClock::time_point endOf(int k) const { return start + (k + 1) * kSlice; }
};

QByteArray signedRequest(const Device& device, quint16 port, const QByteArray& method, const QByteArray& target,
                         const QByteArray& body, QString& nonce) {
    const qint64 time = nowMs();
    nonce = randomHex(systemRandomBytes(), 16);
    LanAuthHeaders auth{device.id, kRole, device.counterCode, kKeyVersion, time, nonce, QString()};
    auth.signature = signLanRequest(body, device.counterCode, device.id, device.key, kKeyVersion,
                                    QString::fromLatin1(method), nonce, kRole, QString::fromLatin1(target), time);
    QByteArray raw = method + ' ' + target + " HTTP/1.1\r\nhost: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    for (const auto& [name, value] : auth.toMap()) raw += name + ": " + value + "\r\n";
    if (method == "POST")
        raw += "content-type: application/json\r\ncontent-length: " + QByteArray::number(body.size()) + "\r\n";
    raw += "\r\n" + body;
    return raw;
}

// A slice of hub work on this client's connection: its devices in turn, each at its pace.
// After a lost round trip: a new connection, or none for the rest of the run.
bool reconnect(std::unique_ptr<Socket>& socket, QByteArray& buffer, quint16 port, long& budget) {
    buffer.clear();
    socket = std::make_unique<Socket>(port);
    if (socket->ok()) return true;
    budget = 0;
    return false;
}

void hubSlice(std::unique_ptr<Socket>& socket, quint16 port, std::vector<Device>& devices, size_t& cursor,
              Uuid7Generator& ids, SteadyClock::time_point end, long& budget, ClientFigures& out) {
    QByteArray buffer;
    while (budget > 0 && SteadyClock::now() < end) {
        Device& device = devices[cursor];
        if (device.nextAt >= end) {
            std::this_thread::sleep_until(end);
            return;
        }
        if (device.nextAt > SteadyClock::now()) std::this_thread::sleep_until(device.nextAt);
        cursor = (cursor + 1) % devices.size();

        QByteArray method = "GET";
        QByteArray target = device.step % 2 == 0 ? "/lan/v1/carts" : "/lan/v1/ping";
        QByteArray body;
        if (!device.pendingCart && !device.pendingCancel && device.step % kCartEvery == 0) {
            ++device.cartNumber;
            const qint64 qty = 1000 + device.cartNumber;
            device.pendingCart = LanCartSubmit{ids.next(),
                                               device.counterCode + QStringLiteral("-%1").arg(device.cartNumber),
                                               {CartLine{QStringLiteral("p-1"), QStringLiteral("Rice"),
                                                         QStringLiteral("KG"), qty, 4500, (qty * 4500 + 500) / 1000}}};
        }
        if (device.pendingCart) {
            method = "POST";
            target = "/lan/v1/carts";
            body = encodeLanBody(device.pendingCart->toJson());
        } else if (device.pendingCancel) {
            method = "POST";
            target = "/lan/v1/carts/" + device.pendingCancel->toLatin1() + "/cancel";
            body = "{}";
        }
        ++device.step;
        --budget;

        QString nonce;
        Answer answer;
        const QByteArray request = signedRequest(device, port, method, target, body, nonce);
        device.sent(SteadyClock::now());
        if (!socket->sendAll(request) || !readAnswer(*socket, buffer, answer)) {
            // Try once more on a new connection; give the rest of the run up if that fails.
            ++out.lostHub;
            if (!reconnect(socket, buffer, port, budget)) return;
            continue;
        }
        if (QString::fromLatin1(answer.signature) != signLanResponse(answer.body, device.key, nonce, answer.status))
            ++out.badSignatures;
        if (answer.status == 429) {
            ++out.limited;
            continue;
        }
        if (device.pendingCart) {
            if (answer.status == 201 || answer.status == 200) {
                ++out.handedIn;
                out.acceptedCarts.push_back(device.pendingCart->billId);
                device.pendingCancel = device.pendingCart->billId;
            } else {
                out.refuse(answer);
            }
            device.pendingCart.reset();
        } else if (device.pendingCancel) {
            if (answer.status == 200) ++out.takenBack;
            else out.refuse(answer);
            device.pendingCancel.reset();
        } else if (answer.status != 200) {
            out.refuse(answer);
        } else if (target == "/lan/v1/carts") {
            ++out.lists;
        } else {
            ++out.pings;
        }
    }
}

// A slice of echo on this client's other connection: a signed ping's bytes, sent and read back.
void echoSlice(std::unique_ptr<Socket>& socket, quint16 port, const QByteArray& request, SteadyClock::time_point end,
               long& budget, ClientFigures& out) {
    QByteArray buffer;
    while (budget > 0 && SteadyClock::now() < end) {
        --budget;
        bool whole = socket->sendAll(request);
        while (whole && buffer.size() < request.size()) whole = socket->receive(buffer);
        if (!whole) {
            ++out.lostEcho;
            if (!reconnect(socket, buffer, port, budget)) return;
            continue;
        }
        buffer.remove(0, request.size());
        ++out.echoed;
    }
}

void runClient(quint16 hubPort, quint16 echoPort, std::vector<Device>& devices, const Schedule& schedule,
               ClientFigures& out) {
    auto hub = std::make_unique<Socket>(hubPort);
    auto echo = std::make_unique<Socket>(echoPort);
    if (!hub->ok() || !echo->ok()) {
        ++out.lostHub;
        return;
    }
    Uuid7Generator ids(QRandomGenerator::system(), &nowMs);
    QString nonce;
    const QByteArray ping = signedRequest(devices.front(), hubPort, "GET", "/lan/v1/ping", QByteArray(), nonce);
    size_t cursor = 0;
    long budget = kMaxRequestsPerClient;
    std::this_thread::sleep_until(schedule.start);
    out.perSlice.assign(static_cast<size_t>(schedule.slices), 0);
    for (int k = 0; k < schedule.slices && budget > 0; ++k) {
        const long before = out.work() + out.echoed;
        if (k % 2 == 0) hubSlice(hub, hubPort, devices, cursor, ids, schedule.endOf(k), budget, out);
        else echoSlice(echo, echoPort, ping, schedule.endOf(k), budget, out);
        out.perSlice[static_cast<size_t>(k)] = out.work() + out.echoed - before;
    }
}

// Runs the event loop on this thread until every client thread is done, or the run is long
// overdue, sampling memory each second.
void serveUntilDone(std::vector<std::thread>& threads, std::atomic<int>& done, SteadyClock::time_point giveUpAt,
                    std::vector<long>& rssSamples) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done.load() == static_cast<int>(threads.size()) || SteadyClock::now() > giveUpAt) loop.quit();
    });
    poll.start(20);
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, &loop, [&rssSamples] { rssSamples.push_back(residentKiB()); });
    sample.start(1000);
    loop.exec();
    for (auto& t : threads) t.join();
}

int run(int seconds, int deviceCount) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/lan_hub_bench-XXXXXX"));
    const QString folder = dir.filePath(QStringLiteral("db"));
    QDir().mkpath(folder);
    db::AppDatabase database(db::openAppConnectionAt(folder));
    auto keyring = std::make_shared<LanKeyring>(kKeyVersion, kSecret);
    auto store = std::make_shared<LanHubStore>(&database, &nowMs);
    LanHubServer hub(keyring, &nowMs, store);
    test::runTask(hub.start(QHostAddress::LocalHost, 0));
    const quint16 hubPort = *hub.port();

    QTcpServer echo;
    echo.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&echo, &QTcpServer::newConnection, &echo, [&echo] {
        while (QTcpSocket* s = echo.nextPendingConnection()) {
            s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] { s->write(s->readAll()); });
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
    const quint16 echoPort = echo.serverPort();

    // The devices, dealt out to the connections in turn.
    std::vector<std::vector<Device>> devices(kConnections);
    for (int i = 0; i < deviceCount; ++i) {
        Device d;
        d.id = QStringLiteral("bench-helper-%1").arg(i + 1);
        d.counterCode = QStringLiteral("H%1").arg(i + 1);
        d.key = deriveLanDeviceKey(d.id, kKeyVersion, kRole, kSecret);
        d.step = 1 + i % kCartEvery;
        devices[static_cast<size_t>(i % kConnections)].push_back(std::move(d));
    }

    const int pairs = std::max(1, static_cast<int>(std::chrono::seconds(seconds) / (2 * kSlice)));
    // The clients connect first; the slices start together a little later.
    const Schedule schedule{SteadyClock::now() + std::chrono::milliseconds(500), 2 * pairs};
    std::vector<ClientFigures> figures(kConnections);
    std::vector<long> rss{residentKiB()};
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kConnections; ++i)
        threads.emplace_back([&, i] {
            runClient(hubPort, echoPort, devices[static_cast<size_t>(i)], schedule, figures[static_cast<size_t>(i)]);
            ++done;
        });
    serveUntilDone(threads, done, schedule.endOf(schedule.slices - 1) + std::chrono::seconds(60), rss);
    rss.push_back(residentKiB());
    hub.stop();

    // Every accepted cart is in the store, once.
    ClientFigures all;
    std::set<QString> accepted;
    for (const auto& f : figures) {
        all.pings += f.pings;
        all.lists += f.lists;
        all.handedIn += f.handedIn;
        all.takenBack += f.takenBack;
        all.limited += f.limited;
        for (const auto& [status, n] : f.refused) all.refused[status] += n;
        for (const auto& [status, body] : f.refusedBody) all.refusedBody.try_emplace(status, body);
        all.badSignatures += f.badSignatures;
        all.lostHub += f.lostHub;
        all.echoed += f.echoed;
        all.lostEcho += f.lostEcho;
        accepted.insert(f.acceptedCarts.begin(), f.acceptedCarts.end());
    }
    std::vector<long> perSlice(static_cast<size_t>(schedule.slices), 0);
    for (const auto& f : figures)
        for (size_t k = 0; k < f.perSlice.size(); ++k) perSlice[k] += f.perSlice[k];
    int busiest = 0;
    for (const auto& connection : devices)
        for (const auto& d : connection) busiest = std::max(busiest, d.busiestWindow);
    const auto rows = test::runTask(database.read([](db::Db& d) { return d.select(db::HubCartsTable(), QString()); }));
    std::set<QString> stored;
    for (const auto& row : rows) stored.insert(row.billId);
    long lost = 0;
    for (const auto& id : accepted)
        if (!stored.count(id)) ++lost;
    test::runTask(database.close());

    long refused = 0;
    for (const auto& [status, n] : all.refused) refused += n;
    const double sliceSeconds = pairs * std::chrono::duration<double>(kSlice).count();
    const double hubRate = all.work() / sliceSeconds;
    const double echoRate = all.echoed / sliceSeconds;
    const double ratio = echoRate > 0 ? hubRate / echoRate : 0;
    const double offered = deviceCount * (kPerWindow / std::chrono::duration<double>(kWindow).count());

    std::printf(
        "%d devices on %d connections, each at most %d requests in %lld s (the hub allows %d); "
        "%d s of %lld-second slices, hub and echo in turn (%.0f s each)\n",
        deviceCount, kConnections, kPerWindow, static_cast<long long>(LanRateLimiter::kWindowMs / 1000),
        LanRateLimiter::kMaxPerWindow, 2 * pairs * static_cast<int>(kSlice.count() / 1000),
        static_cast<long long>(kSlice.count() / 1000), sliceSeconds);
    std::printf(
        "hub  %9.0f answers/s that did the work: %ld pings, %ld cart lists, %ld carts handed in, "
        "%ld taken back\n",
        hubRate, all.pings, all.lists, all.handedIn, all.takenBack);
    std::printf("     not counted: %ld rate-limited (429), %ld other refusals", all.limited, refused);
    for (const auto& [status, n] : all.refused)
        std::printf(" [%d x%ld, as %s]", status, n, all.refusedBody[status].constData());
    std::printf(", %ld bad signatures, %ld lost connections\n", all.badSignatures, all.lostHub);
    std::printf(
        "     the devices could send at most %.0f/s: %s\n", offered,
        hubRate < 0.9 * offered ? "the hub set the rate" : "the pacing set the rate; add devices to load the hub");
    if (deviceCount > LanAuthenticator::kMaxCachedKeys)
        std::printf("     (more devices than the %d keys the hub keeps: it derives most keys afresh)\n",
                    LanAuthenticator::kMaxCachedKeys);
    std::printf("echo %9.0f round trips/s (%ld lost connections)\n", echoRate, all.lostEcho);
    std::printf("ratio %.2f (goal 0.50): %s\n", ratio, ratio >= 0.5 ? "met" : "NOT met");
    const double slice = std::chrono::duration<double>(kSlice).count();
    std::printf("per slice (/s), hub | echo:");
    for (size_t k = 0; k < perSlice.size(); k += 2)
        std::printf(" %.0f | %.0f;", perSlice[k] / slice, k + 1 < perSlice.size() ? perSlice[k + 1] / slice : 0.0);
    std::printf("\n");
    std::printf("rate limit: at most %d requests from one device in any %lld s (limit %d): %s\n", busiest,
                static_cast<long long>(LanRateLimiter::kWindowMs / 1000), LanRateLimiter::kMaxPerWindow,
                busiest <= LanRateLimiter::kMaxPerWindow && all.limited == 0 ? "held" : "BROKEN");
    std::printf("carts: %zu accepted, %zu stored, %ld lost: %s\n", accepted.size(), stored.size(), lost,
                lost == 0 && stored.size() == accepted.size() ? "none lost" : "LOST");
    std::printf("hub RSS (KiB) each second:");
    for (long kib : rss) std::printf(" %ld", kib);
    const long settled = rss.size() > 4 ? rss[3] : rss.front();
    std::printf("\nRSS from second 3 to the end: %+ld KiB (%+.1f%%)\n", rss.back() - settled,
                100.0 * (rss.back() - settled) / settled);
    const bool sound = lost == 0 && all.limited == 0 && refused == 0 && all.badSignatures == 0 && all.lostHub == 0 &&
                       all.lostEcho == 0 && busiest <= LanRateLimiter::kMaxPerWindow;
    return sound ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int seconds = 20;
    int devices = kDefaultDevices;
    if (argc > 1) seconds = std::clamp(std::atoi(argv[1]), 4, 600);
    if (argc > 2) devices = std::clamp(std::atoi(argv[2]), kConnections, 1000000);
    return run(seconds, devices);
}
