#include "data/api/api_config.h"

#include <stdexcept>

#ifndef TAVELKO_API_BASE_URL
#define TAVELKO_API_BASE_URL ""
#endif

namespace tavelko {

namespace {

QString withoutTrailingSlash(QString path) {
    if (path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

}  // namespace

bool isPathSegment(const QString& value) {
    return !value.isEmpty() && value != QLatin1String(".") && value != QLatin1String("..");
}

QString pathSegment(const QString& value) {
    if (!isPathSegment(value)) throw std::invalid_argument("pathSegment: empty, \".\" or \"..\"");
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

ApiConfigResult ApiConfig::resolve() {
    return resolve(QString::fromUtf8(TAVELKO_API_BASE_URL));
}

ApiConfigResult ApiConfig::resolve(const QString& raw) {
    const QString text = raw.trimmed();
    if (text.isEmpty()) {
        return {std::nullopt, QStringLiteral("This app was built without a server address (API_BASE_URL).")};
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.authority().isEmpty() || url.host().isEmpty()) {
        return {std::nullopt, QStringLiteral("The server address (API_BASE_URL) is not a valid address.")};
    }
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) {
        return {std::nullopt, QStringLiteral("The server address must have no password, query or fragment.")};
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return {ApiConfig(clean(url)), QString()};
    if (scheme == QLatin1String("http")) {
        return {std::nullopt, QStringLiteral("A release build only talks to the server over https.")};
    }
    return {std::nullopt, QStringLiteral("The server address must start with https://.")};
}

QUrl ApiConfig::clean(QUrl uri) {
    uri.setPath(withoutTrailingSlash(uri.path(QUrl::FullyEncoded)), QUrl::TolerantMode);
    return uri;
}

QUrl ApiConfig::endpoint(const QString& path, const std::optional<ApiQuery>& query) const {
    QUrl url = baseUri_;
    url.setPath(withoutTrailingSlash(baseUri_.path(QUrl::FullyEncoded)) + path, QUrl::TolerantMode);
    if (query && !query->empty()) {
        QByteArray encoded;
        for (const auto& [name, value] : *query) {
            if (!encoded.isEmpty()) encoded += '&';
            encoded += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
        }
        url.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    }
    return url;
}

QUrl ApiConfig::realtimeUri() const {
    QUrl url = baseUri_;
    url.setScheme(baseUri_.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? QStringLiteral("wss")
                                                                                                : QStringLiteral("ws"));
    url.setPath(withoutTrailingSlash(baseUri_.path(QUrl::FullyEncoded)) + QStringLiteral("/realtime"),
                QUrl::TolerantMode);
    return url;
}

}  // namespace tavelko
