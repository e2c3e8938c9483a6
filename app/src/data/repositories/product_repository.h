#pragma once

#include "core/observable.h"
#include "data/db/app_database.h"
#include "domain/product_edit.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tavelko {

inline const QString kRelabelServerCode = QStringLiteral("SERVER_CODE");
inline const QString kRelabelMovedForOther = QStringLiteral("MOVED_FOR_OTHER");

// The one access path to the catalogue rows and the relabel notices. Writes no outbox
// event: callers that must tell the server write it in the same transaction.
class ProductRepository {
public:
    using Rows = std::vector<db::ShopProductRow>;
    template <class T>
    using OnValue = std::function<void(const T&)>;
    using OnError = std::function<void(std::exception_ptr)>;

    explicit ProductRepository(db::AppDatabase* database) : db_(database) {}

    // --- lookups, inside a caller's body ---
    static std::optional<db::ShopProductRow> byId(db::Db& d, const QString& productId);
    static std::optional<db::ShopProductRow> byPlu(db::Db& d, const QString& shopId, qint64 plu);
    static std::optional<db::ShopProductRow> anyByBarcode(db::Db& d, const QString& shopId, const QString& barcode);
    static qint64 nextFreePlu(db::Db& d, const QString& shopId);

    QCoro::Task<std::optional<db::ShopProductRow>> byId(QString productId);
    QCoro::Task<std::optional<db::ShopProductRow>> byPlu(QString shopId, qint64 plu);
    QCoro::Task<std::optional<db::ShopProductRow>> anyByBarcode(QString shopId, QString barcode);
    QCoro::Task<qint64> nextFreePlu(QString shopId);

    // --- watched queries ---
    Subscription watchActive(QString shopId, OnValue<Rows> onValue, OnError onError = {});
    Subscription watchActivePage(QString shopId, qint64 limit, OnValue<Rows> onValue, OnError onError = {});
    Subscription watchLowStock(QString shopId, OnValue<Rows> onValue, OnError onError = {});
    // Active products of the shop whose category code is (or, with `exclude`, is not) one
    // of `codes`; by item number, at most `limit`.
    Subscription watchActiveInCategories(QString shopId, QStringList codes, bool exclude, qint64 limit,
                                         OnValue<Rows> onValue, OnError onError = {});
    // The number of active products of the shop per stored category code.
    Subscription watchActiveCountsByCategory(QString shopId, OnValue<std::map<QString, qint64>> onValue,
                                             OnError onError = {});
    Subscription watchById(QString productId, OnValue<std::optional<db::ShopProductRow>> onValue,
                           OnError onError = {});
    Subscription watchRelabelNotices(OnValue<std::vector<db::RelabelNotice>> onValue, OnError onError = {});

    // --- changes inside a caller's transaction: relative updates of the stored stock ---
    static void decrementStock(db::Db& d, const QString& productId, qint64 qtyMilli);
    static void applyStockIn(db::Db& d, const QString& productId, qint64 qtyMilli,
                             std::optional<qint64> newSellingPricePaise = std::nullopt);
    static void upsertAll(db::Db& d, const Rows& rows);
    static void noteRelabel(db::Db& d, const db::ShopProductRow& before, qint64 newCode, qint64 nowMs,
                            const QString& reason);
    // Adopts the server's item number; answers the ids whose number changed, in order.
    static std::vector<QString> applyServerItemCode(db::Db& d, qint64 nowMs, const QString& productId,
                                                    qint64 serverCode, const QString& shopId);

    // --- changes of their own ---
    QCoro::Task<void> decrementStock(QString productId, qint64 qtyMilli);
    QCoro::Task<void> applyStockIn(QString productId, qint64 qtyMilli,
                                   std::optional<qint64> newSellingPricePaise = std::nullopt);
    QCoro::Task<void> upsertAll(Rows rows);
    QCoro::Task<void> setActive(QString productId, bool active, qint64 nowMs);
    QCoro::Task<void> setStockFromServer(QString productId, qint64 stockMilli, qint64 nowMs);
    QCoro::Task<void> applyServerEdit(QString productId, EditedProduct edited, qint64 nowMs);
    QCoro::Task<std::vector<QString>> applyServerItemCode(qint64 nowMs, QString productId, qint64 serverCode,
                                                          QString shopId);
    QCoro::Task<void> dismissRelabelNotice(QString productId);
    // Deletes the notice the shopkeeper saw, only while it is still that notice: one that
    // changed since (the item was numbered again) stays, with its new number, to be seen.
    // True when it was deleted.
    QCoro::Task<bool> dismissRelabelNotice(db::RelabelNotice shown);

private:
    static void setCode(db::Db& d, const QString& productId, qint64 code, qint64 nowMs);

    db::AppDatabase* db_;
};

}  // namespace tavelko
