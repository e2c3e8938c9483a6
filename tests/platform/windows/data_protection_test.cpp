/*
 * Seals a 32-byte key for the current Windows user and opens it again, then checks that cut, empty
 * or foreign bytes give no value.
 */
#include "platform/windows/data_protection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace tavelko::win32 {
namespace {

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

const Bytes kKey = bytesOf("0123456789abcdef0123456789abcdef");

TEST(DataProtectionTest, ASealOpensForTheSameUserAndDoesNotShowWhatItHolds) {
    const auto sealed = protectForCurrentUser(kKey);
    ASSERT_TRUE(sealed);
    EXPECT_GT(sealed->size(), kKey.size());
    // Searching for just the first 8 bytes of the key also catches a seal that shows only part of
    // it.
    EXPECT_EQ(std::search(sealed->begin(), sealed->end(), kKey.begin(), kKey.begin() + 8), sealed->end());
    EXPECT_EQ(unprotectForCurrentUser(*sealed), kKey);
}

TEST(DataProtectionTest, AnythingButAWholeSealDoesNotOpen) {
    const auto sealed = protectForCurrentUser(kKey);
    ASSERT_TRUE(sealed);
    // The start of the seal stays intact, so only the lost end can make it fail.
    const Bytes cut(sealed->begin(), sealed->end() - 8);
    EXPECT_EQ(unprotectForCurrentUser(cut), std::nullopt) << "cut";
    EXPECT_EQ(unprotectForCurrentUser(Bytes{}), std::nullopt) << "empty";
    EXPECT_EQ(unprotectForCurrentUser(kKey), std::nullopt) << "not a seal";
}

}  // namespace
}  // namespace tavelko::win32
