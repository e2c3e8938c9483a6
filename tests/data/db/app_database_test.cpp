/*
 * Tests AppDatabase and the opening steps beneath it on real SQLite files: creation, upgrades,
 * openings cut short, statement order, watchers, closing and wiping. Helpers reduce a schema to
 * sets or exact text, so that a file built at an older version can be compared with one created by
 * the current code. The fixture owns a temporary folder, and a test may plant a file there before
 * the first statement, because that statement is what triggers the opening. Db references are used
 * inside the callbacks given to read and transaction, and runTask waits for the outcome. Where the
 * state on disk matters, a test opens a bare Connection instead and calls runOpening itself.
 */
#include "data/db/app_database.h"

#include "data/db/schema_history_fixture.h"
#include "data/db/search_cache.h"
#include "data/db/search_index_functions.h"
#include "support/coro_runner.h"
#include "support/temp_app_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace tavelko::db {
namespace {

using test::buildFileAt;
using test::runTask;

// Columns that later versions added by ALTER TABLE to tables that existed before them, in
// the order the upgrade adds them. (draft_bills.cash_part_paise came by a rebuild, in place.)
struct AlteredColumn {
    // version is the first schema version that has the column. A file that already held the table
    // in an earlier version gets the column appended at the end, while a table created later has
    // it in its defined place. upgradedSchemaText relies on that difference.
    QString table, column;
    int version;
};
// Order matters within one table: withColumnsLast appends in list order, so incoming_handovers
// must end in source, in_cloud, in_lan, claimed_by. A column missing from this list makes the
// exact text comparison fail for the older versions.
const std::vector<AlteredColumn> kAlteredColumns = {
    {"sync_outbox_queue", "reviewed_at_ms", 4},       {"handover_carts", "lan_token", 9},
    {"incoming_handovers", "source", 9},              {"incoming_handovers", "in_cloud", 9},
    {"incoming_handovers", "in_lan", 9},              {"incoming_handovers", "claimed_by", 9},
    {"shop_products", "category_other_text", 11},     {"restock_quotes", "seller_name", 12},
    {"restock_quotes", "seller_phone", 12},           {"restock_quotes", "seller_selfie_file_id", 12},
    {"server_bills", "payment_parts", 13},
};

// The first version that holds each typed table. Lookups use at(), which throws for a table that
// is not listed, so a new table definition needs an entry here before the upgrade tests can run.
const std::map<QString, int> kTableSince = {
    {"shop_products", 1},     {"draft_bills", 1},       {"draft_bill_items", 1},    {"sync_outbox_queue", 1},
    {"local_meta", 1},        {"profit_report_cache", 3}, {"relabel_notices", 4},   {"server_bills", 5},
    {"counter_shifts", 6},    {"server_shifts", 6},     {"handover_carts", 7},      {"incoming_handovers", 7},
    {"hub_carts", 8},         {"hub_stock_notices", 8}, {"lan_stock_overlay", 9},   {"lan_actions", 9},
    {"lan_attention", 9},     {"restock_quotes", 10},   {"restock_quote_lines", 10}, {"reports_board_cache", 14},
};

// A value for one column that its checks accept; `k` tells rows apart.
SqlValue sampleValue(const ColumnDef& c, int k) {
    // Checks are read as text. One that contains IN ('A', 'B') yields A whatever k is, so rows do
    // not differ in such a column. A check that fits neither pattern falls through to the plain
    // value for the column's type.
    if (c.check) {
        static const QRegularExpression firstLiteral(QStringLiteral("IN \\('([^']*)'"));
        const auto m = firstLiteral.match(*c.check);
        if (m.hasMatch()) return m.captured(1);
        // Negating k satisfies such a check only while k is positive.
        if (c.check->contains(QLatin1String("< 0"))) return qint64(-k);
    }
    if (c.type == SqlType::Boolean) return qint64(1);
    if (c.type == SqlType::Integer) return qint64(k);
    // With k = 1 a plain text column holds t1 in each table, which lets text references between
    // sampled tables match.
    return QStringLiteral("t%1").arg(k);
}

// Builds one insertable row from a table's definition. Generated columns are skipped because
// SQLite refuses values for them, and autoincrement keys because SQLite is to assign them.
std::map<QString, SqlValue> sampleRow(const TableDef& t, int k) {
    std::map<QString, SqlValue> row;
    for (const auto& c : t.columns) {
        if (c.isGenerated() || c.autoIncrementKey) continue;
        row[c.sqlName] = sampleValue(c, k);
    }
    return row;
}

// Names, placeholders and arguments are filled in one pass over the map, so the nth placeholder
// belongs to the nth column. Names are quoted and values are bound, which leaves no value to be
// escaped.
void insertRow(Db& d, const QString& table, const std::map<QString, SqlValue>& row) {
    QStringList cols, marks;
    SqlArgs args;
    for (const auto& [name, v] : row) {
        cols << quoteIdent(name);
        marks << QStringLiteral("?");
        args.push_back(v);
    }
    d.rawExecute(QStringLiteral("INSERT INTO ") + quoteIdent(table) + QStringLiteral(" (") + cols.join(", ") +
                     QStringLiteral(") VALUES (") + marks.join(", ") + QLatin1Char(')'),
                 args);
}

// A schema as sets, so two files are equal here even when their columns or entries come in a
// different order. That is what lets an upgraded file match a new one; position is checked
// separately through schemaText.
struct SchemaShape {
    std::map<QString, std::set<QString>> columns;  // table -> "name|type|notnull|default|pk"
    std::set<QString> indexes;
    std::set<QString> triggers;
    std::set<QString> tables;
    bool operator==(const SchemaShape&) const = default;
};

SchemaShape shapeOf(Db& d) {
    SchemaShape s;
    for (const auto& r : d.rawSelect(QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master"))) {
        const QString type = r.text("type"), name = r.text("name");
        // SQLite adds entries of its own under this prefix, such as automatic indexes for UNIQUE
        // constraints and sqlite_sequence for autoincrement keys. They follow from the table
        // definitions and would only add noise.
        if (name.startsWith(QLatin1String("sqlite_"))) continue;
        if (type == QLatin1String("table")) s.tables.insert(name);
        if (type == QLatin1String("index")) s.indexes.insert(name);
        if (type == QLatin1String("trigger")) s.triggers.insert(name);
    }
    for (const auto& t : s.tables) {
        // table_xinfo also reports generated and hidden columns, which table_info leaves out.
        for (const auto& r : d.rawSelect(QStringLiteral("PRAGMA table_xinfo(") + quoteIdent(t) + QLatin1Char(')'))) {
            // A dash marks a column without a default. It cannot be confused with a default of
            // that text, because SQLite reports defaults as SQL, where the text would carry its
            // quotes.
            QString dflt = r.isNull("dflt_value") ? QStringLiteral("-") : r.text("dflt_value");
            s.columns[t].insert(r.text("name") + '|' + r.text("type") + '|' + QString::number(r.integer("notnull")) +
                                '|' + dflt + '|' + QString::number(r.integer("pk")));
        }
    }
    return s;
}

// The reference comes from running the current opening on an empty in-memory database, so it
// follows the definitions as they change. The fixed lists above are the independent check on both.
SchemaShape freshShape() {
    Connection c;
    c.open(QStringLiteral(":memory:"));
    runOpening(c);
    Db d(c);
    return shapeOf(d);
}

// What the main file's schema holds, and nothing else: the 20 tables, the 8 indexes, the
// name index (with the tables FTS5 keeps for it) and its three triggers. SQLite's own
// entries (automatic indexes, sqlite_sequence) are left out.
const std::set<QString> kStoredSchema = {
    "table shop_products",
    "table draft_bills",
    "table draft_bill_items",
    "table sync_outbox_queue",
    "table local_meta",
    "table profit_report_cache",
    "table relabel_notices",
    "table server_bills",
    "table counter_shifts",
    "table server_shifts",
    "table handover_carts",
    "table incoming_handovers",
    "table hub_carts",
    "table hub_stock_notices",
    "table lan_stock_overlay",
    "table lan_actions",
    "table lan_attention",
    "table restock_quotes",
    "table restock_quote_lines",
    "table reports_board_cache",
    "index idx_shop_products_barcode",
    "index idx_outbox_status_seq",
    "index idx_hub_carts_number",
    "index idx_hub_carts_day_token",
    "index idx_hub_carts_state",
    "index idx_lan_overlay_product",
    "index idx_lan_actions_kind_bill",
    "index idx_restock_quotes_created",
    "table product_search_map",
    "table product_search",
    "table product_search_data",
    "table product_search_idx",
    "table product_search_content",
    "table product_search_docsize",
    "table product_search_config",
    "trigger shop_products_search_ai",
    "trigger shop_products_search_au",
    "trigger shop_products_search_ad",
};

// The exact text of the name index's statements as the file keeps them.
const std::map<QString, QString> kSearchIndexText = {
    {"product_search_map",
     "CREATE TABLE product_search_map (search_rowid INTEGER PRIMARY KEY, product_id TEXT NOT NULL UNIQUE)"},
    {"product_search", "CREATE VIRTUAL TABLE product_search USING fts5(product_name, tokenize = 'trigram')"},
    {"shop_products_search_ai",
     "CREATE TRIGGER shop_products_search_ai AFTER INSERT ON shop_products BEGIN\n"
     "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE product_id = "
     "new.id);\n"
     "  DELETE FROM product_search_map WHERE product_id = new.id;\n"
     "  INSERT INTO product_search_map (product_id) VALUES (new.id);\n"
     "  INSERT INTO product_search (rowid, product_name)\n"
     "    SELECT search_rowid, new.product_name FROM product_search_map WHERE product_id = new.id;\n"
     "END"},
    {"shop_products_search_au",
     "CREATE TRIGGER shop_products_search_au AFTER UPDATE OF product_name ON shop_products BEGIN\n"
     "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE product_id = "
     "new.id);\n"
     "  INSERT INTO product_search (rowid, product_name)\n"
     "    SELECT search_rowid, new.product_name FROM product_search_map WHERE product_id = new.id;\n"
     "END"},
    {"shop_products_search_ad",
     "CREATE TRIGGER shop_products_search_ad AFTER DELETE ON shop_products BEGIN\n"
     "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE product_id = "
     "old.id);\n"
     "  DELETE FROM product_search_map WHERE product_id = old.id;\n"
     "END"},
};

// The main file's schema entries as "type name", SQLite's own left out.
std::set<QString> storedSchema(Db& d) {
    std::set<QString> out;
    // The main prefix keeps out what other schemas on the connection hold. product_search_ordered,
    // for instance, can be queried on the same connection but must not appear in the main file.
    for (const auto& r : d.rawSelect(QStringLiteral("SELECT type, name FROM main.sqlite_master"))) {
        if (!r.text("name").startsWith(QLatin1String("sqlite_"))) out.insert(r.text("type") + ' ' + r.text("name"));
    }
    return out;
}

// Checks that the main file holds exactly the stored schema: every entry, its exact text for
// the tables, indexes and name index, version 14, and nothing more.
void expectStoredSchema(Db& d, const std::string& what) {
    EXPECT_EQ(storedSchema(d), kStoredSchema) << what;
    EXPECT_EQ(d.rawSelect("PRAGMA main.user_version").front().integer("user_version"), 14) << what;
    std::map<QString, QString> sql;
    for (const auto& r : d.rawSelect("SELECT name, sql FROM main.sqlite_master WHERE sql IS NOT NULL")) {
        sql[r.text("name")] = r.text("sql");
    }
    // Indexing with [] gives an empty string for an entry that is absent, so a missing trigger or
    // table shows up as a failed comparison and the rest are still checked.
    for (const auto& [name, text] : kSearchIndexText) EXPECT_EQ(sql[name], text) << what << ": " << name.toStdString();
    for (const auto& e : AppDatabase::allSchemaEntities()) {
        if (e.kind == SchemaEntity::Kind::Index) EXPECT_EQ(sql[e.name], e.createSql) << what;
    }
}

// Every entry of the file's schema in name order: type, name, table and the exact SQL text.
std::vector<QString> schemaText(Db& d) {
    std::vector<QString> out;
    // Sorting by name removes the order of creation, which differs between a new file and an
    // upgraded one. The "table x on x: " prefix built below is also what upgradedSchemaText
    // searches for, so both must change together.
    for (const auto& r : d.rawSelect(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY name"))) {
        out.push_back(r.text("type") + ' ' + r.text("name") + QStringLiteral(" on ") + r.text("tbl_name") +
                      QStringLiteral(": ") + (r.isNull("sql") ? QStringLiteral("(no sql)") : r.text("sql")));
    }
    return out;
}

// The comma-separated parts of a CREATE TABLE body, commas inside parentheses or quotes kept.
QStringList topLevelParts(const QString& body) {
    // A small scanner that splits only at commas outside quotes and parentheses. For "a" TEXT
    // CHECK ("a" IN ('p', 'q')), "b" INTEGER the comma between 'p' and 'q' is met at depth 2 and
    // kept, so two parts come out. An empty body gives one empty part.
    QStringList parts;
    QString current;
    int depth = 0;
    QChar quote;
    for (const QChar ch : body) {
        if (!quote.isNull()) {
            // A doubled quote inside a literal closes it here and opens it again on the next
            // character, so nothing between the two can be taken for a separator.
            if (ch == quote) quote = QChar();
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
        } else if (ch == '(') {
            ++depth;
        } else if (ch == ')') {
            --depth;
        } else if (ch == ',' && depth == 0) {
            parts << current.trimmed();
            current.clear();
            // Skips the append below, so the separating comma belongs to neither part.
            continue;
        }
        current += ch;
    }
    parts << current.trimmed();
    return parts;
}

// A CREATE TABLE text with `columns` moved, in that order, behind the other column
// definitions: where ALTER TABLE ... ADD COLUMN puts a column.
QString withColumnsLast(const QString& sql, const QStringList& columns) {
    // The first opening and the last closing parenthesis enclose the whole body, since inner
    // checks and constraints lie between them. The text before and after is put back untouched.
    const qsizetype open = sql.indexOf('('), close = sql.lastIndexOf(')');
    QStringList parts = topLevelParts(sql.mid(open + 1, close - open - 1));
    QStringList moved;
    for (const auto& column : columns) {
        const QString head = quoteIdent(column) + ' ';
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (parts[i].startsWith(head)) {
                // takeAt shortens the list, so the loop has to stop here. A column that is not
                // found is simply left out of the move.
                moved << parts.takeAt(i);
                break;
            }
        }
    }
    // Column definitions begin with a quoted name and table constraints with a keyword, so the
    // first part without a quote ends the columns. Moving "b" in "a", "b", "c", PRIMARY KEY ("a")
    // leaves "a", "c" and the key; the insert position is then 2, giving "a", "c", "b", PRIMARY
    // KEY ("a").
    qsizetype afterColumns = 0;
    while (afterColumns < parts.size() && parts[afterColumns].startsWith('"')) ++afterColumns;
    for (qsizetype i = 0; i < moved.size(); ++i) parts.insert(afterColumns + i, moved[i]);
    return sql.left(open + 1) + parts.join(QStringLiteral(", ")) + sql.mid(close);
}

// The schema text an upgrade from `version` leaves: a new file's, except that the columns
// added by ALTER TABLE stand behind the other columns of their table.
std::vector<QString> upgradedSchemaText(int version) {
    Connection c;
    c.open(QStringLiteral(":memory:"));
    runOpening(c);
    Db d(c);
    std::vector<QString> text = schemaText(d);
    std::map<QString, QStringList> altered;
    for (const auto& a : kAlteredColumns) {
        // Both conditions are needed. From version 8, incoming_handovers (since 7) gets its four
        // version 9 columns appended, but restock_quotes (since 10) is created whole by the
        // upgrade and keeps its defined order. From version 13 nothing moves, because no column is
        // newer than that.
        if (a.version > version && kTableSince.at(a.table) <= version) altered[a.table] << a.column;
    }
    for (const auto& [table, columns] : altered) {
        const QString head = QStringLiteral("table ") + table + QStringLiteral(" on ") + table + QStringLiteral(": ");
        for (auto& entry : text) {
            if (entry.startsWith(head)) entry = head + withColumnsLast(entry.mid(head.size()), columns);
        }
    }
    return text;
}

// The rows of every typed table the file holds, in row order.
std::map<QString, std::vector<ResultRow>> typedRows(Db& d, int version) {
    std::map<QString, std::vector<ResultRow>> rows;
    for (const TableDef* t : AppDatabase::allTables()) {
        // A file of this version does not have the table yet, and selecting from it would fail.
        // Leaving it out of the map is also how the upgrade test recognises tables that the
        // upgrade created.
        if (kTableSince.at(t->sqlName) > version) continue;
        // Ordering by rowid gives each row the same position before and after the upgrade, so the
        // two lists can be compared index by index.
        rows[t->sqlName] = d.rawSelect(QStringLiteral("SELECT * FROM ") + quoteIdent(t->sqlName) +
                                       QStringLiteral(" ORDER BY rowid"));
    }
    return rows;
}

qint64 countOf(Db& d, const QString& table) {
    // A count without GROUP BY returns exactly one row even for an empty table, so front() is
    // valid. The name carries no schema, so tables outside the main file can be counted too.
    return d.rawSelect(QStringLiteral("SELECT count(*) AS n FROM ") + quoteIdent(table)).front().integer("n");
}

// Base for the tests that need a file on disk. Each test gets its own folder, and a database held
// in a local variable is destroyed before the folder member is.
class AppDatabaseTest : public ::testing::Test {
protected:
    // Has to be the name that openAppConnectionAt uses inside the folder. Tests that plant a file
    // here would otherwise check a new database beside it.
    QString dbPath() const { return folder.filePath(QStringLiteral("zelvora_pos.sqlite")); }
    std::unique_ptr<AppDatabase> makeDb() {
        // May be called again in the same test: the folder is the same, so the new object opens
        // the file that the previous one left.
        return std::make_unique<AppDatabase>(openAppConnectionAt(folder.path()));
    }
    test::TempAppFolder folder;
};

TEST_F(AppDatabaseTest, NewFileHoldsExactlyTheStoredSchemaAtVersion14WithForeignKeysOn) {
    auto db = makeDb();
    EXPECT_FALSE(QFile::exists(dbPath())) << "nothing is opened before the first statement";
    struct Seen {
        SchemaShape shape;
        qint64 version, foreignKeys;
    };
    // This first read triggers the opening. The results are copied into a struct, so the checks
    // can run here after the callback and its Db reference are gone.
    const Seen seen = runTask(db->read([](Db& d) {
        return Seen{shapeOf(d), d.rawSelect("PRAGMA user_version").front().integer("user_version"),
                    d.rawSelect("PRAGMA foreign_keys").front().integer("foreign_keys")};
    }));
    EXPECT_EQ(seen.version, 14);
    EXPECT_EQ(seen.foreignKeys, 1);
    std::set<QString> expectedTables;
    for (const auto& [t, v] : kTableSince) expectedTables.insert(t);
    std::set<QString> typed;
    // The prefix covers the name index, its map and the tables FTS5 keeps for it, which are not
    // among the typed definitions.
    for (const auto& t : seen.shape.tables)
        if (!t.startsWith(QLatin1String("product_search"))) typed.insert(t);
    EXPECT_EQ(typed, expectedTables);
    EXPECT_TRUE(seen.shape.tables.count("product_search"));
    EXPECT_TRUE(seen.shape.tables.count("product_search_map"));
    EXPECT_EQ(seen.shape.indexes,
              (std::set<QString>{"idx_shop_products_barcode", "idx_outbox_status_seq", "idx_hub_carts_number",
                                 "idx_hub_carts_day_token", "idx_hub_carts_state", "idx_lan_overlay_product",
                                 "idx_lan_actions_kind_bill", "idx_restock_quotes_created"}));
    EXPECT_EQ(seen.shape.triggers,
              (std::set<QString>{"shop_products_search_ai", "shop_products_search_au", "shop_products_search_ad"}));
    runTask(db->read([](Db& d) { expectStoredSchema(d, "a new file"); }));
    // Every table was created from its definition's exact statement.
    const auto stored = runTask(db->read([](Db& d) {
        std::map<QString, QString> sql;
        for (const auto& r : d.rawSelect("SELECT name, sql FROM sqlite_master WHERE type = 'table'"))
            sql[r.text("name")] = r.isNull("sql") ? QString() : r.text("sql");
        return sql;
    }));
    for (const TableDef* t : AppDatabase::allTables()) {
        QString expected = t->createStatement();
        // SQLite stores a CREATE TABLE statement without its IF NOT EXISTS, so the clause is
        // removed before comparing.
        expected.replace(QStringLiteral("CREATE TABLE IF NOT EXISTS "), QStringLiteral("CREATE TABLE "));
        expected.chop(1);  // SQLite keeps no closing semicolon
        EXPECT_EQ(stored.at(t->sqlName), expected);
    }
}

class UpgradeFromVersion : public AppDatabaseTest, public ::testing::WithParamInterface<int> {};

TEST_P(UpgradeFromVersion, KeepsEveryRowAndEndsLikeANewFile) {
    const int version = GetParam();
    buildFileAt(dbPath(), version);
    const auto before = [&] {
        // A bare connection without runOpening reads the old file as it is; going through
        // AppDatabase would upgrade it first. The connection ends with this lambda, before the
        // database under test opens the file.
        Connection c;
        c.open(dbPath());
        Db d(c);
        return typedRows(d, version);
    }();
    auto db = makeDb();
    struct After {
        SchemaShape shape;
        std::vector<QString> text;
        qint64 version;
        std::map<QString, std::vector<ResultRow>> rows;
        qint64 searchRows, mapRows, products, orderedRows;
        QString foundBySearch, foundByOrder, foundByGrams;
    };
    const After after = runTask(db->read([](Db& d) {
        // The values follow the order of the members of After. The four zeros and three empty
        // strings are placeholders that the lines below fill in within the same read.
        After a{shapeOf(d), schemaText(d), d.rawSelect("PRAGMA user_version").front().integer("user_version"),
                typedRows(d, AppDatabase::schemaVersion), 0, 0, 0, 0, {}, {}, {}};
        a.searchRows = countOf(d, "product_search");
        a.mapRows = countOf(d, "product_search_map");
        a.products = countOf(d, "shop_products");
        // Two steps are needed because the FTS table knows only rowids: MATCH finds the rowid, and
        // the map turns it into a product id. The inner double quotes make the word a phrase, and
        // a trigram index needs at least three characters to match.
        a.foundBySearch = d.rawSelect("SELECT product_id FROM product_search_map WHERE search_rowid IN "
                                      "(SELECT rowid FROM product_search WHERE product_search MATCH '\"Rice\"')")
                              .front()
                              .text("product_id");
        // The join below also pins down the row numbers of product_search_ordered: 4294967296
        // times the order key, plus the search rowid. Key 3 and rowid 2 give 12884901890. While
        // search rowids stay under 4294967296, rows therefore sort by key first and by search
        // rowid within one key.
        a.orderedRows = countOf(d, "product_search_ordered");
        // The ordered index and the pieces index hold the same names as the search index.
        a.foundByOrder = d.rawSelect("SELECT m.product_id FROM product_search_ordered o "
                                     "JOIN product_search_order s ON s.order_rowid = o.rowid "
                                     "JOIN product_search_map m ON m.search_rowid = s.search_rowid "
                                     "JOIN product_search p ON p.rowid = m.search_rowid AND p.product_name = "
                                     "s.product_name WHERE o.rowid = m.search_rowid + 4294967296 * "
                                     "tavelko_search_order_key(s.product_name) AND product_search_ordered MATCH "
                                     "'\"Rice\"'")
                              .front()
                              .text("product_id");
        // The grams table shares its rowids with the search index, so one join to the map is
        // enough. It answers a two-character search, which is too short for the trigram index
        // queried above.
        a.foundByGrams = d.rawSelect("SELECT m.product_id FROM product_search_grams g "
                                     "JOIN product_search_map m ON m.search_rowid = g.rowid "
                                     "WHERE product_search_grams MATCH ?",
                                     {tavelko::db::searchGramOfTwo(U'r', U'i')})
                             .front()
                             .text("product_id");
        return a;
    }));
    EXPECT_EQ(after.version, 14);
    // Three comparisons complement each other: the shape ignores column order, the stored schema
    // fixes the names and index text in the main file, and the text check expects appended columns
    // exactly where ALTER TABLE puts them.
    EXPECT_EQ(after.shape, freshShape());
    runTask(db->read([version](Db& d) { expectStoredSchema(d, "upgraded from " + std::to_string(version)); }));
    EXPECT_EQ(after.text, upgradedSchemaText(version));

    // Every row keeps every value it had; tables the upgrade created are empty.
    for (const TableDef* t : AppDatabase::allTables()) {
        const std::string name = t->sqlName.toStdString();
        const auto& rows = after.rows.at(t->sqlName);
        const auto was = before.find(t->sqlName);
        if (was == before.end()) {
            EXPECT_TRUE(rows.empty()) << name;
            continue;
        }
        // Stops the test on a mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(rows.size(), was->second.size()) << name;
        ASSERT_EQ(rows.size(), t->sqlName == "shop_products" ? 2u : 1u) << name;
        for (size_t i = 0; i < rows.size(); ++i) {
            for (int k = 0; k < was->second[i].size(); ++k) {
                // Values are matched by column name, not by position, since an upgraded table may
                // have its columns in another order. Columns that the old file lacked are not
                // visited here; their defaults are checked further down.
                const QString& column = was->second[i].columnNames()[static_cast<size_t>(k)];
                EXPECT_EQ(rows[i].value(column), was->second[i].at(k)) << name << "." << column.toStdString();
            }
        }
    }
    EXPECT_EQ(after.products, 2);
    EXPECT_EQ(after.searchRows, 2);
    EXPECT_EQ(after.mapRows, 2);
    EXPECT_EQ(after.foundBySearch, "t2");
    EXPECT_EQ(after.orderedRows, 2);
    EXPECT_EQ(after.foundByOrder, "t2");
    EXPECT_EQ(after.foundByGrams, "t2");

    // Added columns read their defaults.
    if (version < 13) {
        // draft_bills exists from version 1, so it has a row in each upgraded file. server_bills
        // came with version 5, and below that its list is empty, where front() would be undefined;
        // hence the inner condition.
        EXPECT_TRUE(after.rows.at("draft_bills").front().isNull("cash_part_paise"));
        if (version >= 5) { EXPECT_TRUE(after.rows.at("server_bills").front().isNull("payment_parts")); }
    }
    // The table appeared in version 7 and these columns in version 9, so only files of versions 7
    // and 8 have a row that relies on the defaults.
    if (version >= 7 && version < 9) {
        const auto& incoming = after.rows.at("incoming_handovers").front();
        EXPECT_EQ(incoming.text("source"), "CLOUD");
        EXPECT_EQ(incoming.integer("in_cloud"), 1);
        EXPECT_EQ(incoming.integer("in_lan"), 0);
    }
    if (version < 4) { EXPECT_TRUE(after.rows.at("sync_outbox_queue").front().isNull("reviewed_at_ms")); }

    // Draft lines still belong to their drafts, and the cascade still works after the rebuild.
    runTask(db->transaction([](Tx& tx) { tx.rawUpdate("DELETE FROM draft_bills", {}, {"draft_bills"}, UpdateKind::Delete); }));
    // The delete names only draft_bills. The lines can reach zero only if their foreign key still
    // points at the rebuilt table and foreign key enforcement is on for this connection.
    EXPECT_EQ(runTask(db->read([](Db& d) { return countOf(d, "draft_bill_items"); })), 0);
}

// The end of Range is excluded, so versions 1 to 15 are run. The last one lies above the current
// 14 and must still end marked 14 with its rows intact.
INSTANTIATE_TEST_SUITE_P(EveryStoredVersion, UpgradeFromVersion, ::testing::Range(1, 16));

TEST_F(AppDatabaseTest, AFileAboveTheCurrentVersionIsOpenedUnchangedAndMarked14) {
    buildFileAt(dbPath(), 13);
    {
        // A first opening brings the version 13 file to the current schema, so that the number 20
        // is the only thing out of the ordinary when the second opening meets it. The block ends
        // this connection before the next one starts.
        Connection c;
        c.open(dbPath());
        runOpening(c);
        Db d(c);
        d.rawExecute("PRAGMA user_version = 20");
    }
    Connection c;
    c.open(dbPath());
    Db d(c);
    const auto before = shapeOf(d);
    const auto textBefore = schemaText(d);
    runOpening(c);
    EXPECT_EQ(shapeOf(d), before);
    EXPECT_EQ(schemaText(d), textBefore);
    EXPECT_EQ(d.rawSelect("PRAGMA user_version").front().integer("user_version"), 14);
}

// Counts the statements of an opening of a copy of `source`.
int statementsOfOpening(const QString& source, const QString& scratch) {
    // QFile::copy does not overwrite an existing file, so the old copy has to go first. The search
    // cache beside it is removed as well, or the count would depend on what the previous version
    // left there. When the source does not exist, as for version 0, nothing is copied and the
    // opening creates a new file.
    QFile::remove(scratch);
    QFile::remove(searchCachePath(scratch));
    QFile::copy(source, scratch);
    int n = 0;
    Connection c;
    c.open(scratch);
    runOpening(c, [&] { ++n; });
    return n;
}

// A power cut at every statement of a creation and of an upgrade: the next start still
// reaches version 14 with every row.
TEST_F(AppDatabaseTest, AnOpeningStoppedAtAnyStatementIsCompletedByTheNextStart) {
    // 0 stands for no file at all, so that round covers creation. The others cover a long upgrade,
    // a short one, a file already at the current version and one above it.
    for (int version : {0, 1, 12, 14, 15}) {
        const QString source = folder.filePath(QStringLiteral("source-%1.sqlite").arg(version));
        if (version > 0) buildFileAt(source, version);
        const int total = statementsOfOpening(source, folder.filePath("count.sqlite"));
        // If the callback were never called, the loop below would run no rounds and the test would
        // pass without checking anything.
        ASSERT_GT(total, 5);
        for (int stopAt = 1; stopAt <= total; ++stopAt) {
            const QString path = folder.filePath(QStringLiteral("cut.sqlite"));
            QFile::remove(path);
            // SQLite matches a journal to a database by file name. One left from the previous
            // round could be rolled back into the fresh copy and damage it.
            QFile::remove(path + "-journal");
            QFile::remove(searchCachePath(path));
            QFile::remove(searchCachePath(path) + "-journal");
            if (version > 0) QFile::copy(source, path);
            // No SQLite connection may be carried across a fork. None is open at this point: the
            // one that counted statements has ended, and the one opened below ends with each
            // round.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            // Both ways out of this block are _exit, so the child never returns into the test
            // framework and runs no destructors that would close the database in an orderly way.
            if (child == 0) {
                int n = 0;
                Connection c;
                c.open(path);
                runOpening(c, [&] {
                    if (++n == stopAt) _exit(0);  // the power goes, no rollback runs
                });
                _exit(0);
            }
            int status = 0;
            // The parent must not open the file before the child is gone, since the child could
            // still hold locks or be writing.
            waitpid(child, &status, 0);
            Connection c;
            c.open(path);
            // Opens what the child left on disk, including any journal. The checks below apply to
            // each stopping point alike: the next opening has to finish the work, not merely
            // succeed.
            runOpening(c);
            Db d(c);
            EXPECT_EQ(d.rawSelect("PRAGMA user_version").front().integer("user_version"), 14)
                << "from " << version << " stopped at " << stopAt;
            EXPECT_EQ(countOf(d, "shop_products"), version > 0 ? 2 : 0) << "stopped at " << stopAt;
            EXPECT_EQ(countOf(d, "product_search"), version > 0 ? 2 : 0) << "stopped at " << stopAt;
            // These two tables are counted as well because a cut may fall while the search cache
            // is being filled. A half-built cache must end up complete, with both products.
            EXPECT_EQ(countOf(d, "product_search_ordered"), version > 0 ? 2 : 0) << "stopped at " << stopAt;
            EXPECT_EQ(countOf(d, "product_search_order"), version > 0 ? 2 : 0) << "stopped at " << stopAt;
            if (version > 0) { EXPECT_EQ(countOf(d, "draft_bill_items"), 1) << "stopped at " << stopAt; }
        }
    }
}

TEST_F(AppDatabaseTest, StatementsIssuedBeforeTheOpeningShareItAndRunInOrder) {
    auto db = makeDb();
    std::vector<int> order;
    // All three statements are issued before any of them is awaited, so they wait for the same
    // opening. The count of 1 from the third shows that it sees the first one's insert, and order
    // is compared only after all three have ended.
    auto a = db->transaction([&order, db = db.get()](Tx& tx) {
        order.push_back(1);
        tx.insert(db->localMeta(), LocalMetaCompanion::insert("a", "1"));
    });
    auto b = db->read([&order](Db&) { order.push_back(2); });
    auto c = db->read([&order](Db& d) {
        order.push_back(3);
        return countOf(d, "local_meta");
    });
    runTask(std::move(a));
    runTask(std::move(b));
    EXPECT_EQ(runTask(std::move(c)), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(AppDatabaseTest, TextReadsBackExactlyAsWrittenEvenWithLeadingByteOrderMarks) {
    auto db = makeDb();
    const QChar bom(0xFEFF);
    // Text decoders often drop a leading byte order mark. Two marks would show one being lost, a
    // mark alone would turn into an empty string, and the last two entries cover a mark at the end
    // and text outside ASCII.
    const std::vector<QString> texts = {QString(bom) + QStringLiteral("Rice"), QString(2, bom) + QStringLiteral("Dal"),
                                        QString(bom), QStringLiteral("Atta") + bom, QStringLiteral("चावल")};
    for (size_t i = 0; i < texts.size(); ++i) {
        const QString key = QStringLiteral("k%1").arg(i);
        runTask(db->transaction([&, db = db.get()](Tx& tx) { tx.insert(db->localMeta(), LocalMetaCompanion::insert(key, texts[i])); }));
        const auto rows = runTask(db->read([&](Db& d) {
            return d.rawSelect(QStringLiteral("SELECT value FROM local_meta WHERE key = ?1"), {SqlValue(key)});
        }));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].text(QStringLiteral("value")), texts[i]) << i;
    }
}

TEST_F(AppDatabaseTest, AFileThatIsNotADatabaseFailsEveryStatementAndIsLeftAlone) {
    QDir().mkpath(folder.path());
    QFile f(dbPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These bytes do not start with SQLite's file header, so the file is rejected when it is first
    // read, not when the object is constructed.
    const QByteArray junk(8192, 'x');
    f.write(junk);
    f.close();
    auto db = makeDb();
    EXPECT_THROW(runTask(db->read([](Db& d) { return countOf(d, "local_meta"); })), SqliteError);
    // The second attempt shows that a failed opening does not leave the database seeming usable to
    // later statements.
    EXPECT_THROW(runTask(db->read([](Db& d) { return countOf(d, "local_meta"); })), SqliteError);
    QFile again(dbPath());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), junk);
}

TEST_F(AppDatabaseTest, NoFolderFailsTheOpeningWithAClearError) {
    // Construction is outside the try block, so it must succeed even without a folder. The error
    // has to arrive through the first statement, where a caller can handle it.
    AppDatabase db(openAppConnectionAt(QString()));
    try {
        runTask(db.read([](Db&) {}));
        FAIL() << "expected the opening to fail";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("application-support folder"), std::string::npos);
    }
}

TEST_F(AppDatabaseTest, WatchersSeeCommitsRollbacksAndTheDraftCascade) {
    auto db = makeDb();
    // Declared before the subscriptions, so on leaving the test the subscriptions end first and no
    // callback can append to a destroyed list.
    std::vector<qint64> metaCounts, itemCounts;
    auto subMeta = db->watch<qint64>({"local_meta"}, [](Db& d) { return countOf(d, "local_meta"); },
                                     [&](const qint64& n) { metaCounts.push_back(n); });
    auto subItems = db->watch<qint64>({"draft_bill_items"}, [](Db& d) { return countOf(d, "draft_bill_items"); },
                                      [&](const qint64& n) { itemCounts.push_back(n); });
    // Each watcher delivers a first value without any write. Waiting for both keeps those apart
    // from the values that later writes cause, which the exact sizes below depend on.
    ASSERT_TRUE(test::waitUntil([&] { return metaCounts.size() == 1 && itemCounts.size() == 1; }));

    runTask(db->transaction([db = db.get()](Tx& tx) { tx.insert(db->localMeta(), LocalMetaCompanion::insert("k", "v")); }));
    ASSERT_TRUE(test::waitUntil([&] { return metaCounts.size() == 2; }));
    EXPECT_EQ(metaCounts.back(), 1);

    // A rolled-back write re-runs the watcher, which reads the unchanged data.
    EXPECT_THROW(runTask(db->transaction([db = db.get()](Tx& tx) {
                     tx.insert(db->localMeta(), LocalMetaCompanion::insert("k2", "v"));
                     throw std::runtime_error("changed my mind");
                 })),
                 std::runtime_error);
    ASSERT_TRUE(test::waitUntil([&] { return metaCounts.size() == 3; }));
    EXPECT_EQ(metaCounts.back(), 1);

    // Deleting a draft re-runs the line watchers although no statement named the lines.
    runTask(db->read([db = db.get()](Db& d) {
        d.rawExecute("INSERT INTO draft_bills (id, created_at_ms, updated_at_ms) VALUES ('d1', 1, 1)");
        // The draft has no lines, so no line row is actually removed. The line watcher re-runs
        // because of how the tables are related, not because of what the delete found.
        d.deleteWhere(db->draftBills(), "id = ?", {QStringLiteral("d1")});
    }));
    ASSERT_TRUE(test::waitUntil([&] { return itemCounts.size() == 2; }));
    // Lets callbacks that are already queued run, so that an unwanted one would be counted before
    // the size is checked.
    test::drainEvents();
    EXPECT_EQ(metaCounts.size(), 3u) << "an unrelated write must not wake the meta watcher";

    subMeta.reset();
    runTask(db->read([db = db.get()](Db& d) { d.insert(db->localMeta(), LocalMetaCompanion::insert("k3", "v")); }));
    test::drainEvents();
    EXPECT_EQ(metaCounts.size(), 3u) << "a cancelled watcher stays quiet";
}

TEST_F(AppDatabaseTest, InnerTransactionJoinsTheOuterOne) {
    auto db = makeDb();
    EXPECT_THROW(runTask(db->transaction([db = db.get()](Tx& tx) {
                     // The inner transaction finishes without error before the outer one throws.
                     // If finishing it had committed, the row would survive and the count below
                     // would be 1.
                     tx.transaction([&](Tx& inner) { inner.insert(db->localMeta(), LocalMetaCompanion::insert("a", "1")); });
                     throw std::runtime_error("outer fails");
                 })),
                 std::runtime_error);
    EXPECT_EQ(runTask(db->read([](Db& d) { return countOf(d, "local_meta"); })), 0);
}

// How a statement ended, seen from a coroutine that awaited it without an event loop.
struct Ending {
    // Set last, on each way out. Done with neither of the other two flags means that the statement
    // succeeded.
    bool done = false;
    bool closed = false;  // ended with DatabaseClosed
    bool failed = false;  // ended with any other error
};

// Both parameters are taken by value, so the coroutine's own frame keeps the task and the record
// alive while it is suspended. Catching everything turns each outcome into flags that can be read
// without awaiting.
template <class T>
QCoro::Task<void> recordEnding(QCoro::Task<T> task, std::shared_ptr<Ending> e) {
    try {
        co_await std::move(task);
    } catch (const DatabaseClosed&) {
        e->closed = true;
    } catch (...) {
        e->failed = true;
    }
    e->done = true;
}

TEST_F(AppDatabaseTest, DestroyingItWithStatementsWaitingEndsEveryOneAndRunsNoMore) {
    auto db = makeDb();
    runTask(db->read([](Db&) {}));  // opened
    // Atomic because the statement sets it on another thread while this one spins on it. Without
    // that wait, the database might be destroyed before the first statement had begun, and it
    // would count as waiting instead of running.
    std::atomic<bool> started{false};
    std::vector<QCoro::Task<void>> running;
    auto first = std::make_shared<Ending>(), queued = std::make_shared<Ending>(), readBack = std::make_shared<Ending>(),
         retried = std::make_shared<Ending>();
    // Still running when the destructor starts: it finishes, and its caller gets its outcome.
    auto slow = [&started, db = db.get()](Tx& tx) {
        // Set before the sleep, so the destructor starts while this statement still has its insert
        // to do.
        started = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        tx.insert(db->localMeta(), LocalMetaCompanion::insert("ran", "1"));
    };
    running.push_back(recordEnding(db->transaction(slow), first));
    auto neverRuns = [db = db.get()](Tx& tx) { tx.insert(db->localMeta(), LocalMetaCompanion::insert("queued", "1")); };
    running.push_back(recordEnding(db->transaction(neverRuns), queued));
    running.push_back(recordEnding(db->read([](Db& d) { return countOf(d, "local_meta"); }), readBack));
    // A caller that answers the failure with another statement is failed at once too.
    auto retry = [](AppDatabase* d, std::shared_ptr<Ending> e) -> QCoro::Task<void> {
        // The first read waits behind the slow statement and fails when the database goes away.
        // The second is issued from that very resumption, while the destructor is still at work,
        // and must end instead of joining a queue that nobody serves.
        try {
            co_await d->read([](Db&) {});
        } catch (const DatabaseClosed&) {
        }
        co_await recordEnding(d->read([](Db&) {}), e);
    };
    running.push_back(retry(db.get(), retried));
    while (!started) std::this_thread::yield();

    db.reset();  // no event loop runs from here on: every caller must be resumed by now
    // Neither flag is set, so the statement that was already running completed normally and was
    // not reported as closed.
    EXPECT_TRUE(first->done && !first->closed && !first->failed);
    EXPECT_TRUE(queued->done && queued->closed);
    EXPECT_TRUE(readBack->done && readBack->closed);
    EXPECT_TRUE(retried->done && retried->closed);
    for (const auto& t : running) EXPECT_TRUE(t.isReady());

    // Reopens the same file to see what was really written: the running statement's row is there,
    // the queued one's is not.
    db = makeDb();
    const auto keys = runTask(db->read([db = db.get()](Db& d) { return d.select(db->localMeta(), "ORDER BY key"); }));
    EXPECT_EQ(keys, (std::vector<LocalMetaData>{{"ran", "1"}})) << "a statement that never ran wrote nothing";
}

TEST_F(AppDatabaseTest, CloseLetsEarlierStatementsFinishAndFailsEveryLaterOne) {
    auto db = makeDb();
    auto before = db->transaction([db = db.get()](Tx& tx) { tx.insert(db->localMeta(), LocalMetaCompanion::insert("a", "1")); });
    // The close takes its turn behind the insert issued above. It is awaited first below, yet the
    // insert must still succeed, and its row is looked for once the file is reopened.
    auto closing = db->close();
    // Issued while the close waits its turn: it must not open the file again.
    auto during = db->read([](Db& d) { return countOf(d, "local_meta"); });
    runTask(std::move(closing));
    runTask(std::move(before));
    EXPECT_THROW(runTask(std::move(during)), DatabaseClosed);
    EXPECT_THROW(runTask(db->read([](Db&) {})), DatabaseClosed);
    EXPECT_THROW(runTask(db->transaction([](Tx&) {})), DatabaseClosed);
    runTask(db->close());  // closing again is harmless

    std::vector<int> seen;
    std::vector<QString> errors;
    // Watching a closed database is not an error at the call itself. The failure arrives through
    // the second callback, and the value callback must stay silent.
    auto sub = db->watch<int>({"local_meta"}, [](Db&) { return 1; }, [&](const int& n) { seen.push_back(n); },
                              [&](std::exception_ptr e) {
                                  try {
                                      // The message inside an exception_ptr can be reached only by
                                      // throwing it again and catching it.
                                      std::rethrow_exception(e);
                                  } catch (const std::exception& x) {
                                      errors.push_back(QString::fromUtf8(x.what()));
                                  }
                              });
    ASSERT_TRUE(test::waitUntil([&] { return !errors.empty(); }));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(errors, (std::vector<QString>{"the database is closed"}));

    db = makeDb();
    EXPECT_EQ(runTask(db->read([](Db& d) { return countOf(d, "local_meta"); })), 1);
}

class WipeTest : public AppDatabaseTest {
protected:
    void fill(AppDatabase& db, bool withLanguage) {
        runTask(db.read([withLanguage](Db& d) {
            buildRows(d, withLanguage);
        }));
    }
    static void buildRows(Db& d, bool withLanguage) {
        // One sample row per typed table, so that a table forgotten by the wipe shows up with a
        // count above zero.
        for (const TableDef* t : AppDatabase::allTables()) insertRow(d, t->sqlName, sampleRow(*t, 1));
        // install_id and last_used_role are to survive a wipe. next_bill_number is not, and
        // neither is the sample row that the loop above put into local_meta.
        d.rawExecute("INSERT INTO local_meta (key, value) VALUES ('install_id', 'i-1'), ('last_used_role', 'OWNER'), "
                     "('next_bill_number', '7')");
        if (withLanguage) d.rawExecute("INSERT INTO local_meta (key, value) VALUES ('app_language', 'kn')");
        // A second notice moves this table's key past 1, which makes a counter that starts over
        // after a wipe easy to notice.
        d.rawExecute("INSERT INTO hub_stock_notices (event_id, from_device_id, from_counter_code, created_at_ms, items_json) "
                     "VALUES ('e2', 'd', 'C', 1, '[]')");
    }
};

TEST_F(WipeTest, KeepsExactlyTheThreeKeysThatExistedAndEmptiesEverythingElse) {
    for (bool withLanguage : {true, false}) {
        // Each round has its own subfolder, so rows from the first cannot reach the second.
        // Nothing here creates the subfolder; that is left to the opening.
        auto db = std::make_unique<AppDatabase>(openAppConnectionAt(folder.filePath(withLanguage ? "a" : "b")));
        fill(*db, withLanguage);
        runTask(db->wipeShopData());
        const auto meta = runTask(db->read([db = db.get()](Db& d) { return d.select(db->localMeta(), "ORDER BY key"); }));
        std::vector<LocalMetaData> expected{{"install_id", "i-1"}, {"last_used_role", "OWNER"}};
        // Goes to the front because the rows are read in key order and app_language sorts before
        // install_id. In the other round the key must be absent, so a wipe may not add a language
        // that was never set.
        if (withLanguage) expected.insert(expected.begin(), {"app_language", "kn"});
        EXPECT_EQ(meta, expected);
        const auto counts = runTask(db->read([](Db& d) {
            std::map<QString, qint64> n;
            for (const TableDef* t : AppDatabase::allTables()) n[t->sqlName] = countOf(d, t->sqlName);
            n["product_search"] = countOf(d, "product_search");
            n["product_search_map"] = countOf(d, "product_search_map");
            n["product_search_ordered"] = countOf(d, "product_search_ordered");
            n["product_search_order"] = countOf(d, "product_search_order");
            // Counts by search terms instead of all rows: a leftover entry would match the
            // one-character term for 1, which the sample name t1 contains. The concatenation forms
            // a single FTS expression with two alternatives.
            n["product_search_grams"] = d.rawSelect("SELECT count(*) AS n FROM product_search_grams WHERE "
                                                    "product_search_grams MATCH 'x OR ' || ?",
                                                    {tavelko::db::searchGramOfOne(U'1')})
                                            .front()
                                            .integer("n");
            return n;
        }));
        for (const auto& [table, n] : counts) {
            // local_meta keeps rows on purpose, and its exact content has already been compared
            // above.
            if (table != "local_meta") { EXPECT_EQ(n, 0) << table.toStdString(); }
        }
    }
}

TEST_F(WipeTest, AutoincrementKeysKeepGrowingAfterAWipe) {
    auto db = makeDb();
    fill(*db, true);
    const auto before = runTask(db->read([](Db& d) {
        std::map<QString, qint64> m;
        for (const char* t : {"hub_stock_notices", "lan_actions", "lan_attention"}) {
            // An INTEGER PRIMARY KEY is the rowid under another name, so one query serves all
            // three tables whatever their key column is called.
            m[t] = d.rawSelect(QStringLiteral("SELECT max(rowid) AS m FROM ") + t).front().integer("m");
        }
        return m;
    }));
    runTask(db->wipeShopData());
    const auto after = runTask(db->read([db = db.get()](Db& d) {
        std::map<QString, qint64> m;
        m["hub_stock_notices"] = d.insert(db->hubStockNotices(), HubStockNoticesCompanion::insert("e9", "d", "C", 1, "[]"));
        d.rawExecute("INSERT INTO lan_actions (kind, bill_id, created_at_ms) VALUES ('SUBMIT', 'b', 1)");
        // Has to be read before the next insert, which replaces the connection's last rowid.
        m["lan_actions"] = d.connection().lastInsertRowid();
        d.rawExecute("INSERT INTO lan_attention (kind, detail, created_at_ms) VALUES ('CART_EXPIRED', 'x', 1)");
        m["lan_attention"] = d.connection().lastInsertRowid();
        return m;
    }));
    // AUTOINCREMENT remembers the highest key it has given out even when the rows are deleted. If
    // the wipe also cleared that memory, the first new key would be 1 and this comparison would
    // fail.
    for (const auto& [t, id] : after) EXPECT_GT(id, before.at(t)) << t.toStdString();
}

TEST_F(WipeTest, AWipeWhoseLastInsertFailsLeavesEveryTableAsItWas) {
    auto db = makeDb();
    fill(*db, true);
    // Counts the rows of each typed table and of the name index, whose rows are kept by triggers
    // and so have to come back together with the products.
    auto snapshot = [&] {
        return runTask(db->read([](Db& d) {
            std::map<QString, qint64> n;
            for (const TableDef* t : AppDatabase::allTables()) n[t->sqlName] = countOf(d, t->sqlName);
            n["product_search"] = countOf(d, "product_search");
            return n;
        }));
    };
    const auto before = snapshot();
    runTask(db->read([](Db& d) {
        // A temporary trigger lives on this connection and is not stored in the file; the wipe
        // meets it because it runs on the same connection. ABORT undoes only the statement that
        // failed, so the earlier deletes come back only if the whole wipe is one transaction that
        // is rolled back.
        d.rawExecute("CREATE TEMP TRIGGER refuse_role BEFORE INSERT ON local_meta WHEN new.key = 'last_used_role' "
                     "BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    }));
    EXPECT_THROW(runTask(db->wipeShopData()), SqliteError);
    // Taking the second snapshot also shows that the database still answers statements after the
    // failed wipe.
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace tavelko::db
