/*
 * Settles held overlay rows by the server's word on their event ids: settle() hands the overlay an
 * asker built on ask(), which posts one list of ids.
 */
#include "data/lan/stock_overlay_settler.h"

#include "data/api/reply_verdict.h"

namespace tavelko {

QCoro::Task<std::optional<EventStatusAnswer>> StockOverlaySettler::ask(PostJson post, std::vector<QString> eventIds) {
    nlohmann::ordered_json ids = nlohmann::ordered_json::array();
    for (const QString& id : eventIds) ids.push_back(id.toStdString());
    nlohmann::ordered_json body{{"eventIds", std::move(ids)}};
    const ApiResult reply = co_await post(QStringLiteral("/sync/events/status"), std::move(body));
    const ReplyVerdict verdict = classifyReply(reply);
    const auto* accepted = std::get_if<Accepted>(&verdict);
    // An accepted reply without a body also gives nothing, so it is never parsed as an answer.
    if (!accepted || !accepted->body) co_return std::nullopt;
    co_return EventStatusAnswer::parse(*accepted->body);
}

QCoro::Task<SettleResult> StockOverlaySettler::settle() {
    PostJson post = post_;
    // The asker owns a copy of the post function and keeps no pointer to this object.
    EventStatusAsk asker = [post](std::vector<QString> ids) { return ask(post, std::move(ids)); };
    try {
        co_await overlay_->settle(asker);
    } catch (...) {
        // The rows stay held; the next pull tries again.
    }
    co_return SettleResult{};
}

}  // namespace tavelko
