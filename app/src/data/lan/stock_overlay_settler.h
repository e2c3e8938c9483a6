#pragma once

#include "data/api/api_result.h"
#include "data/repositories/stock_overlay_repository.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>

namespace tavelko {

// The authenticated POST of a JSON object to the API server.
using PostJson = std::function<QCoro::Task<ApiResult>(QString path, nlohmann::ordered_json body)>;

// Asks the server (POST "/sync/events/status") which of the held heard sales it has, and
// settles the overlay by its answer. Runs before each product pull.
class StockOverlaySettler {
public:
    StockOverlaySettler(StockOverlayRepository* overlay, PostJson post) : overlay_(overlay), post_(std::move(post)) {}

    // One settling pass; never fails: an unusable answer or any error leaves the rest held
    // for the next pass.
    QCoro::Task<SettleResult> settle();

    // The ask of one chunk: the parsed answer of an accepted reply, else nothing.
    static QCoro::Task<std::optional<EventStatusAnswer>> ask(PostJson post, std::vector<QString> eventIds);

private:
    StockOverlayRepository* overlay_;
    PostJson post_;
};

}  // namespace tavelko
