/*
 * Checks how the path of the app's data folder is put together. The first test compares the live
 * path with what the session's own variable names, and the second hands base, company and product
 * straight to appSupportFolderIn. An empty path means that no folder could be named.
 */
#include "platform/windows/app_data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tavelko::win32 {
namespace {

TEST(AppSupportFolderTest, IsTheRoamingAppDataFolderJoinedWithTheVersionBlocksCompanyAndProduct) {
    const std::wstring roaming = roamingAppDataFolder();
    ASSERT_FALSE(roaming.empty());
    // What every Windows session names in %APPDATA%.
    if (const wchar_t* appData = _wgetenv(L"APPDATA")) {
        EXPECT_EQ(roaming, std::wstring(appData));
    }
    EXPECT_EQ(appSupportFolderPath(), roaming + L"\\Tavelko\\Tavelko");
}

TEST(AppSupportFolderTest, OtherNamesGiveAnotherFolderAndNamesThatAreNoPlainFolderNameGiveNone) {
    const std::wstring base = L"C:\\Users\\asha\\AppData\\Roaming";
    // A base that ends in a backslash gives the same path as one without, so the separator is not
    // doubled. Names that are empty, are only dots, hold a separator, colon or tab, or end in a
    // dot or space give an empty path: Windows would read them as another place or drop their last
    // character.
    const struct {
        std::wstring base;
        std::wstring company;
        std::wstring product;
        std::wstring folder;
    } cases[] = {
        {base, L"Tavelko", L"Tavelko", base + L"\\Tavelko\\Tavelko"},
        {base + L"\\", L"Tavelko", L"Tavelko", base + L"\\Tavelko\\Tavelko"},
        {base, L"Other Company", L"Tavelko", base + L"\\Other Company\\Tavelko"},
        {base, L"Tavelko", L"Tavelko Beta", base + L"\\Tavelko\\Tavelko Beta"},
        {L"", L"Tavelko", L"Tavelko", L""},
        {base, L"", L"Tavelko", L""},
        {base, L"Tavelko", L"", L""},
        {base, L"..", L"Tavelko", L""},
        {base, L".", L"Tavelko", L""},
        {base, L"Tavelko\\..\\..", L"Tavelko", L""},
        {base, L"Tav/elko", L"Tavelko", L""},
        {base, L"C:", L"Tavelko", L""},
        {base, L"Tavelko", L"Tavelko.", L""},
        {base, L"Tavelko ", L"Tavelko", L""},
        {base, L"Tave\tlko", L"Tavelko", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(appSupportFolderIn(c.base, c.company, c.product), c.folder)
            << std::string(c.company.begin(), c.company.end()) << " / "
            << std::string(c.product.begin(), c.product.end());
    }
}

}  // namespace
}  // namespace tavelko::win32
