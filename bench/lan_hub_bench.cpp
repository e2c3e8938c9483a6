// The shop hub under load, paced the way real devices send, against a bare echo on the same
// event loop and the same connections. Many helper device ids (3000 by default, the second
// argument) share eight client threads, each with one connection to the hub and one to the
// echo for the whole run; each device stays under the hub's limit of 120 requests in any
// 10 s, so every answer is real work and a 429 means the pacing failed. Both sides build and
// sign the same requests and check each answer the same way; only the server differs.
//
// Two parts, each cut into slices (2 s for the pings, 1 s for the mix) that go to its sides in
// turn, so all meet the same machine load:
// - pings: signed pings that the hub verifies, routes and answers, against the echo of the
//   same bytes (goal 0.70);
// - mix: every tenth request hands a cart in and the device's next request takes it back (the
//   hub holds at most 100 open carts, and a cart leaves only by a request of its own), the rest
//   pings; against the echo with one durable commit of one row on the hub's own database for
//   each cart handed in (goal 0.80), and with one for each request that writes a cart.
// Only served answers are counted; refusals, bad signatures and lost connections are printed
// apart. Everything stays on 127.0.0.1. Arguments: seconds (40), devices.
#include "core/async.h"
#include "core/random_source.h"
#include "data/db/app_database.h"
#include "data/db/tables/hub_tables.h"
#include "data/lan/lan_authenticator.h"
#include "data/lan/lan_hub_server.h"
#include "data/lan/lan_hub_store.h"
#include "data/lan/lan_rate_limiter.h"
#include "data/repositories/local_meta_store.h"
#include "domain/uuid7_generator.h"
#include "support/coro_runner.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QPointer>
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
constexpr int kDefaultDevices = 3000;
constexpr auto kSlice = std::chrono::milliseconds(2000);
// The mix waits on the disk, whose flushes vary with the machine's other writers: shorter
// slices, turned more often, let every side meet the same.
constexpr auto kMixSlice = std::chrono::milliseconds(1000);
constexpr auto kWarmUp = std::chrono::milliseconds(1000);
// Each device's pace: one request every window / kPerWindow, except that the take-back of a
// cart follows its hand-in at once; that keeps any window under 10/9 of this plus two.
constexpr int kPerWindow = 100;
constexpr auto kWindow = std::chrono::milliseconds(LanRateLimiter::kWindowMs);
constexpr auto kSpacing = std::chrono::duration_cast<SteadyClock::duration>(kWindow) / kPerWindow;
constexpr long kMaxRequestsPerClient = 5'000'000;
constexpr int kSocketTimeoutSeconds = 10;
constexpr long kCartEvery = 10;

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

// The sides of the run. The echo sides commit on the hub's database as their names say.
enum Side { hubPings, echoPings, hubMix, echoCommitPerCart, echoCommitPerWrite, kSides };
const char* const kSideNames[kSides] = {"hub, signed pings", "echo", "hub, mix with carts", "echo + commit per cart",
                                        "echo + commit per write"};
bool isHub(Side s) { return s == hubPings || s == hubMix; }
bool isMix(Side s) { return s == hubMix || s == echoCommitPerCart || s == echoCommitPerWrite; }

struct Slice {
    Side side;
    bool counted;
    SteadyClock::time_point start;
    SteadyClock::time_point end;
};

// Warm-up, then the pings part in pairs, then the mix part in triples that turn their order.
std::vector<Slice> schedule(SteadyClock::time_point start, int seconds) {
    const int units = std::max(2, static_cast<int>(std::chrono::seconds(seconds) / kSlice));
    const int pairs = std::max(1, units / 5);
    const auto mixTime = std::chrono::seconds(seconds) - 2 * pairs * kSlice;
    const int triples = std::max(1, static_cast<int>(mixTime / (3 * kMixSlice)));
    std::vector<Slice> out;
    auto add = [&](Side side, bool counted, SteadyClock::duration length) {
        const auto from = out.empty() ? start : out.back().end;
        out.push_back(Slice{side, counted, from, from + length});
    };
    add(hubPings, false, kWarmUp);
    for (int p = 0; p < pairs; ++p) {
        add(p % 2 == 0 ? hubPings : echoPings, true, kSlice);
        add(p % 2 == 0 ? echoPings : hubPings, true, kSlice);
    }
    const Side mix[3] = {hubMix, echoCommitPerCart, echoCommitPerWrite};
    for (int t = 0; t < triples; ++t)
        for (int k = 0; k < 3; ++k) add(mix[(t + k) % 3], true, kMixSlice);
    return out;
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

// One helper device: its key, its pace and its step in the mix.
struct Device {
    QString id;
    QString counterCode;
    QString key;
    SteadyClock::time_point nextAt{};
    std::deque<SteadyClock::time_point> recent;  // its send times within the last window
    int busiestWindow = 0;
    long step = 0;  // requests sent
    int cartNumber = 0;

    void sent(SteadyClock::time_point at) {
        while (!recent.empty() && recent.front() <= at - kWindow) recent.pop_front();
        recent.push_back(at);
        busiestWindow = std::max(busiestWindow, static_cast<int>(recent.size()));
        nextAt = at + kSpacing;
    }
};

struct SideFigures {
    long served = 0;  // answers that did the work, or echoed round trips
    long pings = 0;
    long handedIn = 0;
    long takenBack = 0;
    long limited = 0;
    std::map<int, long> refused;
    std::map<int, QByteArray> refusedBody;
    long badSignatures = 0;
    long lost = 0;
    double seconds = 0;

    void add(const SideFigures& o) {
        served += o.served;
        pings += o.pings;
        handedIn += o.handedIn;
        takenBack += o.takenBack;
        limited += o.limited;
        for (const auto& [status, n] : o.refused) refused[status] += n;
        for (const auto& [status, body] : o.refusedBody) refusedBody.try_emplace(status, body);
        badSignatures += o.badSignatures;
        lost += o.lost;
    }
    long refusedTotal() const {
        long n = 0;
        for (const auto& [status, count] : refused) n += count;
        return n;
    }
};

struct ClientFigures {
    SideFigures sides[kSides];
    std::vector<QString> acceptedCarts;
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

class Client {
public:
    Client(quint16 hubPort, quint16 echoPort, std::vector<Device>& devices, ClientFigures& out)
        : hubPort_(hubPort), echoPort_(echoPort), devices_(devices), out_(out) {}

    void run(const std::vector<Slice>& slices) {
        hub_ = std::make_unique<Socket>(hubPort_);
        echo_ = std::make_unique<Socket>(echoPort_);
        if (!hub_->ok() || !echo_->ok()) {
            ++out_.sides[hubPings].lost;
            return;
        }
        std::this_thread::sleep_until(slices.front().start);
        SideFigures uncounted;
        bool hubLast = true;
        for (const Slice& slice : slices) {
            if (budget_ <= 0) break;
            SideFigures& figures = slice.counted ? out_.sides[slice.side] : uncounted;
            // The hub closes a connection that waits longer than its head time for a request,
            // as after the echo's slices: a device would open a new one.
            if (isHub(slice.side) && !hubLast) {
                QByteArray none;
                if (!reconnect(hub_, none, hubPort_)) break;
            }
            hubLast = isHub(slice.side);
            runSlice(slice, figures);
        }
    }

private:
    // What one request was, for counting its answer.
    enum class Kind { ping, handIn, takeBack };

    void runSlice(const Slice& slice, SideFigures& out) {
        QByteArray buffer;
        while (budget_ > 0 && SteadyClock::now() < slice.end) {
            Device& device = devices_[cursor_];
            if (device.nextAt >= slice.end) {
                std::this_thread::sleep_until(slice.end);
                return;
            }
            if (device.nextAt > SteadyClock::now()) std::this_thread::sleep_until(device.nextAt);
            cursor_ = (cursor_ + 1) % devices_.size();
            // Counted per connection, not per device: a slice reaches only some of the devices,
            // and their own steps would fall into step with one another.
            const bool cart = isMix(slice.side) && mixTurns_++ % (kCartEvery - 1) == 0;
            ++device.step;
            std::optional<QString> billId;
            if (!roundTrip(slice.side, device, cart ? Kind::handIn : Kind::ping, std::nullopt, buffer, out, &billId))
                return;
            // The take-back follows at once, so a cart never stays open across a slice.
            if (billId) {
                ++device.step;
                if (!roundTrip(slice.side, device, Kind::takeBack, billId, buffer, out, nullptr)) return;
            }
        }
    }

    // False when the connection is gone for the rest of the run.
    bool roundTrip(Side side, Device& device, Kind kind, const std::optional<QString>& billId, QByteArray& buffer,
                   SideFigures& out, std::optional<QString>* handedIn) {
        QByteArray method = "GET";
        QByteArray target = "/lan/v1/ping";
        QByteArray body;
        LanCartSubmit submit;
        if (kind == Kind::handIn) {
            ++device.cartNumber;
            const qint64 qty = 1000 + device.cartNumber;
            submit = LanCartSubmit{ids_.next(),
                                   device.counterCode + QStringLiteral("-%1").arg(device.cartNumber),
                                   {CartLine{QStringLiteral("p-1"), QStringLiteral("Rice"), QStringLiteral("KG"), qty,
                                             4500, (qty * 4500 + 500) / 1000}}};
            method = "POST";
            target = "/lan/v1/carts";
            body = encodeLanBody(submit.toJson());
        } else if (kind == Kind::takeBack) {
            method = "POST";
            target = "/lan/v1/carts/" + billId->toLatin1() + "/cancel";
            body = "{}";
        }
        --budget_;
        QString nonce;
        const QByteArray request =
            signedRequest(device, isHub(side) ? hubPort_ : echoPort_, method, target, body, nonce);
        device.sent(SteadyClock::now());
        if (!isHub(side)) {
            bool whole = echo_->sendAll(request);
            while (whole && buffer.size() < request.size()) whole = echo_->receive(buffer);
            if (!whole) {
                ++out.lost;
                return reconnect(echo_, buffer, echoPort_);
            }
            // The same check of the answer as on the hub's side.
            const QByteArray echoed = buffer.left(request.size());
            buffer.remove(0, request.size());
            if (signLanResponse(echoed, device.key, nonce, 200).isEmpty()) ++out.badSignatures;
            ++out.served;
            if (kind == Kind::ping) ++out.pings;
            if (kind == Kind::handIn) {
                ++out.handedIn;
                if (handedIn) *handedIn = submit.billId;
            }
            if (kind == Kind::takeBack) ++out.takenBack;
            return true;
        }
        Answer answer;
        if (!hub_->sendAll(request) || !readAnswer(*hub_, buffer, answer)) {
            ++out.lost;
            return reconnect(hub_, buffer, hubPort_);
        }
        if (QString::fromLatin1(answer.signature) != signLanResponse(answer.body, device.key, nonce, answer.status))
            ++out.badSignatures;
        if (answer.status == 429) {
            ++out.limited;
            return true;
        }
        const int wanted = kind == Kind::handIn ? 201 : 200;
        if (answer.status != wanted) {
            ++out.refused[answer.status];
            out.refusedBody.try_emplace(answer.status, answer.body.left(120));
            return true;
        }
        ++out.served;
        switch (kind) {
            case Kind::ping: ++out.pings; break;
            case Kind::handIn:
                ++out.handedIn;
                out_.acceptedCarts.push_back(submit.billId);
                if (handedIn) *handedIn = submit.billId;
                break;
            case Kind::takeBack: ++out.takenBack; break;
        }
        return true;
    }

    bool reconnect(std::unique_ptr<Socket>& socket, QByteArray& buffer, quint16 port) {
        buffer.clear();
        socket = std::make_unique<Socket>(port);
        if (socket->ok()) return true;
        budget_ = 0;
        return false;
    }

    quint16 hubPort_;
    quint16 echoPort_;
    std::vector<Device>& devices_;
    ClientFigures& out_;
    std::unique_ptr<Socket> hub_;
    std::unique_ptr<Socket> echo_;
    Uuid7Generator ids_{QRandomGenerator::system(), &nowMs};
    size_t cursor_ = 0;
    // Turns in the mix: one in nine hands a cart in and takes it back, so one request in ten
    // hands a cart in.
    long mixTurns_ = 0;
    long budget_ = kMaxRequestsPerClient;
};

// The echo: sends back what it reads. In the mix's echo slices it first commits one row on
// the hub's database for each cart request, as the slice's side says, and keeps the
// connection's bytes in order while the commit waits.
class Echo {
public:
    Echo(db::AppDatabase* database, const std::vector<Slice>* slices) : database_(database), slices_(slices) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
                auto state = std::make_shared<Held>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, state] { read(s, state); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }

private:
    struct Held {
        bool committing = false;
        QByteArray waiting;
    };

    std::optional<Side> sideNow() const {
        const auto now = SteadyClock::now();
        for (const Slice& s : *slices_)
            if (now >= s.start && now < s.end) return s.side;
        return std::nullopt;
    }

    void read(QTcpSocket* s, const std::shared_ptr<Held>& held) {
        QByteArray data = s->readAll();
        if (held->committing) {
            held->waiting += data;
            return;
        }
        const auto side = sideNow();
        const bool handIn = data.startsWith("POST /lan/v1/carts ");
        const bool takeBack = data.startsWith("POST /lan/v1/carts/");
        const bool commit =
            (side == echoCommitPerCart && handIn) || (side == echoCommitPerWrite && (handIn || takeBack));
        if (!commit) {
            s->write(data);
            return;
        }
        held->committing = true;
        held->waiting = std::move(data);
        launchDetached(commitThenWrite(database_, QPointer<QTcpSocket>(s), held, ++commits_));
    }

    static QCoro::Task<void> commitThenWrite(db::AppDatabase* database, QPointer<QTcpSocket> s,
                                             std::shared_ptr<Held> held, long n) {
        auto commit = database->transaction(
            [n](db::Tx& tx) { writeMeta(tx, QStringLiteral("lan_hub_bench_floor"), QString::number(n)); });
        co_await std::move(commit);
        held->committing = false;
        if (s) s->write(std::exchange(held->waiting, QByteArray()));
    }

    db::AppDatabase* database_;
    const std::vector<Slice>* slices_;
    QTcpServer server_;
    long commits_ = 0;
};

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

void printSide(Side side, const SideFigures& f, double offered) {
    const double rate = f.seconds > 0 ? f.served / f.seconds : 0;
    std::printf("  %-24s %8.0f /s served (%ld pings, %ld carts handed in, %ld taken back)\n", kSideNames[side], rate,
                f.pings, f.handedIn, f.takenBack);
    if (!isHub(side)) return;
    std::printf("  %-24s not counted: %ld rate-limited (429), %ld other refusals", "", f.limited, f.refusedTotal());
    for (const auto& [status, n] : f.refused) {
        const auto body = f.refusedBody.find(status);
        std::printf(" [%d x%ld, as %s]", status, n, body == f.refusedBody.end() ? "" : body->second.constData());
    }
    std::printf(", %ld bad signatures, %ld lost connections\n", f.badSignatures, f.lost);
    std::printf("  %-24s the devices could send %.0f/s: %s\n", "", offered,
                rate < 0.9 * offered ? "the hub set the rate" : "the pacing set the rate; add devices to load the hub");
}

double rateOf(const SideFigures& f) { return f.seconds > 0 ? f.served / f.seconds : 0; }

int run(int seconds, int deviceCount) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/lan_hub_bench-XXXXXX"));
    const QString folder = dir.filePath(QStringLiteral("db"));
    QDir().mkpath(folder);
    db::AppDatabase database(db::openAppConnectionAt(folder));

    // The devices, dealt out to the connections in turn; each spoke for its counter code on
    // an earlier day, so the hub holds their pins from the start.
    std::vector<std::vector<Device>> devices(kConnections);
    for (int i = 0; i < deviceCount; ++i) {
        Device d;
        d.id = QStringLiteral("bench-helper-%1").arg(i + 1);
        d.counterCode = QStringLiteral("H%1").arg(i + 1);
        d.key = deriveLanDeviceKey(d.id, kKeyVersion, kRole, kSecret);
        devices[static_cast<size_t>(i % kConnections)].push_back(std::move(d));
    }
    test::runTask(database.transaction([&devices](db::Tx& tx) {
        for (const auto& connection : devices)
            for (const Device& d : connection) writeMeta(tx, LanHubStore::kCounterPinKeyPrefix + d.id, d.counterCode);
    }),
                  120000);

    auto keyring = std::make_shared<LanKeyring>(kKeyVersion, kSecret);
    auto store = std::make_shared<LanHubStore>(&database, &nowMs);
    LanHubServer hub(keyring, &nowMs, store);
    test::runTask(hub.start(QHostAddress::LocalHost, 0));
    const quint16 hubPort = *hub.port();

    // The clients connect first; the slices start together a little later.
    const std::vector<Slice> slices = schedule(SteadyClock::now() + std::chrono::milliseconds(500), seconds);
    Echo echo(&database, &slices);

    std::vector<ClientFigures> figures(kConnections);
    std::vector<long> rss{residentKiB()};
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kConnections; ++i)
        threads.emplace_back([&, i] {
            Client(hubPort, echo.port(), devices[static_cast<size_t>(i)], figures[static_cast<size_t>(i)]).run(slices);
            ++done;
        });
    serveUntilDone(threads, done, slices.back().end + std::chrono::seconds(60), rss);
    rss.push_back(residentKiB());
    hub.stop();

    SideFigures all[kSides];
    std::set<QString> accepted;
    for (const auto& f : figures) {
        for (int s = 0; s < kSides; ++s) all[s].add(f.sides[s]);
        accepted.insert(f.acceptedCarts.begin(), f.acceptedCarts.end());
    }
    for (const Slice& s : slices)
        if (s.counted) all[s.side].seconds += std::chrono::duration<double>(s.end - s.start).count();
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

    const double offered = deviceCount * (kPerWindow / std::chrono::duration<double>(kWindow).count());
    std::printf(
        "%d devices on %d connections, each paced at %d requests in %lld s (the hub allows %d); "
        "%lld-second slices, the sides in turn\n",
        deviceCount, kConnections, kPerWindow, static_cast<long long>(LanRateLimiter::kWindowMs / 1000),
        LanRateLimiter::kMaxPerWindow, static_cast<long long>(kSlice.count() / 1000));
    std::printf("pings (%.0f s a side)\n", all[hubPings].seconds);
    printSide(hubPings, all[hubPings], offered);
    printSide(echoPings, all[echoPings], offered);
    const double pingRatio = rateOf(all[echoPings]) > 0 ? rateOf(all[hubPings]) / rateOf(all[echoPings]) : 0;
    std::printf("  ratio hub / echo %.2f (goal 0.70): %s\n", pingRatio, pingRatio >= 0.7 ? "met" : "NOT met");
    std::printf("mix, a cart handed in every %ld requests and taken back by the next (%.0f s a side)\n", kCartEvery,
                all[hubMix].seconds);
    printSide(hubMix, all[hubMix], offered);
    printSide(echoCommitPerCart, all[echoCommitPerCart], offered);
    printSide(echoCommitPerWrite, all[echoCommitPerWrite], offered);
    const double perCart =
        rateOf(all[echoCommitPerCart]) > 0 ? rateOf(all[hubMix]) / rateOf(all[echoCommitPerCart]) : 0;
    const double perWrite =
        rateOf(all[echoCommitPerWrite]) > 0 ? rateOf(all[hubMix]) / rateOf(all[echoCommitPerWrite]) : 0;
    std::printf("  ratio hub / (echo + commit per cart)  %.2f (goal 0.80): %s\n", perCart,
                perCart >= 0.8 ? "met" : "NOT met");
    std::printf("  ratio hub / (echo + commit per write) %.2f\n", perWrite);
    std::printf("rate limit: at most %d requests from one device in any %lld s (limit %d): %s\n", busiest,
                static_cast<long long>(LanRateLimiter::kWindowMs / 1000), LanRateLimiter::kMaxPerWindow,
                busiest <= LanRateLimiter::kMaxPerWindow ? "held" : "BROKEN");
    std::printf("carts: %zu accepted, %zu stored, %ld lost: %s\n", accepted.size(), stored.size(), lost,
                lost == 0 && stored.size() == accepted.size() ? "none lost" : "LOST");
    const long settled = rss.size() > 4 ? rss[3] : rss.front();
    std::printf("hub RSS from second 3 to the end: %+ld KiB (%+.1f%%)\n", rss.back() - settled,
                100.0 * (rss.back() - settled) / settled);
    bool sound = lost == 0 && busiest <= LanRateLimiter::kMaxPerWindow;
    for (int s = 0; s < kSides; ++s)
        sound =
            sound && all[s].limited == 0 && all[s].refusedTotal() == 0 && all[s].badSignatures == 0 && all[s].lost == 0;
    return sound ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int seconds = 40;
    int devices = kDefaultDevices;
    if (argc > 1) seconds = std::clamp(std::atoi(argv[1]), 6, 600);
    if (argc > 2) devices = std::clamp(std::atoi(argv[2]), kConnections, 1000000);
    return run(seconds, devices);
}
