#pragma once

#include "core/clock.h"
#include "data/api/api_config.h"
#include "data/api/api_result.h"
#include "data/api/reply_verdict.h"
#include "data/restock/restock_quote_repository.h"
#include "data/sync/sync_worker_ports.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace tavelko {

// Brings the shop's restock offers from the server into the local store. Only the owner's
// device keeps offers; a poll on any other device empties them.
class RestockQuotePuller {
public:
    using ReadIdentity = RestockQuoteRepository::ReadIdentity;
    using AuthedGet = std::function<QCoro::Task<ApiResult>(QString path, std::optional<ApiQuery> query)>;

    static constexpr int kMaxPages = 4;
    static constexpr int kPageSize = 50;

    RestockQuotePuller(ReadIdentity readIdentity, AuthedGet get, RestockQuoteRepository* quotes, NowMillis clock);

    // Up to four pages of 50; `goOn` is asked before every page.
    QCoro::Task<PullOutcome> poll(SyncGoOn goOn);

private:
    QCoro::Task<PullOutcome> pollAs(DeviceIdentity identity, SyncGoOn goOn);

    ReadIdentity readIdentity_;
    AuthedGet get_;
    RestockQuoteRepository* quotes_;
    NowMillis clock_;
};

}  // namespace tavelko
