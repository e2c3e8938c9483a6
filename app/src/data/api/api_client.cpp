#include "data/api/api_client.h"

#include "domain/json_read.h"

#include <stdexcept>

namespace tavelko {

namespace {

std::optional<nlohmann::ordered_json> parseJson(const QString& text) {
    const std::string utf8 = text.toStdString();
    auto value = nlohmann::ordered_json::parse(utf8, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

using json_read::nonEmptyText;

QString headerOf(const HttpResponseData& r, const QString& name) {
    const auto it = r.headers.find(name);
    return it == r.headers.end() ? QString() : it->second;
}

}  // namespace

ApiClient::ApiClient(std::shared_ptr<HttpTransport> transport, std::optional<ApiConfig> config)
    : transport_(std::move(transport)), config_(std::move(config)) {}

QCoro::Task<ApiResult> ApiClient::get(QString path, std::optional<QString> bearer, std::optional<ApiQuery> query) const {
    return send({.method = QStringLiteral("GET"), .path = std::move(path), .bearer = std::move(bearer),
                 .query = std::move(query)});
}

QCoro::Task<ApiResult> ApiClient::post(QString path, std::optional<Json> json, std::optional<QString> bearer) const {
    return send({.method = QStringLiteral("POST"), .path = std::move(path), .bearer = std::move(bearer),
                 .json = std::move(json)});
}

QCoro::Task<ApiResult> ApiClient::put(QString path, std::optional<Json> json, std::optional<QString> bearer) const {
    return send({.method = QStringLiteral("PUT"), .path = std::move(path), .bearer = std::move(bearer),
                 .json = std::move(json)});
}

QCoro::Task<ApiResult> ApiClient::patch(QString path, std::optional<Json> json, std::optional<QString> bearer) const {
    return send({.method = QStringLiteral("PATCH"), .path = std::move(path), .bearer = std::move(bearer),
                 .json = std::move(json)});
}

QCoro::Task<ApiResult> ApiClient::del(QString path, std::optional<QString> bearer) const {
    return send({.method = QStringLiteral("DELETE"), .path = std::move(path), .bearer = std::move(bearer)});
}

QCoro::Task<ApiResult> ApiClient::postBytes(QByteArray bytes, std::optional<ApiQuery> query,
                                            std::optional<QString> bearer) const {
    return send({.method = QStringLiteral("POST"), .path = QStringLiteral("/files"), .bearer = std::move(bearer),
                 .bytes = std::move(bytes), .contentType = QStringLiteral("image/jpeg"), .query = std::move(query),
                 .timeout = kUploadTimeout});
}

QCoro::Task<ApiResult> ApiClient::getBytes(QString path, std::optional<QString> bearer) const {
    return send({.method = QStringLiteral("GET"), .path = std::move(path), .bearer = std::move(bearer),
                 .wantBytes = true, .maxBytes = kImageCap});
}

QCoro::Task<ApiResult> ApiClient::send(SendArgs args) const {
    if (!config_) co_return ApiFailed{};
    // Kept here so the transport outlives this call even if the client goes.
    const auto transport = transport_;

    HttpRequestData request;
    request.method = args.method;
    request.headers.emplace_back(QStringLiteral("Accept"), args.wantBytes
                                                               ? QStringLiteral("image/jpeg, image/png, image/webp")
                                                               : QStringLiteral("application/json"));
    if (args.json) request.headers.emplace_back(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
    if (args.bytes) request.headers.emplace_back(QStringLiteral("Content-Type"), args.contentType);
    if (args.bearer) request.headers.emplace_back(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + *args.bearer);
    request.uri = config_->endpoint(args.path, args.query);
    if (args.json) {
        try {
            request.body = QString::fromStdString(args.json->dump());
        } catch (const nlohmann::json::exception&) {
            throw std::invalid_argument("json: not valid UTF-8");
        }
    }
    request.bytes = std::move(args.bytes);
    request.timeout = args.timeout;
    request.wantBytes = args.wantBytes;
    request.maxBytes = args.maxBytes;

    HttpResponseData response;
    try {
        response = co_await transport->send(std::move(request));
    } catch (const TransportFailure& failure) {
        // A server that took the request but did not answer in time is there, only slow or
        // broken: that is the service failing, not the connection.
        if (failure.timedOut() && failure.serverReached()) co_return ApiFailed{};
        co_return ApiOffline{};
    }
    co_return mapResponse(response, args.wantBytes);
}

ApiResult ApiClient::mapResponse(const HttpResponseData& response, bool wantBytes) {
    const int status = response.status;
    if (status == 401) return ApiUnauthorized{};
    if (status == 429) return ApiRateLimited{retryAfterSeconds(headerOf(response, QStringLiteral("retry-after")))};
    if (status >= 200 && status <= 299) {
        if (wantBytes) {
            const QString type = headerOf(response, QStringLiteral("content-type")).section(QLatin1Char(';'), 0, 0)
                                     .trimmed()
                                     .toLower();
            const bool allowed = type == QLatin1String("image/jpeg") || type == QLatin1String("image/png") ||
                                 type == QLatin1String("image/webp");
            if (!allowed || !response.bytes || response.bytes->isEmpty()) return ApiFailed{};
            return ApiOk{std::nullopt, *response.bytes};
        }
        if (response.body.isEmpty()) return ApiOk{};
        auto value = parseJson(response.body);
        if (!value) return ApiFailed{};
        return ApiOk{std::move(value), {}};
    }
    if (status >= 400 && status <= 499) return errorBody(status, response.body);
    return ApiFailed{};
}

ApiRejected ApiClient::errorBody(int status, const QString& body) {
    ApiRejected out{status, std::nullopt, std::nullopt};
    if (body.isEmpty()) return out;
    const auto value = parseJson(body);
    if (!value || !value->is_object()) return out;
    out.code = nonEmptyText(*value, "code");
    out.serverQuantity = nonEmptyText(*value, "serverQuantity");
    return out;
}

std::optional<qint64> ApiClient::retryAfterSeconds(const QString& header) {
    bool ok = false;
    const qint64 seconds = header.trimmed().toLongLong(&ok, 10);
    if (!ok || seconds < 1) return std::nullopt;
    return seconds;
}

}  // namespace tavelko
