#pragma once

#include <QString>
#include <QUrl>

#include <optional>
#include <utility>
#include <vector>

namespace tavelko {

// Query parameters of a call, in the order given.
using ApiQuery = std::vector<std::pair<QString, QString>>;

// Whether `value` can stand as one segment of a request path: not empty, and not "." or
// ".." (addresses resolve those away whatever their encoding).
bool isPathSegment(const QString& value);
// `value` as one segment of a request path: every byte but letters, digits and "-._~" is
// percent-encoded, so an id from an answer or a scanned code never adds a segment, a query
// or a fragment. A value that fails isPathSegment is refused with std::invalid_argument.
QString pathSegment(const QString& value);

// The API server's base address: https, a host, no user info, query or fragment.
class ApiConfig {
public:
    explicit ApiConfig(QUrl baseUri) : baseUri_(std::move(baseUri)) {}

    const QUrl& baseUri() const { return baseUri_; }

    // The address of a call: the base path (without a trailing "/") followed by `path`
    // unchanged; the query only when there is at least one parameter.
    QUrl endpoint(const QString& path, const std::optional<ApiQuery>& query = std::nullopt) const;

    // The server's change notices: scheme wss ("ws" under a base that is not https, which
    // the connector refuses outside tests), path "/realtime" under the base path.
    QUrl realtimeUri() const;

    // Resolves the build-time base address.
    static struct ApiConfigResult resolve();
    // Resolves `raw` the same way.
    static struct ApiConfigResult resolve(const QString& raw);

    // The address with one trailing "/" of its path removed.
    static QUrl clean(QUrl uri);

private:
    QUrl baseUri_;
};

// Either a configuration or the English reason why the address was refused.
struct ApiConfigResult {
    std::optional<ApiConfig> config;
    QString error;
};

}  // namespace tavelko
