// Process start to first frame: the app (bench/startup/app_main.cpp, the runner's start) on a
// database the size of the demo shop's, against a bare Qt Quick window built with Qt alone
// (bench/startup/floor_main.cpp, which links nothing of the app). Each run is a fresh
// process; the two sides alternate run by run, and one run prints both medians, their
// ranges and the ratio against its goal. Beside the time, each side's processor time up to
// its first frame (every thread's) is printed: on a loaded machine it moves less than the
// time. Runs that did not reach a first frame are counted apart. `startup_bench FOLDER`
// seeds FOLDER (new or empty) and keeps it.
#include "data/db/app_database.h"
#include "data/repositories/device_identity_repository.h"
#include "platform/app_support_folder.h"
#include "support/coro_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace tavelko;

namespace {

constexpr int kProducts = 2000;  // the demo shop's catalogue
constexpr int kDays = 30;        // and its month of sales
constexpr int kBillsPerDay = 40;
constexpr int kRuns = 11;
constexpr double kGoal = 1.5;
const QString kShop = QStringLiteral("shop-1");

long long monotonicMicros() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

const char* const kBrands[] = {"Aashirvaad", "Tata", "Fortune", "Patanjali", "Amul", "Britannia", "Parle", "Haldiram"};
const char* const kItems[] = {"Basmati Rice", "Wheat Atta",      "Toor Dal",        "Sunflower Oil", "Cow Ghee",
                              "Tea Powder",   "Salted Biscuits", "Bath Soap",       "Toothpaste",    "Detergent Powder",
                              "Mango Pickle", "Instant Noodles", "Turmeric Powder", "Sugar",         "Table Butter",
                              "Potato Chips"};
const char* const kSizes[] = {"100 g", "250 g", "500 g", "1 kg", "5 kg", "200 ml", "1 L", "Pack of 4"};

QString productId(int i) { return QStringLiteral("p%1").arg(i, 6, 10, QLatin1Char('0')); }

// An owner's counter of the demo shop's size: its catalogue and a month of completed sales.
void seed(const QString& dataHome) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    auto database = std::make_shared<db::AppDatabase>(db::openAppConnection(std::make_shared<XdgAppSupportFolder>()));
    DeviceIdentityRepository identities(*database);
    test::runTask(
        identities.save(DeviceIdentity{kShop, QStringLiteral("dev-1"), QStringLiteral("C1"), QStringLiteral("OWNER")}),
        60000);
    test::runTask(database->transaction([&database](db::Tx& tx) {
        for (int i = 1; i <= kProducts; ++i) {
            const QString name = QString::fromUtf8(kBrands[i % 8]) + QLatin1Char(' ') +
                                 QString::fromUtf8(kItems[(i / 8) % 16]) + QLatin1Char(' ') +
                                 QString::fromUtf8(kSizes[(i / 128) % 8]);
            auto c = db::ShopProductsCompanion::insert(productId(i), kShop, i, name, QStringLiteral("staples"),
                                                       QStringLiteral("PCS"), 1000 + i % 500 * 100, 0, 0);
            c.barcodeEan = QStringLiteral("890%1").arg(i, 10, 10, QLatin1Char('0'));
            c.totalAvailableMilli = qint64(50000);
            tx.insert(database->shopProducts(), c);
        }
        const qint64 start = 1'735'000'000'000;
        for (int n = 0; n < kDays * kBillsPerDay; ++n) {
            const qint64 at = start + qint64(n / kBillsPerDay) * 86'400'000 + qint64(n % kBillsPerDay) * 900'000;
            const QString payload =
                QStringLiteral(
                    "{\"eventId\":\"e%1\",\"shopId\":\"shop-1\",\"deviceId\":\"dev-1\",\"billId\":\"b%1\","
                    "\"billNumber\":\"C1-%1\",\"occurredAt\":\"2024-12-24T00:00:00.000Z\","
                    "\"paymentMethod\":\"CASH\",\"items\":[{\"shopProductId\":\"%2\",\"qtySold\":\"1.000\","
                    "\"unitSellingPrice\":\"45.00\"},{\"shopProductId\":\"%3\",\"qtySold\":\"2.000\","
                    "\"unitSellingPrice\":\"60.00\"}]}")
                    .arg(n)
                    .arg(productId(1 + n % kProducts), productId(1 + (n * 7) % kProducts));
            tx.rawExecute(QStringLiteral("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, "
                                         "device_seq, created_at_ms, status, ack_via) VALUES (?, 'SALE_DELTA', ?, "
                                         "?, ?, 'ACKED', 'CLOUD')"),
                          {QStringLiteral("e%1").arg(n), payload, qint64(n + 1), at});
        }
    }),
                  600000);
}

// One start: milliseconds to the first frame, and the processor milliseconds the program used
// until then.
struct Run {
    double ms = -1;
    double processorMs = -1;
    bool reached() const { return ms >= 0; }
};

// Starts `program` and reads its first frame's line; not reached when it printed none.
Run oneRun(const QString& program, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    const long long start = monotonicMicros();
    p.start(program, {});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    // Only the first line counts: the first frame.
    const QByteArray out = p.readAllStandardOutput();
    const QList<QByteArray> fields = out.left(out.indexOf('\n')).simplified().split(' ');
    if (fields.size() != 2) return {};
    const long long frame = fields[0].toLongLong();
    const long long processor = fields[1].toLongLong();
    if (frame <= start || processor <= 0) return {};
    return {(frame - start) / 1000.0, processor / 1000.0};
}

struct Figures {
    double median = 0, low = 0, high = 0;
};

Figures figures(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return {};
    return {v[v.size() / 2], v.front(), v.back()};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavelko"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavelko"));
    const QDir here(QCoreApplication::applicationDirPath());
    const QString appProgram = here.filePath(QStringLiteral("startup_bench_app"));
    const QString floorProgram = here.filePath(QStringLiteral("startup_bench_floor"));

    // A folder named on the command line is seeded and kept, to profile one side by hand.
    QTemporaryDir temporary;
    const QString dataHome = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    if (!QDir().mkpath(dataHome) || !QDir(dataHome).isEmpty()) {
        std::fprintf(stderr, "the data folder must be new or empty\n");
        return 1;
    }
    seed(dataHome);
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), "offscreen");

    // One start of each first: the app builds its search cache beside the new file, and both
    // programs' files come into the page cache.
    if (!oneRun(appProgram, env).reached() || !oneRun(floorProgram, env).reached()) {
        std::fprintf(stderr, "a side did not reach its first frame on its first start\n");
        return 1;
    }
    std::vector<double> appTimes, floorTimes, appProcessor, floorProcessor;
    int appFailed = 0, floorFailed = 0;
    for (int i = 0; i < kRuns; ++i) {
        const Run f = oneRun(floorProgram, env);
        if (!f.reached()) ++floorFailed;
        else {
            floorTimes.push_back(f.ms);
            floorProcessor.push_back(f.processorMs);
        }
        const Run a = oneRun(appProgram, env);
        if (!a.reached()) ++appFailed;
        else {
            appTimes.push_back(a.ms);
            appProcessor.push_back(a.processorMs);
        }
    }
    if (appTimes.empty() || floorTimes.empty()) {
        std::fprintf(stderr, "no run reached its first frame (app %d, bare window %d failed)\n", appFailed,
                     floorFailed);
        return 1;
    }
    const Figures a = figures(appTimes), f = figures(floorTimes);
    const Figures ap = figures(appProcessor), fp = figures(floorProcessor);
    std::printf("start to first frame, %d products and %d sales, median of %zu / %zu (range)\n", kProducts,
                kDays * kBillsPerDay, appTimes.size(), floorTimes.size());
    std::printf("  app                 %7.1f ms  (%.1f-%.1f)\n", a.median, a.low, a.high);
    std::printf("  bare Qt Quick window %6.1f ms  (%.1f-%.1f)\n", f.median, f.low, f.high);
    std::printf("  ratio %.2f   goal <= %.2f   %s\n", a.median / f.median, kGoal,
                a.median / f.median <= kGoal ? "met" : "NOT MET");
    std::printf("processor time to the first frame, every thread's\n");
    std::printf("  app                 %7.1f ms  (%.1f-%.1f)\n", ap.median, ap.low, ap.high);
    std::printf("  bare Qt Quick window %6.1f ms  (%.1f-%.1f)\n", fp.median, fp.low, fp.high);
    std::printf("  ratio %.2f\n", ap.median / fp.median);
    if (appFailed || floorFailed)
        std::printf("  runs without a first frame, apart: app %d, bare window %d\n", appFailed, floorFailed);
    return 0;
}
