#include "platform/encrypted_file_key_store.h"
#include "support/coro_runner.h"
#include "support/temp_app_folder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

using test::runTask;

// No test of this binary talks to a real Secret Service before this one changes the bus
// address: libsecret keeps its first connection for the life of the process.
TEST(SecretServiceKeyStore, WithoutASessionBusTheStoreFailsClosed) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tavelko-test-bus");
    qunsetenv("DISPLAY");
    auto folder = std::make_shared<test::TempAppFolder>();
    auto store = makePlatformSecureKeyStore(folder);
    EXPECT_THROW(runTask(store->read("zelvora.refresh_token"), 30000), SecureStoreFailure);
    EXPECT_THROW(runTask(store->write("zelvora.refresh_token", "r-secret"), 30000), SecureStoreFailure);
    EXPECT_THROW(runTask(store->remove("zelvora.refresh_token"), 30000), SecureStoreFailure);
    EXPECT_FALSE(QFile::exists(folder->filePath(QString::fromLatin1(EncryptedFileKeyStore::kFileName))));
}

}  // namespace
}  // namespace tavelko
