#include "data/api/api_config.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

TEST(ApiConfig, ResolvesAnHttpsAddressAndDropsOneTrailingSlash) {
    const auto r = ApiConfig::resolve(QStringLiteral("  https://api.example.in:8443/api/  "));
    ASSERT_TRUE(r.config);
    EXPECT_EQ(r.config->baseUri().toString(), QStringLiteral("https://api.example.in:8443/api"));
    EXPECT_TRUE(r.error.isEmpty());
}

TEST(ApiConfig, BuildTimeAddressIsValid) {
    const auto r = ApiConfig::resolve();
    EXPECT_TRUE(r.config) << r.error.toStdString();
}

TEST(ApiConfig, RefusesBadAddressesWithTheirReason) {
    const QString noAddress = QStringLiteral("This app was built without a server address (API_BASE_URL).");
    const QString invalid = QStringLiteral("The server address (API_BASE_URL) is not a valid address.");
    const QString extras = QStringLiteral("The server address must have no password, query or fragment.");
    const QString http = QStringLiteral("A release build only talks to the server over https.");
    const QString scheme = QStringLiteral("The server address must start with https://.");
    const std::vector<std::pair<QString, QString>> cases = {
        {"", noAddress},
        {"   ", noAddress},
        {"api.example.in", invalid},
        {"https://", invalid},
        {"https:///path", invalid},
        {"https://user:pw@api.example.in", extras},
        {"https://api.example.in?", extras},
        {"https://api.example.in/?a=1", extras},
        {"https://api.example.in/#top", extras},
        {"http://api.example.in", http},
        {"HTTP://api.example.in", http},
        {"http://api.example.in?x", extras},
        {"ftp://api.example.in", scheme},
        {"wss://api.example.in", scheme},
    };
    for (const auto& [raw, error] : cases) {
        const auto r = ApiConfig::resolve(raw);
        EXPECT_FALSE(r.config) << raw.toStdString();
        EXPECT_EQ(r.error, error) << raw.toStdString();
    }
}

TEST(ApiConfig, EndpointJoinsPathsWithoutDoubledSlashes) {
    const auto withPath = ApiConfig::resolve(QStringLiteral("https://h.example/api/")).config;
    const auto bare = ApiConfig::resolve(QStringLiteral("https://h.example")).config;
    const auto rootSlash = ApiConfig::resolve(QStringLiteral("https://h.example/")).config;
    ASSERT_TRUE(withPath && bare && rootSlash);
    EXPECT_EQ(withPath->endpoint(QStringLiteral("/auth/me")).toString(), QStringLiteral("https://h.example/api/auth/me"));
    EXPECT_EQ(bare->endpoint(QStringLiteral("/auth/me")).toString(), QStringLiteral("https://h.example/auth/me"));
    EXPECT_EQ(rootSlash->endpoint(QStringLiteral("/auth/me")).toString(), QStringLiteral("https://h.example/auth/me"));
}

TEST(ApiConfig, EndpointQueryIsEncodedAndAnEmptyQueryAddsNoQuestionMark) {
    const auto c = ApiConfig::resolve(QStringLiteral("https://h.example:444/v1")).config;
    ASSERT_TRUE(c);
    EXPECT_EQ(c->endpoint(QStringLiteral("/bills"), ApiQuery{}).toString(), QStringLiteral("https://h.example:444/v1/bills"));
    const QUrl u = c->endpoint(QStringLiteral("/bills"), ApiQuery{{"from", "2024-05-01"}, {"q", "a b&c+d=é"}});
    EXPECT_EQ(u.toString(QUrl::FullyEncoded),
              QStringLiteral("https://h.example:444/v1/bills?from=2024-05-01&q=a%20b%26c%2Bd%3D%C3%A9"));
}

TEST(ApiConfig, RealtimeAddressUsesWssAndTheBasePath) {
    const auto c = ApiConfig::resolve(QStringLiteral("https://h.example:444/api/")).config;
    ASSERT_TRUE(c);
    EXPECT_EQ(c->realtimeUri().toString(), QStringLiteral("wss://h.example:444/api/realtime"));
}

}  // namespace
}  // namespace tavelko
