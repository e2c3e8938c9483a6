/*
 * Keeps the bills being built as one draft row each plus their item rows. The functions that take
 * a Db or Tx do the work inside the caller's body, and the coroutine overloads of the same names
 * open a read or a transaction and hand over to them. Edits of a draft or its lines call touch
 * first, which proves that the draft exists and renews its updated time; that time in turn decides
 * which draft is the active one. The variants that check stock run the check and the write in the
 * same transaction, and return the shortage instead of writing.
 */
#include "data/repositories/draft_bill_repository.h"

#include "data/repositories/product_repository.h"
#include "data/repositories/refusals.h"

namespace tavelko {

namespace {
const db::DraftBillsTable kDrafts;
const db::DraftBillItemsTable kItems;
// Table names as watch and announce take them; discard announces the lines under the same name
// that watchItems listens on.
const QString kDraftsName = QStringLiteral("draft_bills");
const QString kItemsName = QStringLiteral("draft_bill_items");
}  // namespace

DraftDiscount DraftDiscount::flat(qint64 paise) {
    if (paise < 0) throwArgument("paise", "must not be negative");
    return DraftDiscount(DiscountType::flat, paise);
}

// A basis point is a hundredth of a percent, so 1250 is 12.5 % and 10000 is the whole amount. Both
// ends of the range are accepted.
DraftDiscount DraftDiscount::percent(qint64 basisPoints) {
    if (basisPoints < 0 || basisPoints > 10000) throwArgument("basisPoints", "must be between 0 and 10000");
    return DraftDiscount(DiscountType::percent, basisPoints);
}

DraftDiscount DraftDiscount::of(DiscountType type, qint64 value) {
    switch (type) {
        case DiscountType::flat: return flat(value);
        case DiscountType::percent: return percent(value);
    }
    // Reached only by a value outside the named enumerators, such as one cast from a number.
    // Without a default case the compiler can warn when a new type is added.
    throwArgument("type", "unknown discount type");
}

// The database and the id generator are held as plain pointers and must outlive the repository.
// The transaction bodies below capture this, so the repository itself must stay alive until its
// pending tasks have finished.
DraftBillRepository::DraftBillRepository(db::AppDatabase* database, const Uuid7Generator* ids, NowMillis clock)
    : db_(database), ids_(ids), clock_(std::move(clock)) {}

std::optional<db::DraftBill> DraftBillRepository::draft(db::Db& d, const QString& draftId) {
    return d.selectOne(kDrafts, QStringLiteral("WHERE id = ?"), {draftId});
}

std::optional<db::DraftBill> DraftBillRepository::activeDraft(db::Db& d) {
    // Creation time and then the id break ties, so two drafts touched in the same millisecond
    // still give the same active draft on every read.
    auto rows = d.select(kDrafts, QStringLiteral("ORDER BY updated_at_ms DESC, created_at_ms DESC, id DESC LIMIT 1"));
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

DraftBillRepository::Items DraftBillRepository::items(db::Db& d, const QString& draftId) {
    return d.select(kItems, QStringLiteral("WHERE draft_bill_id = ? ORDER BY position"), {draftId});
}

std::optional<db::DraftBillItemRow> DraftBillRepository::line(db::Db& d, const QString& draftId,
                                                              const QString& shopProductId) {
    return d.selectOne(kItems, QStringLiteral("WHERE draft_bill_id = ? AND shop_product_id = ?"),
                       {draftId, shopProductId});
}

// onBillMilli is what the line holds now and wantedMilli is the full quantity after the change,
// not the increase. A product without a row gives no shortage, so this check does not stop a
// change to it.
std::optional<StockShort> DraftBillRepository::stockCheck(db::Db& d, const QString& shopProductId,
                                                          qint64 onBillMilli, qint64 wantedMilli) {
    const auto p = ProductRepository::byId(d, shopProductId);
    if (!p) return std::nullopt;
    return stockShortFor(onBillMilli, p->id, p->productName, p->totalAvailableMilli, p->unitType, wantedMilli);
}

std::vector<StockShort> DraftBillRepository::shortLines(db::Db& d, const QString& draftId) {
    return shortLinesOf(d, items(d, draftId));
}

std::vector<StockShort> DraftBillRepository::shortLinesOf(db::Db& d, const Items& lines) {
    std::vector<StockShort> out;
    for (const auto& l : lines) {
        // Here 0 stands for the quantity already on the bill and the line's whole quantity is the
        // wanted one, whereas the editing paths pass the current quantity of the line. The result
        // keeps the order of the lines given.
        if (auto s = stockCheck(d, l.shopProductId, 0, l.qtyMilli)) out.push_back(std::move(*s));
    }
    return out;
}

// Looks through the lines of every draft, not just the active one; a single row is enough to
// answer.
bool DraftBillRepository::isOnADraft(db::Db& d, const QString& shopProductId) {
    return !d.select(kItems, QStringLiteral("WHERE shop_product_id = ? LIMIT 1"), {shopProductId}).empty();
}

qint64 DraftBillRepository::discard(db::Db& d, const QString& draftId) {
    const qint64 n = d.deleteWhere(kDrafts, QStringLiteral("id = ?"), {draftId});
    // The lines go by the table's cascade; watchers of the lines must hear of it too.
    d.announce(kItemsName, db::UpdateKind::Delete);
    return n;
}

// The number of updated rows doubles as the existence check: zero means an unknown id, and the
// exception ends the caller's body before it goes on to write. The editing methods therefore call
// this before anything else. The new time is also what activeDraft sorts by, so an edit brings its
// draft to the front.
void DraftBillRepository::touch(db::Db& d, const QString& draftId) const {
    db::DraftBillsCompanion c;
    c.updatedAtMs = clock_();
    if (d.update(kDrafts, c, QStringLiteral("id = ?"), {draftId}) == 0) {
        throw RecordStateError(QStringLiteral("Draft not found"));
    }
}

db::DraftBill DraftBillRepository::startDraft(db::Tx& tx) const {
    const qint64 now = clock_();
    const QString id = ids_->next();
    tx.insert(kDrafts, db::DraftBillsCompanion::insert(id, now, now));
    // Read back so that the caller gets the row as stored, including columns the insert did not
    // name. The dereference relies on the insert just above in the same transaction.
    return *draft(tx, id);
}

// Can be repeated with the same bill id: the first call creates the draft and fills it, and a
// later one that finds lines there only renews the updated time. A repeat therefore does not
// double the quantities or merge a changed cart into the draft.
db::DraftBill DraftBillRepository::startDraftFromCart(db::Tx& tx, const QString& billId,
                                                      const std::vector<DraftLineInput>& lines) const {
    return tx.transaction([&](db::Tx& t) {
        const qint64 now = clock_();
        if (!draft(t, billId)) {
            t.insert(kDrafts, db::DraftBillsCompanion::insert(billId, now, now));
        } else {
            touch(t, billId);
        }
        // Emptiness decides, not whether the draft is new, so a draft whose lines were all removed
        // is filled again. Two cart lines for one product end as a single row with their
        // quantities added, because each goes through addItem.
        if (items(t, billId).empty()) {
            for (const auto& l : lines) addItem(t, billId, l.qtyMilli, l.shopProductId, l.unitPricePaise);
        }
        // Read last, since every addItem has renewed the updated time again.
        return *draft(t, billId);
    });
}

void DraftBillRepository::addItem(db::Tx& tx, const QString& draftBillId, qint64 qtyMilli,
                                  const QString& shopProductId, qint64 unitPricePaise) const {
    if (qtyMilli < 1) throwArgument("qtyMilli", "must be positive");
    if (unitPricePaise < 0) throwArgument("unitPricePaise", "must not be negative");
    tx.transaction([&](db::Tx& t) {
        touch(t, draftBillId);
        // A product has one line per draft. Adding it again raises the quantity but keeps the
        // line's position and its stored unit price, so the price passed in is then unused: 2000
        // on the line plus 500 gives 2500 at the old price.
        if (line(t, draftBillId, shopProductId)) {
            db::DraftBillItemsCompanion c;
            c.qtyMilli = db::Value<qint64>::expr(QStringLiteral("\"qty_milli\" + ?"), {qtyMilli});
            t.update(kItems, c, QStringLiteral("draft_bill_id = ? AND shop_product_id = ?"),
                     {draftBillId, shopProductId});
            return;
        }
        const auto top = t.rawSelect(
            QStringLiteral("SELECT MAX(position) AS m FROM draft_bill_items WHERE draft_bill_id = ?"), {draftBillId});
        // MAX over no rows gives one row holding null, which makes the first position 1. Gaps left
        // by removed lines are not filled: with positions 1 and 3 left, the next line gets 4.
        const qint64 position = (top.empty() ? std::nullopt : top.front().optInteger(QStringLiteral("m"))).value_or(0) + 1;
        t.insert(kItems, db::DraftBillItemsCompanion::insert(draftBillId, shopProductId, qtyMilli, unitPricePaise,
                                                              position));
    });
}

QString DraftBillRepository::addItemToActiveDraft(db::Tx& tx, qint64 qtyMilli, const QString& shopProductId,
                                                  qint64 unitPricePaise) const {
    return tx.transaction([&](db::Tx& t) {
        auto active = activeDraft(t);
        // A new draft and its first line are made in the same transaction body, and the returned
        // id tells the caller which draft took the line.
        if (!active) active = startDraft(t);
        addItem(t, active->id, qtyMilli, shopProductId, unitPricePaise);
        return active->id;
    });
}

void DraftBillRepository::removeItem(db::Tx& tx, const QString& draftId, const QString& shopProductId) const {
    tx.transaction([&](db::Tx& t) {
        touch(t, draftId);
        // A product that is not on the draft deletes nothing and raises no error, though touch has
        // renewed the draft's time by then.
        t.deleteWhere(kItems, QStringLiteral("draft_bill_id = ? AND shop_product_id = ?"), {draftId, shopProductId});
        // When the last line goes, the payment method and cash part are cleared, so a split worked
        // out for the old lines does not carry over to the next ones. The draft itself stays, with
        // its discount and customer phone.
        if (items(t, draftId).empty()) {
            db::DraftBillsCompanion c;
            c.paymentMethod = db::Value<QString>::null();
            c.cashPartPaise = db::Value<qint64>::null();
            t.update(kDrafts, c, QStringLiteral("id = ?"), {draftId});
        }
    });
}

void DraftBillRepository::setItemQty(db::Tx& tx, const QString& draftId, const QString& shopProductId,
                                     qint64 qtyMilli) const {
    // Less than one thousandth means removal. That path accepts a product that has no line, while
    // a positive quantity for a missing line throws below.
    if (qtyMilli < 1) {
        removeItem(tx, draftId, shopProductId);
        return;
    }
    tx.transaction([&](db::Tx& t) {
        touch(t, draftId);
        db::DraftBillItemsCompanion c;
        c.qtyMilli = qtyMilli;
        if (t.update(kItems, c, QStringLiteral("draft_bill_id = ? AND shop_product_id = ?"), {draftId, shopProductId}) ==
            0) {
            throw RecordStateError(QStringLiteral("That product is not on the draft"));
        }
    });
}

QCoro::Task<std::optional<db::DraftBill>> DraftBillRepository::draft(QString draftId) {
    // Inside the body the Db argument selects the static overload of the same name; the other read
    // wrappers work the same way.
    auto task = db_->read([draftId](db::Db& d) { return draft(d, draftId); });
    co_return co_await std::move(task);
}

QCoro::Task<std::optional<db::DraftBill>> DraftBillRepository::activeDraft() {
    auto task = db_->read([](db::Db& d) { return activeDraft(d); });
    co_return co_await std::move(task);
}

QCoro::Task<DraftBillRepository::Items> DraftBillRepository::items(QString draftId) {
    auto task = db_->read([draftId](db::Db& d) { return items(d, draftId); });
    co_return co_await std::move(task);
}

QCoro::Task<std::vector<StockShort>> DraftBillRepository::shortLines(QString draftId) {
    auto task = db_->read([draftId](db::Db& d) { return shortLines(d, draftId); });
    co_return co_await std::move(task);
}

QCoro::Task<bool> DraftBillRepository::isOnADraft(QString shopProductId) {
    auto task = db_->read([shopProductId](db::Db& d) { return isOnADraft(d, shopProductId); });
    co_return co_await std::move(task);
}

Subscription DraftBillRepository::watchActive(OnValue<std::optional<db::DraftBill>> onValue, OnError onError) {
    // Only the draft table is watched. Changes to the lines still reach this watcher because every
    // line edit also touches the draft row.
    return db_->watch<std::optional<db::DraftBill>>(
        {kDraftsName}, [](db::Db& d) { return activeDraft(d); }, std::move(onValue), std::move(onError));
}

Subscription DraftBillRepository::watchItems(QString draftId, OnValue<Items> onValue, OnError onError) {
    // Hears of changes to the lines table. When a draft is discarded, its lines vanish by cascade,
    // and the explicit announcement in discard is what reaches this watcher.
    return db_->watch<Items>(
        {kItemsName}, [draftId](db::Db& d) { return items(d, draftId); }, std::move(onValue), std::move(onError));
}

QCoro::Task<db::DraftBill> DraftBillRepository::startDraftFromCart(QString billId, std::vector<DraftLineInput> lines) {
    auto task = db_->transaction(
        [this, billId, lines = std::move(lines)](db::Tx& tx) { return startDraftFromCart(tx, billId, lines); });
    co_return co_await std::move(task);
}

QCoro::Task<void> DraftBillRepository::addItem(QString draftBillId, qint64 qtyMilli, QString shopProductId,
                                               qint64 unitPricePaise) {
    // The transaction overload makes the same checks; here a bad value is refused before a
    // transaction is opened.
    if (qtyMilli < 1) throwArgument("qtyMilli", "must be positive");
    if (unitPricePaise < 0) throwArgument("unitPricePaise", "must not be negative");
    auto task = db_->transaction([this, draftBillId, qtyMilli, shopProductId, unitPricePaise](db::Tx& tx) {
        addItem(tx, draftBillId, qtyMilli, shopProductId, unitPricePaise);
    });
    co_await std::move(task);
}

QCoro::Task<QString> DraftBillRepository::addItemToActiveDraft(qint64 qtyMilli, QString shopProductId,
                                                               qint64 unitPricePaise) {
    if (qtyMilli < 1) throwArgument("qtyMilli", "must be positive");
    if (unitPricePaise < 0) throwArgument("unitPricePaise", "must not be negative");
    auto task = db_->transaction([this, qtyMilli, shopProductId, unitPricePaise](db::Tx& tx) {
        return addItemToActiveDraft(tx, qtyMilli, shopProductId, unitPricePaise);
    });
    co_return co_await std::move(task);
}

QCoro::Task<std::optional<StockShort>> DraftBillRepository::addToActiveDraftIfInStock(qint64 qtyMilli,
                                                                                      QString shopProductId,
                                                                                      qint64 unitPricePaise) {
    if (qtyMilli < 1) throwArgument("qtyMilli", "must be positive");
    if (unitPricePaise < 0) throwArgument("unitPricePaise", "must not be negative");
    auto task = db_->transaction(
        [this, qtyMilli, shopProductId, unitPricePaise](db::Tx& tx) -> std::optional<StockShort> {
            // Stays 0 when there is no active draft or the product has no line on it yet.
            qint64 onBill = 0;
            if (const auto active = activeDraft(tx)) {
                if (const auto l = line(tx, active->id, shopProductId)) onBill = l->qtyMilli;
            }
            // The check is on the total the line would reach: with 2000 on the bill and 1500 more
            // asked for, 3500 must be available. Returning here leaves everything unwritten, so a
            // refused product does not create a draft either.
            if (auto s = stockCheck(tx, shopProductId, onBill, onBill + qtyMilli)) return s;
            // Looks up the active draft again, and inside the same transaction finds the one the
            // check used.
            addItemToActiveDraft(tx, qtyMilli, shopProductId, unitPricePaise);
            return std::nullopt;
        });
    co_return co_await std::move(task);
}

QCoro::Task<void> DraftBillRepository::setItemQty(QString draftId, QString shopProductId, qint64 qtyMilli) {
    auto task = db_->transaction([this, draftId, shopProductId, qtyMilli](db::Tx& tx) {
        setItemQty(tx, draftId, shopProductId, qtyMilli);
    });
    co_await std::move(task);
}

QCoro::Task<std::optional<StockShort>> DraftBillRepository::setItemQtyIfInStock(QString draftId,
                                                                                QString shopProductId,
                                                                                qint64 qtyMilli) {
    auto task = db_->transaction(
        [this, draftId, shopProductId, qtyMilli](db::Tx& tx) -> std::optional<StockShort> {
            // Zero or less is a removal, which needs no stock and so cannot be refused for a
            // shortage.
            if (qtyMilli > 0) {
                const auto l = line(tx, draftId, shopProductId);
                // qtyMilli is the new total and replaces what the line holds, so it is not added
                // to the current quantity. A missing line counts as 0 for the check, but
                // setItemQty then throws for it.
                if (auto s = stockCheck(tx, shopProductId, l ? l->qtyMilli : 0, qtyMilli)) return s;
            }
            setItemQty(tx, draftId, shopProductId, qtyMilli);
            return std::nullopt;
        });
    co_return co_await std::move(task);
}

QCoro::Task<void> DraftBillRepository::takeOneUnitOff(QString shopProductId) {
    auto task = db_->transaction([this, shopProductId](db::Tx& tx) {
        const auto active = activeDraft(tx);
        if (!active) return;
        const auto l = line(tx, active->id, shopProductId);
        if (!l) return;
        // Quantities are in thousandths, so 1000 is one unit. A line of 2500 drops to 1500, while
        // 1000 or 700 removes the line; if it was the last one, removeItem also clears the payment
        // choice.
        if (l->qtyMilli <= 1000) {
            removeItem(tx, active->id, shopProductId);
        } else {
            setItemQty(tx, active->id, shopProductId, l->qtyMilli - 1000);
        }
    });
    co_await std::move(task);
}

QCoro::Task<void> DraftBillRepository::removeItem(QString draftId, QString shopProductId) {
    auto task = db_->transaction(
        [this, draftId, shopProductId](db::Tx& tx) { removeItem(tx, draftId, shopProductId); });
    co_await std::move(task);
}

QCoro::Task<void> DraftBillRepository::setPaymentMethod(QString draftId, QString method) {
    // The text becomes an enum value before any transaction starts, so an unknown code never
    // reaches the payment column.
    const auto known = fromWire<PaymentMethod>(method);
    if (!known) throwArgument("method", "unknown payment method");
    co_await setPaymentMethod(std::move(draftId), *known);
}

QCoro::Task<void> DraftBillRepository::setPaymentMethod(QString draftId, PaymentMethod method) {
    auto task = db_->transaction([this, draftId, method](db::Tx& tx) {
        touch(tx, draftId);
        // A field left unset leaves its column alone. Choosing split again thus keeps the stored
        // cash part, while changing to another method erases it.
        db::DraftBillsCompanion c;
        c.paymentMethod = wireName(method);
        // Only a split keeps its cash part.
        if (method != PaymentMethod::split) c.cashPartPaise = db::Value<qint64>::null();
        tx.update(kDrafts, c, QStringLiteral("id = ?"), {draftId});
    });
    co_await std::move(task);
}

QCoro::Task<void> DraftBillRepository::setCashPart(QString draftId, std::optional<qint64> cashPaise) {
    auto task = db_->transaction([this, draftId, cashPaise](db::Tx& tx) {
        touch(tx, draftId);
        db::DraftBillsCompanion c;
        // Nothing, zero and a negative amount are all stored as null, so a stored cash part is at
        // least 1.
        c.cashPartPaise = cashPaise && *cashPaise > 0 ? db::Value<qint64>(*cashPaise) : db::Value<qint64>::null();
        // The condition on the method keeps a cash part off a draft that is not a split. In that
        // case no row changes and no error is raised, so the method must be set to split before
        // the cash part.
        tx.update(kDrafts, c, QStringLiteral("id = ? AND payment_method = ?"),
                  {draftId, wireName(PaymentMethod::split)});
    });
    co_await std::move(task);
}

QCoro::Task<void> DraftBillRepository::setCustomerPhone(QString draftId, std::optional<QString> phone) {
    auto task = db_->transaction([this, draftId, phone](db::Tx& tx) {
        touch(tx, draftId);
        db::DraftBillsCompanion c;
        c.customerPhone = phone;
        tx.update(kDrafts, c, QStringLiteral("id = ?"), {draftId});
    });
    co_await std::move(task);
}

QCoro::Task<void> DraftBillRepository::setDiscount(QString draftId, std::optional<DraftDiscount> discount) {
    auto task = db_->transaction([this, draftId, discount](db::Tx& tx) {
        touch(tx, draftId);
        db::DraftBillsCompanion c;
        // No range check is needed here, because a DraftDiscount can only be made through flat,
        // percent or of, which refuse bad values.
        if (discount) {
            c.discountType = wireName(discount->type());
            c.discountValue = discount->value();
        } else {
            // Type and value are cleared together, so no old amount is left behind to be read with
            // a type set later.
            c.discountType = db::Value<QString>::null();
            c.discountValue = qint64(0);
        }
        tx.update(kDrafts, c, QStringLiteral("id = ?"), {draftId});
    });
    co_await std::move(task);
}

// Discarding the same draft a second time returns 0 instead of throwing, as this path does not go
// through touch. The count is of draft rows and leaves out the lines that went with them.
QCoro::Task<qint64> DraftBillRepository::discard(QString draftId) {
    auto task = db_->read([draftId](db::Db& d) { return discard(d, draftId); });
    co_return co_await std::move(task);
}

}  // namespace tavelko
