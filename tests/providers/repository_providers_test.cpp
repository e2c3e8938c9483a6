/*
 * Checks that the repository providers build on demand, share their instances and work over one
 * database. Each test gets its own container over a database file in a temporary folder. Reading
 * an entry builds what it depends on and nothing else, and later reads return the same object, so
 * the checks on what is built must come before further reads.
 */
#include "providers/repository_providers.h"
#include "support/coro_runner.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

class RepositoryProviders : public ::testing::Test {
protected:
    RepositoryProviders() {
        const QString path = folder.path();
        c.overrideWith(appDatabaseProvider,
                       [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
    }
    test::TempAppFolder folder;
    Container c;
};

TEST_F(RepositoryProviders, SaleEntryBuildsWhatItNeedsOnceAndSharesIt) {
    auto& sales = c.read(saleRepositoryProvider);
    for (bool built : {c.isBuilt(appDatabaseProvider), c.isBuilt(draftBillRepositoryProvider),
                       c.isBuilt(productRepositoryProvider), c.isBuilt(syncOutboxRepositoryProvider),
                       c.isBuilt(uuid7GeneratorProvider), c.isBuilt(nowMillisProvider)})
        EXPECT_TRUE(built);
    // Shows that reading the sale repository doesn't build every entry; this has to be asked
    // before anything reads the shift repository.
    EXPECT_FALSE(c.isBuilt(shiftRepositoryProvider));
    EXPECT_EQ(&sales, &c.read(saleRepositoryProvider));
    EXPECT_EQ(&c.read(uuid7GeneratorProvider), &c.read(uuid7Provider));
    const auto drafts = c.readShared(draftBillRepositoryProvider);
    EXPECT_EQ(drafts, c.readShared(draftBillRepositoryProvider));
}

TEST_F(RepositoryProviders, EveryRepositoryEntryResolvesOverTheOneDatabase) {
    // The block is a macro argument, so a comma outside parentheses would split it and break the
    // build.
    EXPECT_NO_THROW({
        c.read(syncOutboxRepositoryProvider);
        c.read(productRepositoryProvider);
        c.read(draftBillRepositoryProvider);
        c.read(saleRepositoryProvider);
        c.read(inventoryRepositoryProvider);
        c.read(shiftRepositoryProvider);
        c.read(handoverRepositoryProvider);
        c.read(incomingHandoverRepositoryProvider);
        c.read(productSearchRepositoryProvider);
        c.read(salesHistoryRepositoryProvider);
        c.read(shopPaymentSettingsRepositoryProvider);
        c.read(shopDiscoverySettingsRepositoryProvider);
    });
    // A read through one of them opens the shared file.
    EXPECT_FALSE(test::runTask(c.read(shopPaymentSettingsRepositoryProvider).read()).upiPending);
    // Nothing has been saved, so these are the defaults of a new database: discoverable is on, no
    // UPI change is pending, and there is no identity or active shop.
    EXPECT_TRUE(test::runTask(c.read(shopDiscoverySettingsRepositoryProvider).read()).discoverable);
    EXPECT_FALSE(c.read(deviceIdentityProvider).get());
    EXPECT_FALSE(c.read(activeShopIdProvider).get());
    // Run to its end here, before the fixture removes the container and the folder.
    test::runTask(c.read(appDatabaseProvider).close());
}

}  // namespace
}  // namespace tavelko
