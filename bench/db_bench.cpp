// The cost of the hop to the database worker, against the same statements run directly
// on the SQLite connection. One run prints each pair and its ratio.
#include "data/db/app_database.h"
#include "support/coro_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <vector>
#include <cstdio>
#include <functional>

using namespace tavelko;
using namespace tavelko::db;

namespace {

// The median of five rounds, so one slow disk flush does not decide the figure.
double medianOf5(const std::function<double()>& round) {
    // Each call to round is a full timed batch that yields one average, so the five values are
    // per-call averages, not single timings.
    std::vector<double> r;
    for (int i = 0; i < 5; ++i) r.push_back(round());
    std::sort(r.begin(), r.end());
    // After sorting, index 2 is the middle of the five: 9, 3, 4, 50, 5 sorts to 3, 4, 5, 9, 50 and
    // gives 5, so the 50 has no effect.
    return r[2];
}

// Splits n calls over the five rounds: 4000 gives 800 per round and 60 gives 12. The floor of 1
// keeps the division valid when n is below 5, at the price of five calls in total.
double microsPer(int n, const std::function<void()>& fn) {
    return medianOf5([&] {
        const int per = std::max(1, n / 5);
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < per; ++i) fn();
        const auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::micro>(t1 - t0).count() / per;
    });
}

// Awaits `n` statements one after another from a single coroutine.
template <class Make>
double microsPerAwaited(int n, Make make) {
    return medianOf5([&] {
        const int per = std::max(1, n / 5);
        const auto t0 = std::chrono::steady_clock::now();
        // The count and the callable are passed as parameters, so they live in the coroutine's own
        // frame instead of in lambda captures. Each task is awaited before the next is made, so
        // the figure is the full round trip of one statement with no overlap between them.
        test::runTask([](int count, Make mk) -> QCoro::Task<void> {
            for (int i = 0; i < count; ++i) co_await mk(i);
        }(per, make), 600000);
        const auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::micro>(t1 - t0).count() / per;
    });
}

// Both figures are microseconds per call, and direct must not be zero. With direct 4 and hopped 12
// it prints ratio 3.00 and added 8.00.
void report(const char* what, double direct, double hopped) {
    std::printf("%-38s direct %9.2f us   via worker %9.2f us   ratio %6.2f   added %7.2f us\n", what, direct, hopped,
                hopped / direct, hopped - direct);
}

// The fill picks names with i % 15, so that divisor must not exceed the number of entries here.
const char* kNames[] = {"Basmati Rice", "Toor Dal", "Sunflower Oil", "Sugar", "Atta", "Tea Powder", "Biscuits",
                        "Soap", "Shampoo", "Detergent", "Salt", "Chilli Powder", "Turmeric", "Ghee", "Paneer"};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared before the connections, so it is destroyed after them and the folder is removed
    // only once they are gone.
    QTemporaryDir dir;
    const QString folder = dir.filePath("db");
    QDir().mkpath(folder);
    // Must be the very file that openAppConnectionAt(folder) opens below, or the two sides would
    // measure different databases.
    const QString file = folder + QStringLiteral("/zelvora_pos.sqlite");

    const QString one = QStringLiteral("SELECT value FROM local_meta WHERE key = ?");
    // Both sides run this same lambda. It writes keys w0 to w9 every time, so repeated runs
    // replace rows and the table stays the same size.
    auto tenWrites = [](Tx& tx) {
        for (int i = 0; i < 10; ++i) {
            tx.rawExecute("INSERT OR REPLACE INTO local_meta (key, value) VALUES (?, ?)",
                          {QStringLiteral("w%1").arg(i), QStringLiteral("x")});
        }
    };
    const QString search = QStringLiteral(
        "SELECT p.id FROM product_search s JOIN product_search_map m ON m.search_rowid = s.rowid JOIN shop_products p "
        "ON p.id = m.product_id WHERE product_search MATCH ? ORDER BY s.rank LIMIT 50");
    // The inner double quotes make this one phrase for MATCH. Basmati Rice falls on multiples of
    // 15, so the names containing it are numbered 120, 1200 to 1290 and 12000 to 12990, 75 in all,
    // and the LIMIT of 50 is reached.
    const SqlArgs searchArgs{QStringLiteral("\"Rice 12\"")};

    // One file with 100,000 products, read and written both directly and through the worker;
    // the rounds alternate so the disk's moods fall on both sides alike.
    Connection direct;
    direct.open(file);
    // Has to come before the fill, since nothing else in this function prepares the tables on this
    // connection.
    runOpening(direct);
    Db d(direct);
    // One transaction around the whole fill means one commit instead of 100,000.
    d.transaction([](Tx& tx) {
        for (int i = 0; i < 100000; ++i) {
            tx.rawExecute(
                "INSERT INTO shop_products (id, shop_id, shop_item_code, product_name, category_code, unit_type, "
                "current_selling_price_paise, low_stock_threshold_milli, updated_at_ms) VALUES (?, 's', ?, ?, "
                "'GROCERY', 'PCS', 100, 1000, 1)",
                {QStringLiteral("p%1").arg(i), qint64(i + 1),
                 QStringLiteral("%1 %2").arg(QString::fromUtf8(kNames[i % 15])).arg(i)});
        }
        // The row that the one-row read looks up; without it that query would time an empty
        // result.
        tx.rawExecute("INSERT OR REPLACE INTO local_meta (key, value) VALUES ('k', 'v')");
    });
    AppDatabase db(openAppConnectionAt(folder));
    // Warm-up for both sides, 50 searches each, with the timings thrown away, so the first
    // measured round does not pay for cold caches.
    for (int i = 0; i < 50; ++i) d.rawSelect(search, searchArgs);
    microsPerAwaited(50, [&](int) { return db.read([&](Db& x) { return x.rawSelect(search, searchArgs).size(); }); });

    std::vector<double> rd, rh, td, th, sd, sh;
    for (int round = 0; round < 5; ++round) {
        rd.push_back(microsPer(4000, [&] { d.rawSelect(one, {QStringLiteral("k")}); }));
        rh.push_back(microsPerAwaited(4000, [&](int) {
            // Only the row count travels back from the worker, so the added cost does not include
            // handing over the rows.
            return db.read([&](Db& x) { return x.rawSelect(one, {QStringLiteral("k")}).size(); });
        }));
        td.push_back(microsPer(60, [&] { d.transaction(tenWrites); }));
        th.push_back(microsPerAwaited(60, [&](int) { return db.transaction(tenWrites); }));
        sd.push_back(microsPer(60, [&] { d.rawSelect(search, searchArgs); }));
        sh.push_back(microsPerAwaited(60, [&](int) {
            return db.read([&](Db& x) { return x.rawSelect(search, searchArgs).size(); });
        }));
    }
    // Takes its vector by value, so sorting leaves the caller's order alone. It needs at least one
    // element; here each holds five figures, each already a median of five.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double readDirect = median(rd), readHop = median(rh), txDirect = median(td), txHop = median(th),
                 searchDirect = median(sd), searchHop = median(sh);

    report("one-row read", readDirect, readHop);
    report("ten-statement write transaction", txDirect, txHop);
    report("trigram search, 100,000 names", searchDirect, searchHop);
    // Compares the differences, not the ratios, since a cheap read can show a high ratio for a
    // small added time. A side where the worker came out faster counts as negative.
    const double worst = std::max({readHop - readDirect, txHop - txDirect, searchHop - searchDirect});
    std::printf("largest added cost per awaited statement: %.2f us (limit 50 us): %s\n", worst,
                worst <= 50 ? "within" : "OVER");
    // The exit code is 0 for OVER too, so the verdict is only in the printed text.
    return 0;
}
