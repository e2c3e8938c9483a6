// The shop records against the same work done directly on SQLite, with 100,000 products in
// the file: completing a 10-line bill, and the product search per keystroke. One run prints
// both ratios and the search's milliseconds per keystroke.
#include "data/db/app_database.h"
#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/local_meta_store.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/product_search_repository.h"
#include "data/repositories/sale_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "support/coro_runner.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>

using namespace tavelko;

namespace {

constexpr int kProducts = 100'000;
constexpr int kLines = 10;
const QString kShop = QStringLiteral("shop-1");

// The lengths of these three tables, 16, 28 and 9, are written as plain numbers in fill, so adding
// or removing an entry means changing the divisors there too.
const char* const kBrands[] = {"Tata", "Aashirvaad", "Fortune", "Amul", "Britannia", "Parle", "Haldiram", "Everest",
                               "MDH", "Patanjali", "Dabur", "Nestle", "Surf", "Lifebuoy", "Colgate", "Saffola"};
const char* const kItems[] = {"Basmati Rice", "Sona Masoori Rice", "Toor Dal", "Moong Dal", "Sugar", "Atta",
                              "Sunflower Oil", "Mustard Oil", "Ghee", "Butter", "Biscuits", "Namkeen", "Turmeric",
                              "Chilli Powder", "Garam Masala", "Tea", "Coffee", "Soap", "Toothpaste", "Detergent",
                              "Salt", "Jaggery", "Poha", "Rava", "Besan", "Cashew", "Almonds", "Raisins"};
const char* const kSizes[] = {"100 g", "250 g", "500 g", "1 kg", "5 kg", "1 L", "500 ml", "Pack of 4", "Family Pack"};

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Three codes count as success, since a step reports a row or its end with codes other than
// SQLITE_OK. The message is read at once, before another call on the connection can replace it.
void check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// A prepared statement run with text and integer arguments.
struct Stmt {
    sqlite3* db;
    sqlite3_stmt* st = nullptr;
    Stmt(sqlite3* d, const char* sql) : db(d) { check(sqlite3_prepare_v2(d, sql, -1, &st, nullptr), d); }
    ~Stmt() { sqlite3_finalize(st); }
    Stmt& text(int i, const QByteArray& v) {
        // Positions count from 1. SQLITE_TRANSIENT makes SQLite take its own copy, needed because
        // callers pass temporary byte arrays while a binding lasts beyond the call.
        sqlite3_bind_text(st, i, v.constData(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& integer(int i, qint64 v) {
        sqlite3_bind_int64(st, i, v);
        return *this;
    }
    // Steps to the end and counts the rows; a plain write gives 0. The reset makes the statement
    // ready for its next run and ends its read, while its bindings stay until they are
    // overwritten.
    int rows() {
        int n = 0;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) ++n;
        check(rc, db);
        sqlite3_reset(st);
        return n;
    }
};

// Six padded digits hold the whole range up to p100000, and 42 becomes p000042. The drafts rebuild
// ids from numbers this way, so they need no lookup.
QString productId(int i) { return QStringLiteral("p%1").arg(i, 6, 10, QLatin1Char('0')); }

void fill(db::AppDatabase& database) {
    // One transaction for all rows means one commit instead of 100,000.
    test::runTask(database.transaction([&database](db::Tx& tx) {
        for (int i = 1; i <= kProducts; ++i) {
            // Brand, item and size change like the digits of a counter, where 448 is 16 * 28. For
            // i = 1000 the indexes are 8, 6 and 2 and the suffix is 30. The three words repeat
            // after 4,032 products, but together with the remainder by 97 no name occurs twice
            // within 100,000.
            const QString name = QString::fromUtf8(kBrands[i % 16]) + QLatin1Char(' ') +
                                 QString::fromUtf8(kItems[(i / 16) % 28]) + QLatin1Char(' ') +
                                 QString::fromUtf8(kSizes[(i / 448) % 9]) + QStringLiteral(" %1").arg(i % 97);
            auto c = db::ShopProductsCompanion::insert(productId(i), kShop, i, name, QStringLiteral("staples"),
                                                       QStringLiteral("PCS"), 1000 + i % 500, 0, 0);
            // 2 to the power of 40 thousandths, so far above what the sales take that stock does
            // not run out during the benchmark.
            c.totalAvailableMilli = qint64(1) << 40;
            tx.insert(database.shopProducts(), c);
        }
    }), 600000);
}

// Drafts for `n` bills of 10 lines each, ready to complete.
std::vector<QString> makeDrafts(db::AppDatabase& database, DraftBillRepository& drafts, int n, int salt) {
    // Drafts are prepared in one transaction before the caller starts its clock, so their cost
    // stays out of the sale times.
    return test::runTask(database.transaction([&, n, salt](db::Tx& tx) {
        std::vector<QString> ids;
        for (int b = 0; b < n; ++b) {
            const QString id = drafts.startDraft(tx).id;
            for (int l = 0; l < kLines; ++l) {
                // The steps spread the lines over the catalogue. With salt 1 the first bill starts
                // at p007920 and goes on with p008897; nine steps of 977 stay below 100,000, so
                // the ten products of a bill differ.
                drafts.addItem(tx, id, 1500, productId(1 + (salt * 7919 + b * 131 + l * 977) % kProducts), 2500);
            }
            ids.push_back(id);
        }
        return ids;
    }), 600000);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Declared before the database, so the folder is removed only after the database object is
    // gone.
    QTemporaryDir dir;
    db::AppDatabase database(db::openAppConnectionAt(dir.path()));
    const NowMillis clock = systemNowMillis();
    Uuid7Generator ids(QRandomGenerator::system(), clock);
    SyncOutboxRepository outbox(&database, clock);
    ProductRepository products(&database);
    DraftBillRepository drafts(&database, &ids, clock);
    SaleRepository sales(&database, &drafts, &products, &outbox, &ids, clock);
    ProductSearchRepository search(&database);
    // Has the same shop id as the filled products.
    const DeviceIdentity cashier{kShop, QStringLiteral("device-1"), QStringLiteral("C1"), QStringLiteral("CASHIER")};

    auto t0 = std::chrono::steady_clock::now();
    fill(database);
    std::printf("filled %d products in %.0f ms\n", kProducts, msSince(t0));

    // --- completeSale of a 10-line bill ---
    constexpr int kSales = 200;
    const auto warmIds = makeDrafts(database, drafts, kSales, 1);
    t0 = std::chrono::steady_clock::now();
    // The first round carries one-off costs such as cold caches, so it is printed by itself and
    // kept out of the ratio.
    for (const auto& id : warmIds) test::runTask(sales.completeSale(id, cashier));
    std::printf("completeSale first round          %8.3f ms\n", msSince(t0) / kSales);
    // The same salt picks the same products as the first round, so the second one mostly meets
    // pages already in memory.
    const auto draftIds = makeDrafts(database, drafts, kSales, 1);
    t0 = std::chrono::steady_clock::now();
    for (const auto& id : draftIds) test::runTask(sales.completeSale(id, cashier));
    const double repoSale = msSince(t0) / kSales;

    // The same writes as one raw transaction on a connection of its own to the same file.
    test::runTask(database.close());
    sqlite3* raw = nullptr;
    // sqlite3_open creates a file that does not exist, so a wrong name here would only show when a
    // statement below is prepared and finds no tables.
    check(sqlite3_open((dir.path() + QStringLiteral("/zelvora_pos.sqlite")).toUtf8().constData(), &raw), raw);
    {
        // All statements are prepared once, outside the timing, and reused for each sale. They
        // live in an inner block so that they are finalized before sqlite3_close, which refuses to
        // close a connection that still has statements. IMMEDIATE takes the write lock at the
        // start instead of at the first write.
        Stmt beginSt(raw, "BEGIN IMMEDIATE"), commitSt(raw, "COMMIT");
        Stmt readDraft(raw, "SELECT * FROM draft_bills WHERE id = ?1");
        Stmt readItems(raw, "SELECT * FROM draft_bill_items WHERE draft_bill_id = ?1 ORDER BY position");
        Stmt readStock(raw, "SELECT total_available_milli FROM shop_products WHERE id = ?1");
        Stmt readMetaSt(raw, "SELECT value FROM local_meta WHERE key = 'next_bill_number'");
        Stmt writeMetaSt(raw, "INSERT INTO local_meta (key, value) VALUES ('next_bill_number', ?1) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Stmt readSeq(raw, "SELECT value FROM local_meta WHERE key = 'next_device_seq'");
        Stmt writeSeq(raw, "INSERT INTO local_meta (key, value) VALUES ('next_device_seq', ?1) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
        Stmt insertEvent(raw, "INSERT INTO sync_outbox_queue (event_id, event_type, payload_json, device_seq, created_at_ms) VALUES (?1, 'SALE_DELTA', ?2, ?3, ?4)");
        Stmt decrement(raw, "UPDATE shop_products SET total_available_milli = total_available_milli - ?1 WHERE id = ?2");
        Stmt deleteDraft(raw, "DELETE FROM draft_bills WHERE id = ?1");
        Stmt readShift(raw, "SELECT id FROM counter_shifts WHERE closed_at_ms IS NULL LIMIT 1");
        Stmt readIncoming(raw, "SELECT * FROM incoming_handovers WHERE bill_id = ?1");
        // SQLite keeps this setting per connection and ignores a change inside a transaction, so
        // it comes before the BEGIN below.
        check(sqlite3_exec(raw, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr), raw);

        // Drafts made through the raw connection, so both sides start from the same state.
        std::vector<QByteArray> rawDrafts;
        // One transaction for all the drafts, again before the clock starts.
        check(sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), raw);
        {
            Stmt insDraft(raw, "INSERT INTO draft_bills (id, created_at_ms, updated_at_ms) VALUES (?1, 0, 0)");
            Stmt insItem(raw, "INSERT INTO draft_bill_items (draft_bill_id, shop_product_id, qty_milli, unit_price_paise, position) VALUES (?1, ?2, 1500, 2500, ?3)");
            for (int b = 0; b < kSales; ++b) {
                const QByteArray id = ids.next().toUtf8();
                insDraft.text(1, id).rows();
                for (int l = 0; l < kLines; ++l) {
                    // Uses the same formula and amounts as makeDrafts but with salt 2, so the
                    // first bill starts at p015839.
                    insItem.text(1, id).text(2, productId(1 + (2 * 7919 + b * 131 + l * 977) % kProducts).toUtf8())
                        .integer(3, l + 1).rows();
                }
                rawDrafts.push_back(id);
            }
        }
        check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), raw);

        // Filler of a fixed 420 bytes: the row gets a body to store, but no time goes into
        // building JSON.
        const QByteArray payload(420, 'x');
        // Counts up by one per sale, so each event has a number of its own.
        qint64 seq = 1'000'000;
        t0 = std::chrono::steady_clock::now();
        for (const auto& id : rawDrafts) {
            // From here to the COMMIT is one bill in one transaction, so each bill pays for its
            // own commit, as it would at a counter.
            beginSt.rows();
            readDraft.text(1, id).rows();
            readItems.text(1, id).rows();
            for (int l = 0; l < kLines; ++l) readStock.text(1, productId(1 + l).toUtf8()).rows();
            readIncoming.text(1, id).rows();
            readMetaSt.rows();
            writeMetaSt.text(1, QByteArray::number(seq)).rows();
            readShift.rows();
            readSeq.rows();
            writeSeq.text(1, QByteArray::number(seq + 1)).rows();
            // The sequence number moves on only after this event has taken it; the line above has
            // already stored the value that follows.
            insertEvent.text(1, ids.next().toUtf8()).text(2, payload).integer(3, seq++).integer(4, clock()).rows();
            // Takes 1500 from each of ten rows, the ones whose stock was read above. Over 200
            // bills that is 300,000 per row, a tiny part of the stock given in fill.
            for (int l = 0; l < kLines; ++l) decrement.integer(1, 1500).text(2, productId(1 + l).toUtf8()).rows();
            deleteDraft.text(1, id).rows();
            commitSt.rows();
        }
        const double rawSale = msSince(t0) / kSales;
        std::printf("completeSale (10 lines)       repository %8.3f ms   raw transaction %8.3f ms   ratio %5.2f  (goal <= 1.5)\n",
                    repoSale, rawSale, repoSale / rawSale);

        // --- the product search per keystroke ---
        const QString typed = QStringLiteral("basmati rice 1 kg");
        db::AppDatabase again(db::openAppConnectionAt(dir.path()));
        ProductSearchRepository search2(&again);
        // An untimed search first, so that opening the new connection is not charged to the first
        // keystroke.
        test::runTask(search2.search(kShop, QStringLiteral("warm")));
        constexpr int kRounds = 5;
        int keystrokes = 0;
        t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < kRounds; ++r) {
            // Sends each prefix as a search of its own, from "b" to the full text, and waits for
            // it, as if no keystroke overtook another.
            for (int n = 1; n <= typed.size(); ++n, ++keystrokes) test::runTask(search2.search(kShop, typed.left(n)));
        }
        const double repoKey = msSince(t0) / keystrokes;

        // Joins the index through its map table to the product rows, so the baseline also pays for
        // reading full rows. Sorting by rank means all matches are weighed before the best 40 are
        // kept.
        Stmt fts(raw,
                 "SELECT p.* FROM product_search JOIN product_search_map m ON m.search_rowid = product_search.rowid "
                 "JOIN shop_products p ON p.id = m.product_id WHERE product_search MATCH ?1 AND p.shop_id = ?2 AND "
                 "p.is_active = 1 ORDER BY product_search.rank LIMIT 40");
        // NOT INDEXED makes SQLite walk the table itself. There is no sorting, so the walk can
        // stop at the twentieth match.
        Stmt likeSt(raw, "SELECT * FROM shop_products NOT INDEXED WHERE shop_id = ?1 AND is_active = 1 AND product_name LIKE ?2 ESCAPE '\\' LIMIT 20");
        t0 = std::chrono::steady_clock::now();
        for (int r = 0; r < kRounds; ++r) {
            for (int n = 1; n <= typed.size(); ++n) {
                const QString prefix = typed.left(n);
                // A trigram index cannot look up fewer than three characters, so "b" and "ba" use
                // the LIKE scan, and from "bas" on the index is used. That is 2 and 15 of the 17
                // prefixes.
                if (prefix.trimmed().size() < 3) {
                    likeSt.text(1, kShop.toUtf8()).text(2, ("%" + prefix + "%").toUtf8()).rows();
                } else {
                    fts.text(1, ftsPhrase(prefix).toUtf8()).text(2, kShop.toUtf8()).rows();
                }
            }
        }
        // The count from the repository loop still holds, as both loops go through the same
        // prefixes for the same number of rounds.
        const double rawKey = msSince(t0) / keystrokes;
        std::printf("search per keystroke          repository %8.3f ms   raw trigram query %8.3f ms   ratio %5.2f  (goal <= 1.5)\n",
                    repoKey, rawKey, repoKey / rawKey);
        std::printf("search milliseconds per keystroke: %.3f ms  (goal < 20 ms)\n", repoKey);
        // Ends the repository's connection before the raw one is closed and the folder removed.
        test::runTask(again.close());
    }
    sqlite3_close(raw);
    return 0;
}
