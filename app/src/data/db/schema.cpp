#include "data/db/app_database.h"

#include <stdexcept>

namespace tavelko::db {

namespace {

const QString kDraftBillsRebuildName = QStringLiteral("tmp_for_copy_draft_bills");

void create(Db& d, const TableDef& def) { d.rawExecute(def.createStatement()); }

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

bool pragmaOn(Db& d, const QString& name) {
    const auto rows = d.rawSelect(QStringLiteral("PRAGMA ") + name);
    return !rows.empty() && rows.front().at(0) == SqlValue(qint64(1));
}

// Gives draft_bills its current definition (with cash_part_paise in place) keeping every row.
void rebuildDraftBills(Db& d) {
    const bool foreignKeys = pragmaOn(d, QStringLiteral("foreign_keys"));
    const bool legacyAlter = pragmaOn(d, QStringLiteral("legacy_alter_table"));
    // Dropping draft_bills under enforcement would cascade away every draft line.
    if (foreignKeys) d.rawExecute(QStringLiteral("PRAGMA foreign_keys = OFF;"));
    d.transaction([&](Tx& tx) {
        std::vector<QString> kept;
        for (const auto& r : tx.rawSelect(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE tbl_name = ?;"),
                                          {QStringLiteral("draft_bills")})) {
            const QString type = r.text(QStringLiteral("type"));
            if (type == QLatin1String("table") || r.isNull(QStringLiteral("sql"))) continue;
            kept.push_back(r.text(QStringLiteral("sql")));
        }
        tx.rawExecute(DraftBillsTable::definition().createStatement(kDraftBillsRebuildName));
        tx.rawExecute(QStringLiteral("INSERT INTO \"tmp_for_copy_draft_bills\" (\"id\", \"discount_type\", "
                                     "\"discount_value\", \"payment_method\", \"customer_phone\", \"created_at_ms\", "
                                     "\"updated_at_ms\") SELECT \"id\", \"discount_type\", \"discount_value\", "
                                     "\"payment_method\", \"customer_phone\", \"created_at_ms\", \"updated_at_ms\" "
                                     "FROM \"draft_bills\";"));
        tx.rawExecute(QStringLiteral("DROP TABLE \"draft_bills\";"));
        if (!legacyAlter) tx.rawExecute(QStringLiteral("pragma legacy_alter_table = 1;"));
        tx.rawExecute(QStringLiteral("ALTER TABLE \"tmp_for_copy_draft_bills\" RENAME TO \"draft_bills\";"));
        if (!legacyAlter) tx.rawExecute(QStringLiteral("pragma legacy_alter_table = 0;"));
        for (const auto& sql : kept) tx.rawExecute(sql);
    });
    if (foreignKeys) d.rawExecute(QStringLiteral("PRAGMA foreign_keys = ON;"));
}

void onCreate(Db& d) {
    for (const auto& e : AppDatabase::allSchemaEntities()) {
        d.rawExecute(e.kind == SchemaEntity::Kind::Table ? e.createSql : ifNotExists(e.createSql));
    }
    createSearchIndex(d);
}

void onUpgrade(Db& d, int from) {
    auto add = [&](const TableDef& t, const char* column) {
        AppDatabase::addColumnIfMissing(d, t, QString::fromUtf8(column));
    };
    if (from < 2) createSearchIndex(d);
    if (from < 3) create(d, ProfitReportCacheTable::definition());
    if (from < 4) {
        // Tested for presence too, so a step that is run again cannot fail on it.
        add(SyncOutboxQueueTable::definition(), "reviewed_at_ms");
        create(d, RelabelNoticesTable::definition());
    }
    if (from < 5) create(d, ServerBillsTable::definition());
    if (from < 6) {
        create(d, CounterShiftsTable::definition());
        create(d, ServerShiftsTable::definition());
    }
    if (from < 7) {
        create(d, HandoverCartsTable::definition());
        create(d, IncomingHandoversTable::definition());
    }
    if (from < 8) {
        create(d, HubCartsTable::definition());
        create(d, HubStockNoticesTable::definition());
    }
    if (from < 9) {
        add(HandoverCartsTable::definition(), "lan_token");
        add(IncomingHandoversTable::definition(), "source");
        add(IncomingHandoversTable::definition(), "in_cloud");
        add(IncomingHandoversTable::definition(), "in_lan");
        add(IncomingHandoversTable::definition(), "claimed_by");
        create(d, LanStockOverlayTable::definition());
        create(d, LanActionsTable::definition());
        create(d, LanAttentionTable::definition());
    }
    if (from < 10) {
        create(d, RestockQuotesTable::definition());
        create(d, RestockQuoteLinesTable::definition());
    }
    if (from < 11) add(ShopProductsTable::definition(), "category_other_text");
    if (from < 12) {
        add(RestockQuotesTable::definition(), "seller_name");
        add(RestockQuotesTable::definition(), "seller_phone");
        add(RestockQuotesTable::definition(), "seller_selfie_file_id");
    }
    if (from < 13) {
        rebuildDraftBills(d);
        add(ServerBillsTable::definition(), "payment_parts");
    }
    if (from < 14) create(d, ReportsBoardCacheTable::definition());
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
    d.takeChanges();
}

}  // namespace tavelko::db
