#pragma once

#include "data/api/api_config.h"
#include "data/api/api_result.h"
#include "data/api/http_transport.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace tavelko {

// Builds every request to the API server and turns whatever happens into one ApiResult.
// Knows nothing of tokens: callers pass the bearer token, or none.
class ApiClient {
public:
    using Json = nlohmann::ordered_json;

    static constexpr qint64 kImageCap = 5242880;
    static constexpr std::chrono::milliseconds kUploadTimeout{90000};

    // Without `config` (the base address was refused) every call gives ApiFailed.
    ApiClient(std::shared_ptr<HttpTransport> transport, std::optional<ApiConfig> config);

    const std::optional<ApiConfig>& config() const { return config_; }

    QCoro::Task<ApiResult> get(QString path, std::optional<QString> bearer = std::nullopt,
                               std::optional<ApiQuery> query = std::nullopt) const;
    QCoro::Task<ApiResult> post(QString path, std::optional<Json> json = std::nullopt,
                                std::optional<QString> bearer = std::nullopt) const;
    QCoro::Task<ApiResult> put(QString path, std::optional<Json> json = std::nullopt,
                               std::optional<QString> bearer = std::nullopt) const;
    QCoro::Task<ApiResult> patch(QString path, std::optional<Json> json = std::nullopt,
                                 std::optional<QString> bearer = std::nullopt) const;
    // DELETE (named so because `delete` is a keyword).
    QCoro::Task<ApiResult> del(QString path, std::optional<QString> bearer = std::nullopt) const;
    // Posts a JPEG image to "/files".
    QCoro::Task<ApiResult> postBytes(QByteArray bytes, std::optional<ApiQuery> query = std::nullopt,
                                     std::optional<QString> bearer = std::nullopt) const;
    // Downloads an image (jpeg, png or webp).
    QCoro::Task<ApiResult> getBytes(QString path, std::optional<QString> bearer = std::nullopt) const;

    struct SendArgs {
        QString method;
        QString path;
        std::optional<QString> bearer;
        std::optional<Json> json;
        std::optional<QByteArray> bytes;
        QString contentType;
        std::optional<ApiQuery> query;
        std::optional<std::chrono::milliseconds> timeout;
        bool wantBytes = false;
        std::optional<qint64> maxBytes;
    };
    // The one routine behind every call.
    QCoro::Task<ApiResult> send(SendArgs args) const;

    // Maps a transport answer to a result.
    static ApiResult mapResponse(const HttpResponseData& response, bool wantBytes);
    // The "code" and "serverQuantity" texts of a 4xx error body.
    static ApiRejected errorBody(int status, const QString& body);
    // The Retry-After seconds, when a whole number of at least 1.
    static std::optional<qint64> retryAfterSeconds(const QString& header);

private:
    std::shared_ptr<HttpTransport> transport_;
    std::optional<ApiConfig> config_;
};

}  // namespace tavelko
