#pragma once

#include "core/clock.h"
#include "data/inventory/catalogue_admin_results.h"
#include "domain/device_identity.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace tavelko {

class AuthService;
class Uuid7Generator;

// The owner's online stock calls: an item's batches, a batch's buy price and a stock count
// checked against the server's books. One request per call, no retry, nothing written
// locally. Never throws for a server or network outcome.
class StockAdminService {
public:
    StockAdminService(std::shared_ptr<AuthService> auth, std::shared_ptr<Uuid7Generator> ids, NowMillis clock)
        : auth_(std::move(auth)), ids_(std::move(ids)), clock_(std::move(clock)) {}

    // `finished` asks for finished batches too; at most `limit` of them.
    QCoro::Task<StockCallResult<BatchList>> batches(QString productId, bool finished, int limit);
    QCoro::Task<StockCallResult<BatchPriceAnswer>> editBatchPrice(DeviceIdentity identity, QString batchId,
                                                                  qint64 purchasePricePaise);
    // A count above the books is countAboveStock carrying the server's quantity.
    QCoro::Task<StockCallResult<StockCountAnswer>> countStock(DeviceIdentity identity, QString productId,
                                                              qint64 countedMilli);

private:
    std::shared_ptr<AuthService> auth_;
    std::shared_ptr<Uuid7Generator> ids_;
    NowMillis clock_;
};

}  // namespace tavelko
