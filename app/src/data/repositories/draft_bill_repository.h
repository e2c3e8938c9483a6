#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/db/app_database.h"
#include "domain/discount_type.h"
#include "domain/payment_method.h"
#include "domain/stock_guard.h"
#include "domain/uuid7_generator.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tavelko {

// A discount to store on a draft; made only by its two constructors.
class DraftDiscount {
public:
    static DraftDiscount flat(qint64 paise);
    static DraftDiscount percent(qint64 basisPoints);
    // flat or percent by its type.
    static DraftDiscount of(DiscountType type, qint64 value);
    DiscountType type() const { return type_; }
    qint64 value() const { return value_; }

private:
    DraftDiscount(DiscountType type, qint64 value) : type_(type), value_(value) {}
    DiscountType type_;
    qint64 value_;
};

// One line of a cart to put on a draft.
struct DraftLineInput {
    qint64 qtyMilli = 0;
    QString shopProductId;
    qint64 unitPricePaise = 0;
};

// The bills this device is building. The active draft is the one changed last. Drafts never
// leave the device and write no outbox event.
class DraftBillRepository {
public:
    template <class T>
    using OnValue = std::function<void(const T&)>;
    using OnError = std::function<void(std::exception_ptr)>;
    using Items = std::vector<db::DraftBillItemRow>;

    DraftBillRepository(db::AppDatabase* database, const Uuid7Generator* ids, NowMillis clock);

    // --- reads inside a caller's body ---
    static std::optional<db::DraftBill> draft(db::Db& d, const QString& draftId);
    static std::optional<db::DraftBill> activeDraft(db::Db& d);
    static Items items(db::Db& d, const QString& draftId);
    static std::vector<StockShort> shortLines(db::Db& d, const QString& draftId);
    // The same check over lines already read.
    static std::vector<StockShort> shortLinesOf(db::Db& d, const Items& lines);
    static bool isOnADraft(db::Db& d, const QString& shopProductId);
    // Deletes the draft and its lines; the number of drafts deleted.
    static qint64 discard(db::Db& d, const QString& draftId);

    // --- changes inside a caller's transaction ---
    db::DraftBill startDraft(db::Tx& tx) const;
    db::DraftBill startDraftFromCart(db::Tx& tx, const QString& billId, const std::vector<DraftLineInput>& lines) const;
    void addItem(db::Tx& tx, const QString& draftBillId, qint64 qtyMilli, const QString& shopProductId,
                 qint64 unitPricePaise) const;

    // --- asynchronous reads ---
    QCoro::Task<std::optional<db::DraftBill>> draft(QString draftId);
    QCoro::Task<std::optional<db::DraftBill>> activeDraft();
    QCoro::Task<Items> items(QString draftId);
    QCoro::Task<std::vector<StockShort>> shortLines(QString draftId);
    QCoro::Task<bool> isOnADraft(QString shopProductId);
    Subscription watchActive(OnValue<std::optional<db::DraftBill>> onValue, OnError onError = {});
    Subscription watchItems(QString draftId, OnValue<Items> onValue, OnError onError = {});

    // --- changes, each one transaction ---
    QCoro::Task<db::DraftBill> startDraftFromCart(QString billId, std::vector<DraftLineInput> lines);
    QCoro::Task<void> addItem(QString draftBillId, qint64 qtyMilli, QString shopProductId, qint64 unitPricePaise);
    QCoro::Task<QString> addItemToActiveDraft(qint64 qtyMilli, QString shopProductId, qint64 unitPricePaise);
    // The shortage that stopped the addition, or nothing when it was added.
    QCoro::Task<std::optional<StockShort>> addToActiveDraftIfInStock(qint64 qtyMilli, QString shopProductId,
                                                                     qint64 unitPricePaise);
    QCoro::Task<void> setItemQty(QString draftId, QString shopProductId, qint64 qtyMilli);
    QCoro::Task<std::optional<StockShort>> setItemQtyIfInStock(QString draftId, QString shopProductId,
                                                               qint64 qtyMilli);
    QCoro::Task<void> takeOneUnitOff(QString shopProductId);
    QCoro::Task<void> removeItem(QString draftId, QString shopProductId);
    // The wire code as a screen gives it; an unknown one is an argument error.
    QCoro::Task<void> setPaymentMethod(QString draftId, QString method);
    QCoro::Task<void> setPaymentMethod(QString draftId, PaymentMethod method);
    QCoro::Task<void> setCashPart(QString draftId, std::optional<qint64> cashPaise);
    QCoro::Task<void> setCustomerPhone(QString draftId, std::optional<QString> phone);
    QCoro::Task<void> setDiscount(QString draftId, std::optional<DraftDiscount> discount);
    QCoro::Task<qint64> discard(QString draftId);

private:
    void touch(db::Db& d, const QString& draftId) const;
    QString addItemToActiveDraft(db::Tx& tx, qint64 qtyMilli, const QString& shopProductId,
                                 qint64 unitPricePaise) const;
    void setItemQty(db::Tx& tx, const QString& draftId, const QString& shopProductId, qint64 qtyMilli) const;
    void removeItem(db::Tx& tx, const QString& draftId, const QString& shopProductId) const;
    static std::optional<StockShort> stockCheck(db::Db& d, const QString& shopProductId, qint64 onBillMilli,
                                                qint64 wantedMilli);
    static std::optional<db::DraftBillItemRow> line(db::Db& d, const QString& draftId, const QString& shopProductId);

    db::AppDatabase* db_;
    const Uuid7Generator* ids_;
    NowMillis clock_;
};

}  // namespace tavelko
