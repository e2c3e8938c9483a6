/*
 * Declares restock offers and their lines, each as a row struct, a companion and a Table subclass.
 * An offer is read from one table and its lines from the other by the same quoteId, ordered by
 * position. In the offer row, the optional decision members describe the answer and how far it has
 * got, while status is a separate, required value. The line row has optional members for what
 * became of that line.
 */
#pragma once

#include "data/db/table.h"

#include <QString>

#include <optional>

namespace tavelko::db {

// A restock offer that a distributor's salesperson sent, with the owner's answer and its delivery.
struct RestockQuoteRow {
    QString quoteId;
    // Optional like the three seller members below, so code that displays an offer must cope with
    // any of them being absent.
    std::optional<QString> salespersonName;
    std::optional<QString> sellerName;
    std::optional<QString> sellerPhone;
    std::optional<QString> sellerSelfieFileId;
    // SENT, ACCEPTED, DECLINED, CANCELLED or EXPIRED in a stored row. The table does not derive it
    // from expiresAtMs, so an offer past that time keeps its status until something writes a new
    // one.
    QString status;
    qint64 createdAtMs = 0;
    qint64 expiresAtMs = 0;
    // Separate from decisionAtMs: no constraint makes the two agree or requires them to be set
    // together.
    std::optional<qint64> decidedAtMs;
    qint64 totalPaise = 0;
    qint64 itemCount = 0;
    qint64 fetchedAtMs = 0;
    // ACCEPT or DECLINE, and set exactly when decisionState is set; clearing one without the other
    // is rejected by the table.
    std::optional<QString> decisionAction;
    // Required as soon as decisionState has a value. The reverse is not enforced: an event id may
    // remain while the action and state are NULL.
    std::optional<QString> decisionEventId;
    std::optional<qint64> decisionAtMs;
    // PENDING, SETTLED or REFUSED. It can move between these without touching the action or event
    // id, since the CHECKs test just whether the columns are NULL.
    std::optional<QString> decisionState;
    // Free text as far as the table is concerned, as is decisionReason; unlike action and state,
    // neither has a list of allowed values.
    std::optional<QString> decisionOutcome;
    std::optional<QString> decisionReason;

    bool operator==(const RestockQuoteRow&) const = default;
    QString toString() const;
};

// Wraps nullable and required columns alike in Value of the plain type, where the row struct uses
// std::optional for the nullable ones.
struct RestockQuotesCompanion {
    Value<QString> quoteId;
    Value<QString> salespersonName;
    Value<QString> sellerName;
    Value<QString> sellerPhone;
    Value<QString> sellerSelfieFileId;
    Value<QString> status;
    Value<qint64> createdAtMs;
    Value<qint64> expiresAtMs;
    Value<qint64> decidedAtMs;
    Value<qint64> totalPaise;
    Value<qint64> itemCount;
    Value<qint64> fetchedAtMs;
    Value<QString> decisionAction;
    Value<QString> decisionEventId;
    Value<qint64> decisionAtMs;
    Value<QString> decisionState;
    Value<QString> decisionOutcome;
    Value<QString> decisionReason;
    Value<qint64> rowid;

    static RestockQuotesCompanion insert(QString quoteId, QString status, qint64 createdAtMs, qint64 expiresAtMs,
                                         qint64 totalPaise, qint64 itemCount, qint64 fetchedAtMs);
    bool operator==(const RestockQuotesCompanion&) const = default;
    QString toString() const;
};

class RestockQuotesTable : public Table<RestockQuotesTable, RestockQuoteRow, RestockQuotesCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // Lists all eighteen columns in definition() order. Several neighbours share a type, so a row
    // member paired with the wrong companion member would still compile.
    static const auto& fields() {
        using R = RestockQuoteRow;
        using C = RestockQuotesCompanion;
        static const auto f = std::make_tuple(
            field(&R::quoteId, &C::quoteId), field(&R::salespersonName, &C::salespersonName),
            field(&R::sellerName, &C::sellerName), field(&R::sellerPhone, &C::sellerPhone),
            field(&R::sellerSelfieFileId, &C::sellerSelfieFileId), field(&R::status, &C::status),
            field(&R::createdAtMs, &C::createdAtMs), field(&R::expiresAtMs, &C::expiresAtMs),
            field(&R::decidedAtMs, &C::decidedAtMs), field(&R::totalPaise, &C::totalPaise),
            field(&R::itemCount, &C::itemCount), field(&R::fetchedAtMs, &C::fetchedAtMs),
            field(&R::decisionAction, &C::decisionAction), field(&R::decisionEventId, &C::decisionEventId),
            field(&R::decisionAtMs, &C::decisionAtMs), field(&R::decisionState, &C::decisionState),
            field(&R::decisionOutcome, &C::decisionOutcome), field(&R::decisionReason, &C::decisionReason));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("RestockQuoteRow"); }
    static QString companionTypeName() { return QStringLiteral("RestockQuotesCompanion"); }
};

// Supports listing offers by creation time. Offers created in the same millisecond tie, so a
// stable listing needs a second sort column such as quote_id.
inline const QString kIdxRestockQuotesCreated =
    QStringLiteral("CREATE INDEX idx_restock_quotes_created ON restock_quotes (created_at_ms)");

// One line of a restock offer.
struct RestockQuoteLineRow {
    QString quoteId;
    // Orders the lines within one offer and completes the primary key, so two lines swapping
    // places must avoid a moment where both hold the same position.
    qint64 position = 0;
    QString shopProductId;
    // Name, category and unit are stored with the line itself, so showing an offer does not depend
    // on a matching row in shop_products.
    QString productName;
    QString categoryCode;
    QString unitType;
    qint64 quantityMilli = 0;
    qint64 unitPricePaise = 0;
    qint64 linePaise = 0;
    // NULL is a valid stored state. No CHECK limits the text or demands a skipReason beside it, so
    // readers should handle one without the other.
    std::optional<QString> outcome;
    std::optional<QString> skipReason;

    bool operator==(const RestockQuoteLineRow&) const = default;
    QString toString() const;
};

struct RestockQuoteLinesCompanion {
    Value<QString> quoteId;
    Value<qint64> position;
    Value<QString> shopProductId;
    Value<QString> productName;
    Value<QString> categoryCode;
    Value<QString> unitType;
    Value<qint64> quantityMilli;
    Value<qint64> unitPricePaise;
    Value<qint64> linePaise;
    Value<QString> outcome;
    Value<QString> skipReason;
    // Not a substitute for position: it is absent from the row struct and from fields(), so it
    // cannot be read back through them.
    Value<qint64> rowid;

    static RestockQuoteLinesCompanion insert(QString quoteId, qint64 position, QString shopProductId,
                                             QString productName, QString categoryCode, QString unitType,
                                             qint64 quantityMilli, qint64 unitPricePaise, qint64 linePaise);
    bool operator==(const RestockQuoteLinesCompanion&) const = default;
    QString toString() const;
};

class RestockQuoteLinesTable : public Table<RestockQuoteLinesTable, RestockQuoteLineRow, RestockQuoteLinesCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // Pairs the eleven line columns in definition() order, ending with the two nullable ones that
    // insert() does not set.
    static const auto& fields() {
        using R = RestockQuoteLineRow;
        using C = RestockQuoteLinesCompanion;
        static const auto f =
            std::make_tuple(field(&R::quoteId, &C::quoteId), field(&R::position, &C::position),
                            field(&R::shopProductId, &C::shopProductId), field(&R::productName, &C::productName),
                            field(&R::categoryCode, &C::categoryCode), field(&R::unitType, &C::unitType),
                            field(&R::quantityMilli, &C::quantityMilli), field(&R::unitPricePaise, &C::unitPricePaise),
                            field(&R::linePaise, &C::linePaise), field(&R::outcome, &C::outcome),
                            field(&R::skipReason, &C::skipReason));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("RestockQuoteLineRow"); }
    static QString companionTypeName() { return QStringLiteral("RestockQuoteLinesCompanion"); }
};

}  // namespace tavelko::db
