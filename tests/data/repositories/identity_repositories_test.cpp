/*
 * Exercises the repositories that keep a device's identity, profile flags, install id, language
 * and last role as key-value rows, against a database opened in a temporary folder. The tests run
 * the repositories' tasks to completion with runTask(), plant raw rows with put() to reach
 * partial, empty or unknown values, and count rows with rowsOf() where the stored row matters as
 * well as the answer. Two tests also wipe the shop data, to tell values that go with the shop from
 * values that stay.
 */
#include "data/repositories/device_identity_repository.h"
#include "data/repositories/install_id_repository.h"
#include "data/repositories/language_repository.h"

#include "support/coro_runner.h"
#include "support/temp_app_folder.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::runTask;

class IdentityRepositories : public ::testing::Test {
protected:
    void put(const QString& key, const QString& value) {
        runTask(db.read([key, value](db::Db& d) { meta::put(d, key, value); }));
    }
    qint64 rowsOf(const QString& key) {
        return runTask(db.read([key](db::Db& d) {
            return static_cast<qint64>(d.select(db::LocalMetaTable(), QStringLiteral("WHERE key = ?"), {key}).size());
        }));
    }
    // Declaration order matters: the folder must exist before the database opens in it, and the
    // database before the repository that is built on it. Destruction runs the other way round.
    test::TempAppFolder folder;
    db::AppDatabase db{db::openAppConnectionAt(folder.path())};
    DeviceIdentityRepository identities{db};
};

TEST_F(IdentityRepositories, AnIdentityNeedsAllFourKeys) {
    // Three of the four keys are present and the role is not, so read() gives nothing rather than
    // a partial identity.
    put("identity_shop_id", "s1");
    put("identity_device_id", "d1");
    put("identity_counter_code", "C1");
    EXPECT_EQ(runTask(identities.read()), std::nullopt);
    const DeviceIdentity id{"s2", "d2", "C2", "CASHIER"};
    runTask(identities.save(id));
    EXPECT_EQ(runTask(identities.read()), id);
}

TEST_F(IdentityRepositories, ShopProfileFlagKeepsItsRowForEitherAnswer) {
    EXPECT_FALSE(runTask(identities.hasShopProfile()));
    EXPECT_FALSE(runTask(identities.shopProfileKnown()));
    runTask(identities.setHasShopProfile(false));
    EXPECT_FALSE(runTask(identities.hasShopProfile()));
    EXPECT_TRUE(runTask(identities.shopProfileKnown()));
    runTask(identities.setHasShopProfile(true));
    EXPECT_TRUE(runTask(identities.hasShopProfile()));
}

TEST_F(IdentityRepositories, OtherFlagsAreARowOfOneOrNoRow) {
    runTask(identities.setHasSellerProfile(true));
    runTask(identities.setSalespersonMode(true));
    runTask(identities.setSeedPending(true));
    EXPECT_TRUE(runTask(identities.hasSellerProfile()));
    EXPECT_TRUE(runTask(identities.salespersonMode()));
    EXPECT_TRUE(runTask(identities.seedPending()));
    // Clearing twice shows that a flag with no row left can be cleared again; zero rows remain.
    runTask(identities.setHasSellerProfile(false));
    runTask(identities.setHasSellerProfile(false));
    EXPECT_FALSE(runTask(identities.hasSellerProfile()));
    EXPECT_EQ(rowsOf("has_seller_profile"), 0);
    put("salesperson_mode", "true");
    EXPECT_FALSE(runTask(identities.salespersonMode()));
}

TEST_F(IdentityRepositories, InstallIdIsMadeOnceForConcurrentReadersAndSurvivesAWipe) {
    int made = 0;
    InstallIdRepository ids(db, [&made] { return QStringLiteral("0190f0e0-0000-7000-8000-00000000000%1").arg(++made); });
    // Both reads are created before either result is taken. A second generated id would end in 2
    // instead of 1, so the comparison would catch it.
    auto a = ids.read();
    auto b = ids.read();
    const QString first = runTask(std::move(a));
    EXPECT_EQ(runTask(std::move(b)), first);
    EXPECT_EQ(rowsOf("install_id"), 1);
    runTask(identities.save({"s", "d", "C", "OWNER"}));
    runTask(db.wipeShopData());
    EXPECT_EQ(runTask(ids.read()), first);
    EXPECT_EQ(runTask(identities.read()), std::nullopt);
}

TEST_F(IdentityRepositories, AnEmptyInstallIdIsReplaced) {
    put("install_id", "");
    InstallIdRepository ids(db);
    const QString id = runTask(ids.read());
    EXPECT_TRUE(isUuidV7(id)) << id.toStdString();
    EXPECT_EQ(runTask(ids.read()), id);
}

TEST_F(IdentityRepositories, LanguageAndLastRoleReadOnlyKnownCodes) {
    LanguageRepository languages(db);
    LastRoleRepository roles(db);
    EXPECT_EQ(runTask(languages.read()), std::nullopt);
    // Neither "fr" nor lower-case "seller" is a known code, so both read like a missing row.
    put("app_language", "fr");
    put("last_used_role", "seller");
    EXPECT_EQ(runTask(languages.read()), std::nullopt);
    EXPECT_EQ(runTask(roles.read()), std::nullopt);
    runTask(languages.save(AppLanguage::Kn));
    runTask(roles.save(WelcomeRole::Seller));
    runTask(db.wipeShopData());
    EXPECT_EQ(runTask(languages.read()), AppLanguage::Kn);
    EXPECT_EQ(runTask(roles.read()), WelcomeRole::Seller);
}

}  // namespace
}  // namespace tavelko
