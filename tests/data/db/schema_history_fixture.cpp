/*
 * Builds an SQLite database at a given path with the tables, sample rows, search tables and
 * indexes of one schema version, then stamps the file with that version's number. The content sits
 * in fixed lists: table shapes and ordinary indexes carry the version they begin at, while the two
 * search scripts are switched on by version checks in the build. Control runs one way: choose a
 * shape per table, create and fill the tables, run the version 2 search script, create the
 * indexes, run the version 15 script, write the number. That order matters, because triggers,
 * indexes and the search fills name tables that must already exist, and the fills read products
 * already stored.
 */
#include "data/db/schema_history_fixture.h"

#include "data/db/db.h"

#include <string_view>
#include <vector>

namespace tavelko::test {
using db::Connection;
using db::Db;

namespace {

// One table as a range of versions wrote it, with its sample rows.
struct TableShape {
    // Must be spelled exactly alike in all shapes of one table, since buildFileAt compares this
    // text to tell a newer shape of the same table from a new table. It is not used to build SQL:
    // the name SQLite sees is the one inside `create` and `rows`, so a rename has to be made in
    // all three places.
    const char* table;
    // The bound is inclusive, and no end is stored: a shape ends where the next entry for the same
    // table begins. With shop_products at 1 and 11, version 10 gets the first shape and version 11
    // the second. Shapes of one table must therefore stand in rising order, because the last one
    // that qualifies wins. If the entry for 11 stood before the entry for 1, version 14 would end
    // up with the older columns.
    int since;  // the first version that wrote this shape; it lasts until the next one
    // One whole CREATE TABLE statement, joined by the compiler from adjacent raw strings, so each
    // piece needs its own trailing space where the SQL needs one. A raw string ends at the first
    // closing parenthesis followed directly by a double quote, so that pair can't occur inside a
    // piece. The statement has no IF NOT EXISTS, which means SQLite refuses it when the table is
    // already in the file.
    const char* create;
    // Must hold at least one statement, because buildFileAt takes front() without a check. The
    // values have to pass the constraints of their own shape: delta_milli is -1 because its CHECK
    // wants a negative number, and a restock quote with a decision_action also needs a
    // decision_state and a decision_event_id. Columns that SQLite fills are left out, such as the
    // AUTOINCREMENT keys and the generated is_low_stock, which can't be written. For product t1
    // SQLite works that one out as 1 <= 1, so it is stored as 1.
    std::vector<const char*> rows;  // the first one, then further ones after every table
};

// In the order of the schema's tables.
const std::vector<TableShape>& tableShapes() {
    // Built once, on the first call, and never destroyed, so the pointers that buildFileAt takes
    // into it stay good and no destructor runs at program exit. Two rules hold for the order of
    // entries. Shapes of one table stand next to each other with `since` rising, and a table comes
    // after the tables it references: draft_bill_items follows shop_products and draft_bills. The
    // list has 27 shapes for 20 tables, as seven tables have two shapes. To record a changed
    // table, add an entry right after its last one and leave the older entry as it is, since lower
    // versions still use it.
    static const auto& shapes = *new std::vector<TableShape>{
        // shop_products as versions 1 to 10 wrote it.
        {"shop_products",
         1,
         R"(CREATE TABLE "shop_products" ()"
         R"("id" TEXT NOT NULL, )"
         R"("shop_id" TEXT NOT NULL, )"
         R"("shop_item_code" INTEGER NOT NULL CHECK("shop_item_code" > 0), )"
         R"("barcode_ean" TEXT NULL, )"
         R"("product_name" TEXT NOT NULL, )"
         R"("category_code" TEXT NOT NULL, )"
         R"("unit_type" TEXT NOT NULL, )"
         R"("image_url" TEXT NULL, )"
         R"("current_selling_price_paise" INTEGER NOT NULL CHECK("current_selling_price_paise" >= 0), )"
         R"("low_stock_threshold_milli" INTEGER NOT NULL CHECK("low_stock_threshold_milli" >= 0), )"
         R"("total_available_milli" INTEGER NOT NULL DEFAULT 0, )"
         R"("is_active" INTEGER NOT NULL DEFAULT 1 CHECK ("is_active" IN (0, 1)), )"
         R"("is_low_stock" INTEGER NOT NULL )"
         R"(GENERATED ALWAYS AS (total_available_milli <= low_stock_threshold_milli) STORED )"
         R"(CHECK ("is_low_stock" IN (0, 1)), )"
         R"("updated_at_ms" INTEGER NOT NULL, )"
         R"(PRIMARY KEY ("id"), )"
         R"(UNIQUE ("shop_id", "shop_item_code"));)",
         {
             R"(INSERT INTO "shop_products" ("id", "shop_id", "shop_item_code", "barcode_ean", )"
             R"("product_name", "category_code", "unit_type", "image_url", )"
             R"("current_selling_price_paise", "low_stock_threshold_milli", "total_available_milli", )"
             R"("is_active", "updated_at_ms") )"
             R"(VALUES ('t1', 't1', 1, 't1', 't1', 't1', 't1', 't1', 1, 1, 1, 1, 1))",
             R"(INSERT INTO "shop_products" ("id", "shop_id", "shop_item_code", "barcode_ean", )"
             R"("product_name", "category_code", "unit_type", "image_url", )"
             R"("current_selling_price_paise", "low_stock_threshold_milli", "total_available_milli", )"
             R"("is_active", "updated_at_ms") )"
             R"(VALUES ('t2', 't2', 2, 't2', 'Basmati Rice 5kg', 't2', 't2', 't2', 2, 2, 2, 1, 2))",
         }},
        // shop_products as versions 11 to 14 wrote it.
        {"shop_products",
         11,
         R"(CREATE TABLE "shop_products" ()"
         R"("id" TEXT NOT NULL, )"
         R"("shop_id" TEXT NOT NULL, )"
         R"("shop_item_code" INTEGER NOT NULL CHECK("shop_item_code" > 0), )"
         R"("barcode_ean" TEXT NULL, )"
         R"("product_name" TEXT NOT NULL, )"
         R"("category_code" TEXT NOT NULL, )"
         R"("category_other_text" TEXT NULL, )"
         R"("unit_type" TEXT NOT NULL, )"
         R"("image_url" TEXT NULL, )"
         R"("current_selling_price_paise" INTEGER NOT NULL CHECK("current_selling_price_paise" >= 0), )"
         R"("low_stock_threshold_milli" INTEGER NOT NULL CHECK("low_stock_threshold_milli" >= 0), )"
         R"("total_available_milli" INTEGER NOT NULL DEFAULT 0, )"
         R"("is_active" INTEGER NOT NULL DEFAULT 1 CHECK ("is_active" IN (0, 1)), )"
         R"("is_low_stock" INTEGER NOT NULL )"
         R"(GENERATED ALWAYS AS (total_available_milli <= low_stock_threshold_milli) STORED )"
         R"(CHECK ("is_low_stock" IN (0, 1)), )"
         R"("updated_at_ms" INTEGER NOT NULL, )"
         R"(PRIMARY KEY ("id"), )"
         R"(UNIQUE ("shop_id", "shop_item_code"));)",
         {
             R"(INSERT INTO "shop_products" ("id", "shop_id", "shop_item_code", "barcode_ean", )"
             R"("product_name", "category_code", "category_other_text", "unit_type", "image_url", )"
             R"("current_selling_price_paise", "low_stock_threshold_milli", "total_available_milli", )"
             R"("is_active", "updated_at_ms") )"
             R"(VALUES ('t1', 't1', 1, 't1', 't1', 't1', 't1', 't1', 't1', 1, 1, 1, 1, 1))",
             R"(INSERT INTO "shop_products" ("id", "shop_id", "shop_item_code", "barcode_ean", )"
             R"("product_name", "category_code", "category_other_text", "unit_type", "image_url", )"
             R"("current_selling_price_paise", "low_stock_threshold_milli", "total_available_milli", )"
             R"("is_active", "updated_at_ms") )"
             R"(VALUES ('t2', 't2', 2, 't2', 'Basmati Rice 5kg', 't2', 't2', 't2', 't2', 2, 2, 2, 1, 2))",
         }},
        // draft_bills as versions 1 to 12 wrote it.
        {"draft_bills",
         1,
         R"(CREATE TABLE "draft_bills" ()"
         R"("id" TEXT NOT NULL, )"
         R"("discount_type" TEXT NULL CHECK("discount_type" IN ('FLAT', 'PERCENT')), )"
         R"("discount_value" INTEGER NOT NULL DEFAULT 0 CHECK("discount_value" >= 0), )"
         R"("payment_method" TEXT NULL )"
         R"(CHECK("payment_method" IN ('CASH', 'UPI_DIRECT', 'UPI_GATEWAY', 'PENDING', 'SPLIT')), )"
         R"("customer_phone" TEXT NULL, )"
         R"("created_at_ms" INTEGER NOT NULL, )"
         R"("updated_at_ms" INTEGER NOT NULL, )"
         R"(PRIMARY KEY ("id"));)",
         {
             R"(INSERT INTO "draft_bills" ("id", "discount_type", "discount_value", "payment_method", )"
             R"("customer_phone", "created_at_ms", "updated_at_ms") )"
             R"(VALUES ('t1', 'FLAT', 1, 'CASH', 't1', 1, 1))",
         }},
        // draft_bills as versions 13 to 14 wrote it.
        {"draft_bills",
         13,
         R"(CREATE TABLE "draft_bills" ()"
         R"("id" TEXT NOT NULL, )"
         R"("discount_type" TEXT NULL CHECK("discount_type" IN ('FLAT', 'PERCENT')), )"
         R"("discount_value" INTEGER NOT NULL DEFAULT 0 CHECK("discount_value" >= 0), )"
         R"("payment_method" TEXT NULL )"
         R"(CHECK("payment_method" IN ('CASH', 'UPI_DIRECT', 'UPI_GATEWAY', 'PENDING', 'SPLIT')), )"
         R"("cash_part_paise" INTEGER NULL CHECK("cash_part_paise" > 0), )"
         R"("customer_phone" TEXT NULL, )"
         R"("created_at_ms" INTEGER NOT NULL, )"
         R"("updated_at_ms" INTEGER NOT NULL, )"
         R"(PRIMARY KEY ("id"));)",
         {
             R"(INSERT INTO "draft_bills" ("id", "discount_type", "discount_value", "payment_method", )"
             R"("cash_part_paise", "customer_phone", "created_at_ms", "updated_at_ms") )"
             R"(VALUES ('t1', 'FLAT', 1, 'CASH', 1, 't1', 1, 1))",
         }},
        // draft_bill_items as versions 1 to 14 wrote it.
        {"draft_bill_items",
         1,
         R"(CREATE TABLE "draft_bill_items" ()"
         R"("draft_bill_id" TEXT NOT NULL REFERENCES draft_bills (id) ON DELETE CASCADE, )"
         R"("shop_product_id" TEXT NOT NULL REFERENCES shop_products (id), )"
         R"("qty_milli" INTEGER NOT NULL CHECK("qty_milli" > 0), )"
         R"("unit_price_paise" INTEGER NOT NULL CHECK("unit_price_paise" >= 0), )"
         R"("position" INTEGER NOT NULL, )"
         R"(PRIMARY KEY ("draft_bill_id", "shop_product_id"));)",
         {
             R"(INSERT INTO "draft_bill_items" ("draft_bill_id", "shop_product_id", "qty_milli", )"
             R"("unit_price_paise", "position") )"
             R"(VALUES ('t1', 't1', 1, 1, 1))",
         }},
        // sync_outbox_queue as versions 1 to 3 wrote it.
        {"sync_outbox_queue",
         1,
         R"(CREATE TABLE "sync_outbox_queue" ()"
         R"("event_id" TEXT NOT NULL, )"
         R"("event_type" TEXT NOT NULL, )"
         R"("payload_json" TEXT NOT NULL, )"
         R"("device_seq" INTEGER NOT NULL UNIQUE, )"
         R"("created_at_ms" INTEGER NOT NULL, )"
         R"("status" TEXT NOT NULL DEFAULT 'PENDING' )"
         R"(CHECK("status" IN ('PENDING', 'IN_FLIGHT', 'ACKED', 'REJECTED')), )"
         R"("attempt_count" INTEGER NOT NULL DEFAULT 0, )"
         R"("next_attempt_at_ms" INTEGER NOT NULL DEFAULT 0, )"
         R"("last_error" TEXT NULL, )"
         R"("acked_at_ms" INTEGER NULL, )"
         R"("ack_via" TEXT NULL CHECK("ack_via" IN ('CLOUD', 'LAN_HUB')), )"
         R"(PRIMARY KEY ("event_id"));)",
         {
             R"(INSERT INTO "sync_outbox_queue" ("event_id", "event_type", "payload_json", "device_seq", )"
             R"("created_at_ms", "status", "attempt_count", "next_attempt_at_ms", "last_error", )"
             R"("acked_at_ms", "ack_via") )"
             R"(VALUES ('t1', 't1', 't1', 1, 1, 'PENDING', 1, 1, 't1', 1, 'CLOUD'))",
         }},
        // sync_outbox_queue as versions 4 to 14 wrote it.
        {"sync_outbox_queue",
         4,
         R"(CREATE TABLE "sync_outbox_queue" ()"
         R"("event_id" TEXT NOT NULL, )"
         R"("event_type" TEXT NOT NULL, )"
         R"("payload_json" TEXT NOT NULL, )"
         R"("device_seq" INTEGER NOT NULL UNIQUE, )"
         R"("created_at_ms" INTEGER NOT NULL, )"
         R"("status" TEXT NOT NULL DEFAULT 'PENDING' )"
         R"(CHECK("status" IN ('PENDING', 'IN_FLIGHT', 'ACKED', 'REJECTED')), )"
         R"("attempt_count" INTEGER NOT NULL DEFAULT 0, )"
         R"("next_attempt_at_ms" INTEGER NOT NULL DEFAULT 0, )"
         R"("last_error" TEXT NULL, )"
         R"("acked_at_ms" INTEGER NULL, )"
         R"("ack_via" TEXT NULL CHECK("ack_via" IN ('CLOUD', 'LAN_HUB')), )"
         R"("reviewed_at_ms" INTEGER NULL, )"
         R"(PRIMARY KEY ("event_id"));)",
         {
             R"(INSERT INTO "sync_outbox_queue" ("event_id", "event_type", "payload_json", "device_seq", )"
             R"("created_at_ms", "status", "attempt_count", "next_attempt_at_ms", "last_error", )"
             R"("acked_at_ms", "ack_via", "reviewed_at_ms") )"
             R"(VALUES ('t1', 't1', 't1', 1, 1, 'PENDING', 1, 1, 't1', 1, 'CLOUD', 1))",
         }},
        // local_meta as versions 1 to 14 wrote it.
        {"local_meta",
         1,
         R"(CREATE TABLE "local_meta" ()"
         R"("key" TEXT NOT NULL, )"
         R"("value" TEXT NOT NULL, )"
         R"(PRIMARY KEY ("key"));)",
         {
             R"(INSERT INTO "local_meta" ("key", "value") )"
             R"(VALUES ('t1', 't1'))",
         }},
        // profit_report_cache as versions 3 to 14 wrote it.
        {"profit_report_cache",
         3,
         R"(CREATE TABLE "profit_report_cache" ()"
         R"("shop_id" TEXT NOT NULL, )"
         R"("from_date" TEXT NOT NULL, )"
         R"("to_date" TEXT NOT NULL, )"
         R"("report_json" TEXT NOT NULL, )"
         R"("fetched_at_ms" INTEGER NOT NULL, )"
         R"(PRIMARY KEY ("shop_id", "from_date", "to_date"));)",
         {
             R"(INSERT INTO "profit_report_cache" ("shop_id", "from_date", "to_date", "report_json", )"
             R"("fetched_at_ms") )"
             R"(VALUES ('t1', 't1', 't1', 't1', 1))",
         }},
        // relabel_notices as versions 4 to 14 wrote it.
        {"relabel_notices",
         4,
         R"(CREATE TABLE "relabel_notices" ()"
         R"("product_id" TEXT NOT NULL, )"
         R"("product_name" TEXT NOT NULL, )"
         R"("old_code" INTEGER NOT NULL, )"
         R"("new_code" INTEGER NOT NULL, )"
         R"("reason" TEXT NOT NULL CHECK("reason" IN ('SERVER_CODE', 'MOVED_FOR_OTHER')), )"
         R"("created_at_ms" INTEGER NOT NULL, )"
         R"(PRIMARY KEY ("product_id"));)",
         {
             R"(INSERT INTO "relabel_notices" ("product_id", "product_name", "old_code", "new_code", )"
             R"("reason", "created_at_ms") )"
             R"(VALUES ('t1', 't1', 1, 1, 'SERVER_CODE', 1))",
         }},
        // server_bills as versions 5 to 12 wrote it.
        {"server_bills",
         5,
         R"(CREATE TABLE "server_bills" ()"
         R"("shop_id" TEXT NOT NULL, )"
         R"("bill_id" TEXT NOT NULL, )"
         R"("bill_number" TEXT NOT NULL, )"
         R"("created_at_ms" INTEGER NOT NULL, )"
         R"("status" TEXT NOT NULL, )"
         R"("payment_method" TEXT NULL, )"
         R"("counter_code" TEXT NOT NULL, )"
         R"("item_count" INTEGER NOT NULL, )"
         R"("gross_paise" INTEGER NOT NULL, )"
         R"("discount_paise" INTEGER NOT NULL, )"
         R"("net_paise" INTEGER NOT NULL, )"
         R"("fetched_at_ms" INTEGER NOT NULL, )"
         R"(PRIMARY KEY ("bill_id"));)",
         {
             R"(INSERT INTO "server_bills" ("shop_id", "bill_id", "bill_number", "created_at_ms", )"
             R"("status", "payment_method", "counter_code", "item_count", "gross_paise", )"
             R"("discount_paise", "net_paise", "fetched_at_ms") )"
             R"(VALUES ('t1', 't1', 't1', 1, 't1', 't1', 't1', 1, 1, 1, 1, 1))",
         }},
        // server_bills as versions 13 to 14 wrote it.
        {"server_bills",
         13,
         R"(CREATE TABLE "server_bills" ()"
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
         R"(PRIMARY KEY ("bill_id"));)",
         {
             R"(INSERT INTO "server_bills" ("shop_id", "bill_id", "bill_number", "created_at_ms", )"
             R"("status", "payment_method", "payment_parts", "counter_code", "item_count", )"
             R"("gross_paise", "discount_paise", "net_paise", "fetched_at_ms") )"
             R"(VALUES ('t1', 't1', 't1', 1, 't1', 't1', 't1', 't1', 1, 1, 1, 1, 1))",
         }},
        // counter_shifts as versions 6 to 14 wrote it.
        {"counter_shifts",
         6,
         R"(CREATE TABLE "counter_shifts" ()"
         R"("id" TEXT NOT NULL, )"
         R"("opened_at_ms" INTEGER NOT NULL, )"
         R"("opening_paise" INTEGER NOT NULL, )"
         R"("closed_at_ms" INTEGER NULL, )"
         R"("declared_cash_paise" INTEGER NULL, )"
         R"("declared_upi_paise" INTEGER NULL, )"
         R"(PRIMARY KEY ("id"));)",
         {
             R"(INSERT INTO "counter_shifts" ("id", "opened_at_ms", "opening_paise", "closed_at_ms", )"
             R"("declared_cash_paise", "declared_upi_paise") )"
             R"(VALUES ('t1', 1, 1, 1, 1, 1))",
         }},
        // server_shifts as versions 6 to 14 wrote it.
        {"server_shifts",
         6,
         R"(CREATE TABLE "server_shifts" ()"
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
         R"(PRIMARY KEY ("shift_id"));)",
         {
             R"(INSERT INTO "server_shifts" ("shop_id", "shift_id", "counter_code", "device_name", )"
             R"("status", "opened_at_ms", "closed_at_ms", "opening_paise", "cash_sales_paise", )"
             R"("upi_sales_paise", "bill_count", "expected_cash_paise", "expected_upi_paise", )"
             R"("declared_cash_paise", "declared_upi_paise", "cash_variance_paise", )"
             R"("upi_variance_paise", "fetched_at_ms") )"
             R"(VALUES ('t1', 't1', 't1', 't1', 't1', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1))",
         }},
        // handover_carts as versions 7 to 8 wrote it.
        {"handover_carts",
         7,
         R"(CREATE TABLE "handover_carts" ()"
         R"("bill_id" TEXT NOT NULL, )"
         R"("bill_number" TEXT NOT NULL, )"
         R"("item_count" INTEGER NOT NULL, )"
         R"("gross_paise" INTEGER NOT NULL, )"
         R"("created_at_ms" INTEGER NOT NULL, )"
         R"("token" INTEGER NULL, )"
         R"("state" TEXT NOT NULL, )"
         R"(PRIMARY KEY ("bill_id"));)",
         {
             R"(INSERT INTO "handover_carts" ("bill_id", "bill_number", "item_count", "gross_paise", )"
             R"("created_at_ms", "token", "state") )"
             R"(VALUES ('t1', 't1', 1, 1, 1, 1, 't1'))",
         }},
        // handover_carts as versions 9 to 14 wrote it.
        {"handover_carts",
         9,
         R"(CREATE TABLE "handover_carts" ()"
         R"("bill_id" TEXT NOT NULL, )"
         R"("bill_number" TEXT NOT NULL, )"
         R"("item_count" INTEGER NOT NULL, )"
         R"("gross_paise" INTEGER NOT NULL, )"
         R"("created_at_ms" INTEGER NOT NULL, )"
         R"("token" INTEGER NULL, )"
         R"("lan_token" INTEGER NULL, )"
         R"("state" TEXT NOT NULL, )"
         R"(PRIMARY KEY ("bill_id"));)",
         {
             R"(INSERT INTO "handover_carts" ("bill_id", "bill_number", "item_count", "gross_paise", )"
             R"("created_at_ms", "token", "lan_token", "state") )"
             R"(VALUES ('t1', 't1', 1, 1, 1, 1, 1, 't1'))",
         }},
        // incoming_handovers as versions 7 to 8 wrote it.
        {"incoming_handovers",
         7,
         R"(CREATE TABLE "incoming_handovers" ()"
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
         R"(PRIMARY KEY ("bill_id"));)",
         {
             R"(INSERT INTO "incoming_handovers" ("shop_id", "bill_id", "bill_number", "token", )"
             R"("from_counter_code", "created_at_ms", "gross_paise", "lines_json", "seen_at_ms", )"
             R"("fetched_at_ms") )"
             R"(VALUES ('t1', 't1', 't1', 1, 't1', 1, 1, 't1', 1, 1))",
         }},
        // incoming_handovers as versions 9 to 14 wrote it.
        {"incoming_handovers",
         9,
         R"(CREATE TABLE "incoming_handovers" ()"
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
         R"(PRIMARY KEY ("bill_id"));)",
         {
             R"(INSERT INTO "incoming_handovers" ("shop_id", "bill_id", "bill_number", "token", )"
             R"("from_counter_code", "created_at_ms", "gross_paise", "lines_json", "seen_at_ms", )"
             R"("fetched_at_ms", "source", "in_cloud", "in_lan", "claimed_by") )"
             R"(VALUES ('t1', 't1', 't1', 1, 't1', 1, 1, 't1', 1, 1, 'CLOUD', 1, 1, 't1'))",
         }},
        // hub_carts as versions 8 to 14 wrote it.
        {"hub_carts",
         8,
         R"(CREATE TABLE "hub_carts" ()"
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
         R"(PRIMARY KEY ("bill_id"));)",
         {
             R"(INSERT INTO "hub_carts" ("bill_id", "bill_number", "from_device_id", )"
             R"("from_counter_code", "token", "day_key", "created_at_ms", "updated_at_ms", )"
             R"("gross_paise", "lines_json", "state", "claimed_by_device_id", "claimed_by_counter_code", )"
             R"("lease_until_ms", "closed_at_ms") )"
             R"(VALUES ('t1', 't1', 't1', 't1', 1, 't1', 1, 1, 1, 't1', 'WAITING', 't1', 't1', 1, 1))",
         }},
        // hub_stock_notices as versions 8 to 14 wrote it.
        {"hub_stock_notices",
         8,
         R"(CREATE TABLE "hub_stock_notices" ()"
         R"("seq" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, )"
         R"("event_id" TEXT NOT NULL UNIQUE, )"
         R"("from_device_id" TEXT NOT NULL, )"
         R"("from_counter_code" TEXT NOT NULL, )"
         R"("created_at_ms" INTEGER NOT NULL, )"
         R"("items_json" TEXT NOT NULL);)",
         {
             R"(INSERT INTO "hub_stock_notices" ("event_id", "from_device_id", "from_counter_code", )"
             R"("created_at_ms", "items_json") )"
             R"(VALUES ('t1', 't1', 't1', 1, 't1'))",
         }},
        // lan_stock_overlay as versions 9 to 14 wrote it.
        {"lan_stock_overlay",
         9,
         R"(CREATE TABLE "lan_stock_overlay" ()"
         R"("event_id" TEXT NOT NULL, )"
         R"("shop_product_id" TEXT NOT NULL, )"
         R"("delta_milli" INTEGER NOT NULL CHECK("delta_milli" < 0), )"
         R"("from_counter_code" TEXT NOT NULL, )"
         R"("created_at_ms" INTEGER NOT NULL, )"
         R"("settled_at_ms" INTEGER NULL, )"
         R"(PRIMARY KEY ("event_id", "shop_product_id"));)",
         {
             R"(INSERT INTO "lan_stock_overlay" ("event_id", "shop_product_id", "delta_milli", )"
             R"("from_counter_code", "created_at_ms", "settled_at_ms") )"
             R"(VALUES ('t1', 't1', -1, 't1', 1, 1))",
         }},
        // lan_actions as versions 9 to 14 wrote it.
        {"lan_actions",
         9,
         R"(CREATE TABLE "lan_actions" ()"
         R"("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, )"
         R"("kind" TEXT NOT NULL CHECK("kind" IN ('SUBMIT', 'CLAIM', 'COMPLETE', 'CANCEL')), )"
         R"("bill_id" TEXT NOT NULL, )"
         R"("created_at_ms" INTEGER NOT NULL);)",
         {
             R"(INSERT INTO "lan_actions" ("kind", "bill_id", "created_at_ms") )"
             R"(VALUES ('SUBMIT', 't1', 1))",
         }},
        // lan_attention as versions 9 to 14 wrote it.
        {"lan_attention",
         9,
         R"(CREATE TABLE "lan_attention" ()"
         R"("id" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, )"
         R"("kind" TEXT NOT NULL )"
         R"(CHECK("kind" IN ('CART_EXPIRED', 'ACTION_EXPIRED', 'STOCK_EXPIRED')), )"
         R"("bill_id" TEXT NULL, )"
         R"("detail" TEXT NOT NULL, )"
         R"("created_at_ms" INTEGER NOT NULL, )"
         R"("reviewed_at_ms" INTEGER NULL);)",
         {
             R"(INSERT INTO "lan_attention" ("kind", "bill_id", "detail", "created_at_ms", )"
             R"("reviewed_at_ms") )"
             R"(VALUES ('CART_EXPIRED', 't1', 't1', 1, 1))",
         }},
        // restock_quotes as versions 10 to 11 wrote it.
        {"restock_quotes",
         10,
         R"(CREATE TABLE "restock_quotes" ()"
         R"("quote_id" TEXT NOT NULL, )"
         R"("salesperson_name" TEXT NULL, )"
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
         R"(CHECK (decision_state IS NULL OR decision_event_id IS NOT NULL));)",
         {
             R"(INSERT INTO "restock_quotes" ("quote_id", "salesperson_name", "status", "created_at_ms", )"
             R"("expires_at_ms", "decided_at_ms", "total_paise", "item_count", "fetched_at_ms", )"
             R"("decision_action", "decision_event_id", "decision_at_ms", "decision_state", )"
             R"("decision_outcome", "decision_reason") )"
             R"(VALUES ('t1', 't1', 'SENT', 1, 1, 1, 1, 1, 1, 'ACCEPT', 't1', 1, 'PENDING', 't1', 't1'))",
         }},
        // restock_quotes as versions 12 to 14 wrote it.
        {"restock_quotes",
         12,
         R"(CREATE TABLE "restock_quotes" ()"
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
         R"(CHECK (decision_state IS NULL OR decision_event_id IS NOT NULL));)",
         {
             R"(INSERT INTO "restock_quotes" ("quote_id", "salesperson_name", "seller_name", )"
             R"("seller_phone", "seller_selfie_file_id", "status", "created_at_ms", "expires_at_ms", )"
             R"("decided_at_ms", "total_paise", "item_count", "fetched_at_ms", "decision_action", )"
             R"("decision_event_id", "decision_at_ms", "decision_state", "decision_outcome", )"
             R"("decision_reason") )"
             R"(VALUES ('t1', 't1', 't1', 't1', 't1', 'SENT', 1, 1, 1, 1, 1, 1, 'ACCEPT', 't1', 1, )"
             R"('PENDING', 't1', 't1'))",
         }},
        // restock_quote_lines as versions 10 to 14 wrote it.
        {"restock_quote_lines",
         10,
         R"(CREATE TABLE "restock_quote_lines" ()"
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
         R"(PRIMARY KEY ("quote_id", "position"));)",
         {
             R"(INSERT INTO "restock_quote_lines" ("quote_id", "position", "shop_product_id", )"
             R"("product_name", "category_code", "unit_type", "quantity_milli", "unit_price_paise", )"
             R"("line_paise", "outcome", "skip_reason") )"
             R"(VALUES ('t1', 1, 't1', 't1', 't1', 't1', 1, 1, 1, 't1', 't1'))",
         }},
        // reports_board_cache as version 14 wrote it.
        {"reports_board_cache",
         14,
         R"(CREATE TABLE "reports_board_cache" ()"
         R"("shop_id" TEXT NOT NULL, )"
         R"("board" TEXT NOT NULL CHECK("board" IN ('products', 'hours', 'outlook')), )"
         R"("from_date" TEXT NOT NULL, )"
         R"("to_date" TEXT NOT NULL, )"
         R"("sort_key" TEXT NOT NULL, )"
         R"("board_json" TEXT NOT NULL, )"
         R"("fetched_at_ms" INTEGER NOT NULL, )"
         R"(PRIMARY KEY ("shop_id", "board", "from_date", "to_date", "sort_key"));)",
         {
             R"(INSERT INTO "reports_board_cache" ("shop_id", "board", "from_date", "to_date", "sort_key", )"
             R"("board_json", "fetched_at_ms") )"
             R"(VALUES ('t1', 'products', 't1', 't1', 't1', 't1', 1))",
         }},
    };
    // Hands out a reference to the one shared list, not a copy. A caller may keep the address of
    // an element after the call, which buildFileAt does; with a returned copy those addresses
    // would dangle once the temporary was gone.
    return shapes;
}

// The search index as version 2 created it; its triggers fill it from then on.
const char* const kSearchIndex[] = {
    "CREATE TABLE IF NOT EXISTS product_search_map (search_rowid INTEGER PRIMARY KEY, "
    "product_id TEXT NOT NULL UNIQUE)",
    "CREATE VIRTUAL TABLE IF NOT EXISTS product_search USING fts5(product_name, tokenize = 'trigram')",
    "CREATE TRIGGER IF NOT EXISTS shop_products_search_ai AFTER INSERT ON shop_products BEGIN\n"
    "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE "
    "product_id = new.id);\n"
    "  DELETE FROM product_search_map WHERE product_id = new.id;\n"
    "  INSERT INTO product_search_map (product_id) VALUES (new.id);\n"
    "  INSERT INTO product_search (rowid, product_name)\n"
    "    SELECT search_rowid, new.product_name FROM product_search_map WHERE product_id = new.id;\n"
    "END",
    "CREATE TRIGGER IF NOT EXISTS shop_products_search_au AFTER UPDATE OF product_name ON shop_products BEGIN\n"
    "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE "
    "product_id = new.id);\n"
    "  INSERT INTO product_search (rowid, product_name)\n"
    "    SELECT search_rowid, new.product_name FROM product_search_map WHERE product_id = new.id;\n"
    "END",
    "CREATE TRIGGER IF NOT EXISTS shop_products_search_ad AFTER DELETE ON shop_products BEGIN\n"
    "  DELETE FROM product_search WHERE rowid IN (SELECT search_rowid FROM product_search_map WHERE "
    "product_id = old.id);\n"
    "  DELETE FROM product_search_map WHERE product_id = old.id;\n"
    "END",
    "INSERT INTO product_search_map (product_id) SELECT id FROM shop_products "
    "WHERE id NOT IN (SELECT product_id FROM product_search_map)",
    "INSERT INTO product_search (rowid, product_name)\n"
    "  SELECT m.search_rowid, p.product_name FROM product_search_map m "
    "JOIN shop_products p ON p.id = m.product_id WHERE m.search_rowid NOT IN (SELECT rowid FROM product_search)",
};

// The search indexes that version 15 added to the file itself, with triggers that call the
// app's own functions, filled from the products already stored.
const char* const kVersion15SearchIndexes[] = {
    "CREATE TABLE IF NOT EXISTS product_search_order (search_rowid INTEGER PRIMARY KEY, order_rowid INTEGER NOT NULL, "
    "product_name TEXT NOT NULL)",
    "CREATE VIRTUAL TABLE IF NOT EXISTS product_search_ordered USING fts5(product_name, content = '', tokenize = "
    "'trigram')",
    "CREATE VIRTUAL TABLE IF NOT EXISTS product_search_grams USING fts5(grams, content = '', tokenize = 'ascii', "
    "detail = none, columnsize = 0)",
    "CREATE VIRTUAL TABLE IF NOT EXISTS product_search_repeats USING fts5(trigrams, content = '', tokenize = "
    "'ascii', detail = none, columnsize = 0)",
    "CREATE TRIGGER IF NOT EXISTS product_search_order_ai AFTER INSERT ON product_search_order BEGIN\n"
    "  INSERT INTO product_search_ordered (rowid, product_name) VALUES (new.order_rowid, new.product_name);\n"
    "  INSERT INTO product_search_grams (rowid, grams) VALUES (new.search_rowid, tavelko_search_grams(new.product_name));\n"
    "  INSERT INTO product_search_repeats (rowid, trigrams)\n"
    "    SELECT new.search_rowid, r FROM (SELECT tavelko_search_repeats(new.product_name) AS r) WHERE r != '';\n"
    "END",
    "CREATE TRIGGER IF NOT EXISTS product_search_order_ad AFTER DELETE ON product_search_order BEGIN\n"
    "  INSERT INTO product_search_ordered (product_search_ordered, rowid, product_name)\n"
    "    VALUES ('delete', old.order_rowid, old.product_name);\n"
    "  INSERT INTO product_search_grams (product_search_grams, rowid, grams)\n"
    "    VALUES ('delete', old.search_rowid, tavelko_search_grams(old.product_name));\n"
    "  INSERT INTO product_search_repeats (product_search_repeats, rowid, trigrams)\n"
    "    SELECT 'delete', old.search_rowid, r FROM (SELECT tavelko_search_repeats(old.product_name) AS r) WHERE r != '';\n"
    "END",
    "CREATE TRIGGER IF NOT EXISTS product_search_map_order_ai AFTER INSERT ON product_search_map BEGIN\n"
    "  INSERT INTO product_search_order (search_rowid, order_rowid, product_name)\n"
    "    SELECT new.search_rowid, new.search_rowid + 4294967296 * tavelko_search_order_key(p.product_name), "
    "p.product_name\n"
    "    FROM shop_products p WHERE p.id = new.product_id;\n"
    "END",
    "CREATE TRIGGER IF NOT EXISTS product_search_map_order_ad AFTER DELETE ON product_search_map BEGIN\n"
    "  DELETE FROM product_search_order WHERE search_rowid = old.search_rowid;\n"
    "END",
    "CREATE TRIGGER IF NOT EXISTS shop_products_search_order_au AFTER UPDATE OF product_name ON shop_products\n"
    "  WHEN old.product_name IS NOT new.product_name BEGIN\n"
    "  DELETE FROM product_search_order WHERE search_rowid IN\n"
    "    (SELECT search_rowid FROM product_search_map WHERE product_id = new.id);\n"
    "  INSERT INTO product_search_order (search_rowid, order_rowid, product_name)\n"
    "    SELECT search_rowid, search_rowid + 4294967296 * tavelko_search_order_key(new.product_name), "
    "new.product_name\n"
    "    FROM product_search_map WHERE product_id = new.id;\n"
    "END",
    "INSERT INTO product_search_order (search_rowid, order_rowid, product_name)\n"
    "  SELECT m.search_rowid, m.search_rowid + 4294967296 * tavelko_search_order_key(p.product_name), p.product_name\n"
    "  FROM product_search_map m JOIN shop_products p ON p.id = m.product_id\n"
    "  WHERE m.search_rowid NOT IN (SELECT search_rowid FROM product_search_order)",
};

// An ordinary index together with the version it starts at. Unlike table shapes, entries here
// don't replace one another: two that share a name would both be run, and SQLite would refuse the
// second because the name is taken. An index whose columns change at some version can't be
// expressed by adding a second entry alone; the loop in buildFileAt would also need a rule for
// dropping the earlier one.
struct IndexAt {
    // Used just to pick out an entry in buildFileAt. The index in the file gets its name from the
    // text in `create`, so the two have to be kept the same by hand.
    const char* name;
    // Inclusive, and it can't be lower than the version at which the indexed table and columns
    // first appear. The hub_carts indexes start at 8 because that table does; with 7 here, CREATE
    // INDEX would name a table that a version 7 file doesn't have, and SQLite would reject it.
    int since;
    // Run as it stands, after the sample rows are in. It has no IF NOT EXISTS, so it counts on the
    // name being free in the file.
    const char* create;
};

// Three of these are UNIQUE: two on hub_carts and one on lan_actions. Since they are created over
// rows already stored, a duplicate among the sample rows shows up only here, as a failing CREATE
// UNIQUE INDEX and not as a failing INSERT. A second hub_carts row would need its own bill_number
// as well as its own pair of day_key and token, and a second lan_actions row its own pair of kind
// and bill_id.
const IndexAt kIndexes[] = {
    {"idx_shop_products_barcode", 1, "CREATE INDEX idx_shop_products_barcode ON shop_products (shop_id, barcode_ean)"},
    {"idx_outbox_status_seq", 1, "CREATE INDEX idx_outbox_status_seq ON sync_outbox_queue (status, device_seq)"},
    {"idx_hub_carts_number", 8, "CREATE UNIQUE INDEX idx_hub_carts_number ON hub_carts (bill_number)"},
    {"idx_hub_carts_day_token", 8, "CREATE UNIQUE INDEX idx_hub_carts_day_token ON hub_carts (day_key, token)"},
    {"idx_hub_carts_state", 8, "CREATE INDEX idx_hub_carts_state ON hub_carts (state)"},
    {"idx_lan_overlay_product", 9, "CREATE INDEX idx_lan_overlay_product ON lan_stock_overlay (shop_product_id)"},
    {"idx_lan_actions_kind_bill", 9, "CREATE UNIQUE INDEX idx_lan_actions_kind_bill ON lan_actions (kind, bill_id)"},
    {"idx_restock_quotes_created", 10, "CREATE INDEX idx_restock_quotes_created ON restock_quotes (created_at_ms)"},
};

// Lets the build loops pass the plain character strings of the lists straight through, decoding
// them as UTF-8 on the way to the QString that rawExecute is given. Each string in the lists is a
// single statement: the semicolons inside a trigger body, between BEGIN and END, belong to the one
// CREATE TRIGGER. Splitting such a string at its semicolons would cut the triggers apart.
void run(Db& d, const char* sql) { d.rawExecute(QString::fromUtf8(sql)); }

}  // namespace

// Expects a path where none of these tables exist yet, as the CREATE TABLE and CREATE INDEX
// statements fail on names already taken; building twice at one path doesn't work. A version below
// 1 selects no table, script or index, so just the number is written. Version 1 yields five tables
// and version 14 all twenty. Version 15 has the same table shapes as 14 plus the second search
// script. A number above 15 gets the content of 15 under the higher number, so a new schema
// version needs its own entries in the lists before it is built here.
void buildFileAt(const QString& path, int version) {
    Connection c;
    c.open(path);
    // Made once the connection is open, and declared after it on purpose of lifetime: locals are
    // destroyed in reverse order, so `d` goes first, while the connection it was built from still
    // exists.
    Db d(c);
    // The shape of each table at `version`, in schema order.
    std::vector<const TableShape*> tables;
    // Reduces the list to at most one shape per table. For version 12, shop_products is added with
    // its shape from 1 and then switched to the one from 11; draft_bills is added from 1, and its
    // shape from 13 is passed over. The outcome is 19 tables, as reports_board_cache starts at 14.
    // The loop variable has to be a reference, because the addresses stored below must point into
    // the shared list and not at a copy that dies with each turn.
    for (const auto& shape : tableShapes()) {
        // This has to be `continue` and not `break`, as `since` rises only within one table and
        // starts again at the next. For version 12, the draft_bills shape from 13 is skipped, yet
        // draft_bill_items from 1 comes right after it and is needed; stopping here would lose it
        // and the tables that follow.
        if (shape.since > version) continue;
        // Looks only at the table kept last, which is enough because shapes of one table are
        // neighbours in the list. If they were apart, the table would be kept twice and its second
        // CREATE TABLE would fail. The string_view makes this a comparison of text; a plain == on
        // two char pointers would compare addresses, and equal literals need not share one. The
        // empty check comes first because back() on an empty vector is undefined.
        if (!tables.empty() && std::string_view(tables.back()->table) == shape.table) {
            // Overwrites in place, so the table keeps its position. In version 11, shop_products
            // stays in front of draft_bill_items, which references it, although its shape came
            // from a later entry.
            tables.back() = &shape;
        } else {
            // Reached by the first qualifying shape of a table. That shape need not start at 1:
            // server_bills enters this way from 5, and for version 13 or later its second shape
            // then takes over the slot.
            tables.push_back(&shape);
        }
    }
    // Each table gets its first row before the next table is created, so the order of the list
    // also decides which rows a later INSERT can refer to. The tables are still without triggers
    // here, so these inserts write nothing to the search tables.
    for (const TableShape* t : tables) {
        run(d, t->create);
        // The first rows share the key text t1 so that references match up. The draft_bill_items
        // row names draft bill t1 and product t1, and both were stored in earlier turns of this
        // loop; with foreign keys enforced, SQLite would reject it if its table came first.
        run(d, t->rows.front());
    }
    // A second pass of its own, so that a further row may refer to the first row of any table,
    // even one later in the list. Only the two shop_products shapes have a further row: product
    // t2, named Basmati Rice 5kg. Its name gives the trigram search something to find, as its 16
    // characters make 14 trigrams, while the two-character name t1 makes none.
    for (const TableShape* t : tables) {
        // Starts at 1 because front() was already run above; starting at 0 would insert the first
        // row again and break its primary key. A table with a single row passes through without
        // running anything.
        for (size_t i = 1; i < t->rows.size(); ++i) run(d, t->rows[i]);
    }
    // The script needs shop_products, since its triggers are attached to that table. Products t1
    // and t2 were stored before those triggers existed, so they are picked up by the two INSERT
    // statements at the end of the script. The first gives each product an integer search_rowid in
    // product_search_map, and the second uses that number as the rowid in product_search. Swapped
    // around, the second would join against an empty map and index nothing. Their NOT IN
    // conditions leave out products that are already entered.
    if (version >= 2) {
        // Once created, the triggers keep the index in step through product_search_map. An insert
        // first clears any entry left under the same id, because product_id is UNIQUE in the map
        // and a leftover would make the new map row fail. A rename keeps the map row, so the
        // product keeps its search_rowid and only the text is replaced. A delete must clear
        // product_search before the map, since the map is what tells it which search row to
        // remove. Updates that don't set product_name don't fire the update trigger.
        for (const char* sql : kSearchIndex) run(d, sql);
    }
    // Runs after the tables because each statement names one of them, and after the rows, so
    // SQLite builds the indexes from what is already stored.
    for (const auto& index : kIndexes) {
        // Skips indexes on tables the version doesn't have yet. Version 7 is left with the two
        // that start at 1, and version 9 with seven of the eight, as idx_restock_quotes_created
        // waits for 10.
        if (index.since > version) continue;
        if (version == 13 && index.name == QLatin1String("idx_hub_carts_state")) continue;
        run(d, index.create);
    }
    // Depends on the version 2 script, which any version from 15 on has also run: two of the new
    // triggers sit on product_search_map, and the last statement reads it. The map was filled
    // before those triggers existed, so that last statement adds t1 and t2 to
    // product_search_order. Each row added there fires product_search_order_ai, which fills the
    // three new full-text tables. The fill and the triggers call the tavelko_search functions, so
    // these must be registered on this connection; a connection without them can't insert, rename
    // or delete products in such a file.
    if (version >= 15) {
        // An order_rowid is the search_rowid plus 4294967296, or 2 to the power 32, times the
        // order key. For integer keys, rows thus sort by key and then by search_rowid, as long as
        // search_rowid stays below that factor: key 3 with search_rowid 2 gives 12884901890. The
        // full-text tables keep no copy of their text, so removing an entry takes the 'delete'
        // command with the same text that was indexed. That is why product_search_order stores
        // product_name, and why a rename deletes the old row there before inserting the new one.
        for (const char* sql : kVersion15SearchIndexes) run(d, sql);
    }
    d.rawExecute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

}  // namespace tavelko::test
