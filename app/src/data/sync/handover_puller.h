#pragma once

#include "core/clock.h"
#include "data/api/api_result.h"
#include "data/api/reply_verdict.h"
#include "data/repositories/incoming_handover_repository.h"
#include "domain/device_identity.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace tavelko {

// Asks the server for the carts waiting at this counter and mirrors them into the
// incoming handovers; carts known only from the shop hub stay. A helper device holds none.
class HandoverPuller {
public:
    using ReadIdentity = std::function<QCoro::Task<std::optional<DeviceIdentity>>()>;
    using Get = std::function<QCoro::Task<ApiResult>(QString path)>;

    HandoverPuller(ReadIdentity readIdentity, Get get, IncomingHandoverRepository* incoming, NowMillis clock)
        : readIdentity_(std::move(readIdentity)), get_(std::move(get)), incoming_(incoming), clock_(std::move(clock)) {}

    // Never throws: a failure of any step is a retry, and changes nothing.
    QCoro::Task<PullOutcome> poll();

private:
    ReadIdentity readIdentity_;
    Get get_;
    IncomingHandoverRepository* incoming_;
    NowMillis clock_;
};

}  // namespace tavelko
