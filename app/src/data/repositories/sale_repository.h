#pragma once

#include "core/clock.h"
#include "data/db/app_database.h"
#include "data/repositories/draft_bill_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "domain/bill_math.h"
#include "domain/device_identity.h"
#include "domain/payment_method.h"
#include "domain/uuid7_generator.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

namespace tavelko {

struct CompletedSale {
    QString billNumber;
    BillTotals totals;
    std::optional<QString> customerPhone;
    bool operator==(const CompletedSale&) const = default;
};

// What the cashier confirmed (the UPI page's code, or the cash confirmation), so that a
// bill changed meanwhile is refused rather than sold as it now stands.
struct SaleExpectations {
    std::optional<qint64> expectedCashPaise;
    std::optional<qint64> expectedNetPaise;
    bool upiConfirmed = false;
    std::optional<PaymentMethod> expectedMethod;
};

// Turns a draft into a sale: checks, bill number, "SALE_DELTA" event, stock and draft in
// one transaction. No network call.
class SaleRepository {
public:
    SaleRepository(db::AppDatabase* database, DraftBillRepository* drafts, ProductRepository* products,
                   SyncOutboxRepository* outbox, const Uuid7Generator* ids, NowMillis clock);

    // Raises SaleRefused; a refusal leaves every table as it was.
    QCoro::Task<CompletedSale> completeSale(QString draftId, DeviceIdentity identity, SaleExpectations expect = {});
    // Makes sure the next bill number is at least n; it never goes down.
    QCoro::Task<void> raiseNextBillNumberTo(qint64 n);

    CompletedSale completeSale(db::Tx& tx, const QString& draftId, const DeviceIdentity& identity,
                               const SaleExpectations& expect) const;

private:
    db::AppDatabase* db_;
    DraftBillRepository* drafts_;
    ProductRepository* products_;
    SyncOutboxRepository* outbox_;
    const Uuid7Generator* ids_;
    NowMillis clock_;
};

}  // namespace tavelko
