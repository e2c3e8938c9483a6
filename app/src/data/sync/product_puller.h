#pragma once

#include "core/timer_service.h"
#include "data/api/api_config.h"
#include "data/api/api_result.h"
#include "data/api/reply_verdict.h"
#include "data/repositories/product_pull_repository.h"
#include "data/repositories/sync_outbox_repository.h"
#include "data/sync/pull_settings_applier.h"
#include "data/sync/sync_worker_ports.h"
#include "domain/device_identity.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tavelko {

// Brings the shop's catalogue and stock figures from the server, one page after the stored
// cursor at a time; each page is merged and its cursor stored in one transaction, so a run
// that stops half-way resumes after the last page applied.
class ProductPuller {
public:
    using ReadIdentity = std::function<QCoro::Task<std::optional<DeviceIdentity>>()>;
    // An authenticated GET of a path with its query.
    using Get = std::function<QCoro::Task<ApiResult>(QString path, ApiQuery query)>;
    // The running count of products received during a first full pull; nothing once it ends.
    using Progress = std::function<void(std::optional<qint64>)>;

    static constexpr int kPageSize = 500;
    static constexpr int kMaxPages = 400;

    struct Deps {
        ProductPullRepository* pulls = nullptr;
        SyncOutboxRepository* outbox = nullptr;
        ReadIdentity readIdentity;
        Get get;
        std::shared_ptr<PullSettingsApplier> settings;
        Progress progress;
        TimerService* timers = nullptr;
        int pageSize = kPageSize;
        int maxPages = kMaxPages;
    };

    explicit ProductPuller(Deps deps);

    // One run. `goOn` is asked before every page; false ends the run as skipped.
    QCoro::Task<PullOutcome> pull(SyncGoOn goOn);

private:
    QCoro::Task<PullOutcome> run(SyncGoOn goOn, bool* firstFullPull);

    Deps deps_;
};

}  // namespace tavelko
