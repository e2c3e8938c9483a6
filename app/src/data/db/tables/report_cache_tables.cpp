/*
 * Defines two tables that keep fetched reports as JSON text, keyed by the request that produced
 * them. The primary key holds the request parameters, so repeating a request meets the row already
 * stored, while the JSON and the fetch time are the replaceable part. Nothing here parses the JSON
 * or judges its age.
 */
#include "data/db/tables/report_cache_tables.h"

namespace tavelko::db {

// The key is the exact range: a report for days 1 to 7 and one for days 1 to 8 are separate rows,
// though they overlap. Storing a newer answer for the same range needs a replace or an update.
const TableDef& ProfitReportCacheTable::definition() {
    static const TableDef& def = *new TableDef{
        QStringLiteral("profit_report_cache"),
        {
            textCol("shop_id", "shopId"),
            textCol("from_date", "fromDate"),
            textCol("to_date", "toDate"),
            textCol("report_json", "reportJson"),
            intCol("fetched_at_ms", "fetchedAtMs"),
        },
        {QStringLiteral("shop_id"), QStringLiteral("from_date"), QStringLiteral("to_date")},
        {},
        {},
    };
    return def;
}

// Three text keys and the JSON follow one another with the same type, so the compiler cannot catch
// swapped arguments.
ProfitReportCacheCompanion ProfitReportCacheCompanion::insert(QString shopId, QString fromDate, QString toDate,
                                                              QString reportJson, qint64 fetchedAtMs) {
    ProfitReportCacheCompanion c;
    c.shopId = std::move(shopId);
    c.fromDate = std::move(fromDate);
    c.toDate = std::move(toDate);
    c.reportJson = std::move(reportJson);
    c.fetchedAtMs = fetchedAtMs;
    return c;
}

QString ProfitReportCacheRow::toString() const { return ProfitReportCacheTable::rowText(*this); }
QString ProfitReportCacheCompanion::toString() const { return ProfitReportCacheTable::companionText(*this); }

// sort_key belongs to the primary key, so two sort orders of one board and range are cached side
// by side. A new board name must be added to the CHECK list as well, or its rows are rejected.
const TableDef& ReportsBoardCacheTable::definition() {
    static const TableDef& def = *new TableDef{
        QStringLiteral("reports_board_cache"),
        {
            textCol("shop_id", "shopId"),
            withCheck(textCol("board", "board"), inList("board", {"products", "hours", "outlook"})),
            textCol("from_date", "fromDate"),
            textCol("to_date", "toDate"),
            textCol("sort_key", "sortKey"),
            textCol("board_json", "boardJson"),
            intCol("fetched_at_ms", "fetchedAtMs"),
        },
        {QStringLiteral("shop_id"), QStringLiteral("board"), QStringLiteral("from_date"), QStringLiteral("to_date"),
         QStringLiteral("sort_key")},
        {},
        {},
    };
    return def;
}

// All seven columns are required, as none has a default or allows NULL; board must match products,
// hours or outlook in exactly that lower-case spelling.
ReportsBoardCacheCompanion ReportsBoardCacheCompanion::insert(QString shopId, QString board, QString fromDate,
                                                              QString toDate, QString sortKey, QString boardJson,
                                                              qint64 fetchedAtMs) {
    ReportsBoardCacheCompanion c;
    c.shopId = std::move(shopId);
    c.board = std::move(board);
    c.fromDate = std::move(fromDate);
    c.toDate = std::move(toDate);
    c.sortKey = std::move(sortKey);
    c.boardJson = std::move(boardJson);
    c.fetchedAtMs = fetchedAtMs;
    return c;
}

QString ReportsBoardCacheRow::toString() const { return ReportsBoardCacheTable::rowText(*this); }
QString ReportsBoardCacheCompanion::toString() const { return ReportsBoardCacheTable::companionText(*this); }

}  // namespace tavelko::db
