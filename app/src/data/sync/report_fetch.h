#pragma once

#include "data/api/api_config.h"
#include "data/api/api_result.h"
#include "data/api/reply_verdict.h"
#include "domain/device_identity.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace tavelko {

// What the report refreshers are given: the stored device identity and the authenticated
// GET (path and query, the query percent-encoded by the API client).
using ReadIdentity = std::function<QCoro::Task<std::optional<DeviceIdentity>>()>;
using AuthedGet = std::function<QCoro::Task<ApiResult>(QString path, std::optional<ApiQuery> query)>;

// One GET, classified; an error of the call itself is a transient server problem.
QCoro::Task<ReplyVerdict> askServer(AuthedGet get, QString path, std::optional<ApiQuery> query);

// The decoded answer written back as JSON text, as the caches keep it; empty for no body.
QString answerText(const std::optional<nlohmann::ordered_json>& body);

}  // namespace tavelko
