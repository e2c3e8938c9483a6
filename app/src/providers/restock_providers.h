#pragma once

#include "data/api/api_result.h"
#include "data/restock/restock_quote_puller.h"
#include "data/restock/restock_quote_repository.h"
#include "data/sync/sync_worker_ports.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/core_providers.h"
#include "providers/live_entry.h"
#include "providers/repository_providers.h"
#include "providers/session_repository_providers.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

namespace restock_detail {
// This device's stored identity, read afresh from the container's repository at each call.
inline RestockQuoteRepository::ReadIdentity identityReader(Container& c) {
    Container* container = &c;
    return [container]() -> QCoro::Task<std::optional<DeviceIdentity>> {
        return container->read(deviceIdentityRepositoryProvider).read();
    };
}
}  // namespace restock_detail

inline const Provider<RestockQuoteRepository> restockQuoteRepositoryProvider{
    "restockQuoteRepositoryProvider", [](Container& c) {
        return std::make_shared<RestockQuoteRepository>(&c.read(appDatabaseProvider),
                                                        &c.read(syncOutboxRepositoryProvider), &c.read(uuid7Provider),
                                                        restock_detail::identityReader(c), c.read(nowMillisProvider));
    }};

inline const Provider<RestockQuotePuller> restockQuotePullerProvider{
    "restockQuotePullerProvider", [](Container& c) {
        Container* container = &c;
        RestockQuotePuller::AuthedGet get = [container](QString path, std::optional<ApiQuery> query) {
            return container->read(authServiceProvider).authedGet(std::move(path), std::move(query));
        };
        return std::make_shared<RestockQuotePuller>(restock_detail::identityReader(c), std::move(get),
                                                    &c.read(restockQuoteRepositoryProvider), c.read(nowMillisProvider));
    }};

// Downloads the seller's photo, "/files/" and the file id, as bytes held in memory only.
struct SellerSelfieFetcher {
    std::function<QCoro::Task<ApiResult>(QString fileId)> fetch;
};
extern const Provider<SellerSelfieFetcher> sellerSelfieFetcherProvider;
// "/files/" and the file id, percent-encoded: the id is data and never shapes the path.
QString sellerPhotoPath(const QString& fileId);

// Every stored offer, newest first.
extern const LiveProvider<std::vector<db::RestockQuoteRow>> restockOffersProvider;
// Offers that await the owner's answer, counted with one clock reading whenever the list
// changes; 0 while the list has not come.
extern const LiveProvider<int> restockWaitingCountProvider;
// One offer and its lines, by quote id; released when no screen watches them.
extern const LiveFamily<std::optional<db::RestockQuoteRow>> restockOfferProvider;
extern const LiveFamily<std::vector<db::RestockQuoteLineRow>> restockOfferLinesProvider;

// The sync worker's restock slots: the quote poll, and the answer settled or reopened
// inside the worker's transaction that acknowledges or rejects its event.
void fillRestockWorkerPorts(SyncWorkerPorts& ports, std::shared_ptr<RestockQuotePuller> puller);

// Sent, not past its expiry, and never answered.
bool offerAwaitsAnswer(const db::RestockQuoteRow& row, qint64 nowMs);

}  // namespace tavelko
