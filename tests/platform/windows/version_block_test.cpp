/*
 * Reads names from the test program's own version block, and checks that a missing text, a file
 * without a block and a missing file give no value.
 */
#include "platform/windows/version_block.h"

#include <gtest/gtest.h>

namespace tavelko::win32 {
namespace {

std::wstring besideProgram(const wchar_t* name) {
    std::wstring path = programPath();
    // Without a backslash in the path, npos + 1 wraps to 0 and the bare name is returned.
    return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

TEST(VersionBlockTest, ReadsTheTextsOfTheProgramsBlockInItsFirstTranslation) {
    const auto block = VersionBlock::ofProgram();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->text(L"CompanyName"), std::wstring(L"Tavelko"));
    EXPECT_EQ(block->text(L"ProductName"), std::wstring(L"Tavelko"));
    EXPECT_EQ(block->text(L"Comments"), std::nullopt);
}

TEST(VersionBlockTest, AFileWithoutABlockOrNoFileGivesNothing) {
    EXPECT_FALSE(VersionBlock::ofFile(besideProgram(L"tavelko_planted_probe.dll")));
    EXPECT_FALSE(VersionBlock::ofFile(besideProgram(L"no-such-file.exe")));
    EXPECT_FALSE(VersionBlock::ofFile(L""));
}

}  // namespace
}  // namespace tavelko::win32
