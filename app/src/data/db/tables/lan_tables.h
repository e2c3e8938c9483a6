/*
 * Declares the row, companion and table class for the stock overlay, the queue of hub messages and
 * the attention notes, with one extra index each for the first two. The optional times work as
 * open or done marks: an overlay row without settledAtMs is unsettled, and a note without
 * reviewedAtMs is unreviewed. The index strings are run apart from the table definitions, after
 * the tables exist and once only, as they have no IF NOT EXISTS.
 */
#pragma once

#include "data/db/table.h"

#include <QString>

#include <optional>

namespace tavelko::db {

// Stock this counter took off for a sale heard through the shop hub, held until the server settles it.
struct LanOverlayRow {
    QString eventId;
    QString shopProductId;
    // Below zero in stored rows. The 0 set here is only a starting value that the table would
    // refuse.
    qint64 deltaMilli = 0;
    QString fromCounterCode;
    qint64 createdAtMs = 0;
    // Settling fills this in and need not delete the row, so a sum of pending deltas has to skip
    // rows where it is set.
    std::optional<qint64> settledAtMs;

    bool operator==(const LanOverlayRow&) const = default;
    QString toString() const;
};

// The key is the pair of eventId and shopProductId, so an update meant for one product has to
// match both.
struct LanStockOverlayCompanion {
    Value<QString> eventId;
    Value<QString> shopProductId;
    Value<qint64> deltaMilli;
    Value<QString> fromCounterCode;
    Value<qint64> createdAtMs;
    Value<qint64> settledAtMs;
    Value<qint64> rowid;

    static LanStockOverlayCompanion insert(QString eventId, QString shopProductId, qint64 deltaMilli,
                                           QString fromCounterCode, qint64 createdAtMs);
    bool operator==(const LanStockOverlayCompanion&) const = default;
    QString toString() const;
};

class LanStockOverlayTable : public Table<LanStockOverlayTable, LanOverlayRow, LanStockOverlayCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // Six pairs in the column order of definition(). The members eventId, shopProductId and
    // fromCounterCode are all strings, so a crossed pair among them would compile.
    static const auto& fields() {
        using R = LanOverlayRow;
        using C = LanStockOverlayCompanion;
        static const auto f =
            std::make_tuple(field(&R::eventId, &C::eventId), field(&R::shopProductId, &C::shopProductId),
                            field(&R::deltaMilli, &C::deltaMilli), field(&R::fromCounterCode, &C::fromCounterCode),
                            field(&R::createdAtMs, &C::createdAtMs), field(&R::settledAtMs, &C::settledAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("LanOverlayRow"); }
    static QString companionTypeName() { return QStringLiteral("LanStockOverlayCompanion"); }
};

// The primary key's index starts with event_id and is little help when searching by product alone,
// so finding the overlay rows of one product needs this one.
inline const QString kIdxLanOverlayProduct =
    QStringLiteral("CREATE INDEX idx_lan_overlay_product ON lan_stock_overlay (shop_product_id)");

// A message about a handed-over cart that this device still owes the shop hub.
struct LanActionRow {
    // Rises with each queued action, so sorting by it gives the order of queueing even when two
    // rows share a createdAtMs.
    qint64 id = 0;
    QString kind;
    QString billId;
    qint64 createdAtMs = 0;

    bool operator==(const LanActionRow&) const = default;
    QString toString() const;
};

// Without a rowid member, because id is itself the rowid in SQLite.
struct LanActionsCompanion {
    Value<qint64> id;
    Value<QString> kind;
    Value<QString> billId;
    Value<qint64> createdAtMs;

    static LanActionsCompanion insert(QString kind, QString billId, qint64 createdAtMs);
    bool operator==(const LanActionsCompanion&) const = default;
    QString toString() const;
};

class LanActionsTable : public Table<LanActionsTable, LanActionRow, LanActionsCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    static const auto& fields() {
        using R = LanActionRow;
        using C = LanActionsCompanion;
        static const auto f = std::make_tuple(field(&R::id, &C::id), field(&R::kind, &C::kind),
                                              field(&R::billId, &C::billId), field(&R::createdAtMs, &C::createdAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("LanActionRow"); }
    static QString companionTypeName() { return QStringLiteral("LanActionsCompanion"); }
};

// Lets a bill have one queued action of each kind: SUBMIT and CANCEL for the same bill can wait
// together, but a second SUBMIT is refused until the first row is gone. The rule lives only in
// this index and not in the TableDef, so conflictKey() has no record of it there.
inline const QString kIdxLanActionsKindBill =
    QStringLiteral("CREATE UNIQUE INDEX idx_lan_actions_kind_bill ON lan_actions (kind, bill_id)");

// A note about shop-network work that went wrong, shown until it is marked reviewed.
struct LanAttentionRow {
    qint64 id = 0;
    QString kind;
    // Empty for a note that names no bill; readers must check it before looking one up.
    std::optional<QString> billId;
    QString detail;
    qint64 createdAtMs = 0;
    std::optional<qint64> reviewedAtMs;

    bool operator==(const LanAttentionRow&) const = default;
    QString toString() const;
};

// Marking a note as reviewed means writing reviewedAtMs; the other members can stay unset in such
// an update.
struct LanAttentionCompanion {
    Value<qint64> id;
    Value<QString> kind;
    Value<QString> billId;
    Value<QString> detail;
    Value<qint64> createdAtMs;
    Value<qint64> reviewedAtMs;

    static LanAttentionCompanion insert(QString kind, QString detail, qint64 createdAtMs);
    bool operator==(const LanAttentionCompanion&) const = default;
    QString toString() const;
};

class LanAttentionTable : public Table<LanAttentionTable, LanAttentionRow, LanAttentionCompanion> {
public:
    using Table::Table;
    static const TableDef& definition();
    // Pairs billId and reviewedAtMs as optional row members with plain Value members, the same
    // arrangement the other tables use for nullable columns.
    static const auto& fields() {
        using R = LanAttentionRow;
        using C = LanAttentionCompanion;
        static const auto f =
            std::make_tuple(field(&R::id, &C::id), field(&R::kind, &C::kind), field(&R::billId, &C::billId),
                            field(&R::detail, &C::detail), field(&R::createdAtMs, &C::createdAtMs),
                            field(&R::reviewedAtMs, &C::reviewedAtMs));
        return f;
    }
    static QString rowTypeName() { return QStringLiteral("LanAttentionRow"); }
    static QString companionTypeName() { return QStringLiteral("LanAttentionCompanion"); }
};

}  // namespace tavelko::db
