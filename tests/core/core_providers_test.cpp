#include "providers/core_providers.h"

#include "support/coro_runner.h"
#include "support/temp_app_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

TEST(CoreProviders, TheDatabaseOpensItsFileInTheInjectedFolderOnFirstStatement) {
    auto folder = std::make_shared<test::TempAppFolder>();
    Container c;
    c.overrideWithValue<AppSupportFolder>(appSupportFolderProvider, folder);
    auto& db = c.read(appDatabaseProvider);
    EXPECT_EQ(&db, &c.read(appDatabaseProvider));
    EXPECT_FALSE(QFile::exists(folder->filePath("zelvora_pos.sqlite")));
    test::runTask(db.read([](db::Db&) {}));
    EXPECT_TRUE(QFile::exists(folder->filePath("zelvora_pos.sqlite")));
}

TEST(CoreProviders, LinuxFolderIsTheXdgDataFolderUnderCompanyAndProduct) {
    qputenv("XDG_DATA_HOME", "/srv/xdg-test");
    EXPECT_EQ(XdgAppSupportFolder().path(), QStringLiteral("/srv/xdg-test/Tavelko/Tavelko"));
}

}  // namespace
}  // namespace tavelko
