/*
 * Wraps one authenticated GET so that its callers handle a verdict instead of exceptions, and
 * turns an answer's body back into text for storing.
 */
#include "data/sync/report_fetch.h"

namespace tavelko {

QCoro::Task<ReplyVerdict> askServer(AuthedGet get, QString path, std::optional<ApiQuery> query) {
    try {
        const ApiResult reply = co_await get(std::move(path), std::move(query));
        co_return classifyReply(reply);
    } catch (...) {
        co_return ReplyVerdict{unexpectedFailure()};
    }
}

QString answerText(const std::optional<nlohmann::ordered_json>& body) {
    if (!body) return {};
    // The replace handler substitutes invalid UTF-8, where the default handler would throw.
    return QString::fromStdString(body->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace tavelko
