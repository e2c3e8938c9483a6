#include "data/db/app_database.h"
#include "data/db/schema_upgrades.h"
#include "data/db/search_cache.h"

#include <stdexcept>

namespace tavelko::db {

namespace {

bool indexExists(Db& d, const QString& name) {
    return !d.rawSelect(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name = ?"), {name})
                .empty();
}

// Index statements are created only where absent, so a repeated step does no harm.
QString ifNotExists(const QString& createIndex) {
    QString s = createIndex;
    if (s.startsWith(QLatin1String("CREATE UNIQUE INDEX "))) {
        s.replace(0, 20, QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS "));
    } else if (s.startsWith(QLatin1String("CREATE INDEX "))) {
        s.replace(0, 13, QStringLiteral("CREATE INDEX IF NOT EXISTS "));
    }
    return s;
}

void onCreate(Db& d) {
    for (const auto& e : AppDatabase::allSchemaEntities()) {
        d.rawExecute(e.kind == SchemaEntity::Kind::Table ? e.createSql : ifNotExists(e.createSql));
    }
    createSearchIndex(d);
}

void onUpgrade(Db& d, int from) {
    runUpgradeSteps(d, from);
    // An upgraded file ends with the same indexes as a new one.
    for (const auto& e : AppDatabase::allSchemaEntities()) {
        if (e.kind == SchemaEntity::Kind::Index && !indexExists(d, e.name)) d.rawExecute(e.createSql);
    }
}

void beforeOpen(Db& d) { d.rawExecute(QStringLiteral("PRAGMA foreign_keys = ON")); }

}  // namespace

const std::vector<const TableDef*>& AppDatabase::allTables() {
    static const std::vector<const TableDef*>& tables = *new std::vector<const TableDef*>{
        &ShopProductsTable::definition(),     &DraftBillsTable::definition(),
        &DraftBillItemsTable::definition(),   &SyncOutboxQueueTable::definition(),
        &LocalMetaTable::definition(),        &ProfitReportCacheTable::definition(),
        &RelabelNoticesTable::definition(),   &ServerBillsTable::definition(),
        &CounterShiftsTable::definition(),    &ServerShiftsTable::definition(),
        &HandoverCartsTable::definition(),    &IncomingHandoversTable::definition(),
        &HubCartsTable::definition(),         &HubStockNoticesTable::definition(),
        &LanStockOverlayTable::definition(),  &LanActionsTable::definition(),
        &LanAttentionTable::definition(),     &RestockQuotesTable::definition(),
        &RestockQuoteLinesTable::definition(), &ReportsBoardCacheTable::definition(),
    };
    return tables;
}

const std::vector<SchemaEntity>& AppDatabase::allSchemaEntities() {
    static const std::vector<SchemaEntity>& entities = *new std::vector<SchemaEntity>([] {
        std::vector<SchemaEntity> out;
        for (const TableDef* t : allTables()) out.push_back({SchemaEntity::Kind::Table, t->sqlName, t->createStatement()});
        const std::pair<const char*, const QString*> indexes[] = {
            {"idx_shop_products_barcode", &kIdxShopProductsBarcode},
            {"idx_outbox_status_seq", &kIdxOutboxStatusSeq},
            {"idx_hub_carts_number", &kIdxHubCartsNumber},
            {"idx_hub_carts_day_token", &kIdxHubCartsDayToken},
            {"idx_hub_carts_state", &kIdxHubCartsState},
            {"idx_lan_overlay_product", &kIdxLanOverlayProduct},
            {"idx_lan_actions_kind_bill", &kIdxLanActionsKindBill},
            {"idx_restock_quotes_created", &kIdxRestockQuotesCreated},
        };
        for (const auto& [name, sql] : indexes) out.push_back({SchemaEntity::Kind::Index, QString::fromUtf8(name), *sql});
        return out;
    }());
    return entities;
}

const Migration& AppDatabase::migration() {
    static const Migration m{onCreate, onUpgrade, beforeOpen};
    return m;
}

void AppDatabase::addColumnIfMissing(Db& d, const TableDef& table, const QString& column) {
    const ColumnDef* col = table.column(column);
    if (!col) throw std::invalid_argument("column: not a column of " + table.sqlName.toStdString());
    for (const auto& r : d.rawSelect(QStringLiteral("PRAGMA table_info(") + table.sqlName + QLatin1Char(')'))) {
        if (r.text(QStringLiteral("name")) == column) return;
    }
    d.rawExecute(QStringLiteral("ALTER TABLE ") + quoteIdent(table.sqlName) + QStringLiteral(" ADD COLUMN ") +
                 col->definitionSql() + QLatin1Char(';'));
}

void createSearchIndex(Db& d) {
    // Each statement may meet what an interrupted earlier run left, so none fails on it.
    d.rawExecute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS product_search_map (search_rowid INTEGER PRIMARY KEY, product_id TEXT NOT NULL "
        "UNIQUE)"));
    d.rawExecute(
        QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS product_search USING fts5(product_name, tokenize = 'trigram')"));
    d.rawExecute(QStringLiteral(
        "CREATE TRIGGER IF NOT EXISTS shop_products_search_ai AFTER INSERT ON shop_products BEGIN\n"
        "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE product_id = "
        "new.id);\n"
        "  DELETE FROM product_search_map WHERE product_id = new.id;\n"
        "  INSERT INTO product_search_map (product_id) VALUES (new.id);\n"
        "  INSERT INTO product_search (rowid, product_name)\n"
        "    SELECT search_rowid, new.product_name FROM product_search_map WHERE product_id = new.id;\n"
        "END"));
    d.rawExecute(QStringLiteral(
        "CREATE TRIGGER IF NOT EXISTS shop_products_search_au AFTER UPDATE OF product_name ON shop_products BEGIN\n"
        "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE product_id = "
        "new.id);\n"
        "  INSERT INTO product_search (rowid, product_name)\n"
        "    SELECT search_rowid, new.product_name FROM product_search_map WHERE product_id = new.id;\n"
        "END"));
    d.rawExecute(QStringLiteral(
        "CREATE TRIGGER IF NOT EXISTS shop_products_search_ad AFTER DELETE ON shop_products BEGIN\n"
        "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE product_id = "
        "old.id);\n"
        "  DELETE FROM product_search_map WHERE product_id = old.id;\n"
        "END"));
    d.rawExecute(QStringLiteral(
        "INSERT INTO product_search_map (product_id) SELECT id FROM shop_products WHERE id NOT IN (SELECT product_id "
        "FROM product_search_map)"));
    d.rawExecute(QStringLiteral(
        "INSERT INTO product_search (rowid, product_name)\n"
        "  SELECT m.search_rowid, p.product_name FROM product_search_map m JOIN shop_products p ON p.id = m.product_id "
        "WHERE m.search_rowid NOT IN (SELECT rowid FROM product_search)"));
}

// Brings the file to the current version. The whole creation or upgrade is one
// transaction, so an app stopped at any statement leaves the file as it was and the
// next start runs the steps again from the stored version.
void runOpening(Connection& c, const std::function<void()>& hook) {
    c.setStatementHook(hook);
    struct ClearHook {
        Connection& c;
        ~ClearHook() { c.setStatementHook(nullptr); }
    } clear{c};
    Db d(c);
    const auto rows = d.rawSelect(QStringLiteral("PRAGMA user_version"));
    const qint64 stored = rows.empty() ? 0 : rows.front().integer(QStringLiteral("user_version"));
    if (stored != AppDatabase::schemaVersion) {
        // Off already on a fresh connection; said plainly because the rebuild relies on it.
        d.rawExecute(QStringLiteral("PRAGMA foreign_keys = OFF"));
        d.transaction([&](Tx& tx) {
            if (stored == 0) {
                AppDatabase::migration().onCreate(tx);
            } else {
                AppDatabase::migration().onUpgrade(tx, static_cast<int>(stored));
            }
            tx.rawExecute(QStringLiteral("PRAGMA user_version = %1").arg(AppDatabase::schemaVersion));
        });
    }
    AppDatabase::migration().beforeOpen(d);
    attachSearchCache(c);
    d.takeChanges();
}

}  // namespace tavelko::db
