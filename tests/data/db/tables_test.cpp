// The typed table definitions of the local database (Parts 1.104 to 1.113), checked
// against an in-memory SQLite database.
#include "data/db/db.h"
#include "data/db/tables/all_tables.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

// Readable QString values in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tavelko::db {

// Rows and write types print their text form in failure messages.
template <class T>
requires requires(const T& t) { t.toString(); }
// GoogleTest finds this overload by argument-dependent lookup, so it stands in the namespace of
// the row and write types and outside the unnamed namespace below, which that lookup does not
// enter. The QString overload is global for the same reason. The constraint restricts it to types
// with a toString(), so numbers and flags keep GoogleTest's own printing.
static void PrintTo(const T& t, std::ostream* os) { *os << t.toString().toStdString(); }

namespace {

// --- the schema ---------------------------------------------------------------------

template <class... T>
struct TableList {};
using AllTables =
    TableList<ShopProductsTable, DraftBillsTable, DraftBillItemsTable, SyncOutboxQueueTable, LocalMetaTable,
              ProfitReportCacheTable, RelabelNoticesTable, ServerBillsTable, CounterShiftsTable, ServerShiftsTable,
              HandoverCartsTable, IncomingHandoversTable, HubCartsTable, HubStockNoticesTable, LanStockOverlayTable,
              LanActionsTable, LanAttentionTable, RestockQuotesTable, RestockQuoteLinesTable, ReportsBoardCacheTable>;

// Calls fn once per listed type, left to right, because a comma fold keeps that order. The
// TableList argument carries no data and exists so that T... can be deduced. The type cannot be
// deduced from a call without arguments, hence the explicit template operator(): callers pass a
// lambda of the form []<class T>() and read the statics of T.
template <class... T, class Fn>
void forEachTable(TableList<T...>, Fn&& fn) {
    (fn.template operator()<T>(), ...);
}

// Gathers the definitions in AllTables order, which is the order MemoryDb creates the tables in.
// Addresses are stored, not copies, so this relies on definition() returning a reference to an
// object that outlives the vector.
std::vector<const TableDef*> schemaTables() {
    std::vector<const TableDef*> out;
    forEachTable(AllTables{}, [&]<class T>() { out.push_back(&T::definition()); });
    return out;
}

// MemoryDb runs these after the tables, in this order, and the creation test compares that order
// with sqlite_master. An index added here therefore also needs a line at the matching place in
// that test's expected list.
const std::vector<QString>& schemaIndexes() {
    static const std::vector<QString> idx{kIdxShopProductsBarcode, kIdxOutboxStatusSeq,     kIdxHubCartsNumber,
                                          kIdxHubCartsDayToken,    kIdxHubCartsState,       kIdxLanOverlayProduct,
                                          kIdxLanActionsKindBill,  kIdxRestockQuotesCreated};
    return idx;
}

// An in-memory database with foreign keys on and, unless told otherwise, the whole schema.
struct MemoryDb {
    Connection c;
    // Declared after c because it is built from c. At this point the connection is not open yet,
    // so nothing may run through d until the constructor body has called open().
    Db d{c};
    explicit MemoryDb(bool withSchema = true) {
        c.open(QStringLiteral(":memory:"));
        // SQLite keeps this setting per connection and normally leaves it off. Without it the
        // REFERENCES clauses would be parsed but not enforced, and the tests that expect a foreign
        // key error or a cascading delete would fail.
        d.rawExecute(QStringLiteral("PRAGMA foreign_keys = ON"));
        // The empty database serves two tests: the upgrade test, which creates an older form of
        // one table itself, and the validation test, where a missing table shows that no SQL was
        // run.
        if (!withSchema) return;
        // Tables come before indexes, since CREATE INDEX fails when its table does not exist.
        for (const TableDef* t : schemaTables()) d.rawExecute(t->createStatement());
        for (const QString& i : schemaIndexes()) d.rawExecute(i);
    }
};

// A stored value as it would be written in SQL: NULL, 12, 'text'.
QString sqlText(const SqlValue& v) {
    // The quotes keep text apart from numbers and from NULL: the text 1 gives '1', the integer 1
    // gives 1, and empty text gives ''. Quotes inside the text are not doubled, so the result is
    // for comparing and not for running as SQL. A value of another kind gives ?, which no
    // expectation in this suite uses, so it shows up as a mismatch.
    if (std::holds_alternative<std::nullptr_t>(v)) return QStringLiteral("NULL");
    if (const auto* i = std::get_if<qint64>(&v)) return QString::number(*i);
    if (const auto* s = std::get_if<QString>(&v)) return QLatin1Char('\'') + *s + QLatin1Char('\'');
    return QStringLiteral("?");
}

// --- valid writes, for the tests to change one value of -------------------------------

ShopProductsCompanion product(const char* id = "p1", const char* shop = "s1", qint64 code = 1) {
    // The last three numbers are the price 9000, the low-stock threshold 1000 and the update time
    // 100. Stock is left out and so takes its SQL default of 0, which means a product stored from
    // this helper starts as low on stock (0 <= 1000).
    return ShopProductsCompanion::insert(id, shop, code, "Basmati rice", "grocery_kirana", "KG", 9000, 1000, 100);
}
// The two times differ, 10 for creation and 20 for update, so that a mix-up of the two columns
// would show in the read-back tests.
DraftBillsCompanion draft(const char* id = "d1") { return DraftBillsCompanion::insert(id, 10, 20); }
// The default ids match those of draft() and product(). Both of those rows must be stored first,
// because foreign keys are on and the line refers to each of them. The numbers are quantity 1500,
// unit price 9000 and position 1.
DraftBillItemsCompanion item(const char* draftId = "d1", const char* productId = "p1") {
    return DraftBillItemsCompanion::insert(draftId, productId, 1500, 9000, 1);
}
// Sets the columns that have neither a default nor permission to be NULL. The creation time is 50
// and the fetch time 60; source, in_cloud, in_lan, seen_at_ms and claimed_by are left to the
// database.
IncomingHandoversCompanion incoming(const char* billId = "b1") {
    return IncomingHandoversCompanion::insert("s1", billId, "C2-17", 4, "C2", 50, 12000, "[]", 60);
}
// Bill number is under one unique index, and day with token under another. The day is fixed here,
// so a second cart in the same database needs a different number and a different token as well as
// its own bill id.
HubCartsCompanion hubCart(const char* billId = "b1", const char* number = "C2-17", qint64 token = 1) {
    return HubCartsCompanion::insert(billId, number, "dev-2", "C2", token, "2026-01-01", 50, 50, 12000, "[]",
                                     "WAITING");
}
// Leaves the decision columns out, so they are stored as NULL. That satisfies both table checks:
// action and state are NULL together, and without a state no event id is needed. Tests then fill
// in the decision fields they care about.
RestockQuotesCompanion quote(const char* id = "q1") {
    return RestockQuotesCompanion::insert(id, "SENT", 100, 200, 50000, 2, 300);
}

// --- creation -----------------------------------------------------------------------

TEST(Tables, EveryTableAndIndexIsCreatedInSchemaOrder) {
    MemoryDb m;
    QStringList got;
    // SQLite adds a row to sqlite_master as it creates an object, so the rowid order is the
    // creation order. The name filter drops what SQLite makes by itself: the sqlite_autoindex
    // entries behind primary keys and UNIQUE clauses, and sqlite_sequence, which appears with the
    // first AUTOINCREMENT table.
    for (const auto& r : m.d.rawSelect(QStringLiteral(
             "SELECT type, name, tbl_name FROM sqlite_master WHERE name NOT LIKE 'sqlite%' ORDER BY rowid"))) {
        got << r.text(QStringLiteral("type")) + QLatin1Char(' ') + r.text(QStringLiteral("name")) + QLatin1Char(' ') +
                   r.text(QStringLiteral("tbl_name"));
    }
    const QStringList expected{
        "table shop_products shop_products",
        "table draft_bills draft_bills",
        "table draft_bill_items draft_bill_items",
        "table sync_outbox_queue sync_outbox_queue",
        "table local_meta local_meta",
        "table profit_report_cache profit_report_cache",
        "table relabel_notices relabel_notices",
        "table server_bills server_bills",
        "table counter_shifts counter_shifts",
        "table server_shifts server_shifts",
        "table handover_carts handover_carts",
        "table incoming_handovers incoming_handovers",
        "table hub_carts hub_carts",
        "table hub_stock_notices hub_stock_notices",
        "table lan_stock_overlay lan_stock_overlay",
        "table lan_actions lan_actions",
        "table lan_attention lan_attention",
        "table restock_quotes restock_quotes",
        "table restock_quote_lines restock_quote_lines",
        "table reports_board_cache reports_board_cache",
        "index idx_shop_products_barcode shop_products",
        "index idx_outbox_status_seq sync_outbox_queue",
        "index idx_hub_carts_number hub_carts",
        "index idx_hub_carts_day_token hub_carts",
        "index idx_hub_carts_state hub_carts",
        "index idx_lan_overlay_product lan_stock_overlay",
        "index idx_lan_actions_kind_bill lan_actions",
        "index idx_restock_quotes_created restock_quotes",
    };
    // Compares the whole list, so an extra object, a lost one or a changed order fails. The table
    // name at the end of an index line also catches an index put on the wrong table.
    EXPECT_EQ(got, expected);
}

// Each table object binds one field per column, and the file holds its columns in that order.
TEST(Tables, FieldsMatchTheColumnsInTheFile) {
    MemoryDb m;
    forEachTable(AllTables{}, [&]<class T>() {
        const TableDef& def = T::definition();
        SCOPED_TRACE(def.sqlName.toStdString());
        // The tuple size comes from the type of fields() without calling it. A column added to the
        // definition but not bound to a field, or the reverse, makes the two counts differ.
        EXPECT_EQ(std::tuple_size_v<std::decay_t<decltype(T::fields())>>, def.columns.size());
        QStringList inFile;
        // Uses table_xinfo because table_info leaves generated columns out. With table_info,
        // is_low_stock would be missing from the names in the file and shop_products would not
        // match its definition.
        for (const auto& r : m.d.rawSelect(QStringLiteral("PRAGMA table_xinfo(%1)").arg(def.sqlName)))
            inFile << r.text(QStringLiteral("name"));
        QStringList declared;
        for (const auto& c : def.columns) declared << c.sqlName;
        EXPECT_EQ(inFile, declared);
        // Hashes two separately built rows, so the hash has to depend on the field values and not
        // on where the object lives. The braces value-initialise the row, which gives both sides
        // the same contents.
        EXPECT_EQ(T::rowHash(typename T::Row{}), T::rowHash(typename T::Row{}));
        // An alias changes the name used to refer to the table in a statement but not the table
        // behind it. The name excluded is the one SQLite gives the refused new row in an ON
        // CONFLICT DO UPDATE clause.
        const T excluded = T().createAlias(QStringLiteral("excluded"));
        EXPECT_EQ(excluded.entityName(), QStringLiteral("excluded"));
        EXPECT_EQ(excluded.sqlName(), def.sqlName);
        // An auto-increment key is declared on its column, as with seq in hub_stock_notices, so
        // the separate primary key list has to be empty for these tables and filled for the
        // others. If both were set, the CREATE statement would name two primary keys.
        const bool autoKey = def.hasAutoIncrementKey();
        EXPECT_EQ(autoKey, def.primaryKey.empty());
        // In SQLite an INTEGER PRIMARY KEY column is the rowid itself, so write types with such a
        // key have no separate rowid slot. The others end with one: a lan_actions write ends at
        // createdAtMs, a counter_shifts write at rowid.
        EXPECT_EQ(T::companionText(typename T::Companion{}).endsWith(QStringLiteral("rowid: Value.absent())")),
                  !autoKey);
    });
}

TEST(Tables, CreateStatementsHaveTheExactForm) {
    // The text is compared character by character, so spacing counts. A value check on a column is
    // written CHECK( without a space, while the 0-or-1 check on booleans and the checks at table
    // level have a space after CHECK.
    EXPECT_EQ(ShopProductsTable::definition().createStatement(),
              "CREATE TABLE IF NOT EXISTS \"shop_products\" ("
              "\"id\" TEXT NOT NULL, "
              "\"shop_id\" TEXT NOT NULL, "
              "\"shop_item_code\" INTEGER NOT NULL CHECK(\"shop_item_code\" > 0), "
              "\"barcode_ean\" TEXT NULL, "
              "\"product_name\" TEXT NOT NULL, "
              "\"category_code\" TEXT NOT NULL, "
              "\"category_other_text\" TEXT NULL, "
              "\"unit_type\" TEXT NOT NULL, "
              "\"image_url\" TEXT NULL, "
              "\"current_selling_price_paise\" INTEGER NOT NULL CHECK(\"current_selling_price_paise\" >= 0), "
              "\"low_stock_threshold_milli\" INTEGER NOT NULL CHECK(\"low_stock_threshold_milli\" >= 0), "
              "\"total_available_milli\" INTEGER NOT NULL DEFAULT 0, "
              "\"is_active\" INTEGER NOT NULL DEFAULT 1 CHECK (\"is_active\" IN (0, 1)), "
              "\"is_low_stock\" INTEGER NOT NULL GENERATED ALWAYS AS "
              "(total_available_milli <= low_stock_threshold_milli) STORED CHECK (\"is_low_stock\" IN (0, 1)), "
              "\"updated_at_ms\" INTEGER NOT NULL, "
              "PRIMARY KEY (\"id\"), UNIQUE (\"shop_id\", \"shop_item_code\"));");
    // The nullable columns need no "IS NULL OR" in their checks. SQLite refuses a row when a check
    // is false, and NULL IN (...) or NULL > 0 gives NULL, which is not false. So a draft without a
    // payment method or cash part is accepted.
    EXPECT_EQ(DraftBillsTable::definition().createStatement(),
              "CREATE TABLE IF NOT EXISTS \"draft_bills\" ("
              "\"id\" TEXT NOT NULL, "
              "\"discount_type\" TEXT NULL CHECK(\"discount_type\" IN ('FLAT', 'PERCENT')), "
              "\"discount_value\" INTEGER NOT NULL DEFAULT 0 CHECK(\"discount_value\" >= 0), "
              "\"payment_method\" TEXT NULL "
              "CHECK(\"payment_method\" IN ('CASH', 'UPI_DIRECT', 'UPI_GATEWAY', 'PENDING', 'SPLIT')), "
              "\"cash_part_paise\" INTEGER NULL CHECK(\"cash_part_paise\" > 0), "
              "\"customer_phone\" TEXT NULL, "
              "\"created_at_ms\" INTEGER NOT NULL, "
              "\"updated_at_ms\" INTEGER NOT NULL, "
              "PRIMARY KEY (\"id\"));");
    // The draft_bills rebuild creates the same definition under its temporary name.
    EXPECT_TRUE(DraftBillsTable::definition()
                    .createStatement(QStringLiteral("tmp_for_copy_draft_bills"))
                    .startsWith("CREATE TABLE IF NOT EXISTS \"tmp_for_copy_draft_bills\" (\"id\" TEXT NOT NULL, "));
    // The two references behave differently on delete: removing a draft removes its lines, while
    // removing a product that a line names is refused. The key on draft and product allows one
    // line per product in a draft; position is not part of it and may repeat.
    EXPECT_EQ(DraftBillItemsTable::definition().createStatement(),
              "CREATE TABLE IF NOT EXISTS \"draft_bill_items\" ("
              "\"draft_bill_id\" TEXT NOT NULL REFERENCES draft_bills (id) ON DELETE CASCADE, "
              "\"shop_product_id\" TEXT NOT NULL REFERENCES shop_products (id), "
              "\"qty_milli\" INTEGER NOT NULL CHECK(\"qty_milli\" > 0), "
              "\"unit_price_paise\" INTEGER NOT NULL CHECK(\"unit_price_paise\" >= 0), "
              "\"position\" INTEGER NOT NULL, "
              "PRIMARY KEY (\"draft_bill_id\", \"shop_product_id\"));");
    EXPECT_EQ(IncomingHandoversTable::definition().createStatement(),
              "CREATE TABLE IF NOT EXISTS \"incoming_handovers\" ("
              "\"shop_id\" TEXT NOT NULL, \"bill_id\" TEXT NOT NULL, \"bill_number\" TEXT NOT NULL, "
              "\"token\" INTEGER NOT NULL, \"from_counter_code\" TEXT NOT NULL, \"created_at_ms\" INTEGER NOT NULL, "
              "\"gross_paise\" INTEGER NOT NULL, \"lines_json\" TEXT NOT NULL, \"seen_at_ms\" INTEGER NULL, "
              "\"fetched_at_ms\" INTEGER NOT NULL, "
              "\"source\" TEXT NOT NULL DEFAULT 'CLOUD' CHECK(\"source\" IN ('CLOUD', 'LAN')), "
              "\"in_cloud\" INTEGER NOT NULL DEFAULT 1 CHECK (\"in_cloud\" IN (0, 1)), "
              "\"in_lan\" INTEGER NOT NULL DEFAULT 0 CHECK (\"in_lan\" IN (0, 1)), "
              "\"claimed_by\" TEXT NULL, "
              "PRIMARY KEY (\"bill_id\"));");
    // The key stands on the column itself because SQLite accepts AUTOINCREMENT only directly after
    // INTEGER PRIMARY KEY. That is why this statement has no PRIMARY KEY clause at its end, unlike
    // the others compared here.
    EXPECT_EQ(HubStockNoticesTable::definition().createStatement(),
              "CREATE TABLE IF NOT EXISTS \"hub_stock_notices\" ("
              "\"seq\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
              "\"event_id\" TEXT NOT NULL UNIQUE, "
              "\"from_device_id\" TEXT NOT NULL, \"from_counter_code\" TEXT NOT NULL, "
              "\"created_at_ms\" INTEGER NOT NULL, \"items_json\" TEXT NOT NULL);");
    // IS NULL gives 0 or 1 and not NULL, so the first table check is a real comparison: action and
    // state are set together or not at all. The second asks for an event id once there is a state.
    // An event id without a state is allowed, because 1 = 1 holds for the first check and the
    // second ends at its left side.
    EXPECT_EQ(RestockQuotesTable::definition().createStatement(),
              "CREATE TABLE IF NOT EXISTS \"restock_quotes\" ("
              "\"quote_id\" TEXT NOT NULL, \"salesperson_name\" TEXT NULL, \"seller_name\" TEXT NULL, "
              "\"seller_phone\" TEXT NULL, \"seller_selfie_file_id\" TEXT NULL, "
              "\"status\" TEXT NOT NULL CHECK(\"status\" IN ('SENT', 'ACCEPTED', 'DECLINED', 'CANCELLED', 'EXPIRED')), "
              "\"created_at_ms\" INTEGER NOT NULL, \"expires_at_ms\" INTEGER NOT NULL, "
              "\"decided_at_ms\" INTEGER NULL, \"total_paise\" INTEGER NOT NULL, \"item_count\" INTEGER NOT NULL, "
              "\"fetched_at_ms\" INTEGER NOT NULL, "
              "\"decision_action\" TEXT NULL CHECK(\"decision_action\" IN ('ACCEPT', 'DECLINE')), "
              "\"decision_event_id\" TEXT NULL, \"decision_at_ms\" INTEGER NULL, "
              "\"decision_state\" TEXT NULL CHECK(\"decision_state\" IN ('PENDING', 'SETTLED', 'REFUSED')), "
              "\"decision_outcome\" TEXT NULL, \"decision_reason\" TEXT NULL, "
              "PRIMARY KEY (\"quote_id\"), "
              "CHECK ((decision_action IS NULL) = (decision_state IS NULL)), "
              "CHECK (decision_state IS NULL OR decision_event_id IS NOT NULL));");
}

// The columns that upgrade steps add take their definitions after ALTER TABLE ... ADD COLUMN.
TEST(Tables, ColumnsAddedByUpgradesFitAlterTable) {
    // SQLite's ADD COLUMN accepts a NOT NULL column only with a default that is not NULL, since
    // existing rows need a value. That is why source, in_cloud and in_lan carry defaults, while
    // the other columns in this list may be NULL.
    const std::vector<std::pair<const TableDef*, const char*>> added{
        {&ShopProductsTable::definition(), "category_other_text"},
        {&ServerBillsTable::definition(), "payment_parts"},
        {&HandoverCartsTable::definition(), "lan_token"},
        {&IncomingHandoversTable::definition(), "source"},
        {&IncomingHandoversTable::definition(), "in_cloud"},
        {&IncomingHandoversTable::definition(), "in_lan"},
        {&IncomingHandoversTable::definition(), "claimed_by"},
        {&RestockQuotesTable::definition(), "seller_name"},
        {&RestockQuotesTable::definition(), "seller_phone"},
        {&RestockQuotesTable::definition(), "seller_selfie_file_id"},
    };
    for (const auto& [def, column] : added) {
        SCOPED_TRACE(column);
        MemoryDb m(false);
        // Works on a copy because the definition is shared by the other tests. Taking the column
        // out gives the table as it stood before the step. The column must not be named in a key,
        // a table check or a generated expression, or the older CREATE statement would itself
        // fail.
        TableDef older = *def;
        older.columns.erase(older.columns.begin() + def->columnIndex(QString::fromUtf8(column)));
        m.d.rawExecute(older.createStatement());
        // The definition text from the CREATE statement is reused unchanged behind ADD COLUMN, so
        // a new database and an upgraded one get the same column. A failure here means the
        // definition uses something that ADD COLUMN does not take.
        EXPECT_NO_THROW(m.d.rawExecute(
            QStringLiteral("ALTER TABLE %1 ADD COLUMN %2;")
                .arg(quoteIdent(def->sqlName), def->column(QString::fromUtf8(column))->definitionSql())));
    }
}

// The eight index statements, as Parts 1.101 and 1.105 to 1.113 give them.
TEST(Tables, IndexStatementsAreThePartsOwn) {
    // The statement is held by reference, which works because the index constants outlive the
    // test. The last three fields describe what SQLite should report after running it, so the text
    // and its effect are checked separately.
    struct Case {
        const QString& statement;
        const char* expected;
        const char* table;
        bool unique;
        const char* columns;
    };
    const std::vector<Case> cases{
        {kIdxShopProductsBarcode, "CREATE INDEX idx_shop_products_barcode ON shop_products (shop_id, barcode_ean)",
         "shop_products", false, "shop_id,barcode_ean"},
        {kIdxOutboxStatusSeq, "CREATE INDEX idx_outbox_status_seq ON sync_outbox_queue (status, device_seq)",
         "sync_outbox_queue", false, "status,device_seq"},
        {kIdxHubCartsNumber, "CREATE UNIQUE INDEX idx_hub_carts_number ON hub_carts (bill_number)", "hub_carts", true,
         "bill_number"},
        {kIdxHubCartsDayToken, "CREATE UNIQUE INDEX idx_hub_carts_day_token ON hub_carts (day_key, token)", "hub_carts",
         true, "day_key,token"},
        {kIdxHubCartsState, "CREATE INDEX idx_hub_carts_state ON hub_carts (state)", "hub_carts", false, "state"},
        {kIdxLanOverlayProduct, "CREATE INDEX idx_lan_overlay_product ON lan_stock_overlay (shop_product_id)",
         "lan_stock_overlay", false, "shop_product_id"},
        {kIdxLanActionsKindBill, "CREATE UNIQUE INDEX idx_lan_actions_kind_bill ON lan_actions (kind, bill_id)",
         "lan_actions", true, "kind,bill_id"},
        {kIdxRestockQuotesCreated, "CREATE INDEX idx_restock_quotes_created ON restock_quotes (created_at_ms)",
         "restock_quotes", false, "created_at_ms"},
    };
    MemoryDb m;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.statement, QString::fromUtf8(c.expected));
        // Takes the index name out of the statement by counting words from 0. In CREATE INDEX name
        // it is word 2; UNIQUE adds a word, so in CREATE UNIQUE INDEX idx_hub_carts_number it is
        // word 3.
        const QString name = c.statement.section(QLatin1Char(' '), c.unique ? 3 : 2, c.unique ? 3 : 2);
        bool found = false;
        // index_list also reports the automatic indexes behind primary keys and UNIQUE clauses, so
        // rows with another name are passed over.
        for (const auto& r : m.d.rawSelect(QStringLiteral("PRAGMA index_list(%1)").arg(c.table))) {
            if (r.text(QStringLiteral("name")) != name) continue;
            found = true;
            EXPECT_EQ(r.integer(QStringLiteral("unique")) != 0, c.unique);
        }
        // Without this check an index that is missing from the table would pass unnoticed, as the
        // loop above would have compared nothing.
        EXPECT_TRUE(found);
        QStringList cols;
        // index_info gives the columns in index order, and that order matters: an index on
        // (status, device_seq) can serve a search by status alone, but the reverse order could not
        // do so in the same way. Joining with commas makes a swapped pair visible.
        for (const auto& r : m.d.rawSelect(QStringLiteral("PRAGMA index_info(%1)").arg(name)))
            cols << r.text(QStringLiteral("name"));
        EXPECT_EQ(cols.join(QLatin1Char(',')), QString::fromUtf8(c.columns));
    }
}

// --- insert forms and defaults --------------------------------------------------------

TEST(Tables, InsertFormsLeaveTheOtherColumnsAtTheirSqlDefaults) {
    // The insert function may store parent rows in other tables, but must leave exactly one row in
    // the named table. The expected list holds the columns worth checking for that case and need
    // not be complete.
    struct Case {
        const char* table;
        std::function<void(Db&)> insert;
        std::vector<std::pair<const char*, const char*>> expected;  // column -> value as SQL text
    };
    const std::vector<Case> cases{
        {"shop_products",
         [](Db& d) {
             // Threshold 0 and the default stock of 0 hit the edge of the generated column: 0 <= 0
             // holds, so is_low_stock is expected as 1.
             d.insert(ShopProductsTable{},
                      ShopProductsCompanion::insert("p1", "s1", 7, "Rice", "grocery_kirana", "KG", 5000, 0, 100));
         },
         {{"shop_item_code", "7"},
          {"barcode_ean", "NULL"},
          {"category_other_text", "NULL"},
          {"image_url", "NULL"},
          {"total_available_milli", "0"},
          {"is_active", "1"},
          {"is_low_stock", "1"},
          {"updated_at_ms", "100"}}},
        {"relabel_notices",
         [](Db& d) {
             d.insert(RelabelNoticesTable{}, RelabelNoticesCompanion::insert("p1", "Rice", 7, 12, "SERVER_CODE", 5));
         },
         {{"old_code", "7"}, {"new_code", "12"}, {"reason", "'SERVER_CODE'"}, {"created_at_ms", "5"}}},
        {"draft_bills",
         [](Db& d) { d.insert(DraftBillsTable{}, draft()); },
         {{"discount_type", "NULL"},
          {"discount_value", "0"},
          {"payment_method", "NULL"},
          {"cash_part_paise", "NULL"},
          {"customer_phone", "NULL"},
          {"created_at_ms", "10"},
          {"updated_at_ms", "20"}}},
        {"draft_bill_items",
         [](Db& d) {
             // The product and the draft go in first, since the line refers to both and foreign
             // keys are on. The row count below looks at draft_bill_items alone, so the two
             // parents do not disturb it.
             d.insert(ShopProductsTable{}, product());
             d.insert(DraftBillsTable{}, draft());
             d.insert(DraftBillItemsTable{}, item());
         },
         {{"qty_milli", "1500"}, {"unit_price_paise", "9000"}, {"position", "1"}}},
        {"server_bills",
         [](Db& d) {
             d.insert(ServerBillsTable{},
                      ServerBillsCompanion::insert("s1", "b1", "C1-5", 10, "COMPLETED", "C1", 2, 500, 0, 500, 20));
         },
         {{"payment_method", "NULL"}, {"payment_parts", "NULL"}, {"counter_code", "'C1'"}, {"net_paise", "500"}}},
        {"counter_shifts",
         [](Db& d) { d.insert(CounterShiftsTable{}, CounterShiftsCompanion::insert("sh1", 10, 50000)); },
         {{"opening_paise", "50000"},
          {"closed_at_ms", "NULL"},
          {"declared_cash_paise", "NULL"},
          {"declared_upi_paise", "NULL"}}},
        {"server_shifts",
         [](Db& d) {
             d.insert(ServerShiftsTable{},
                      ServerShiftsCompanion::insert("s1", "sh1", "C1", "Till", "OPEN", 10, 500, 99));
         },
         {{"closed_at_ms", "NULL"},
          {"opening_paise", "500"},
          {"cash_sales_paise", "NULL"},
          {"upi_sales_paise", "NULL"},
          {"bill_count", "NULL"},
          {"expected_cash_paise", "NULL"},
          {"expected_upi_paise", "NULL"},
          {"declared_cash_paise", "NULL"},
          {"declared_upi_paise", "NULL"},
          {"cash_variance_paise", "NULL"},
          {"upi_variance_paise", "NULL"},
          {"fetched_at_ms", "99"}}},
        {"profit_report_cache",
         [](Db& d) {
             d.insert(ProfitReportCacheTable{},
                      ProfitReportCacheCompanion::insert("s1", "2026-01-01", "2026-01-07", "{}", 5));
         },
         {{"to_date", "'2026-01-07'"}, {"report_json", "'{}'"}, {"fetched_at_ms", "5"}}},
        {"reports_board_cache",
         [](Db& d) {
             d.insert(ReportsBoardCacheTable{},
                      ReportsBoardCacheCompanion::insert("s1", "outlook", "", "", "", "{}", 5));
         },
         {{"board", "'outlook'"}, {"from_date", "''"}, {"sort_key", "''"}, {"fetched_at_ms", "5"}}},
        {"handover_carts",
         [](Db& d) {
             d.insert(HandoverCartsTable{}, HandoverCartsCompanion::insert("b1", "C2-17", 3, 12000, 50, "WAITING"));
         },
         {{"token", "NULL"}, {"lan_token", "NULL"}, {"state", "'WAITING'"}}},
        {"incoming_handovers",
         [](Db& d) { d.insert(IncomingHandoversTable{}, incoming()); },
         {{"token", "4"},
          {"seen_at_ms", "NULL"},
          {"fetched_at_ms", "60"},
          {"source", "'CLOUD'"},
          {"in_cloud", "1"},
          {"in_lan", "0"},
          {"claimed_by", "NULL"}}},
        {"hub_carts",
         [](Db& d) { d.insert(HubCartsTable{}, hubCart()); },
         {{"state", "'WAITING'"},
          {"claimed_by_device_id", "NULL"},
          {"claimed_by_counter_code", "NULL"},
          {"lease_until_ms", "NULL"},
          {"closed_at_ms", "NULL"}}},
        {"hub_stock_notices",
         [](Db& d) {
             d.insert(HubStockNoticesTable{}, HubStockNoticesCompanion::insert("e1", "dev-2", "C2", 5, "[]"));
         },
         {{"seq", "1"}, {"event_id", "'e1'"}, {"items_json", "'[]'"}}},
        {"lan_stock_overlay",
         [](Db& d) { d.insert(LanStockOverlayTable{}, LanStockOverlayCompanion::insert("e1", "p1", -1000, "C2", 5)); },
         {{"delta_milli", "-1000"}, {"settled_at_ms", "NULL"}}},
        {"lan_actions",
         [](Db& d) { d.insert(LanActionsTable{}, LanActionsCompanion::insert("CLAIM", "b1", 5)); },
         {{"id", "1"}, {"kind", "'CLAIM'"}, {"bill_id", "'b1'"}}},
        {"lan_attention",
         [](Db& d) {
             d.insert(LanAttentionTable{}, LanAttentionCompanion::insert("STOCK_EXPIRED", "Stock put back.", 5));
         },
         {{"id", "1"}, {"bill_id", "NULL"}, {"detail", "'Stock put back.'"}, {"reviewed_at_ms", "NULL"}}},
        {"restock_quotes",
         [](Db& d) { d.insert(RestockQuotesTable{}, quote()); },
         {{"salesperson_name", "NULL"},
          {"seller_name", "NULL"},
          {"seller_phone", "NULL"},
          {"seller_selfie_file_id", "NULL"},
          {"status", "'SENT'"},
          {"decided_at_ms", "NULL"},
          {"item_count", "2"},
          {"decision_action", "NULL"},
          {"decision_event_id", "NULL"},
          {"decision_at_ms", "NULL"},
          {"decision_state", "NULL"},
          {"decision_outcome", "NULL"},
          {"decision_reason", "NULL"}}},
        {"restock_quote_lines",
         [](Db& d) {
             // No quote q1 is stored and foreign keys are on, so the case also expects the line to
             // be accepted without its quote. The lan_stock_overlay case does the same with
             // product p1.
             d.insert(RestockQuoteLinesTable{}, RestockQuoteLinesCompanion::insert(
                                                    "q1", 0, "p1", "Rice", "grocery_kirana", "KG", 2000, 400, 800));
         },
         {{"position", "0"}, {"line_paise", "800"}, {"outcome", "NULL"}, {"skip_reason", "NULL"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // A new database per case keeps the row count at one and lets the auto-increment keys be
        // expected as 1.
        MemoryDb m;
        c.insert(m.d);
        const auto rows = m.d.rawSelect(QStringLiteral("SELECT * FROM \"%1\"").arg(c.table));
        // A fatal assertion, because rows[0] is read next and would be out of range on an empty
        // result. It leaves the whole test, so the cases after a failing one are not run.
        ASSERT_EQ(rows.size(), 1u);
        for (const auto& [column, value] : c.expected) {
            // Comparing the text form tells NULL, 0 and '' apart, which is the point when checking
            // defaults. The column name is added to the message since one case checks several
            // columns.
            EXPECT_EQ(sqlText(rows[0].value(QString::fromUtf8(column))), QString::fromUtf8(value)) << column;
        }
    }
}

// Typed reads: optional fields come back empty, booleans as truth values.
TEST(Tables, RowsReadBackTyped) {
    MemoryDb m;
    m.d.insert(DraftBillsTable{}, draft());
    // Sets three fields and leaves the rest as the row type initialises them. Equality therefore
    // also shows that the discount value reads back as 0 and that the NULL columns come back as
    // empty optionals.
    DraftBill expectedDraft;
    expectedDraft.id = "d1";
    expectedDraft.createdAtMs = 10;
    expectedDraft.updatedAtMs = 20;
    EXPECT_EQ(m.d.single(DraftBillsTable{}), expectedDraft);

    m.d.insert(IncomingHandoversTable{}, incoming());
    // The values stand in column order. The first empty pair of braces is seen_at_ms and the last
    // is claimed_by, both NULL in the file. CLOUD, true and false are the SQL defaults of source,
    // in_cloud and in_lan, which the write left out.
    const IncomingHandoverRow expectedIncoming{"s1", "b1", "C2-17", 4,       "C2", 50,    12000,
                                               "[]", {},   60,      "CLOUD", true, false, {}};
    EXPECT_EQ(m.d.single(IncomingHandoversTable{}), expectedIncoming);

    m.d.insert(ShopProductsTable{}, product());
    const auto p = m.d.single(ShopProductsTable{});
    EXPECT_TRUE(p.isActive);
    EXPECT_EQ(p.totalAvailableMilli, 0);
    EXPECT_FALSE(p.barcodeEan.has_value());
}

TEST(Tables, IsLowStockFollowsStockAndThreshold) {
    MemoryDb m;
    const ShopProductsTable t;
    m.d.insert(t, product());  // threshold 1000, stock 0
    // Reads the row again on each call, because SQLite computes the flag when the row is written
    // and a row object fetched earlier would keep its old value.
    auto low = [&] { return m.d.single(t).isLowStock; };
    EXPECT_TRUE(low());
    // Takes a Value so that the same helper accepts a plain number or an SQL expression. The other
    // fields stay absent, so the update touches the stock column and leaves the threshold at 1000.
    auto setStock = [&](Value<qint64> v) {
        ShopProductsCompanion c;
        c.totalAvailableMilli = std::move(v);
        m.d.update(t, c, QStringLiteral("id = ?"), {QStringLiteral("p1")});
    };
    setStock(1000);
    EXPECT_TRUE(low()) << "equal to the threshold is low";
    setStock(2000);
    EXPECT_FALSE(low());
    // The expression works on the stored stock: 2000 - 1500 = 500, which is at or below 1000 and
    // so low again. Its argument stands in the SET part, ahead of the WHERE part, so 1500 has to
    // be bound before the id p1. If the two were swapped, no row would match.
    setStock(Value<qint64>::expr(QStringLiteral("total_available_milli - ?"), {qint64{1500}}));
    EXPECT_EQ(m.d.single(t).totalAvailableMilli, 500);
    EXPECT_TRUE(low());
    // 500 + 600 = 1100, which is above the threshold of 1000, so the flag clears.
    setStock(Value<qint64>::expr(QStringLiteral("total_available_milli + ?"), {qint64{600}}));
    EXPECT_FALSE(low());
}

// --- validation -------------------------------------------------------------------------

TEST(Tables, InvalidWritesFailBeforeAnySqlRuns) {
    using Failures = std::vector<std::pair<const char*, const char*>>;
    const char* missing = "a value is required";
    const char* notNull = "must not be null";
    // The table is given by its SQL name, but the failures use the field names of the write type,
    // such as openedAtMs for opened_at_ms. Their order counts, because they are compared by
    // position.
    struct Case {
        const char* name;
        std::function<void(Db&)> write;
        const char* table;
        Failures failures;
    };
    const std::vector<Case> cases{
        {"handover cart without state",
         [](Db& d) {
             // Starts from a complete write and takes one value away, so the expected failure can
             // have no other cause. The other cases built on a full write follow the same pattern.
             auto c = HandoverCartsCompanion::insert("b1", "C2-17", 3, 12000, 50, "WAITING");
             c.state = Value<QString>::absent();
             d.insert(HandoverCartsTable{}, c);
         },
         "handover_carts",
         {{"state", missing}}},
        {"hub cart without state",
         [](Db& d) {
             auto c = hubCart();
             c.state = Value<QString>::absent();
             d.insert(HubCartsTable{}, c);
         },
         "hub_carts",
         {{"state", missing}}},
        {"counter shift without opening time",
         [](Db& d) {
             auto c = CounterShiftsCompanion::insert("sh1", 10, 500);
             c.openedAtMs = Value<qint64>::absent();
             d.insert(CounterShiftsTable{}, c);
         },
         "counter_shifts",
         {{"openedAtMs", missing}}},
        {"empty draft line names all five",
         [](Db& d) { d.insert(DraftBillItemsTable{}, DraftBillItemsCompanion{}); },
         "draft_bill_items",
         {{"draftBillId", missing},
          {"shopProductId", missing},
          {"qtyMilli", missing},
          {"unitPricePaise", missing},
          {"position", missing}}},
        {"stock notice without event id: seq is never required",
         [](Db& d) {
             // Both seq and the event id are absent here, yet one failure is expected. The key is
             // left for SQLite to assign, so a write without it is complete.
             auto c = HubStockNoticesCompanion::insert("e1", "dev-2", "C2", 5, "[]");
             c.eventId = Value<QString>::absent();
             d.insert(HubStockNoticesTable{}, c);
         },
         "hub_stock_notices",
         {{"eventId", missing}}},
        {"null discount value on insert",
         [](Db& d) {
             // Absent and null are different things. Leaving discount_value out gives the SQL
             // default 0, but a default does not stand in for an explicit NULL, so writing null to
             // this NOT NULL column is refused.
             auto c = draft();
             c.discountValue = Value<qint64>::null();
             d.insert(DraftBillsTable{}, c);
         },
         "draft_bills",
         {{"discountValue", notNull}}},
        {"null source on insert",
         [](Db& d) {
             auto c = incoming();
             c.source = Value<QString>::null();
             d.insert(IncomingHandoversTable{}, c);
         },
         "incoming_handovers",
         {{"source", notNull}}},
        {"null product name on update",
         [](Db& d) {
             // The other required fields are absent as well, but an update leaves absent columns
             // as they are. So the null name is the one failure expected, and not a list of
             // missing values.
             ShopProductsCompanion c;
             c.productName = Value<QString>::null();
             d.update(ShopProductsTable{}, c, QString());
         },
         "shop_products",
         {{"productName", notNull}}},
        {"null kind on insert-or-update",
         [](Db& d) {
             // The combined write has to run the same check as a plain insert. The absent id is
             // again not reported, since it is an auto-increment key.
             auto c = LanActionsCompanion::insert("CLAIM", "b1", 5);
             c.kind = Value<QString>::null();
             d.insertOrUpdate(LanActionsTable{}, c);
         },
         "lan_actions",
         {{"kind", notNull}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No tables exist: had any SQL run, SQLite would have failed with "no such table".
        MemoryDb m(false);
        try {
            c.write(m.d);
            // Reached when the write returns normally. An exception of another type, such as an
            // SqliteError for a missing table, is not caught below and leaves the test, which
            // GoogleTest reports as a failure.
            ADD_FAILURE() << "no error";
        } catch (const InvalidDataError& e) {
            EXPECT_EQ(e.table(), QString::fromUtf8(c.table));
            // The sizes must agree before the loop indexes both lists. The empty draft line
            // depends on this: it expects five failures in column order, so the check has to
            // gather the problems and not stop at the first one.
            ASSERT_EQ(e.failures().size(), c.failures.size());
            for (size_t i = 0; i < c.failures.size(); ++i) {
                EXPECT_EQ(e.failures()[i].field, QString::fromUtf8(c.failures[i].first));
                EXPECT_EQ(e.failures()[i].reason, QString::fromUtf8(c.failures[i].second));
            }
            // The field name must also be in the exception's message, so that a log line shows
            // which value was at fault.
            EXPECT_NE(std::string(e.what()).find(c.failures[0].first), std::string::npos) << e.what();
        }
    }
}

TEST(Tables, ValidWritesThatLeaveColumnsOutPass) {
    MemoryDb m;
    m.d.insert(CounterShiftsTable{}, CounterShiftsCompanion::insert("sh1", 10, 500));
    // Holds the closing values alone. The absent fields must neither fail validation nor overwrite
    // what is stored, which is why openingPaise is still expected to be 500 after the update.
    CounterShiftsCompanion close;
    close.closedAtMs = 90;
    close.declaredCashPaise = 700;
    // Zero is a value that is present. It must be written and read back as 0, not treated as
    // absent and left NULL.
    close.declaredUpiPaise = 0;
    // The result is the number of rows changed, so 1 also shows that the WHERE argument was bound
    // and matched shift sh1.
    EXPECT_EQ(m.d.update(CounterShiftsTable{}, close, QStringLiteral("id = ?"), {QStringLiteral("sh1")}), 1);
    const auto s = m.d.single(CounterShiftsTable{});
    EXPECT_EQ(s.openingPaise, 500);
    EXPECT_EQ(s.closedAtMs, 90);
    EXPECT_EQ(s.declaredUpiPaise, 0);

    auto note = LanAttentionCompanion::insert("STOCK_EXPIRED", "Stock put back.", 5);
    note.billId = Value<QString>::null();  // present null in a NULL column
    EXPECT_NO_THROW(m.d.insert(LanAttentionTable{}, note));
}

// --- constraints in the file --------------------------------------------------------------

TEST(Tables, ConstraintsAcceptAndRefuseAsThePartsSay) {
    constexpr int ok = 0;
    // An extended code tells which kind of constraint failed. The primary code, SQLITE_CONSTRAINT,
    // is the same for check, unique and foreign key errors and could not tell these cases apart.
    constexpr int check = SQLITE_CONSTRAINT_CHECK;
    struct Case {
        const char* name;
        std::function<void(Db&)> write;
        int expected;  // 0: stored; otherwise SQLite's extended error code
    };
    // Builds a write from a valid product and one change. The change is captured by value because
    // the returned function runs later, in the loop, when the parameter of this helper is gone.
    // The std::function type also fixes what auto& means in the short lambdas passed in.
    auto withProduct = [](std::function<void(ShopProductsCompanion&)> change) {
        return [change](Db& d) {
            auto c = product();
            change(c);
            d.insert(ShopProductsTable{}, c);
        };
    };
    auto withDraft = [](std::function<void(DraftBillsCompanion&)> change) {
        return [change](Db& d) {
            auto c = draft();
            change(c);
            d.insert(DraftBillsTable{}, c);
        };
    };
    // Stores a valid product and draft first, so that an error can come from the changed line
    // alone. The case with product id nope then breaks the product reference while the draft
    // reference still holds.
    auto withItem = [](std::function<void(DraftBillItemsCompanion&)> change) {
        return [change](Db& d) {
            d.insert(ShopProductsTable{}, product());
            d.insert(DraftBillsTable{}, draft());
            auto c = item();
            change(c);
            d.insert(DraftBillItemsTable{}, c);
        };
    };
    auto withQuote = [](std::function<void(RestockQuotesCompanion&)> change) {
        return [change](Db& d) {
            auto c = quote();
            change(c);
            d.insert(RestockQuotesTable{}, c);
        };
    };
    const std::vector<Case> cases{
        {"shop_item_code 0", withProduct([](auto& c) { c.shopItemCode = 0; }), check},
        {"shop_item_code -1", withProduct([](auto& c) { c.shopItemCode = -1; }), check},
        {"shop_item_code 1", withProduct([](auto& c) { c.shopItemCode = 1; }), ok},
        {"price 0", withProduct([](auto& c) { c.currentSellingPricePaise = 0; }), ok},
        {"price -1", withProduct([](auto& c) { c.currentSellingPricePaise = -1; }), check},
        {"threshold -1", withProduct([](auto& c) { c.lowStockThresholdMilli = -1; }), check},
        {"stock -2500", withProduct([](auto& c) { c.totalAvailableMilli = -2500; }), ok},
        {"is_active 2 by raw SQL",
         [](Db& d) {
             // The typed field is a bool and is written as 1 or 0, so it cannot carry a 2. Raw SQL
             // gets past the typed layer and shows that the check in the file holds for other
             // writers too.
             d.insert(ShopProductsTable{}, product());
             d.rawExecute(QStringLiteral("UPDATE shop_products SET is_active = 2"));
         },
         check},
        {"same item number in one shop",
         [](Db& d) {
             // The ids differ, so the primary key is not involved and the clash is between shop s1
             // with code 7 twice. A clash of ids would give SQLite's separate code for primary
             // keys instead.
             d.insert(ShopProductsTable{}, product("p1", "s1", 7));
             d.insert(ShopProductsTable{}, product("p2", "s1", 7));
         },
         SQLITE_CONSTRAINT_UNIQUE},
        {"same item number in two shops",
         [](Db& d) {
             // The item code is unique per shop and not across shops: (s1, 7) and (s2, 7) are
             // different pairs.
             d.insert(ShopProductsTable{}, product("p1", "s1", 7));
             d.insert(ShopProductsTable{}, product("p2", "s2", 7));
         },
         ok},
        {"relabel reason empty",
         [](Db& d) { d.insert(RelabelNoticesTable{}, RelabelNoticesCompanion::insert("p1", "Rice", 1, 2, "", 5)); },
         check},
        {"relabel reason MOVED_FOR_OTHER",
         [](Db& d) {
             d.insert(RelabelNoticesTable{}, RelabelNoticesCompanion::insert("p1", "Rice", 1, 2, "MOVED_FOR_OTHER", 5));
         },
         ok},
        {"discount_type flat", withDraft([](auto& c) { c.discountType = "flat"; }), check},
        {"discount_type PERCENT", withDraft([](auto& c) { c.discountType = "PERCENT"; }), ok},
        {"discount_value -1", withDraft([](auto& c) { c.discountValue = -1; }), check},
        {"payment_method CARD", withDraft([](auto& c) { c.paymentMethod = "CARD"; }), check},
        {"payment_method UPI_GATEWAY", withDraft([](auto& c) { c.paymentMethod = "UPI_GATEWAY"; }), ok},
        {"cash_part_paise 0", withDraft([](auto& c) { c.cashPartPaise = 0; }), check},
        {"cash_part_paise 1", withDraft([](auto& c) { c.cashPartPaise = 1; }), ok},
        {"qty_milli 0", withItem([](auto& c) { c.qtyMilli = 0; }), check},
        {"unit_price_paise -1", withItem([](auto& c) { c.unitPricePaise = -1; }), check},
        {"line for a missing product", withItem([](auto& c) { c.shopProductId = "nope"; }),
         SQLITE_CONSTRAINT_FOREIGNKEY},
        {"board Products",
         [](Db& d) {
             d.insert(ReportsBoardCacheTable{},
                      ReportsBoardCacheCompanion::insert("s1", "Products", "a", "b", "profit", "{}", 5));
         },
         check},
        {"source HUB",
         [](Db& d) {
             // The value replaces the default, so the column check has to judge it. The list holds
             // CLOUD and LAN.
             auto c = incoming();
             c.source = "HUB";
             d.insert(IncomingHandoversTable{}, c);
         },
         check},
        {"in_lan 2 by raw SQL",
         [](Db& d) {
             d.insert(IncomingHandoversTable{}, incoming());
             d.rawExecute(QStringLiteral("UPDATE incoming_handovers SET in_lan = 2"));
         },
         check},
        {"hub cart state SENT",
         [](Db& d) {
             auto c = hubCart();
             c.state = "SENT";
             d.insert(HubCartsTable{}, c);
         },
         check},
        {"overlay delta 0",
         [](Db& d) { d.insert(LanStockOverlayTable{}, LanStockOverlayCompanion::insert("e1", "p1", 0, "C2", 5)); },
         check},
        {"overlay delta -1",
         [](Db& d) { d.insert(LanStockOverlayTable{}, LanStockOverlayCompanion::insert("e1", "p1", -1, "C2", 5)); },
         ok},
        {"lan action kind submit",
         [](Db& d) { d.insert(LanActionsTable{}, LanActionsCompanion::insert("submit", "b1", 5)); }, check},
        {"lan attention kind NOTE",
         [](Db& d) { d.insert(LanAttentionTable{}, LanAttentionCompanion::insert("NOTE", "x", 5)); }, check},
        {"quote status sent", withQuote([](auto& c) { c.status = "sent"; }), check},
        {"decision action without state", withQuote([](auto& c) {
             // The event id is set so that the second table check cannot be the cause. What fails
             // is the pairing: action IS NULL is 0, state IS NULL is 1, and 0 = 1 is false.
             c.decisionAction = "ACCEPT";
             c.decisionEventId = "ev1";
         }),
         check},
        {"decision state without action", withQuote([](auto& c) {
             c.decisionState = "PENDING";
             c.decisionEventId = "ev1";
         }),
         check},
        {"decision state without event id", withQuote([](auto& c) {
             // Action and state are both set, so the pairing check holds and the refusal comes
             // from the second table check, which wants an event id once there is a state.
             c.decisionAction = "DECLINE";
             c.decisionState = "PENDING";
         }),
         check},
        {"decision event id alone", withQuote([](auto& c) { c.decisionEventId = "ev1"; }), ok},
        {"answer waiting", withQuote([](auto& c) {
             c.decisionAction = "ACCEPT";
             c.decisionEventId = "ev1";
             c.decisionAtMs = 400;
             c.decisionState = "PENDING";
         }),
         ok},
        {"decision_state settled", withQuote([](auto& c) {
             // Both table checks hold here, so the refusal can come only from the list of allowed
             // states. These lists compare text by case, as the cases flat and quote status sent
             // show too.
             c.decisionAction = "ACCEPT";
             c.decisionEventId = "ev1";
             c.decisionState = "settled";
         }),
         check},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDb m;
        try {
            c.write(m.d);
            // Reached when nothing was thrown, so the case must be one that expects the row to be
            // stored.
            EXPECT_EQ(c.expected, ok) << "stored, but should be refused";
        } catch (const SqliteError& e) {
            // A case that expects 0 fails here as well, since an error has a code other than 0.
            // The parent rows stored inside write() count too: if one of them were refused, its
            // error would be taken for the result of the case.
            EXPECT_EQ(e.extendedCode(), c.expected) << e.what();
        }
    }
}

TEST(Tables, DraftLinesFollowTheirReferences) {
    MemoryDb m;
    m.d.insert(ShopProductsTable{}, product());
    m.d.insert(DraftBillsTable{}, draft());
    m.d.insert(DraftBillItemsTable{}, item());
    try {
        // The line still names p1 and its reference has no delete action, so the statement is
        // refused and undone as a whole. The product is therefore still there for the steps below.
        m.d.deleteAll(ShopProductsTable{});
        ADD_FAILURE() << "a product named by a line was deleted";
    } catch (const SqliteError& e) {
        EXPECT_EQ(e.extendedCode(), SQLITE_CONSTRAINT_FOREIGNKEY);
    }
    // Deleting the draft takes its line along through ON DELETE CASCADE. This has to come before
    // the last step: once no line names p1, the same product delete that failed above must
    // succeed.
    m.d.deleteAll(DraftBillsTable{});
    EXPECT_TRUE(m.d.select(DraftBillItemsTable{}).empty()) << "the lines go with their draft";
    EXPECT_NO_THROW(m.d.deleteAll(ShopProductsTable{}));
}

// --- keys, prefixes, booleans, text forms -----------------------------------------------------

TEST(Tables, AutoIncrementInsertGivesTheNewKeyAndNeverReusesOne) {
    MemoryDb m;
    const LanActionsTable actions;
    EXPECT_EQ(m.d.insert(actions, LanActionsCompanion::insert("SUBMIT", "b1", 5)), 1);
    // The same bill is accepted twice because the unique index covers kind and bill together, and
    // the kinds differ.
    EXPECT_EQ(m.d.insert(actions, LanActionsCompanion::insert("CLAIM", "b1", 6)), 2);
    m.d.deleteAll(actions);
    // The table is empty, yet the next key is 3. AUTOINCREMENT keeps the highest key handed out in
    // sqlite_sequence; a plain INTEGER PRIMARY KEY would start again at 1 here.
    EXPECT_EQ(m.d.insert(actions, LanActionsCompanion::insert("CLAIM", "b1", 8)), 3);
    EXPECT_EQ(m.d.single(actions), (LanActionRow{3, "CLAIM", "b1", 8}));
    // The pair CLAIM and b1 is already held by row 3, so the insert is dropped without an
    // exception. The empty result is how a caller can tell that no row was added and no key was
    // given.
    EXPECT_FALSE(m.d.insertOrIgnore(actions, LanActionsCompanion::insert("CLAIM", "b1", 9)).has_value())
        << "the unique index on (kind, bill_id) keeps the older row";
    EXPECT_EQ(m.d.single(actions).id, 3);

    const HubStockNoticesTable notices;
    EXPECT_EQ(m.d.insert(notices, HubStockNoticesCompanion::insert("e1", "dev-2", "C2", 5, "[]")), 1);
    m.d.deleteAll(notices);
    // The count is kept per table: notices start at 1 although actions have reached 3, and they
    // too go on to 2 after their rows are deleted.
    EXPECT_EQ(m.d.insert(notices, HubStockNoticesCompanion::insert("e2", "dev-2", "C2", 6, "[]")), 2);
    // Compares the returned key with the stored id without assuming a number, which shows that the
    // return value is usable as a key.
    const auto attention = m.d.insert(LanAttentionTable{}, LanAttentionCompanion::insert("CART_EXPIRED", "x", 5));
    EXPECT_EQ(m.d.single(LanAttentionTable{}).id, attention);
}

TEST(Tables, ReadRowFindsEachColumnUnderItsPrefix) {
    MemoryDb m;
    auto p = product();
    p.barcodeEan = "8901234567890";
    m.d.insert(ShopProductsTable{}, p);
    m.d.insert(DraftBillsTable{}, draft());
    m.d.insert(DraftBillItemsTable{}, item());

    // Builds a select list that gives each column a prefixed name, for example i."qty_milli" AS
    // "i.qty_milli". This is the name form that readRow looks for when it is given the prefix i.
    auto aliased = [](const TableDef& def, const char* prefix) {
        QStringList cols;
        for (const auto& c : def.columns)
            cols << QStringLiteral("%1.\"%2\" AS \"%1.%2\"").arg(QString::fromUtf8(prefix), c.sqlName);
        return cols.join(QStringLiteral(", "));
    };
    const auto rows = m.d.rawSelect(
        QStringLiteral("SELECT %1, %2 FROM draft_bill_items i JOIN shop_products p "
                       "ON p.id = i.shop_product_id")
            .arg(aliased(DraftBillItemsTable::definition(), "i"), aliased(ShopProductsTable::definition(), "p")));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(DraftBillItemsTable::readRow(rows[0], QStringLiteral("i")),
              (DraftBillItemRow{"d1", "p1", 1500, 9000, 1}));
    const auto read = ShopProductsTable::readRow(rows[0], QStringLiteral("p"));
    // A product read out of the join must equal the one read directly, including the generated
    // flag and the columns that are NULL.
    EXPECT_EQ(read, m.d.single(ShopProductsTable{}));
    EXPECT_EQ(read.barcodeEan, QStringLiteral("8901234567890"));
    EXPECT_TRUE(read.isLowStock);  // stock 0 against a threshold of 1000
    // Here no prefix is passed, so readRow looks for draft_bill_id while the result holds
    // i.draft_bill_id. It must throw and not return a row filled with default values.
    EXPECT_THROW(DraftBillItemsTable::readRow(rows[0]), std::out_of_range) << "no unprefixed columns in the result";
}

TEST(Tables, BooleanColumnsReadTrueForAnyNonZeroInteger) {
    const auto& cols = IncomingHandoversTable::definition().columns;
    // The column names are taken from the definition, so they stay in step with it. The list is
    // shared by the rows built below, which is why it is held through a shared pointer.
    auto names = std::make_shared<std::vector<QString>>();
    for (const auto& c : cols) names->push_back(c.sqlName);
    // Builds the row in memory because the file could not hold it: the checks on in_cloud and
    // in_lan refuse a 2. The values are matched to the names by position, so the vector must hold
    // one entry per column in definition order.
    auto rowWith = [&](qint64 inCloud, qint64 inLan) {
        std::vector<SqlValue> v{QStringLiteral("s1"),
                                QStringLiteral("b1"),
                                QStringLiteral("C2-17"),
                                qint64{4},
                                QStringLiteral("C2"),
                                qint64{50},
                                qint64{12000},
                                QStringLiteral("[]"),
                                nullptr,
                                qint64{60},
                                QStringLiteral("LAN"),
                                inCloud,
                                inLan,
                                nullptr};
        return IncomingHandoversTable::readRow(ResultRow(names, std::move(v)));
    };
    // The value 1 << 40 has its low 32 bits at zero. A conversion that first cut the number to 32
    // bits would read it as false. The -1 catches a test written as greater than 0.
    for (qint64 truthy : {qint64{1}, qint64{2}, qint64{-1}, qint64{1} << 40}) {
        const auto r = rowWith(truthy, 0);
        EXPECT_TRUE(r.inCloud) << truthy;
        EXPECT_FALSE(r.inLan);
    }

    // Written as 1 and 0.
    MemoryDb m;
    auto c = incoming();
    // Both flags are the reverse of their SQL defaults, 1 for in_cloud and 0 for in_lan. A flag
    // that was left out of the write would therefore come back wrong.
    c.inCloud = false;
    c.inLan = true;
    m.d.insert(IncomingHandoversTable{}, c);
    const auto stored = m.d.rawSelect(QStringLiteral("SELECT in_cloud, in_lan FROM incoming_handovers"));
    EXPECT_EQ(stored[0].integer(QStringLiteral("in_cloud")), 0);
    EXPECT_EQ(stored[0].integer(QStringLiteral("in_lan")), 1);
}

TEST(Tables, WholeRowWritesSkipNullAndGeneratedFields) {
    MemoryDb m;
    ShopProductRow row;
    row.id = "p1";
    row.shopId = "s1";
    row.shopItemCode = 3;
    row.productName = "Salt";
    row.categoryCode = "grocery_kirana";
    row.unitType = "PCS";
    row.currentSellingPricePaise = 2000;
    row.lowStockThresholdMilli = 5000;
    row.totalAvailableMilli = 9000;
    // False differs from the SQL default of 1, so reading it back as false shows that the value
    // was really written.
    row.isActive = false;
    row.isLowStock = true;  // never written: SQLite computes it
    row.updatedAtMs = 7;

    // An empty optional becomes an absent value and not an explicit null, so the column is left
    // out of the insert and the database fills it in. The row has no barcode, and so the write has
    // none.
    const auto c = ShopProductsTable::fromRow(row);
    EXPECT_FALSE(c.barcodeEan.present());
    EXPECT_FALSE(c.rowid.present());
    m.d.insert(ShopProductsTable{}, row);
    auto expected = row;
    // SQLite works the flag out from the other values: 9000 <= 5000 is false, whatever the row
    // object said. The remaining fields must come back as given.
    expected.isLowStock = false;
    EXPECT_EQ(m.d.single(ShopProductsTable{}), expected);
}

TEST(Tables, TextFormsListEveryFieldInColumnOrder) {
    EXPECT_EQ((LanActionRow{3, "CLAIM", "b1", 8}).toString(),
              QStringLiteral("LanActionRow(id: 3, kind: CLAIM, billId: b1, createdAtMs: 8)"));
    // A write type shows the state of each slot: Value(...) when a value is present,
    // Value.absent() when the column is left out. The row form above prints bare values, as a row
    // has no absent fields.
    EXPECT_EQ(LanActionsCompanion::insert("CLAIM", "b1", 8).toString(),
              QStringLiteral("LanActionsCompanion(id: Value.absent(), kind: Value(CLAIM), billId: Value(b1), "
                             "createdAtMs: Value(8))"));
    auto c = CounterShiftsCompanion::insert("sh1", 10, 500);
    // Sets one field to null so that the text shows both cases next to each other: Value(null)
    // will be written as NULL, while Value.absent() leaves the column out of the statement.
    c.closedAtMs = Value<qint64>::null();
    EXPECT_EQ(c.toString(), QStringLiteral("CounterShiftsCompanion(id: Value(sh1), openedAtMs: Value(10), "
                                           "openingPaise: Value(500), closedAtMs: Value(null), "
                                           "declaredCashPaise: Value.absent(), declaredUpiPaise: Value.absent(), "
                                           "rowid: Value.absent())"));
    // The fields stand in column order, so 9 is the token and the empty optional is lanToken. In a
    // row, an empty optional prints as null.
    const HandoverCartRow h{"b1", "C2-17", 3, 12000, 50, 9, std::nullopt, "SENT"};
    EXPECT_EQ(h.toString(), QStringLiteral("HandoverCartRow(billId: b1, billNumber: C2-17, itemCount: 3, "
                                           "grossPaise: 12000, createdAtMs: 50, token: 9, lanToken: null, "
                                           "state: SENT)"));
    // Uses an empty write, so the text consists of slot names with absent values. The generated
    // column must have no slot, because SQLite refuses an insert that names it.
    const auto text = ShopProductsCompanion{}.toString();
    EXPECT_FALSE(text.contains(QStringLiteral("isLowStock"))) << "no slot for the generated column";
    EXPECT_TRUE(text.contains(QStringLiteral("isActive: Value.absent(), updatedAtMs: Value.absent(), rowid")));
}

}  // namespace
}  // namespace tavelko::db
