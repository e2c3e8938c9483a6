/*
 * Gives each draft bill table a plain row struct, a companion of Value members for writing, and a
 * table class that joins the two to the schema. The table class hands out the definition and a
 * tuple that pairs each row member with its companion member. The row structs come before the
 * table classes they print through, so their toString() bodies sit in the .cpp, where those
 * classes are complete.
 */
#pragma once

#include "data/db/table.h"

#include <QString>

#include <optional>

namespace tavelko::db {

// A bill being rung up on this device and not yet completed.
struct DraftBill {
    QString id;
    std::optional<QString> discountType;
    // Starts at 0, the same value the table supplies when an insert leaves the column out.
    qint64 discountValue = 0;
    std::optional<QString> paymentMethod;
    // Above zero when present, since the table's CHECK refuses 0.
    std::optional<qint64> cashPartPaise;
    std::optional<QString> customerPhone;
    qint64 createdAtMs = 0;
    qint64 updatedAtMs = 0;

    bool operator==(const DraftBill&) const = default;
    QString toString() const;
};

// A nullable column has the same Value type here as a required one, so only the definition tells
// which members may end up NULL.
struct DraftBillsCompanion {
    Value<QString> id;
    Value<QString> discountType;
    Value<qint64> discountValue;
    Value<QString> paymentMethod;
    Value<qint64> cashPartPaise;
    Value<QString> customerPhone;
    Value<qint64> createdAtMs;
    Value<qint64> updatedAtMs;
    // SQLite's own row number. It is not a declared column, so neither definition() nor fields()
    // lists it.
    Value<qint64> rowid;

    static DraftBillsCompanion insert(QString id, qint64 createdAtMs, qint64 updatedAtMs);
    bool operator==(const DraftBillsCompanion&) const = default;
    QString toString() const;
};

class DraftBillsTable : public Table<DraftBillsTable, DraftBill, DraftBillsCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // The pairs follow the column order of definition(). A new column needs a change in the
    // definition, the row, the companion and this tuple together. Crossing two members of the same
    // type, such as createdAtMs and updatedAtMs, would still compile.
    static const auto& fields() {
        using R = DraftBill;
        using C = DraftBillsCompanion;
        static const auto f =
            std::make_tuple(field(&R::id, &C::id), field(&R::discountType, &C::discountType),
                            field(&R::discountValue, &C::discountValue), field(&R::paymentMethod, &C::paymentMethod),
                            field(&R::cashPartPaise, &C::cashPartPaise), field(&R::customerPhone, &C::customerPhone),
                            field(&R::createdAtMs, &C::createdAtMs), field(&R::updatedAtMs, &C::updatedAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("DraftBill"); }
    static QString companionTypeName() { return QStringLiteral("DraftBillsCompanion"); }
};

// One product on a draft bill, with its quantity, unit price and place in the list.
struct DraftBillItemRow {
    QString draftBillId;
    QString shopProductId;
    qint64 qtyMilli = 0;
    qint64 unitPricePaise = 0;
    // Not unique in the schema, so two items may share a place, for instance halfway through a
    // reorder.
    qint64 position = 0;

    bool operator==(const DraftBillItemRow&) const = default;
    QString toString() const;
};

struct DraftBillItemsCompanion {
    Value<QString> draftBillId;
    Value<QString> shopProductId;
    Value<qint64> qtyMilli;
    Value<qint64> unitPricePaise;
    Value<qint64> position;
    Value<qint64> rowid;

    // Every column of this table is required, so the result is complete as returned; only rowid is
    // left unset.
    static DraftBillItemsCompanion insert(QString draftBillId, QString shopProductId, qint64 qtyMilli,
                                          qint64 unitPricePaise, qint64 position);
    bool operator==(const DraftBillItemsCompanion&) const = default;
    QString toString() const;
};

class DraftBillItemsTable : public Table<DraftBillItemsTable, DraftBillItemRow, DraftBillItemsCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    static const auto& fields() {
        using R = DraftBillItemRow;
        using C = DraftBillItemsCompanion;
        static const auto f =
            std::make_tuple(field(&R::draftBillId, &C::draftBillId), field(&R::shopProductId, &C::shopProductId),
                            field(&R::qtyMilli, &C::qtyMilli), field(&R::unitPricePaise, &C::unitPricePaise),
                            field(&R::position, &C::position));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("DraftBillItemRow"); }
    static QString companionTypeName() { return QStringLiteral("DraftBillItemsCompanion"); }
};

}  // namespace tavelko::db
