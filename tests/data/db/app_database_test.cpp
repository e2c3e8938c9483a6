#include "data/db/app_database.h"

#include "support/coro_runner.h"
#include "support/temp_app_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <set>

namespace tavelko::db {
namespace {

using test::runTask;

// Columns that later versions added to tables that existed before them.
const std::map<QString, std::pair<QString, int>> kAddedColumns = {
    {QStringLiteral("sync_outbox_queue.reviewed_at_ms"), {QStringLiteral("sync_outbox_queue"), 4}},
    {QStringLiteral("handover_carts.lan_token"), {QStringLiteral("handover_carts"), 9}},
    {QStringLiteral("incoming_handovers.source"), {QStringLiteral("incoming_handovers"), 9}},
    {QStringLiteral("incoming_handovers.in_cloud"), {QStringLiteral("incoming_handovers"), 9}},
    {QStringLiteral("incoming_handovers.in_lan"), {QStringLiteral("incoming_handovers"), 9}},
    {QStringLiteral("incoming_handovers.claimed_by"), {QStringLiteral("incoming_handovers"), 9}},
    {QStringLiteral("shop_products.category_other_text"), {QStringLiteral("shop_products"), 11}},
    {QStringLiteral("restock_quotes.seller_name"), {QStringLiteral("restock_quotes"), 12}},
    {QStringLiteral("restock_quotes.seller_phone"), {QStringLiteral("restock_quotes"), 12}},
    {QStringLiteral("restock_quotes.seller_selfie_file_id"), {QStringLiteral("restock_quotes"), 12}},
    {QStringLiteral("draft_bills.cash_part_paise"), {QStringLiteral("draft_bills"), 13}},
    {QStringLiteral("server_bills.payment_parts"), {QStringLiteral("server_bills"), 13}},
};

const std::map<QString, int> kTableSince = {
    {"shop_products", 1},     {"draft_bills", 1},       {"draft_bill_items", 1},    {"sync_outbox_queue", 1},
    {"local_meta", 1},        {"profit_report_cache", 3}, {"relabel_notices", 4},   {"server_bills", 5},
    {"counter_shifts", 6},    {"server_shifts", 6},     {"handover_carts", 7},      {"incoming_handovers", 7},
    {"hub_carts", 8},         {"hub_stock_notices", 8}, {"lan_stock_overlay", 9},   {"lan_actions", 9},
    {"lan_attention", 9},     {"restock_quotes", 10},   {"restock_quote_lines", 10}, {"reports_board_cache", 14},
};

bool columnExistsAt(const TableDef& t, const ColumnDef& c, int version) {
    auto it = kAddedColumns.find(t.sqlName + QLatin1Char('.') + c.sqlName);
    return it == kAddedColumns.end() || it->second.second <= version;
}

// The definition a table had at `version`.
TableDef tableAt(const TableDef& t, int version) {
    TableDef old = t;
    old.columns.clear();
    for (const auto& c : t.columns)
        if (columnExistsAt(t, c, version)) old.columns.push_back(c);
    return old;
}

// A value for one column that its checks accept; `k` tells rows apart.
SqlValue sampleValue(const ColumnDef& c, int k) {
    if (c.check) {
        static const QRegularExpression firstLiteral(QStringLiteral("IN \\('([^']*)'"));
        const auto m = firstLiteral.match(*c.check);
        if (m.hasMatch()) return m.captured(1);
        if (c.check->contains(QLatin1String("< 0"))) return qint64(-k);
    }
    if (c.type == SqlType::Boolean) return qint64(1);
    if (c.type == SqlType::Integer) return qint64(k);
    return QStringLiteral("t%1").arg(k);
}

std::map<QString, SqlValue> sampleRow(const TableDef& t, int version, int k) {
    std::map<QString, SqlValue> row;
    for (const auto& c : t.columns) {
        if (c.isGenerated() || c.autoIncrementKey || !columnExistsAt(t, c, version)) continue;
        row[c.sqlName] = sampleValue(c, k);
    }
    return row;
}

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

// Writes a file as the app of `version` left it, with one sample row in every table and
// a second product.
void buildFileAt(const QString& path, int version) {
    Connection c;
    c.open(path);
    Db d(c);
    for (const TableDef* t : AppDatabase::allTables()) {
        if (kTableSince.at(t->sqlName) > version) continue;
        d.rawExecute(tableAt(*t, version).createStatement());
        insertRow(d, t->sqlName, sampleRow(*t, version, 1));
    }
    auto second = sampleRow(ShopProductsTable::definition(), version, 2);
    second[QStringLiteral("product_name")] = QStringLiteral("Basmati Rice 5kg");
    insertRow(d, QStringLiteral("shop_products"), second);
    if (version >= 2) {
        // The index as that version kept it, filled by its triggers from here on.
        createSearchIndex(d);
    }
    for (const auto& e : AppDatabase::allSchemaEntities()) {
        if (e.kind != SchemaEntity::Kind::Index) continue;
        const QString table = e.createSql.section(QStringLiteral(" ON "), 1).section(QLatin1Char(' '), 0, 0);
        // Leave one index out of version 13 so the completion has work to do.
        if (kTableSince.at(table) <= version && !(version == 13 && e.name == QLatin1String("idx_hub_carts_state"))) {
            d.rawExecute(e.createSql);
        }
    }
    d.rawExecute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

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
        if (name.startsWith(QLatin1String("sqlite_"))) continue;
        if (type == QLatin1String("table")) s.tables.insert(name);
        if (type == QLatin1String("index")) s.indexes.insert(name);
        if (type == QLatin1String("trigger")) s.triggers.insert(name);
    }
    for (const auto& t : s.tables) {
        for (const auto& r : d.rawSelect(QStringLiteral("PRAGMA table_xinfo(") + quoteIdent(t) + QLatin1Char(')'))) {
            QString dflt = r.isNull("dflt_value") ? QStringLiteral("-") : r.text("dflt_value");
            s.columns[t].insert(r.text("name") + '|' + r.text("type") + '|' + QString::number(r.integer("notnull")) +
                                '|' + dflt + '|' + QString::number(r.integer("pk")));
        }
    }
    return s;
}

SchemaShape freshShape() {
    Connection c;
    c.open(QStringLiteral(":memory:"));
    runOpening(c);
    Db d(c);
    return shapeOf(d);
}

qint64 countOf(Db& d, const QString& table) {
    return d.rawSelect(QStringLiteral("SELECT count(*) AS n FROM ") + quoteIdent(table)).front().integer("n");
}

class AppDatabaseTest : public ::testing::Test {
protected:
    QString dbPath() const { return folder.filePath(QStringLiteral("zelvora_pos.sqlite")); }
    std::unique_ptr<AppDatabase> makeDb() {
        return std::make_unique<AppDatabase>(openAppConnectionAt(folder.path()));
    }
    test::TempAppFolder folder;
};

TEST_F(AppDatabaseTest, NewFileHoldsTheWholeSchemaAtVersion14WithForeignKeysOn) {
    auto db = makeDb();
    EXPECT_FALSE(QFile::exists(dbPath())) << "nothing is opened before the first statement";
    struct Seen {
        SchemaShape shape;
        qint64 version, foreignKeys;
    };
    const Seen seen = runTask(db->read([](Db& d) {
        return Seen{shapeOf(d), d.rawSelect("PRAGMA user_version").front().integer("user_version"),
                    d.rawSelect("PRAGMA foreign_keys").front().integer("foreign_keys")};
    }));
    EXPECT_EQ(seen.version, 14);
    EXPECT_EQ(seen.foreignKeys, 1);
    std::set<QString> expectedTables;
    for (const auto& [t, v] : kTableSince) expectedTables.insert(t);
    std::set<QString> typed;
    for (const auto& t : seen.shape.tables)
        if (!t.startsWith(QLatin1String("product_search"))) typed.insert(t);
    EXPECT_EQ(typed, expectedTables);
    EXPECT_TRUE(seen.shape.tables.count("product_search"));
    EXPECT_TRUE(seen.shape.tables.count("product_search_map"));
    EXPECT_EQ(seen.shape.indexes,
              (std::set<QString>{"idx_shop_products_barcode", "idx_outbox_status_seq", "idx_hub_carts_number",
                                 "idx_hub_carts_day_token", "idx_hub_carts_state", "idx_lan_overlay_product",
                                 "idx_lan_actions_kind_bill", "idx_restock_quotes_created"}));
    EXPECT_EQ(seen.shape.triggers, (std::set<QString>{"shop_products_search_ai", "shop_products_search_au",
                                                      "shop_products_search_ad"}));
    // Every table was created from its definition's exact statement.
    const auto stored = runTask(db->read([](Db& d) {
        std::map<QString, QString> sql;
        for (const auto& r : d.rawSelect("SELECT name, sql FROM sqlite_master WHERE type = 'table'"))
            sql[r.text("name")] = r.isNull("sql") ? QString() : r.text("sql");
        return sql;
    }));
    for (const TableDef* t : AppDatabase::allTables()) {
        QString expected = t->createStatement();
        expected.replace(QStringLiteral("CREATE TABLE IF NOT EXISTS "), QStringLiteral("CREATE TABLE "));
        expected.chop(1);  // SQLite keeps no closing semicolon
        EXPECT_EQ(stored.at(t->sqlName), expected);
    }
}

class UpgradeFromVersion : public AppDatabaseTest, public ::testing::WithParamInterface<int> {};

TEST_P(UpgradeFromVersion, KeepsEveryRowAndEndsLikeANewFile) {
    const int version = GetParam();
    buildFileAt(dbPath(), version);
    auto db = makeDb();
    struct After {
        SchemaShape shape;
        qint64 version;
        std::map<QString, std::vector<ResultRow>> rows;
        qint64 searchRows, mapRows, products;
    };
    const After after = runTask(db->read([](Db& d) {
        After a{shapeOf(d), d.rawSelect("PRAGMA user_version").front().integer("user_version"), {}, 0, 0, 0};
        for (const TableDef* t : AppDatabase::allTables())
            a.rows[t->sqlName] = d.rawSelect("SELECT * FROM " + quoteIdent(t->sqlName));
        a.searchRows = countOf(d, "product_search");
        a.mapRows = countOf(d, "product_search_map");
        a.products = countOf(d, "shop_products");
        return a;
    }));
    EXPECT_EQ(after.version, 14);
    EXPECT_EQ(after.shape, freshShape());

    for (const TableDef* t : AppDatabase::allTables()) {
        const auto& rows = after.rows.at(t->sqlName);
        if (kTableSince.at(t->sqlName) > version) {
            EXPECT_TRUE(rows.empty()) << t->sqlName.toStdString();
            continue;
        }
        ASSERT_EQ(rows.size(), t->sqlName == "shop_products" ? 2u : 1u) << t->sqlName.toStdString();
        const auto want = sampleRow(*t, version, 1);
        for (const auto& [col, v] : want) EXPECT_EQ(rows.front().value(col), v) << t->sqlName.toStdString() << "." << col.toStdString();
    }
    EXPECT_EQ(after.products, 2);
    EXPECT_EQ(after.searchRows, 2);
    EXPECT_EQ(after.mapRows, 2);

    // Added columns read their defaults.
    if (version < 13) {
        EXPECT_TRUE(after.rows.at("draft_bills").front().isNull("cash_part_paise"));
        if (version >= 5) { EXPECT_TRUE(after.rows.at("server_bills").front().isNull("payment_parts")); }
    }
    if (version >= 7 && version < 9) {
        const auto& incoming = after.rows.at("incoming_handovers").front();
        EXPECT_EQ(incoming.text("source"), "CLOUD");
        EXPECT_EQ(incoming.integer("in_cloud"), 1);
        EXPECT_EQ(incoming.integer("in_lan"), 0);
    }
    if (version < 4) { EXPECT_TRUE(after.rows.at("sync_outbox_queue").front().isNull("reviewed_at_ms")); }

    // Draft lines still belong to their drafts, and the cascade still works after the rebuild.
    runTask(db->transaction([](Tx& tx) { tx.rawUpdate("DELETE FROM draft_bills", {}, {"draft_bills"}, UpdateKind::Delete); }));
    EXPECT_EQ(runTask(db->read([](Db& d) { return countOf(d, "draft_bill_items"); })), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStoredVersion, UpgradeFromVersion, ::testing::Range(1, 14));

TEST_F(AppDatabaseTest, AFileAboveTheCurrentVersionIsOpenedUnchangedAndMarked14) {
    buildFileAt(dbPath(), 13);
    {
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
    runOpening(c);
    EXPECT_EQ(shapeOf(d), before);
    EXPECT_EQ(d.rawSelect("PRAGMA user_version").front().integer("user_version"), 14);
}

// Counts the statements of an opening of a copy of `source`.
int statementsOfOpening(const QString& source, const QString& scratch) {
    QFile::remove(scratch);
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
    for (int version : {0, 1, 12}) {
        const QString source = folder.filePath(QStringLiteral("source-%1.sqlite").arg(version));
        if (version > 0) buildFileAt(source, version);
        const int total = statementsOfOpening(source, folder.filePath("count.sqlite"));
        ASSERT_GT(total, 5);
        for (int stopAt = 1; stopAt <= total; ++stopAt) {
            const QString path = folder.filePath(QStringLiteral("cut.sqlite"));
            QFile::remove(path);
            QFile::remove(path + "-journal");
            if (version > 0) QFile::copy(source, path);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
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
            waitpid(child, &status, 0);
            Connection c;
            c.open(path);
            runOpening(c);
            Db d(c);
            EXPECT_EQ(d.rawSelect("PRAGMA user_version").front().integer("user_version"), 14)
                << "from " << version << " stopped at " << stopAt;
            EXPECT_EQ(countOf(d, "shop_products"), version > 0 ? 2 : 0) << "stopped at " << stopAt;
            EXPECT_EQ(countOf(d, "product_search"), version > 0 ? 2 : 0) << "stopped at " << stopAt;
            if (version > 0) { EXPECT_EQ(countOf(d, "draft_bill_items"), 1) << "stopped at " << stopAt; }
        }
    }
}

TEST_F(AppDatabaseTest, StatementsIssuedBeforeTheOpeningShareItAndRunInOrder) {
    auto db = makeDb();
    std::vector<int> order;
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

TEST_F(AppDatabaseTest, AFileThatIsNotADatabaseFailsEveryStatementAndIsLeftAlone) {
    QDir().mkpath(folder.path());
    QFile f(dbPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray junk(8192, 'x');
    f.write(junk);
    f.close();
    auto db = makeDb();
    EXPECT_THROW(runTask(db->read([](Db& d) { return countOf(d, "local_meta"); })), SqliteError);
    EXPECT_THROW(runTask(db->read([](Db& d) { return countOf(d, "local_meta"); })), SqliteError);
    QFile again(dbPath());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), junk);
}

TEST_F(AppDatabaseTest, NoFolderFailsTheOpeningWithAClearError) {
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
    std::vector<qint64> metaCounts, itemCounts;
    auto subMeta = db->watch<qint64>({"local_meta"}, [](Db& d) { return countOf(d, "local_meta"); },
                                     [&](const qint64& n) { metaCounts.push_back(n); });
    auto subItems = db->watch<qint64>({"draft_bill_items"}, [](Db& d) { return countOf(d, "draft_bill_items"); },
                                      [&](const qint64& n) { itemCounts.push_back(n); });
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
        d.deleteWhere(db->draftBills(), "id = ?", {QStringLiteral("d1")});
    }));
    ASSERT_TRUE(test::waitUntil([&] { return itemCounts.size() == 2; }));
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
                     tx.transaction([&](Tx& inner) { inner.insert(db->localMeta(), LocalMetaCompanion::insert("a", "1")); });
                     throw std::runtime_error("outer fails");
                 })),
                 std::runtime_error);
    EXPECT_EQ(runTask(db->read([](Db& d) { return countOf(d, "local_meta"); })), 0);
}

class WipeTest : public AppDatabaseTest {
protected:
    void fill(AppDatabase& db, bool withLanguage) {
        runTask(db.read([withLanguage](Db& d) {
            buildRows(d, withLanguage);
        }));
    }
    static void buildRows(Db& d, bool withLanguage) {
        for (const TableDef* t : AppDatabase::allTables()) insertRow(d, t->sqlName, sampleRow(*t, 14, 1));
        d.rawExecute("INSERT INTO local_meta (key, value) VALUES ('install_id', 'i-1'), ('last_used_role', 'OWNER'), "
                     "('next_bill_number', '7')");
        if (withLanguage) d.rawExecute("INSERT INTO local_meta (key, value) VALUES ('app_language', 'kn')");
        d.rawExecute("INSERT INTO hub_stock_notices (event_id, from_device_id, from_counter_code, created_at_ms, items_json) "
                     "VALUES ('e2', 'd', 'C', 1, '[]')");
    }
};

TEST_F(WipeTest, KeepsExactlyTheThreeKeysThatExistedAndEmptiesEverythingElse) {
    for (bool withLanguage : {true, false}) {
        auto db = std::make_unique<AppDatabase>(openAppConnectionAt(folder.filePath(withLanguage ? "a" : "b")));
        fill(*db, withLanguage);
        runTask(db->wipeShopData());
        const auto meta = runTask(db->read([db = db.get()](Db& d) { return d.select(db->localMeta(), "ORDER BY key"); }));
        std::vector<LocalMetaData> expected{{"install_id", "i-1"}, {"last_used_role", "OWNER"}};
        if (withLanguage) expected.insert(expected.begin(), {"app_language", "kn"});
        EXPECT_EQ(meta, expected);
        const auto counts = runTask(db->read([](Db& d) {
            std::map<QString, qint64> n;
            for (const TableDef* t : AppDatabase::allTables()) n[t->sqlName] = countOf(d, t->sqlName);
            n["product_search"] = countOf(d, "product_search");
            n["product_search_map"] = countOf(d, "product_search_map");
            return n;
        }));
        for (const auto& [table, n] : counts) {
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
            m[t] = d.rawSelect(QStringLiteral("SELECT max(rowid) AS m FROM ") + t).front().integer("m");
        }
        return m;
    }));
    runTask(db->wipeShopData());
    const auto after = runTask(db->read([db = db.get()](Db& d) {
        std::map<QString, qint64> m;
        m["hub_stock_notices"] = d.insert(db->hubStockNotices(), HubStockNoticesCompanion::insert("e9", "d", "C", 1, "[]"));
        d.rawExecute("INSERT INTO lan_actions (kind, bill_id, created_at_ms) VALUES ('SUBMIT', 'b', 1)");
        m["lan_actions"] = d.connection().lastInsertRowid();
        d.rawExecute("INSERT INTO lan_attention (kind, detail, created_at_ms) VALUES ('CART_EXPIRED', 'x', 1)");
        m["lan_attention"] = d.connection().lastInsertRowid();
        return m;
    }));
    for (const auto& [t, id] : after) EXPECT_GT(id, before.at(t)) << t.toStdString();
}

TEST_F(WipeTest, AWipeWhoseLastInsertFailsLeavesEveryTableAsItWas) {
    auto db = makeDb();
    fill(*db, true);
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
        d.rawExecute("CREATE TEMP TRIGGER refuse_role BEFORE INSERT ON local_meta WHEN new.key = 'last_used_role' "
                     "BEGIN SELECT RAISE(ABORT, 'disk says no'); END");
    }));
    EXPECT_THROW(runTask(db->wipeShopData()), SqliteError);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace tavelko::db
