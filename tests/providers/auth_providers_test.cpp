/*
 * Checks how the container wires the authentication objects. Reading an entry builds what it
 * depends on; the tests then look at which entries were built, which instances are shared, and
 * what follows when an entry is replaced before the first read.
 */
#include "providers/auth_providers.h"
#include "support/coro_runner.h"
#include "support/fake_refresh_token_store.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

TEST(AuthProviders, AuthServiceIsBuiltOnceOverTheSharedClientAndStore) {
    Container c;
    auto& auth = c.read(authServiceProvider);
    EXPECT_EQ(&auth, &c.read(authServiceProvider));
    EXPECT_TRUE(c.isBuilt(httpTransportProvider));
    EXPECT_TRUE(c.isBuilt(apiConfigProvider));
    EXPECT_TRUE(c.isBuilt(refreshTokenStoreProvider));
    EXPECT_TRUE(c.isBuilt(installIdSourceProvider));
    EXPECT_EQ(auth.client().get(), &c.read(apiClientProvider));
    EXPECT_EQ(auth.deviceLabel(), QStringLiteral("Windows PC"));
    EXPECT_EQ(auth.toString(), QStringLiteral("AuthService"));
}

TEST(AuthProviders, RefusedBaseAddressStillGivesAClientThatFailsEveryCall) {
    Container c;
    // The plain http address is refused, so the result carries no config. The client is still
    // built from it, and the refusal shows as ApiFailed once a call is made.
    c.overrideWithValue(apiConfigProvider, std::make_shared<ApiConfigResult>(ApiConfig::resolve(QStringLiteral("http://x"))));
    auto& client = c.read(apiClientProvider);
    EXPECT_FALSE(client.config());
    EXPECT_TRUE(std::holds_alternative<ApiFailed>(test::runTask(client.get(QStringLiteral("/auth/me")))));
}

TEST(AuthProviders, InstallIdComesFromTheWiredSource) {
    Container c;
    // Both fakes are in place before the first read of authServiceProvider, which builds the
    // service.
    c.overrideWithValue<InstallIdSource>(installIdSourceProvider, std::make_shared<test::FixedInstallIdSource>("018f"));
    c.overrideWithValue<RefreshTokenStore>(refreshTokenStoreProvider, std::make_shared<test::MemoryRefreshTokenStore>());
    EXPECT_EQ(test::runTask(c.read(authServiceProvider).installId()), QStringLiteral("018f"));
}

TEST(AuthProviders, UuidEntryGivesVersion7Identifiers) {
    Container c;
    EXPECT_TRUE(isUuidV7(c.read(uuid7Provider).next()));
}

}  // namespace
}  // namespace tavelko
