// The billing screen's database paths against the plain SQL they stand for. One run builds
// a catalogue of 100,000 and one of 1,000,000 products in a temporary folder and prints:
//  1. the product search per kind of query at both sizes, alternated, and the ratio of the
//     two, on the search cache as the writes left it and as an opening rebuilds it
//     ("search10m" alone: at 1,000,000 and 10,000,000, as written);
//  2. a scanned unit added to the active bill against the raw SQL of that add;
//  3. a 10-line sale completed against the same writes as one raw transaction;
//  4. a keystroke in the search controller until its rows are in the state the search bar
//     and the product list read, against the search query alone;
//  5. what the rank-order and short-text indexes add to writing products;
//  6. an opening that rebuilds the search cache, against one that finds it in step.
#include "core/observable.h"
#include "data/db/app_database.h"
#include "data/db/search_cache.h"
#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/product_search_repository.h"
#include "data/repositories/sale_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "providers/omni_search_controller.h"
#include "support/coro_runner.h"
#include "support/fake_clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace tavelko;
using namespace tavelko::db;

namespace {

const QString kShop = QStringLiteral("shop-1");
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs `fn` until 25 runs or 400 ms are spent (at least 3 runs); the median in ms.
double medianMs(const std::function<void()>& fn) {
    std::vector<double> runs;
    const auto start = Clock::now();
    while (runs.size() < 3 || (runs.size() < 25 && msSince(start) < 400)) {
        const auto t0 = Clock::now();
        fn();
        runs.push_back(msSince(t0));
    }
    return median(runs);
}

QString barcodeOf(int i) { return QStringLiteral("89%1").arg(i, 11, 10, QLatin1Char('0')); }
QString idOf(int i) { return QStringLiteral("p%1").arg(i); }

// Shop-like names: brand, goods, often a variant, a size. About one in eight holds "par".
// One in 24 repeats a syllable, as brands and items share them in real catalogues: a name
// holding "par" gains "Supari" ("Parle Tea 1L Supari"), another its first word again; and
// one in a thousand doubles its brand ("Tata Tata Tea ...").
QString nameOf(std::mt19937& rng) {
    static const char* brands[] = {"Tata",   "Aashirvaad", "Fortune", "Amul",     "Patanjali", "India Gate",
                                   "Everest", "MDH",       "Parle",   "Britannia", "Haldiram",  "Surf",
                                   "Lifebuoy", "Dabur",    "Saffola", "Parachute"};
    static const char* goods[] = {"Basmati Rice", "Toor Dal",     "Sunflower Oil", "Sugar",   "Atta",
                                  "Chilli Powder", "Garam Masala", "Biscuits",      "Ghee",    "Moong Dal",
                                  "Chana Dal",    "Tea",          "Salt",          "Detergent", "Soap",
                                  "Namkeen",      "Besan",        "Poha",          "Rava",    "Mustard Oil",
                                  "Jaggery",      "Coconut Oil",  "Paneer",        "Papad"};
    static const char* variants[] = {"Gold", "Premium", "Classic", "Lite", "Select", "Royal", "Fresh", "Pure"};
    static const char* sizes[] = {"500g", "1kg", "5kg", "1L", "200ml", "Pack of 4", "250g", "10kg"};
    QString name = QString::fromUtf8(brands[rng() % 16]) + u' ' + QString::fromUtf8(goods[rng() % 24]);
    if (rng() % 2) name += u' ' + QString::fromUtf8(variants[rng() % 8]);
    name += u' ' + QString::fromUtf8(sizes[rng() % 8]);
    if (rng() % 24 == 0) {
        name += name.contains(QStringLiteral("par"), Qt::CaseInsensitive) ? QStringLiteral(" Supari")
                                                                          : u' ' + name.section(u' ', 0, 0);
    }
    if (rng() % 1000 == 0) name = QStringLiteral("Tata ") + name;  // "Tata Tata Tea ..."
    return name;
}

// One transaction of prepared inserts, with the file's journal off while it is built.
void buildCatalogue(const QString& folder, int count) {
    QDir().mkpath(folder);
    Connection c;
    c.open(folder + QStringLiteral("/zelvora_pos.sqlite"));
    runOpening(c);
    Db d(c);
    d.rawExecute(QStringLiteral("PRAGMA journal_mode = OFF"));
    d.rawExecute(QStringLiteral("PRAGMA synchronous = OFF"));
    std::mt19937 rng(42);
    const QString insert = QStringLiteral(
        "INSERT INTO shop_products (id, shop_id, shop_item_code, barcode_ean, product_name, category_code, unit_type, "
        "current_selling_price_paise, low_stock_threshold_milli, total_available_milli, updated_at_ms) "
        "VALUES (?, ?, ?, ?, ?, 'GROCERY', 'PCS', ?, 1000, 100000000, 1)");
    d.transaction([&](Tx& tx) {
        for (int i = 0; i < count; ++i) {
            tx.rawExecute(insert, {idOf(i), kShop, qint64(i + 1), barcodeOf(i), nameOf(rng), qint64(1000 + i % 5000)});
        }
    });
    d.rawExecute(QStringLiteral("PRAGMA journal_mode = DELETE"));
}

// The statements as the search defines them, to check that the answers did not move.
const QString kFullTextAsDefined = QStringLiteral(
    "SELECT p.* FROM product_search\n"
    "  JOIN product_search_map m ON m.search_rowid = product_search.rowid\n"
    "  JOIN shop_products p ON p.id = m.product_id\n"
    "WHERE product_search MATCH ?1 AND p.shop_id = ?2 AND p.is_active = 1\n"
    "ORDER BY product_search.rank\n"
    "LIMIT ?3");
const QString kScanAsDefined = QStringLiteral(
    "SELECT * FROM shop_products NOT INDEXED\n"
    "WHERE shop_id = ?1 AND is_active = 1 AND product_name LIKE ?2 ESCAPE '\\'\n"
    "LIMIT ?3");

std::vector<QString> idsOf(const std::vector<ShopProductRow>& rows) {
    std::vector<QString> ids;
    for (const auto& r : rows) ids.push_back(r.id);
    return ids;
}

// Whether the search's candidates equal those of the statements as defined; the time the
// defined full-text statement or scan takes.
struct Check {
    bool same;
    double definedMs;
};

Check checkFullText(Db& d, const QStringList& words) {
    QStringList phrases;
    for (const auto& w : words) phrases << ftsPhrase(w);
    const QString q = phrases.join(QStringLiteral(" AND "));
    std::vector<QString> defined;
    const double ms = medianMs([&] {
        defined.clear();
        for (const auto& r : d.rawSelect(kFullTextAsDefined, {q, kShop, qint64(40)})) defined.push_back(r.text("id"));
    });
    return {idsOf(ProductSearchRepository::bestByRank(d, kShop, q, words)) == defined, ms};
}

// An OR query of trigrams, as a typo falls back to.
Check checkOr(Db& d, const QStringList& grams) {
    QStringList phrases;
    for (const auto& g : grams) phrases << ftsPhrase(g);
    const QString q = phrases.join(QStringLiteral(" OR "));
    std::vector<QString> defined;
    const double ms = medianMs([&] {
        defined.clear();
        for (const auto& r : d.rawSelect(kFullTextAsDefined, {q, kShop, qint64(40)})) defined.push_back(r.text("id"));
    });
    return {idsOf(ProductSearchRepository::bestByRank(d, kShop, q, {})) == defined, ms};
}

Check checkScan(Db& d, const QString& text) {
    std::vector<ShopProductRow> rows;
    const double ms = medianMs([&] {
        rows.clear();
        for (const auto& r : d.rawSelect(kScanAsDefined, {kShop, u'%' + text + u'%', qint64(20)}))
            rows.push_back(ShopProductsTable::readRow(r));
    });
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const bool pa = a.productName.toLower().startsWith(text);
        const bool pb = b.productName.toLower().startsWith(text);
        if (pa != pb) return pa;
        return a.shopItemCode < b.shopItemCode;
    });
    const auto out = ProductSearchRepository::search(d, kShop, text);
    return {idsOf(std::get<SearchResults>(out).products) == idsOf(rows), ms};
}

// One kind of query: its texts are searched one after the other, as typed; the kind's
// figure is its slowest text (a word typed key by key is as slow as its slowest key).
struct SearchKind {
    const char* label;
    QStringList texts;
};

QStringList asTyped(const QString& text) {
    QStringList keys;
    for (qsizetype n = 1; n <= text.size(); ++n) keys << text.left(n);
    return keys;
}

// The search's kinds of query at each size: per text the median over 15 rounds, the two
// sizes alternated within a round; the kind's figure is its slowest text.
struct KindFigures {
    std::vector<std::vector<double>> ms;  // [kind][size]
    std::vector<std::vector<QString>> slowest;
};

KindFigures searchKinds(const std::vector<SearchKind>& kinds, const std::vector<Db*>& sides) {
    constexpr int kRounds = 15;
    KindFigures f{std::vector<std::vector<double>>(kinds.size(), std::vector<double>(sides.size())),
                  std::vector<std::vector<QString>>(kinds.size(), std::vector<QString>(sides.size()))};
    for (Db* d : sides) {
        for (const auto& k : kinds) {
            for (const auto& t : k.texts) ProductSearchRepository::search(*d, kShop, t);  // warm the cache
        }
    }
    for (size_t k = 0; k < kinds.size(); ++k) {
        for (const QString& text : kinds[k].texts) {
            std::vector<std::vector<double>> runs(sides.size());
            for (int round = 0; round < kRounds; ++round) {
                for (size_t i = 0; i < sides.size(); ++i) {
                    const size_t s = (round % 2) ? sides.size() - 1 - i : i;
                    const auto t0 = Clock::now();
                    auto out = ProductSearchRepository::search(*sides[s], kShop, text);
                    benchmark::DoNotOptimize(out);
                    runs[s].push_back(msSince(t0));
                }
            }
            for (size_t s = 0; s < sides.size(); ++s) {
                const double m = median(runs[s]);
                if (m > f.ms[k][s]) f.ms[k][s] = m, f.slowest[k][s] = text;
            }
        }
    }
    return f;
}

// Prints the kinds' figures at the two sizes; whether every kind met the goal.
bool printKinds(const char* title, const std::vector<SearchKind>& kinds, const KindFigures& f, bool tenMillion) {
    std::printf("\n%s\n%-36s %12s %12s %8s   %s\n", title, "product search, median of 15",
                tenMillion ? "1,000,000" : "100,000", tenMillion ? "10,000,000" : "1,000,000", "ratio",
                tenMillion ? "(no goal)" : "goal: < 20 ms, ratio <= 2");
    bool met = true;
    for (size_t k = 0; k < kinds.size(); ++k) {
        const double ratio = f.ms[k][1] / f.ms[k][0];
        const bool ok = f.ms[k][1] < 20 && ratio <= 2;
        met = met && ok;
        std::printf("%-36s %9.3f ms %9.3f ms %8.2f   %s%s\n", kinds[k].label, f.ms[k][0], f.ms[k][1], ratio,
                    tenMillion ? "" : (ok ? "met" : "NOT met"),
                    kinds[k].texts.size() > 1
                        ? QStringLiteral("  (slowest: \"%1\")").arg(f.slowest[k][1]).toUtf8().constData()
                        : "");
    }
    if (!tenMillion) {
        std::printf("goal: every kind under 20 ms at 1,000,000 and at most twice its 100,000 figure: %s\n",
                    met ? "met" : "NOT met");
    }
    return met;
}

// How far the ordered read of "parachute" AND "oil" AND "500" goes before its first match:
// every name of a shorter order key lies before it, and the read steps through those that
// hold any of the three.
void firstMatchDepth(Db& d, int size) {
    const auto first = d.rawSelect(
        QStringLiteral("SELECT rowid FROM product_search_ordered WHERE product_search_ordered MATCH "
                       "'\"parachute\" AND \"oil\" AND \"500\"' AND rowid > 4294967295 ORDER BY rowid LIMIT 1"));
    if (first.empty()) return;
    const qint64 key = first.front().integer(QStringLiteral("rowid")) >> 32;
    const auto before = d.rawSelect(
        QStringLiteral("SELECT count(*) AS n FROM product_search_order WHERE order_rowid < ?"), {key << 32});
    const qint64 names = before.front().integer(QStringLiteral("n"));
    std::printf(
        "  %d: the first name holding \"parachute\", \"oil\" and \"500\" has %lld trigrams; %lld names "
        "(%.0f %%) come before it by order key\n",
        size, key - 1, static_cast<long long>(names), 100.0 * double(names) / size);
}

// Both catalogues are built first; then each text is searched at 100,000 and at 1,000,000
// in turn, the side going first alternating, so both sizes meet the same load. The search
// runs on the cache as the products' writes left it, then on the cache an opening rebuilds
// (a lost cache, a file written without the app), whose indexes are merged.
// `catalogueRoot`: where the catalogues are built, or found from an earlier run.
void searchPart(const QString& catalogueRoot, bool tenMillion) {
    const std::vector<SearchKind> kinds = {
        {"1-2 letters \"p\" \"pa\" \"zq\"", {"p", "pa", "zq"}},
        {"3 letters, twice in some \"par\"", {"par"}},
        {"long word \"basmati\"", {"basmati"}},
        {"two words \"toor dal\"", {"toor dal"}},
        {"\"parachute oil 500\" per key", asTyped("parachute oil 500")},
        {"typo \"basmti\"", {"basmti"}},
        {"item numbers \"14\" \"500\"", {"14", "500"}},
        {"barcode (13 digits)", {barcodeOf(4242)}},
        {"no match \"q\" \"xyzzy\"", {"q", "xyzzy"}},
    };
    std::vector<int> sizes = {100000, 1000000};
    if (tenMillion) sizes = {1000000, 10000000};
    struct Side {
        Connection c;
        std::unique_ptr<Db> d;
    };
    auto openSide = [](const QString& folder) {
        const auto t0 = Clock::now();
        auto side = std::make_unique<Side>();
        side->c.open(folder + QStringLiteral("/zelvora_pos.sqlite"));
        runOpening(side->c);
        side->d = std::make_unique<Db>(side->c);
        std::printf(", opened in %.1f s\n", msSince(t0) / 1000);
        return side;
    };
    std::vector<std::unique_ptr<Side>> sides;
    for (const int n : sizes) {
        const QString folder = catalogueRoot + QStringLiteral("/search-%1").arg(n);
        auto t0 = Clock::now();
        if (QFile::exists(folder + QStringLiteral("/built"))) {
            std::printf("kept %d products", n);
        } else {
            QDir(folder).removeRecursively();
            buildCatalogue(folder, n);
            QFile marker(folder + QStringLiteral("/built"));
            marker.open(QIODevice::WriteOnly);
            std::printf("built %d products in %.1f s", n, msSince(t0) / 1000);
        }
        sides.push_back(openSide(folder));
    }
    std::vector<Db*> dbs;
    for (const auto& s : sides) dbs.push_back(s->d.get());
    const KindFigures asWritten = searchKinds(kinds, dbs);
    // The same catalogues without their cache: the opening rebuilds it. Not at 10,000,000,
    // where a copy and a rebuild take gigabytes and many minutes.
    std::vector<std::unique_ptr<Side>> rebuiltSides;
    if (!tenMillion) {
        for (const int n : sizes) {
            const QString folder = catalogueRoot + QStringLiteral("/search-%1").arg(n);
            const QString rebuilt = folder + QStringLiteral("-rebuilt");
            if (QFile::exists(rebuilt + QStringLiteral("/built"))) {
                std::printf("kept %d products with a rebuilt cache", n);
            } else {
                QDir(rebuilt).removeRecursively();
                QDir().mkpath(rebuilt);
                QFile::copy(folder + QStringLiteral("/zelvora_pos.sqlite"),
                            rebuilt + QStringLiteral("/zelvora_pos.sqlite"));
                QFile marker(rebuilt + QStringLiteral("/built"));
                marker.open(QIODevice::WriteOnly);
                std::printf("copied %d products without their cache", n);
            }
            rebuiltSides.push_back(openSide(rebuilt));
        }
    }
    // The same candidates as the statements as defined, and what those cost.
    for (size_t s = 0; s < sizes.size(); ++s) {
        Db& d = *sides[s]->d;
        const std::pair<const char*, Check> checks[] = {
            {"\"par\"", checkFullText(d, {"par"})},
            {"\"basmati\"", checkFullText(d, {"basmati"})},
            {"\"toor\" AND \"dal\"", checkFullText(d, {"toor", "dal"})},
            {"\"parachute\" AND \"oil\" AND \"500\"", checkFullText(d, {"parachute", "oil", "500"})},
            {"\"par\" AND \"500\"", checkFullText(d, {"par", "500"})},
            {"\"tata\" AND \"tea\"", checkFullText(d, {"tata", "tea"})},
            {"\"500\"", checkFullText(d, {"500"})},
            {"\"bas\" OR \"asm\" OR \"smt\" OR \"mti\"", checkOr(d, {"bas", "asm", "smt", "mti"})},
            {"scan \"p\"", checkScan(d, "p")},
            {"scan \"q\"", checkScan(d, "q")},
            {"scan \"pa\"", checkScan(d, "pa")},
            {"scan \"zq\"", checkScan(d, "zq")},
        };
        for (const auto& [what, ch] : checks) {
            std::printf("  %d: %-36s same rows as the defined statement: %-3s (that statement alone: %8.2f ms)\n",
                        sizes[s], what, ch.same ? "yes" : "NO", ch.definedMs);
        }
    }
    for (size_t s = 0; s < sizes.size(); ++s) firstMatchDepth(*sides[s]->d, sizes[s]);
    printKinds("The search cache as the products' writes left it:", kinds, asWritten, tenMillion);
    if (!rebuiltSides.empty()) {
        std::vector<Db*> rebuiltDbs;
        for (const auto& s : rebuiltSides) rebuiltDbs.push_back(s->d.get());
        const KindFigures rebuilt = searchKinds(kinds, rebuiltDbs);
        // The rebuilt cache answers every text with the same rows.
        size_t differing = 0, texts = 0;
        for (size_t s = 0; s < sizes.size(); ++s) {
            for (const auto& k : kinds) {
                for (const auto& t : k.texts) {
                    const auto a = ProductSearchRepository::search(*sides[s]->d, kShop, t);
                    const auto b = ProductSearchRepository::search(*rebuiltSides[s]->d, kShop, t);
                    ++texts;
                    if (a.index() != b.index() ||
                        (std::holds_alternative<SearchResults>(a) &&
                         idsOf(std::get<SearchResults>(a).products) != idsOf(std::get<SearchResults>(b).products))) {
                        ++differing;
                    }
                }
            }
        }
        std::printf("\nthe rebuilt cache answers %zu of %zu texts with the same rows\n", texts - differing, texts);
        printKinds("The search cache an opening rebuilt:", kinds, rebuilt, tenMillion);
    }
    std::printf("\n");
}

// The search cache rebuilt from the products at an opening, as after a write made without
// the app, against an opening that finds it in step.
void cacheRebuildPart(const QString& root) {
    std::printf("%-34s %12s %12s\n", "opening, median of 3", "rebuilding", "in step");
    for (const int n : {2000, 100000, 1000000}) {
        const QString folder = root + QStringLiteral("/cache-%1").arg(n);
        buildCatalogue(folder, n);
        const QString file = folder + QStringLiteral("/zelvora_pos.sqlite");
        auto openingMs = [&](bool lost) {
            if (lost) QFile::remove(searchCachePath(file));
            const auto t0 = Clock::now();
            Connection c;
            c.open(file);
            runOpening(c);
            return msSince(t0);
        };
        std::vector<double> rebuilt, kept;
        for (int round = 0; round < 3; ++round) {
            rebuilt.push_back(openingMs(true));
            kept.push_back(openingMs(false));
        }
        std::printf("%-34s %9.1f ms %9.1f ms\n", QStringLiteral("%1 products").arg(n).toUtf8().constData(),
                    median(rebuilt), median(kept));
    }
    std::printf("\n");
}

// A folder with a small catalogue for the write paths, opened through the worker.
struct WriteBench {
    QString folder;
    test::FakeClock clock;
    Uuid7Generator ids{QRandomGenerator::system(), clock.function()};
    std::unique_ptr<AppDatabase> db;
    std::unique_ptr<SyncOutboxRepository> outbox;
    std::unique_ptr<ProductRepository> products;
    std::unique_ptr<DraftBillRepository> drafts;
    std::unique_ptr<SaleRepository> sales;
    std::unique_ptr<ProductSearchRepository> search;

    explicit WriteBench(const QString& f) : folder(f) {
        buildCatalogue(folder, 20000);
        db = std::make_unique<AppDatabase>(openAppConnectionAt(folder));
        outbox = std::make_unique<SyncOutboxRepository>(db.get(), clock.function());
        products = std::make_unique<ProductRepository>(db.get());
        drafts = std::make_unique<DraftBillRepository>(db.get(), &ids, clock.function());
        sales = std::make_unique<SaleRepository>(db.get(), drafts.get(), products.get(), outbox.get(), &ids,
                                                 clock.function());
        search = std::make_unique<ProductSearchRepository>(db.get());
    }
    ~WriteBench() { test::runTask(db->close(), 60000); }

    void discardDrafts() {
        test::runTask(db->transaction([](Tx& tx) {
                          tx.rawUpdate("DELETE FROM draft_bills", {}, {"draft_bills", "draft_bill_items"});
                      }),
                      60000);
    }
};

// The add as plain statements: the scanned code's product, the active bill, its line, the
// stock check, the bill's time and the line.
QCoro::Task<bool> rawScanAdd(AppDatabase& db, QString code, qint64 now, QString newDraftId) {
    auto found = db.read([code](Db& d) {
        return d.rawSelect("SELECT id, current_selling_price_paise FROM shop_products WHERE shop_id = ?1 AND "
                           "barcode_ean IN (?2, ?3, ?4) AND is_active = 1",
                           {kShop, code, code, code});
    });
    const auto rows = co_await std::move(found);
    if (rows.empty()) co_return false;
    const QString id = rows.front().text("id");
    const qint64 price = rows.front().integer("current_selling_price_paise");
    auto add = db.transaction([id, price, now, newDraftId](Tx& tx) {
        auto active = tx.rawSelect("SELECT id FROM draft_bills ORDER BY updated_at_ms DESC, created_at_ms DESC, id DESC "
                                   "LIMIT 1");
        QString draft;
        if (active.empty()) {
            tx.rawUpdate("INSERT INTO draft_bills (id, created_at_ms, updated_at_ms) VALUES (?, ?, ?)",
                         {newDraftId, now, now}, {"draft_bills"});
            draft = newDraftId;
        } else {
            draft = active.front().text("id");
        }
        const auto line = tx.rawSelect("SELECT qty_milli FROM draft_bill_items WHERE draft_bill_id = ? AND "
                                       "shop_product_id = ?",
                                       {draft, id});
        const qint64 onBill = line.empty() ? 0 : line.front().integer("qty_milli");
        const auto stock = tx.rawSelect("SELECT total_available_milli FROM shop_products WHERE id = ?", {id});
        if (stock.front().integer("total_available_milli") < onBill + 1000) return false;
        tx.rawUpdate("UPDATE draft_bills SET updated_at_ms = ? WHERE id = ?", {now, draft}, {"draft_bills"});
        if (!line.empty()) {
            tx.rawUpdate("UPDATE draft_bill_items SET qty_milli = qty_milli + 1000 WHERE draft_bill_id = ? AND "
                         "shop_product_id = ?",
                         {draft, id}, {"draft_bill_items"});
        } else {
            tx.rawUpdate("INSERT INTO draft_bill_items (draft_bill_id, shop_product_id, qty_milli, unit_price_paise, "
                         "position) SELECT ?1, ?2, 1000, ?3, COALESCE(MAX(position), 0) + 1 FROM draft_bill_items "
                         "WHERE draft_bill_id = ?1",
                         {draft, id, price}, {"draft_bill_items"});
        }
        return true;
    });
    co_return co_await std::move(add);
}

QCoro::Task<bool> repoScanAdd(WriteBench& b, QString code) {
    auto lookup = b.search->lookupScannedBarcode(kShop, code);
    const auto out = co_await std::move(lookup);
    const auto* r = std::get_if<SearchResults>(&out);
    if (!r || !r->exact) co_return false;
    auto add = b.drafts->addToActiveDraftIfInStock(1000, r->exact->id, r->exact->currentSellingPricePaise);
    const auto shortOf = co_await std::move(add);
    co_return !shortOf.has_value();
}

void scanAddPart(const QString& root) {
    WriteBench b(root + QStringLiteral("/scan"));
    std::vector<double> repo, raw;
    std::mt19937 rng(9);
    for (int round = 0; round < 8; ++round) {
        b.discardDrafts();
        for (int i = 0; i < 30; ++i) {
            // A handful of products scanned again and again, as at a till: new lines and added units.
            const QString code = barcodeOf(int(rng() % 12) * 97);
            b.clock.advance(1);
            const bool repoFirst = (i % 2) == 0;
            for (int side = 0; side < 2; ++side) {
                const bool isRepo = (side == 0) == repoFirst;
                const auto t0 = Clock::now();
                const bool ok = isRepo ? test::runTask(repoScanAdd(b, code), 60000)
                                       : test::runTask(rawScanAdd(*b.db, code, b.clock.now(), b.ids.next()), 60000);
                (isRepo ? repo : raw).push_back(msSince(t0));
                if (!ok) std::printf("scan add found nothing\n");
            }
        }
    }
    const double rm = median(repo), wm = median(raw);
    std::printf("scanned unit onto the active bill: repository %.3f ms, raw SQL %.3f ms, ratio %.2f (goal 2): %s\n\n",
                rm, wm, rm / wm, rm / wm <= 2 ? "met" : "NOT met");
}

// A 10-line bill of varied products, written directly (not timed).
QString makeBill(WriteBench& b, std::mt19937& rng) {
    const QString draft = b.ids.next();
    const qint64 now = b.clock.now();
    std::vector<int> picks;
    while (picks.size() < 10) {
        const int p = int(rng() % 20000);
        if (std::find(picks.begin(), picks.end(), p) == picks.end()) picks.push_back(p);
    }
    test::runTask(b.db->transaction([draft, now, picks](Tx& tx) {
                      tx.rawUpdate("INSERT INTO draft_bills (id, created_at_ms, updated_at_ms) VALUES (?, ?, ?)",
                                   {draft, now, now}, {"draft_bills"});
                      for (size_t i = 0; i < picks.size(); ++i) {
                          tx.rawUpdate("INSERT INTO draft_bill_items (draft_bill_id, shop_product_id, qty_milli, "
                                       "unit_price_paise, position) VALUES (?, ?, ?, ?, ?)",
                                       {draft, idOf(picks[i]), qint64(1000 + 250 * qint64(i)), qint64(1000 + i),
                                        qint64(i + 1)},
                                       {"draft_bill_items"});
                      }
                  }),
                  60000);
    return draft;
}

// The writes of a completed sale as one raw transaction: the bill number and the event's
// sequence number, the event, the stock of each line, the draft and its lines.
QCoro::Task<void> rawSale(AppDatabase& db, QString draft, QString eventId, QString payload, qint64 now) {
    auto task = db.transaction([draft, eventId, payload, now](Tx& tx) {
        const auto lines =
            tx.rawSelect("SELECT shop_product_id, qty_milli FROM draft_bill_items WHERE draft_bill_id = ?", {draft});
        auto next = [&](const char* key) {
            const auto r = tx.rawSelect("SELECT value FROM local_meta WHERE key = ?", {QString::fromUtf8(key)});
            const qint64 n = r.empty() ? 1 : r.front().text("value").toLongLong();
            tx.rawUpdate("INSERT INTO local_meta (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = "
                         "excluded.value",
                         {QString::fromUtf8(key), QString::number(n + 1)}, {"local_meta"});
            return n;
        };
        next("next_bill_number");
        const qint64 seq = next("next_device_seq");
        tx.rawUpdate("INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, device_seq, created_at_ms) "
                     "VALUES (?, 'SALE_DELTA', ?, ?, ?)",
                     {eventId, payload, seq, now}, {"sync_outbox_queue"});
        for (const auto& l : lines) {
            tx.rawUpdate("UPDATE shop_products SET total_available_milli = total_available_milli - ?1 WHERE id = ?2",
                         {l.integer("qty_milli"), l.text("shop_product_id")}, {"shop_products"});
        }
        tx.rawUpdate("DELETE FROM draft_bills WHERE id = ?", {draft}, {"draft_bills", "draft_bill_items"});
    });
    co_await std::move(task);
}

void salePart(const QString& root) {
    WriteBench b(root + QStringLiteral("/sale"));
    const DeviceIdentity owner{kShop, QStringLiteral("device-1"), QStringLiteral("C1"), QStringLiteral("OWNER")};
    std::mt19937 rng(5);
    // An event of the size a 10-line sale writes, for the raw side.
    QString payload;
    {
        const QString d = makeBill(b, rng);
        test::runTask(b.sales->completeSale(d, owner), 60000);
        payload = test::runTask(b.db->read([](Db& d) {
                                    return d.rawSelect("SELECT payload_json FROM sync_outbox_queue ORDER BY device_seq "
                                                       "DESC LIMIT 1")
                                        .front()
                                        .text("payload_json");
                                }),
                                60000);
    }
    std::vector<double> repo, raw;
    for (int i = 0; i < 120; ++i) {
        const bool repoFirst = (i % 2) == 0;
        for (int side = 0; side < 2; ++side) {
            const bool isRepo = (side == 0) == repoFirst;
            const QString draft = makeBill(b, rng);
            b.clock.advance(1);
            const auto t0 = Clock::now();
            if (isRepo) {
                test::runTask(b.sales->completeSale(draft, owner), 60000);
            } else {
                test::runTask(rawSale(*b.db, draft, b.ids.next(), payload, b.clock.now()), 60000);
            }
            (isRepo ? repo : raw).push_back(msSince(t0));
        }
    }
    const double rm = median(repo), wm = median(raw);
    std::printf("10-line sale completed: repository %.3f ms, raw transaction %.3f ms, ratio %.2f (goal 1.5): %s\n\n",
                rm, wm, rm / wm, rm / wm <= 1.5 ? "met" : "NOT met");
}

void keystrokePart(const QString& root) {
    const QString folder = root + QStringLiteral("/keys");
    buildCatalogue(folder, 100000);
    auto database = std::make_shared<AppDatabase>(openAppConnectionAt(folder));
    auto repo = std::make_shared<ProductSearchRepository>(database.get());
    auto shop = std::make_shared<Observable<std::optional<QString>>>(std::optional<QString>(kShop));
    OmniSearchController controller(repo, shop, [](ShopProductRow, qint64) -> QCoro::Task<std::optional<StockShort>> {
        co_return std::nullopt;
    });
    int delivered = 0;
    auto sub = controller.state().subscribe([&](const OmniSearchState& s) {
        if (s.outcome) ++delivered;
    });
    const std::vector<std::pair<const char*, QString>> keys = {
        {"p", "p"}, {"pa", "pa"}, {"par", "par"}, {"basmat", "basmat"}, {"toor dal", "toor dal"}, {"14", "14"},
        {"500", "500"}, {"barcode", barcodeOf(4242)}};
    std::vector<std::vector<double>> vm(keys.size()), raw(keys.size());
    for (int round = 0; round < 40; ++round) {
        for (size_t k = 0; k < keys.size(); ++k) {
            const QString& q = keys[k].second;
            const bool vmFirst = (round % 2) == 0;
            for (int side = 0; side < 2; ++side) {
                const bool isVm = (side == 0) == vmFirst;
                // A different text in between, so every keystroke changes what the state holds.
                if (isVm) test::runTask(controller.setQuery(QStringLiteral("zz")), 60000);
                if (isVm) {
                    const auto t0 = Clock::now();
                    test::runTask(controller.setQuery(q), 60000);
                    vm[k].push_back(msSince(t0));
                } else {
                    // The query alone: timed on the worker, on the connection the controller uses.
                    raw[k].push_back(test::runTask(database->read([q](Db& d) {
                                                       const auto t0 = Clock::now();
                                                       auto out = ProductSearchRepository::search(d, kShop, q);
                                                       benchmark::DoNotOptimize(out);
                                                       return msSince(t0);
                                                   }),
                                                   60000));
                }
            }
        }
    }
    double vmSum = 0, rawSum = 0;
    std::printf("%-34s %14s %12s %8s\n", "keystroke to rows, median", "controller", "query alone", "ratio");
    for (size_t k = 0; k < keys.size(); ++k) {
        const double a = median(vm[k]), b = median(raw[k]);
        vmSum += a;
        rawSum += b;
        std::printf("%-34s %11.3f ms %9.3f ms %8.2f\n", keys[k].first, a, b, a / b);
    }
    std::printf("all kinds together: ratio %.2f (goal 1.5): %s; answers delivered: %d\n\n", vmSum / rawSum,
                vmSum / rawSum <= 1.5 ? "met" : "NOT met", delivered);
    controller.dispose();
    test::runTask(database->close(), 60000);
}

// Products written in one transaction, with and without the triggers that keep the
// rank-order, pieces and repeats indexes (the first search index is kept in both).
void writeCostPart(const QString& root) {
    auto writeMs = [&](const QString& folder, bool withOrderIndexes) {
        QDir().mkpath(folder);
        Connection c;
        c.open(folder + QStringLiteral("/zelvora_pos.sqlite"));
        runOpening(c);
        Db d(c);
        if (!withOrderIndexes) {
            for (const char* t : {"product_search_map_order_ai", "product_search_map_order_ad",
                                  "shop_products_search_order_au"}) {
                d.rawExecute(QStringLiteral("DROP TRIGGER ") + QString::fromUtf8(t));
            }
        }
        std::mt19937 rng(42);
        const auto t0 = Clock::now();
        d.transaction([&](Tx& tx) {
            for (int i = 0; i < 20000; ++i) {
                tx.rawExecute("INSERT INTO shop_products (id, shop_id, shop_item_code, barcode_ean, product_name, "
                              "category_code, unit_type, current_selling_price_paise, low_stock_threshold_milli, "
                              "updated_at_ms) VALUES (?, ?, ?, ?, ?, 'GROCERY', 'PCS', 1000, 1000, 1)",
                              {idOf(i), kShop, qint64(i + 1), barcodeOf(i), nameOf(rng)});
            }
            for (int i = 0; i < 2000; ++i) {
                tx.rawExecute("UPDATE shop_products SET product_name = product_name || ' New' WHERE id = ?",
                              {idOf(i * 7)});
            }
        });
        return msSince(t0);
    };
    std::vector<double> with, without;
    for (int round = 0; round < 3; ++round) {
        with.push_back(writeMs(root + QStringLiteral("/write-with-%1").arg(round), true));
        without.push_back(writeMs(root + QStringLiteral("/write-without-%1").arg(round), false));
    }
    const double a = median(with), b = median(without);
    std::printf("writing 20,000 products and renaming 2,000: %.0f ms with the added indexes, %.0f ms without, "
                "ratio %.2f (no goal)\n\n",
                a, b, a / b);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure shows as soon as it is measured
    QTemporaryDir dir;
    const QString root = dir.path();
    const QStringList args = app.arguments();
    // "keep=FOLDER": the search's catalogues are built there once and kept for later runs.
    QString catalogues = root;
    for (const QString& a : args) {
        if (a.startsWith(QStringLiteral("keep="))) catalogues = a.mid(5);
    }
    const bool all =
        std::none_of(args.begin() + 1, args.end(), [](const QString& a) { return !a.startsWith("keep="); });
    if (all || args.contains("search")) searchPart(catalogues, false);
    // Not part of a full run: 10,000,000 products take gigabytes of disk and minutes to build.
    if (args.contains("search10m")) searchPart(catalogues, true);
    if (all || args.contains("scan")) scanAddPart(root);
    if (all || args.contains("sale")) salePart(root);
    if (all || args.contains("keys")) keystrokePart(root);
    if (all || args.contains("writes")) writeCostPart(root);
    if (all || args.contains("cache")) cacheRebuildPart(root);
    return 0;
}
