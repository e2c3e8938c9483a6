/*
 * Declares the row, companion and table classes for cached profit reports and report boards. Both
 * tables follow one pattern: text columns that identify the request, one column with the answer as
 * JSON, and the time it was fetched. The row structs have no optional members because no column is
 * nullable, so a missing report is shown by an absent row rather than by an empty field.
 */
#pragma once

#include "data/db/table.h"

#include <QString>

#include <optional>

namespace tavelko::db {

// The server's profit report for one shop and date range, as fetched.
struct ProfitReportCacheRow {
    QString shopId;
    // Held as text and compared as text in the key, so the same day written in two formats would
    // produce two cache rows.
    QString fromDate;
    QString toDate;
    QString reportJson;
    // Not part of the primary key, so a later fetch of the same range competes for the same row
    // instead of adding a history.
    qint64 fetchedAtMs = 0;

    // Includes fetchedAtMs, so two fetches that returned identical JSON still compare unequal.
    // Compare reportJson to find out whether the content changed.
    bool operator==(const ProfitReportCacheRow&) const = default;
    QString toString() const;
};

struct ProfitReportCacheCompanion {
    Value<QString> shopId;
    Value<QString> fromDate;
    Value<QString> toDate;
    Value<QString> reportJson;
    Value<qint64> fetchedAtMs;
    // Stays as default-constructed after insert() and is not listed in fields(); shop and range
    // identify the row.
    Value<qint64> rowid;

    static ProfitReportCacheCompanion insert(QString shopId, QString fromDate, QString toDate, QString reportJson,
                                             qint64 fetchedAtMs);
    bool operator==(const ProfitReportCacheCompanion&) const = default;
    QString toString() const;
};

class ProfitReportCacheTable : public Table<ProfitReportCacheTable, ProfitReportCacheRow, ProfitReportCacheCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // The tuple is built once, on the first call, and returned by reference, so calling this
    // repeatedly costs no copy.
    static const auto& fields() {
        using R = ProfitReportCacheRow;
        using C = ProfitReportCacheCompanion;
        static const auto f = std::make_tuple(field(&R::shopId, &C::shopId), field(&R::fromDate, &C::fromDate),
                                              field(&R::toDate, &C::toDate), field(&R::reportJson, &C::reportJson),
                                              field(&R::fetchedAtMs, &C::fetchedAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("ProfitReportCacheRow"); }
    static QString companionTypeName() { return QStringLiteral("ProfitReportCacheCompanion"); }
};

// The server's answer for one report board of a shop, range and sort key, as fetched.
struct ReportsBoardCacheRow {
    QString shopId;
    QString board;
    QString fromDate;
    QString toDate;
    // Part of the row's identity: a lookup must give the same sort key that was used when storing,
    // or it finds nothing.
    QString sortKey;
    QString boardJson;
    qint64 fetchedAtMs = 0;

    bool operator==(const ReportsBoardCacheRow&) const = default;
    QString toString() const;
};

// Here shopId, board, fromDate, toDate and sortKey together select the row; an update that changes
// one of them moves the answer to another request.
struct ReportsBoardCacheCompanion {
    Value<QString> shopId;
    Value<QString> board;
    Value<QString> fromDate;
    Value<QString> toDate;
    Value<QString> sortKey;
    Value<QString> boardJson;
    Value<qint64> fetchedAtMs;
    Value<qint64> rowid;

    static ReportsBoardCacheCompanion insert(QString shopId, QString board, QString fromDate, QString toDate,
                                             QString sortKey, QString boardJson, qint64 fetchedAtMs);
    bool operator==(const ReportsBoardCacheCompanion&) const = default;
    QString toString() const;
};

// The inherited constructors come from the base template, so this class adds no state of its own,
// just static descriptions.
class ReportsBoardCacheTable : public Table<ReportsBoardCacheTable, ReportsBoardCacheRow, ReportsBoardCacheCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // Column order matches definition(), with the five key columns around no others and the JSON
    // and fetch time last.
    static const auto& fields() {
        using R = ReportsBoardCacheRow;
        using C = ReportsBoardCacheCompanion;
        static const auto f = std::make_tuple(field(&R::shopId, &C::shopId), field(&R::board, &C::board),
                                              field(&R::fromDate, &C::fromDate), field(&R::toDate, &C::toDate),
                                              field(&R::sortKey, &C::sortKey), field(&R::boardJson, &C::boardJson),
                                              field(&R::fetchedAtMs, &C::fetchedAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("ReportsBoardCacheRow"); }
    static QString companionTypeName() { return QStringLiteral("ReportsBoardCacheCompanion"); }
};

}  // namespace tavelko::db
