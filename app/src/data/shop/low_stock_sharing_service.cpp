#include "data/shop/low_stock_sharing_service.h"

#include "core/overloaded.h"
#include "data/api/json_reader.h"

namespace tavelko {

nlohmann::ordered_json buildSharingChange(bool value) { return nlohmann::ordered_json{{"shareLowStock", value}}; }

std::optional<LowStockSharing> parseLowStockSharing(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    JsonReader r(json);
    const auto share = r.boolean("shareLowStock");
    const auto location = r.boolean("locationSet");
    if (r.failed() || !share || !location) return std::nullopt;
    return LowStockSharing{*share, *location};
}

SharingResult LowStockSharingService::answer(const ApiResult& result) {
    return std::visit(
        overloaded{[](const ApiOk& ok) -> SharingResult {
                       const auto sharing = ok.value ? parseLowStockSharing(*ok.value) : std::nullopt;
                       if (!sharing) return SharingProblem{SharingProblemKind::unavailable, std::nullopt};
                       return SharingOk{*sharing};
                   },
                   [](const ApiOffline&) -> SharingResult { return SharingProblem{SharingProblemKind::offline, {}}; },
                   [](const ApiRateLimited& l) -> SharingResult {
                       return SharingProblem{SharingProblemKind::tooManyRequests, l.retryAfter};
                   },
                   [](const ApiUnauthorized&) -> SharingResult {
                       return SharingProblem{SharingProblemKind::sessionEnded, {}};
                   },
                   [](const ApiRejected& r) -> SharingResult {
                       if (r.status == 403) return SharingProblem{SharingProblemKind::notAllowed, {}};
                       if (r.status == 404) return SharingProblem{SharingProblemKind::notFound, {}};
                       return SharingProblem{SharingProblemKind::unavailable, {}};
                   },
                   [](const ApiFailed&) -> SharingResult { return SharingProblem{SharingProblemKind::unavailable, {}}; }},
        result);
}

QCoro::Task<SharingResult> LowStockSharingService::read() {
    auto auth = auth_;
    const ApiResult r = co_await auth->authedGet(kPath);
    co_return answer(r);
}

QCoro::Task<SharingResult> LowStockSharingService::change(bool value) {
    auto auth = auth_;
    const ApiResult r = co_await auth->authedPut(kPath, buildSharingChange(value));
    co_return answer(r);
}

}  // namespace tavelko
