#include "data/db/schema_upgrades.h"

#include "data/db/db.h"

#include <iterator>
#include <vector>

namespace tavelko::db {

// The upgrade steps exactly as each version shipped them: every statement is written out
// here and never edited after its version is released, because files in the field were
// brought up by these very statements. A later schema change is a new step of its own,
// below the last one; it never alters an earlier step, nor builds one from today's table
// definitions. A table that a step creates carries the columns that were known when the
// step was written, so later steps add a column only where it is missing.
//
// Every statement may meet what an interrupted earlier run left: tables and indexes are
// created only where absent, columns added only where missing.

namespace {

void run(Db& d, const char* sql) { d.rawExecute(QString::fromUtf8(sql)); }

bool hasColumn(Db& d, const char* table, const char* column) {
    const QString name = QString::fromUtf8(column);
    for (const auto& r : d.rawSelect(QStringLiteral("PRAGMA table_info(%1)").arg(QString::fromUtf8(table)))) {
        if (r.text(QStringLiteral("name")) == name) return true;
    }
    return false;
}

void addColumn(Db& d, const char* table, const char* column, const char* alterSql) {
    if (!hasColumn(d, table, column)) run(d, alterSql);
}

bool pragmaOn(Db& d, const char* name) {
    const auto rows = d.rawSelect(QStringLiteral("PRAGMA ") + QString::fromUtf8(name));
    return !rows.empty() && rows.front().at(0) == SqlValue(qint64(1));
}

// Gives draft_bills cash_part_paise in its declared place, keeping every row, by the
// rebuild SQLite documents for changes that ALTER TABLE cannot make.
void rebuildDraftBillsWithCashPart(Db& d) {
    const bool foreignKeys = pragmaOn(d, "foreign_keys");
    const bool legacyAlter = pragmaOn(d, "legacy_alter_table");
    // Dropping draft_bills under enforcement would cascade away every draft line.
    if (foreignKeys) run(d, "PRAGMA foreign_keys = OFF;");
    d.transaction([&](Tx& tx) {
        std::vector<QString> kept;
        for (const auto& r :
             tx.rawSelect(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE tbl_name = ?;"),
                          {QStringLiteral("draft_bills")})) {
            const QString type = r.text(QStringLiteral("type"));
            if (type == QLatin1String("table") || r.isNull(QStringLiteral("sql"))) continue;
            kept.push_back(r.text(QStringLiteral("sql")));
        }
        run(tx, R"(CREATE TABLE IF NOT EXISTS "tmp_for_copy_draft_bills" ()"
                R"("id" TEXT NOT NULL, )"
                R"("discount_type" TEXT NULL CHECK("discount_type" IN ('FLAT', 'PERCENT')), )"
                R"("discount_value" INTEGER NOT NULL DEFAULT 0 CHECK("discount_value" >= 0), )"
                R"("payment_method" TEXT NULL )"
                R"(CHECK("payment_method" IN ('CASH', 'UPI_DIRECT', 'UPI_GATEWAY', 'PENDING', 'SPLIT')), )"
                R"("cash_part_paise" INTEGER NULL CHECK("cash_part_paise" > 0), )"
                R"("customer_phone" TEXT NULL, )"
                R"("created_at_ms" INTEGER NOT NULL, )"
                R"("updated_at_ms" INTEGER NOT NULL, )"
                R"(PRIMARY KEY ("id"));)");
        run(tx, R"(INSERT INTO "tmp_for_copy_draft_bills" ("id", "discount_type", "discount_value", )"
                R"("payment_method", "customer_phone", "created_at_ms", "updated_at_ms") )"
                R"(SELECT "id", "discount_type", "discount_value", "payment_method", "customer_phone", )"
                R"("created_at_ms", "updated_at_ms" FROM "draft_bills";)");
        run(tx, R"(DROP TABLE "draft_bills";)");
        if (!legacyAlter) run(tx, "pragma legacy_alter_table = 1;");
        run(tx, R"(ALTER TABLE "tmp_for_copy_draft_bills" RENAME TO "draft_bills";)");
        if (!legacyAlter) run(tx, "pragma legacy_alter_table = 0;");
        for (const auto& sql : kept) tx.rawExecute(sql);
    });
    if (foreignKeys) run(d, "PRAGMA foreign_keys = ON;");
}

// Version 2: the product-name search index, filled from the products already stored.
void upgradeTo2(Db& d) {
    run(d,
        "CREATE TABLE IF NOT EXISTS product_search_map (search_rowid INTEGER PRIMARY KEY, "
        "product_id TEXT NOT NULL UNIQUE)");
    run(d, "CREATE VIRTUAL TABLE IF NOT EXISTS product_search USING fts5(product_name, tokenize = 'trigram')");
    run(d,
        "CREATE TRIGGER IF NOT EXISTS shop_products_search_ai AFTER INSERT ON shop_products BEGIN\n"
        "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE "
        "product_id = new.id);\n"
        "  DELETE FROM product_search_map WHERE product_id = new.id;\n"
        "  INSERT INTO product_search_map (product_id) VALUES (new.id);\n"
        "  INSERT INTO product_search (rowid, product_name)\n"
        "    SELECT search_rowid, new.product_name FROM product_search_map WHERE product_id = new.id;\n"
        "END");
    run(d,
        "CREATE TRIGGER IF NOT EXISTS shop_products_search_au AFTER UPDATE OF product_name ON shop_products BEGIN\n"
        "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE "
        "product_id = new.id);\n"
        "  INSERT INTO product_search (rowid, product_name)\n"
        "    SELECT search_rowid, new.product_name FROM product_search_map WHERE product_id = new.id;\n"
        "END");
    run(d,
        "CREATE TRIGGER IF NOT EXISTS shop_products_search_ad AFTER DELETE ON shop_products BEGIN\n"
        "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE "
        "product_id = old.id);\n"
        "  DELETE FROM product_search_map WHERE product_id = old.id;\n"
        "END");
    run(d,
        "INSERT INTO product_search_map (product_id) SELECT id FROM shop_products "
        "WHERE id NOT IN (SELECT product_id FROM product_search_map)");
    run(d,
        "INSERT INTO product_search (rowid, product_name)\n"
        "  SELECT m.search_rowid, p.product_name FROM product_search_map m "
        "JOIN shop_products p ON p.id = m.product_id WHERE m.search_rowid NOT IN (SELECT rowid FROM product_search)");
}

// Version 3: the profit report cache.
void upgradeTo3(Db& d) {
    run(d, R"(CREATE TABLE IF NOT EXISTS "profit_report_cache" ()"
           R"("shop_id" TEXT NOT NULL, )"
           R"("from_date" TEXT NOT NULL, )"
           R"("to_date" TEXT NOT NULL, )"
           R"("report_json" TEXT NOT NULL, )"
           R"("fetched_at_ms" INTEGER NOT NULL, )"
           R"(PRIMARY KEY ("shop_id", "from_date", "to_date"));)");
}

// Version 4: reviewed_at_ms in the outbox; relabel notices.
void upgradeTo4(Db& d) {
    addColumn(d, "sync_outbox_queue", "reviewed_at_ms",
              R"(ALTER TABLE "sync_outbox_queue" ADD COLUMN "reviewed_at_ms" INTEGER NULL;)");
    run(d, R"(CREATE TABLE IF NOT EXISTS "relabel_notices" ()"
           R"("product_id" TEXT NOT NULL, )"
           R"("product_name" TEXT NOT NULL, )"
           R"("old_code" INTEGER NOT NULL, )"
           R"("new_code" INTEGER NOT NULL, )"
           R"("reason" TEXT NOT NULL CHECK("reason" IN ('SERVER_CODE', 'MOVED_FOR_OTHER')), )"
           R"("created_at_ms" INTEGER NOT NULL, )"
           R"(PRIMARY KEY ("product_id"));)");
}

// Version 5: the server's bills.
void upgradeTo5(Db& d) {
    run(d, R"(CREATE TABLE IF NOT EXISTS "server_bills" ()"
           R"("shop_id" TEXT NOT NULL, )"
           R"("bill_id" TEXT NOT NULL, )"
           R"("bill_number" TEXT NOT NULL, )"
           R"("created_at_ms" INTEGER NOT NULL, )"
           R"("status" TEXT NOT NULL, )"
           R"("payment_method" TEXT NULL, )"
           R"("payment_parts" TEXT NULL, )"
           R"("counter_code" TEXT NOT NULL, )"
           R"("item_count" INTEGER NOT NULL, )"
           R"("gross_paise" INTEGER NOT NULL, )"
           R"("discount_paise" INTEGER NOT NULL, )"
           R"("net_paise" INTEGER NOT NULL, )"
           R"("fetched_at_ms" INTEGER NOT NULL, )"
           R"(PRIMARY KEY ("bill_id"));)");
}

// Version 6: counter shifts and the server's shifts.
void upgradeTo6(Db& d) {
    run(d, R"(CREATE TABLE IF NOT EXISTS "counter_shifts" ()"
           R"("id" TEXT NOT NULL, )"
           R"("opened_at_ms" INTEGER NOT NULL, )"
           R"("opening_paise" INTEGER NOT NULL, )"
           R"("closed_at_ms" INTEGER NULL, )"
           R"("declared_cash_paise" INTEGER NULL, )"
           R"("declared_upi_paise" INTEGER NULL, )"
           R"(PRIMARY KEY ("id"));)");
    run(d, R"(CREATE TABLE IF NOT EXISTS "server_shifts" ()"
           R"("shop_id" TEXT NOT NULL, )"
           R"("shift_id" TEXT NOT NULL, )"
           R"("counter_code" TEXT NOT NULL, )"
           R"("device_name" TEXT NOT NULL, )"
           R"("status" TEXT NOT NULL, )"
           R"("opened_at_ms" INTEGER NOT NULL, )"
           R"("closed_at_ms" INTEGER NULL, )"
           R"("opening_paise" INTEGER NOT NULL, )"
           R"("cash_sales_paise" INTEGER NULL, )"
           R"("upi_sales_paise" INTEGER NULL, )"
           R"("bill_count" INTEGER NULL, )"
           R"("expected_cash_paise" INTEGER NULL, )"
           R"("expected_upi_paise" INTEGER NULL, )"
           R"("declared_cash_paise" INTEGER NULL, )"
           R"("declared_upi_paise" INTEGER NULL, )"
           R"("cash_variance_paise" INTEGER NULL, )"
           R"("upi_variance_paise" INTEGER NULL, )"
           R"("fetched_at_ms" INTEGER NOT NULL, )"
           R"(PRIMARY KEY ("shift_id"));)");
}

// Version 7: hand-over carts, outgoing and incoming.
void upgradeTo7(Db& d) {
    run(d, R"(CREATE TABLE IF NOT EXISTS "handover_carts" ()"
           R"("bill_id" TEXT NOT NULL, )"
           R"("bill_number" TEXT NOT NULL, )"
           R"("item_count" INTEGER NOT NULL, )"
           R"("gross_paise" INTEGER NOT NULL, )"
           R"("created_at_ms" INTEGER NOT NULL, )"
           R"("token" INTEGER NULL, )"
           R"("lan_token" INTEGER NULL, )"
           R"("state" TEXT NOT NULL, )"
           R"(PRIMARY KEY ("bill_id"));)");
    run(d, R"(CREATE TABLE IF NOT EXISTS "incoming_handovers" ()"
           R"("shop_id" TEXT NOT NULL, )"
           R"("bill_id" TEXT NOT NULL, )"
           R"("bill_number" TEXT NOT NULL, )"
           R"("token" INTEGER NOT NULL, )"
           R"("from_counter_code" TEXT NOT NULL, )"
           R"("created_at_ms" INTEGER NOT NULL, )"
           R"("gross_paise" INTEGER NOT NULL, )"
           R"("lines_json" TEXT NOT NULL, )"
           R"("seen_at_ms" INTEGER NULL, )"
           R"("fetched_at_ms" INTEGER NOT NULL, )"
           R"("source" TEXT NOT NULL DEFAULT 'CLOUD' CHECK("source" IN ('CLOUD', 'LAN')), )"
           R"("in_cloud" INTEGER NOT NULL DEFAULT 1 CHECK ("in_cloud" IN (0, 1)), )"
           R"("in_lan" INTEGER NOT NULL DEFAULT 0 CHECK ("in_lan" IN (0, 1)), )"
           R"("claimed_by" TEXT NULL, )"
           R"(PRIMARY KEY ("bill_id"));)");
}

// Version 8: the hub's carts and stock notices.
void upgradeTo8(Db& d) {
    run(d, R"(CREATE TABLE IF NOT EXISTS "hub_carts" ()"
           R"("bill_id" TEXT NOT NULL, )"
           R"("bill_number" TEXT NOT NULL, )"
           R"("from_device_id" TEXT NOT NULL, )"
           R"("from_counter_code" TEXT NOT NULL, )"
           R"("token" INTEGER NOT NULL, )"
           R"("day_key" TEXT NOT NULL, )"
           R"("created_at_ms" INTEGER NOT NULL, )"
           R"("updated_at_ms" INTEGER NOT NULL, )"
           R"("gross_paise" INTEGER NOT NULL, )"
           R"("lines_json" TEXT NOT NULL, )"
           R"("state" TEXT NOT NULL CHECK("state" IN ('WAITING', 'CLAIMED', 'COLLECTED', 'CANCELLED')), )"
           R"("claimed_by_device_id" TEXT NULL, )"
           R"("claimed_by_counter_code" TEXT NULL, )"
           R"("lease_until_ms" INTEGER NULL, )"
           R"("closed_at_ms" INTEGER NULL, )"
           R"(PRIMARY KEY ("bill_id"));)");
    run(d, R"(CREATE TABLE IF NOT EXISTS "hub_stock_notices" ()"
           R"("seq" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, )"
           R"("event_id" TEXT NOT NULL UNIQUE, )"
           R"("from_device_id" TEXT NOT NULL, )"
           R"("from_counter_code" TEXT NOT NULL, )"
           R"("created_at_ms" INTEGER NOT NULL, )"
           R"("items_json" TEXT NOT NULL);)");
}

// Version 9: the LAN columns of hand-overs; the LAN overlay, actions and attention notes.
void upgradeTo9(Db& d) {
    addColumn(d, "handover_carts", "lan_token", R"(ALTER TABLE "handover_carts" ADD COLUMN "lan_token" INTEGER NULL;)");
    addColumn(d, "incoming_handovers", "source",
              R"(ALTER TABLE "incoming_handovers" ADD COLUMN "source" TEXT NOT NULL DEFAULT 'CLOUD' )"
              R"(CHECK("source" IN ('CLOUD', 'LAN'));)");
    addColumn(d, "incoming_handovers", "in_cloud",
              R"(ALTER TABLE "incoming_handovers" ADD COLUMN "in_cloud" INTEGER NOT NULL DEFAULT 1 )"
              R"(CHECK ("in_cloud" IN (0, 1));)");
    addColumn(d, "incoming_handovers", "in_lan",
              R"(ALTER TABLE "incoming_handovers" ADD COLUMN "in_lan" INTEGER NOT NULL DEFAULT 0 )"
              R"(CHECK ("in_lan" IN (0, 1));)");
    addColumn(d, "incoming_handovers", "claimed_by",
              R"(ALTER TABLE "incoming_handovers" ADD COLUMN "claimed_by" TEXT NULL;)");
    run(d, R"(CREATE TABLE IF NOT EXISTS "lan_stock_overlay" ()"
           R"("event_id" TEXT NOT NULL, )"
           R"("shop_product_id" TEXT NOT NULL, )"
           R"("delta_milli" INTEGER NOT NULL CHECK("delta_milli" < 0), )"
           R"("from_counter_code" TEXT NOT NULL, )"
           R"("created_at_ms" INTEGER NOT NULL, )"
           R"("settled_at_ms" INTEGER NULL, )"
           R"(PRIMARY KEY ("event_id", "shop_product_id"));)");
    run(d, R"(CREATE TABLE IF NOT EXISTS "lan_actions" ()"
           R"("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, )"
           R"("kind" TEXT NOT NULL CHECK("kind" IN ('SUBMIT', 'CLAIM', 'COMPLETE', 'CANCEL')), )"
           R"("bill_id" TEXT NOT NULL, )"
           R"("created_at_ms" INTEGER NOT NULL);)");
    run(d, R"(CREATE TABLE IF NOT EXISTS "lan_attention" ()"
           R"("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, )"
           R"("kind" TEXT NOT NULL CHECK("kind" IN ('CART_EXPIRED', 'ACTION_EXPIRED', 'STOCK_EXPIRED')), )"
           R"("bill_id" TEXT NULL, )"
           R"("detail" TEXT NOT NULL, )"
           R"("created_at_ms" INTEGER NOT NULL, )"
           R"("reviewed_at_ms" INTEGER NULL);)");
}

// Version 10: restock quotes and their lines.
void upgradeTo10(Db& d) {
    run(d, R"(CREATE TABLE IF NOT EXISTS "restock_quotes" ()"
           R"("quote_id" TEXT NOT NULL, )"
           R"("salesperson_name" TEXT NULL, )"
           R"("seller_name" TEXT NULL, )"
           R"("seller_phone" TEXT NULL, )"
           R"("seller_selfie_file_id" TEXT NULL, )"
           R"("status" TEXT NOT NULL )"
           R"(CHECK("status" IN ('SENT', 'ACCEPTED', 'DECLINED', 'CANCELLED', 'EXPIRED')), )"
           R"("created_at_ms" INTEGER NOT NULL, )"
           R"("expires_at_ms" INTEGER NOT NULL, )"
           R"("decided_at_ms" INTEGER NULL, )"
           R"("total_paise" INTEGER NOT NULL, )"
           R"("item_count" INTEGER NOT NULL, )"
           R"("fetched_at_ms" INTEGER NOT NULL, )"
           R"("decision_action" TEXT NULL CHECK("decision_action" IN ('ACCEPT', 'DECLINE')), )"
           R"("decision_event_id" TEXT NULL, )"
           R"("decision_at_ms" INTEGER NULL, )"
           R"("decision_state" TEXT NULL CHECK("decision_state" IN ('PENDING', 'SETTLED', 'REFUSED')), )"
           R"("decision_outcome" TEXT NULL, )"
           R"("decision_reason" TEXT NULL, )"
           R"(PRIMARY KEY ("quote_id"), )"
           R"(CHECK ((decision_action IS NULL) = (decision_state IS NULL)), )"
           R"(CHECK (decision_state IS NULL OR decision_event_id IS NOT NULL));)");
    run(d, R"(CREATE TABLE IF NOT EXISTS "restock_quote_lines" ()"
           R"("quote_id" TEXT NOT NULL, )"
           R"("position" INTEGER NOT NULL, )"
           R"("shop_product_id" TEXT NOT NULL, )"
           R"("product_name" TEXT NOT NULL, )"
           R"("category_code" TEXT NOT NULL, )"
           R"("unit_type" TEXT NOT NULL, )"
           R"("quantity_milli" INTEGER NOT NULL, )"
           R"("unit_price_paise" INTEGER NOT NULL, )"
           R"("line_paise" INTEGER NOT NULL, )"
           R"("outcome" TEXT NULL, )"
           R"("skip_reason" TEXT NULL, )"
           R"(PRIMARY KEY ("quote_id", "position"));)");
}

// Version 11: the free-text category of products.
void upgradeTo11(Db& d) {
    addColumn(d, "shop_products", "category_other_text",
              R"(ALTER TABLE "shop_products" ADD COLUMN "category_other_text" TEXT NULL;)");
}

// Version 12: the seller columns of restock quotes.
void upgradeTo12(Db& d) {
    addColumn(d, "restock_quotes", "seller_name",
              R"(ALTER TABLE "restock_quotes" ADD COLUMN "seller_name" TEXT NULL;)");
    addColumn(d, "restock_quotes", "seller_phone",
              R"(ALTER TABLE "restock_quotes" ADD COLUMN "seller_phone" TEXT NULL;)");
    addColumn(d, "restock_quotes", "seller_selfie_file_id",
              R"(ALTER TABLE "restock_quotes" ADD COLUMN "seller_selfie_file_id" TEXT NULL;)");
}

// Version 13: cash_part_paise in its place in draft_bills, by a rebuild; payment_parts of server bills.
void upgradeTo13(Db& d) {
    rebuildDraftBillsWithCashPart(d);
    addColumn(d, "server_bills", "payment_parts",
              R"(ALTER TABLE "server_bills" ADD COLUMN "payment_parts" TEXT NULL;)");
}

// Version 14: the reports board cache.
void upgradeTo14(Db& d) {
    run(d, R"(CREATE TABLE IF NOT EXISTS "reports_board_cache" ()"
           R"("shop_id" TEXT NOT NULL, )"
           R"("board" TEXT NOT NULL CHECK("board" IN ('products', 'hours', 'outlook')), )"
           R"("from_date" TEXT NOT NULL, )"
           R"("to_date" TEXT NOT NULL, )"
           R"("sort_key" TEXT NOT NULL, )"
           R"("board_json" TEXT NOT NULL, )"
           R"("fetched_at_ms" INTEGER NOT NULL, )"
           R"(PRIMARY KEY ("shop_id", "board", "from_date", "to_date", "sort_key"));)");
}

// A file that an earlier build of the app marked 15 holds, besides the current schema, the
// search indexes that now live in the search cache file, and triggers that call functions
// only the app registers. They are dropped, so that any client can write the file again; the
// cache is rebuilt from the products. Every row of the current tables stays.
void dropSearchIndexesOfVersion15(Db& d) {
    const char* const statements[] = {
        "DROP TRIGGER IF EXISTS main.product_search_order_ai",
        "DROP TRIGGER IF EXISTS main.product_search_order_ad",
        "DROP TRIGGER IF EXISTS main.product_search_map_order_ai",
        "DROP TRIGGER IF EXISTS main.product_search_map_order_ad",
        "DROP TRIGGER IF EXISTS main.shop_products_search_order_au",
        "DROP TABLE IF EXISTS main.product_search_order",
        "DROP TABLE IF EXISTS main.product_search_ordered",
        "DROP TABLE IF EXISTS main.product_search_grams",
        "DROP TABLE IF EXISTS main.product_search_repeats",
    };
    for (const char* sql : statements) run(d, sql);
}

}  // namespace

void runUpgradeSteps(Db& d, int from) {
    using Step = void (*)(Db&);
    // steps[i] brings a file to version i + 2.
    static constexpr Step steps[] = {upgradeTo2,  upgradeTo3,  upgradeTo4, upgradeTo5,  upgradeTo6,
                                     upgradeTo7,  upgradeTo8,  upgradeTo9, upgradeTo10, upgradeTo11,
                                     upgradeTo12, upgradeTo13, upgradeTo14};
    for (int version = 2; version < 2 + int(std::size(steps)); ++version) {
        if (from < version) steps[version - 2](d);
    }
    if (from == 15) dropSearchIndexesOfVersion15(d);
}

}  // namespace tavelko::db
