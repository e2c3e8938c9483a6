// The cost of the hop to the database worker, against the same statements run directly
// on the SQLite connection. One run prints each pair and its ratio.
#include "data/db/app_database.h"
#include "support/coro_runner.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>

using namespace tavelko;
using namespace tavelko::db;

namespace {

double microsPer(int n, const std::function<void()>& fn) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) fn();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / n;
}

// Awaits `n` statements one after another from a single coroutine.
template <class Make>
double microsPerAwaited(int n, Make make) {
    const auto t0 = std::chrono::steady_clock::now();
    test::runTask([](int count, Make mk) -> QCoro::Task<void> {
        for (int i = 0; i < count; ++i) co_await mk(i);
    }(n, make), 600000);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / n;
}

void report(const char* what, double direct, double hopped) {
    std::printf("%-38s direct %9.2f us   via worker %9.2f us   ratio %6.2f   added %7.2f us\n", what, direct, hopped,
                hopped / direct, hopped - direct);
}

const char* kNames[] = {"Basmati Rice", "Toor Dal", "Sunflower Oil", "Sugar", "Atta", "Tea Powder", "Biscuits",
                        "Soap", "Shampoo", "Detergent", "Salt", "Chilli Powder", "Turmeric", "Ghee", "Paneer"};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    AppDatabase db(openAppConnectionAt(dir.filePath("hop")));
    Connection direct;
    direct.open(dir.filePath("direct.sqlite"));
    runOpening(direct);
    Db d(direct);

    // 100,000 products in both files.
    auto fill = [](Db& x) {
        x.transaction([](Tx& tx) {
            for (int i = 0; i < 100000; ++i) {
                tx.rawExecute(
                    "INSERT INTO shop_products (id, shop_id, shop_item_code, product_name, category_code, unit_type, "
                    "current_selling_price_paise, low_stock_threshold_milli, updated_at_ms) VALUES (?, 's', ?, ?, "
                    "'GROCERY', 'PCS', 100, 1000, 1)",
                    {QStringLiteral("p%1").arg(i), qint64(i + 1),
                     QStringLiteral("%1 %2").arg(QString::fromUtf8(kNames[i % 15])).arg(i)});
            }
        });
    };
    fill(d);
    test::runTask(db.read([&](Db& x) { fill(x); }), 600000);
    d.rawExecute("INSERT OR REPLACE INTO local_meta (key, value) VALUES ('k', 'v')");
    test::runTask(db.read([](Db& x) { x.rawExecute("INSERT OR REPLACE INTO local_meta (key, value) VALUES ('k', 'v')"); }));

    const QString one = QStringLiteral("SELECT value FROM local_meta WHERE key = ?");
    const double readDirect = microsPer(20000, [&] { d.rawSelect(one, {QStringLiteral("k")}); });
    const double readHop = microsPerAwaited(20000, [&](int) { return db.read([&](Db& x) { return x.rawSelect(one, {QStringLiteral("k")}).size(); }); });
    report("one-row read", readDirect, readHop);

    auto tenWrites = [](Tx& tx) {
        for (int i = 0; i < 10; ++i) {
            tx.rawExecute("INSERT OR REPLACE INTO local_meta (key, value) VALUES (?, ?)",
                          {QStringLiteral("w%1").arg(i), QStringLiteral("x")});
        }
    };
    const double txDirect = microsPer(300, [&] { d.transaction(tenWrites); });
    const double txHop = microsPerAwaited(300, [&](int) { return db.transaction(tenWrites); });
    report("ten-statement write transaction", txDirect, txHop);

    const QString search = QStringLiteral(
        "SELECT p.id FROM product_search s JOIN product_search_map m ON m.search_rowid = s.rowid JOIN shop_products p "
        "ON p.id = m.product_id WHERE product_search MATCH ? ORDER BY s.rank LIMIT 50");
    const double searchDirect = microsPer(300, [&] { d.rawSelect(search, {QStringLiteral("\"Rice 12\"")}); });
    const double searchHop = microsPerAwaited(300, [&](int) { return db.read([&](Db& x) { return x.rawSelect(search, {QStringLiteral("\"Rice 12\"")}).size(); }); });
    report("trigram search, 100,000 names", searchDirect, searchHop);

    const double worst = std::max({readHop - readDirect, txHop - txDirect, searchHop - searchDirect});
    std::printf("largest added cost per awaited statement: %.2f us (limit 50 us): %s\n", worst,
                worst <= 50 ? "within" : "OVER");
    return 0;
}
