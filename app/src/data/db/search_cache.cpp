#include "data/db/search_cache.h"

#include "data/db/db.h"

#include <QFile>

#include <memory>
#include <optional>

#include <sqlite3.h>

namespace tavelko::db {

namespace {

// Raised when the layout of the cache's tables changes; a cache of another format is rebuilt.
constexpr qint64 kFormat = 4;

// The cache's tables; search_cache_state holds the MainState of the main file they match,
// and how many names the order key cannot place (kept by the triggers), so the search can
// skip looking for them when there are none.
const char* const kTables[] = {
    "CREATE TABLE search_cache.search_cache_state (id INTEGER PRIMARY KEY CHECK (id = 1), format INTEGER NOT NULL, "
    "main_change_counter INTEGER NOT NULL, max_search_rowid INTEGER NOT NULL, name_totals BLOB, unplaced INTEGER NOT "
    "NULL)",
    "CREATE TABLE search_cache.product_search_order (search_rowid INTEGER PRIMARY KEY, order_rowid INTEGER NOT NULL, "
    "product_name TEXT NOT NULL)",
    "CREATE VIRTUAL TABLE search_cache.product_search_ordered USING fts5(product_name, content = '', tokenize = "
    "'trigram')",
    "CREATE VIRTUAL TABLE search_cache.product_search_grams USING fts5(grams, content = '', tokenize = 'ascii', "
    "detail = none, columnsize = 0)",
    "CREATE VIRTUAL TABLE search_cache.product_search_repeats USING fts5(trigrams, content = '', tokenize = "
    "'ascii', detail = none, columnsize = 0)",
    // How many names of a nonzero order key hold each trigram, by searchTrigramKey: a
    // trigram's weight in the rank and a phrase's rarest trigram without reading the index.
    "CREATE TABLE search_cache.product_search_trigram_names (trigram INTEGER PRIMARY KEY, names INTEGER NOT NULL)",
};

const char* const kFullTextTables[] = {"product_search_ordered", "product_search_grams", "product_search_repeats"};

const char* const kTableNames[] = {"search_cache_state",   "product_search_order",   "product_search_ordered",
                                   "product_search_grams", "product_search_repeats", "product_search_trigram_names"};

// The triggers live in this connection's temporary schema only: the main file never names
// the functions they call. They follow product_search_map, which the main file's own
// triggers keep in step with shop_products, and renames.
const char* const kTriggers[] = {
    "CREATE TEMP TRIGGER IF NOT EXISTS product_search_order_ai AFTER INSERT ON search_cache.product_search_order "
    "BEGIN\n"
    "  INSERT INTO product_search_ordered (rowid, product_name) VALUES (new.order_rowid, new.product_name);\n"
    "  INSERT INTO product_search_grams (rowid, grams) VALUES (new.search_rowid, tavelko_search_grams(new.product_name));\n"
    "  INSERT INTO product_search_repeats (rowid, trigrams)\n"
    "    SELECT new.search_rowid + 4294967296 * tavelko_search_repeats_key(new.product_name), r\n"
    "    FROM (SELECT tavelko_search_repeats(new.product_name) AS r) WHERE r != '';\n"
    "  INSERT INTO product_search_trigram_names (trigram, names)\n"
    "    SELECT value, 1 FROM json_each(tavelko_search_trigram_keys(new.product_name)) WHERE true\n"
    "    ON CONFLICT (trigram) DO UPDATE SET names = names + 1;\n"
    "  UPDATE search_cache_state SET unplaced = unplaced + 1 WHERE new.order_rowid < 4294967296;\n"
    "END",
    "CREATE TEMP TRIGGER IF NOT EXISTS product_search_order_ad AFTER DELETE ON search_cache.product_search_order "
    "BEGIN\n"
    "  INSERT INTO product_search_ordered (product_search_ordered, rowid, product_name)\n"
    "    VALUES ('delete', old.order_rowid, old.product_name);\n"
    "  INSERT INTO product_search_grams (product_search_grams, rowid, grams)\n"
    "    VALUES ('delete', old.search_rowid, tavelko_search_grams(old.product_name));\n"
    "  INSERT INTO product_search_repeats (product_search_repeats, rowid, trigrams)\n"
    "    SELECT 'delete', old.search_rowid + 4294967296 * tavelko_search_repeats_key(old.product_name), r\n"
    "    FROM (SELECT tavelko_search_repeats(old.product_name) AS r) WHERE r != '';\n"
    "  UPDATE product_search_trigram_names SET names = names - 1\n"
    "    WHERE trigram IN (SELECT value FROM json_each(tavelko_search_trigram_keys(old.product_name)));\n"
    "  UPDATE search_cache_state SET unplaced = unplaced - 1 WHERE old.order_rowid < 4294967296;\n"
    "END",
    "CREATE TEMP TRIGGER IF NOT EXISTS product_search_map_order_ai AFTER INSERT ON main.product_search_map BEGIN\n"
    "  INSERT INTO product_search_order (search_rowid, order_rowid, product_name)\n"
    "    SELECT new.search_rowid, new.search_rowid + 4294967296 * tavelko_search_order_key(p.product_name), "
    "p.product_name\n"
    "    FROM shop_products p WHERE p.id = new.product_id;\n"
    "END",
    "CREATE TEMP TRIGGER IF NOT EXISTS product_search_map_order_ad AFTER DELETE ON main.product_search_map BEGIN\n"
    "  DELETE FROM product_search_order WHERE search_rowid = old.search_rowid;\n"
    "END",
    "CREATE TEMP TRIGGER IF NOT EXISTS shop_products_search_order_au AFTER UPDATE OF product_name ON "
    "main.shop_products\n"
    "  WHEN old.product_name IS NOT new.product_name BEGIN\n"
    "  DELETE FROM product_search_order WHERE search_rowid IN\n"
    "    (SELECT search_rowid FROM product_search_map WHERE product_id = new.id);\n"
    "  INSERT INTO product_search_order (search_rowid, order_rowid, product_name)\n"
    "    SELECT search_rowid, search_rowid + 4294967296 * tavelko_search_order_key(new.product_name), "
    "new.product_name\n"
    "    FROM product_search_map WHERE product_id = new.id;\n"
    "END",
};

// What the triggers on product_search_order write for each of its rows, for all of them at once.
const char* const kFill[] = {
    "INSERT INTO search_cache.product_search_order (search_rowid, order_rowid, product_name)\n"
    "  SELECT m.search_rowid, m.search_rowid + 4294967296 * tavelko_search_order_key(p.product_name), p.product_name\n"
    "  FROM main.product_search_map m JOIN main.shop_products p ON p.id = m.product_id",
    "INSERT INTO search_cache.product_search_ordered (rowid, product_name)\n"
    "  SELECT order_rowid, product_name FROM search_cache.product_search_order",
    "INSERT INTO search_cache.product_search_grams (rowid, grams)\n"
    "  SELECT search_rowid, tavelko_search_grams(product_name) FROM search_cache.product_search_order",
    "INSERT INTO search_cache.product_search_repeats (rowid, trigrams)\n"
    "  SELECT search_rowid + 4294967296 * tavelko_search_repeats_key(product_name), r\n"
    "  FROM (SELECT search_rowid, product_name, tavelko_search_repeats(product_name) AS r\n"
    "    FROM search_cache.product_search_order) WHERE r != ''",
    "INSERT INTO search_cache.product_search_trigram_names (trigram, names)\n"
    "  SELECT CAST(key AS INTEGER), value FROM json_each(\n"
    "    (SELECT tavelko_search_trigram_tally(product_name) FROM search_cache.product_search_order))",
};

QString sql(const char* text) { return QString::fromUtf8(text); }

QString mainPathOf(Connection& c) {
    const char* name = sqlite3_db_filename(c.handle(), "main");
    return name ? QString::fromUtf8(name) : QString();
}

qint64 maxSearchRowid(Connection& c, const char* table) {
    const auto rows = c.query(QStringLiteral("SELECT coalesce(max(search_rowid), 0) AS n FROM %1").arg(sql(table)));
    return rows.front().integer(QStringLiteral("n"));
}

qint64 dataVersion(Connection& c) {
    return c.query(QStringLiteral("PRAGMA main.data_version")).front().integer(QStringLiteral("data_version"));
}

// The main file's change counter (bytes 24 to 27 of its header), which every commit that
// changes the file moves, whoever makes it. Read under the caller's lock on the main file.
// Nothing where the counter does not follow commits: no file, or a write-ahead log.
std::optional<qint64> mainChangeCounter(Connection& c) {
    if (c.query(QStringLiteral("PRAGMA main.journal_mode")).front().at(0) == SqlValue(QStringLiteral("wal"))) {
        return std::nullopt;
    }
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(c.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods) {
        return std::nullopt;
    }
    unsigned char b[4] = {};
    if (file->pMethods->xRead(file, b, 4, 24) != SQLITE_OK) return std::nullopt;
    return (qint64(b[0]) << 24) | (qint64(b[1]) << 16) | (qint64(b[2]) << 8) | qint64(b[3]);
}

struct Attached {
    qint64 dataVersion = 0;  // main's data_version as this connection last knew it
};

// What the cache stores of the main file to tell that it still matches: the change counter,
// and, so that another file with the same count of commits is told apart, the highest
// search_rowid and the name index's totals record (rows and trigrams).
struct MainState {
    qint64 counter = -1;  // -1: unknown, matches nothing
    qint64 maxSearchRowid = 0;
    SqlValue nameTotals;
};

// Read inside a transaction: its first read takes the lock on the main file that keeps
// other writers from committing until it ends, so the counter read last is consistent.
MainState mainState(Connection& c, bool inFile) {
    MainState m;
    m.maxSearchRowid = maxSearchRowid(c, "main.product_search_map");
    const auto totals = c.query(QStringLiteral("SELECT block FROM main.product_search_data WHERE id = 1"));
    if (!totals.empty()) m.nameTotals = totals.front().at(0);
    if (inFile) m.counter = mainChangeCounter(c).value_or(-1);
    return m;
}

// Whether the attached cache holds this format and matches the main file as it is now.
bool inStep(Connection& c, const MainState& m) {
    if (m.counter < 0) return false;
    if (c.query(QStringLiteral("SELECT name FROM search_cache.sqlite_master WHERE name = 'search_cache_state'"))
            .empty()) {
        return false;
    }
    const auto state =
        c.query(QStringLiteral("SELECT format, main_change_counter, max_search_rowid, name_totals FROM "
                               "search_cache.search_cache_state WHERE id = 1"));
    if (state.size() != 1) return false;
    const auto& s = state.front();
    return s.integer(QStringLiteral("format")) == kFormat &&
           s.integer(QStringLiteral("main_change_counter")) == m.counter &&
           s.integer(QStringLiteral("max_search_rowid")) == m.maxSearchRowid &&
           s.value(QStringLiteral("name_totals")) == m.nameTotals &&
           maxSearchRowid(c, "search_cache.product_search_order") == m.maxSearchRowid;
}

void createTriggers(Connection& c) {
    for (const char* t : kTriggers) c.execute(sql(t));
}

void rebuildIn(Connection& c, const MainState& m) {
    for (const char* t : kTableNames) {
        c.execute(QStringLiteral("DROP TABLE IF EXISTS search_cache.%1").arg(sql(t)));
    }
    for (const char* t : kTables) c.execute(sql(t));
    // Filled index by index before the triggers exist, rather than row by row through them.
    for (const char* fill : kFill) c.execute(sql(fill));
    // A fill leaves one index segment per flush of its pending terms, a score of them for a
    // large catalogue, and every term a search reads is looked up in each: one segment each.
    for (const char* index : kFullTextTables) {
        c.execute(QStringLiteral("INSERT INTO search_cache.%1 (%1) VALUES ('optimize')").arg(sql(index)));
    }
    createTriggers(c);
    c.execute(QStringLiteral("INSERT INTO search_cache.search_cache_state VALUES (1, ?, ?, ?, ?, (SELECT count(*) "
                             "FROM search_cache.product_search_order WHERE order_rowid < 4294967296))"),
              {kFormat, m.counter, m.maxSearchRowid, m.nameTotals});
}

// Brings the attached cache in step in one transaction; throws when it cannot be read.
// Gives main's data_version as of that transaction.
qint64 bringInStep(Connection& c, bool inFile) {
    c.execute(QStringLiteral("BEGIN"));
    try {
        const MainState m = mainState(c, inFile);
        if (inStep(c, m)) {
            createTriggers(c);
        } else {
            rebuildIn(c, m);
        }
        const qint64 version = dataVersion(c);
        c.execute(QStringLiteral("COMMIT"));
        return version;
    } catch (...) {
        try {
            c.execute(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
}

void attachAt(Connection& c, const QString& path) {
    c.execute(QStringLiteral("ATTACH DATABASE ? AS search_cache"), {path});
    // The cache can always be rebuilt, so it never waits for the disk; its journal still
    // undoes a write that was stopped halfway.
    c.execute(QStringLiteral("PRAGMA search_cache.synchronous = OFF"));
    c.execute(QStringLiteral("PRAGMA search_cache.journal_mode = TRUNCATE"));
}

void detach(Connection& c) {
    try {
        c.execute(QStringLiteral("DETACH DATABASE search_cache"));
    } catch (...) {
        // Not attached.
    }
}

// After a committed write of the app: the cache matches the main file as it is now,
// unless another connection wrote the main file since the app last looked.
void recordMainState(Connection& c, Attached& a) {
    try {
        c.execute(QStringLiteral("BEGIN"));
        MainState m = mainState(c, true);
        if (dataVersion(c) != a.dataVersion) m.counter = -1;  // written by another connection meanwhile
        c.execute(QStringLiteral("UPDATE search_cache.search_cache_state SET main_change_counter = ?, "
                                 "max_search_rowid = ?, name_totals = ? WHERE id = 1"),
                  {m.counter, m.maxSearchRowid, m.nameTotals});
        c.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        // The stored counter stays behind the main file's, so the next opening rebuilds.
        try {
            c.execute(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
    }
}

}  // namespace

QString searchCachePath(const QString& mainPath) { return mainPath + QStringLiteral("-search"); }

void attachSearchCache(Connection& c) {
    const QString mainPath = mainPathOf(c);
    auto attached = std::make_shared<Attached>();
    bool inFile = !mainPath.isEmpty();
    bool ready = false;
    if (inFile) {
        const QString path = searchCachePath(mainPath);
        for (int attempt = 0; attempt < 2 && !ready; ++attempt) {
            try {
                if (attempt == 1) {
                    // Unreadable: start the file afresh.
                    QFile::remove(path);
                    QFile::remove(path + QStringLiteral("-journal"));
                }
                attachAt(c, path);
                attached->dataVersion = bringInStep(c, true);
                ready = true;
            } catch (const SqliteError& e) {
                detach(c);
                // Another connection holds the main file: this opening fails like any statement would.
                if (e.code() == SQLITE_BUSY || e.code() == SQLITE_LOCKED) throw;
            }
        }
    }
    if (!ready) {
        // No cache file can be written here: search runs from one kept in memory.
        inFile = false;
        attachAt(c, QStringLiteral(":memory:"));
        bringInStep(c, false);
    }
    if (!inFile) return;
    Connection* conn = &c;
    c.setAfterWrite([conn, attached] { recordMainState(*conn, *attached); });
}

}  // namespace tavelko::db
