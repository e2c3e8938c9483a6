/*
 * Checks how AppsUseDarkTheme reads the theme value, using a real registry key rather than the
 * user's own setting. The fixture creates the key before each test and deletes it afterwards.
 * Tests write kAppsUseLightTheme through the open handle, while the function under test finds the
 * same key by its path.
 */
#include "windows/system_theme.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tavelko::win32 {
namespace {

// A key of its own under HKEY_CURRENT_USER, removed again after each test.
class SystemThemeTest : public ::testing::Test {
protected:
    static constexpr wchar_t kParent[] = L"Software\\TavelkoTests";

    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's key.
        key = std::wstring(kParent) + L"\\Personalize-" + std::to_wstring(GetCurrentProcessId());
        ASSERT_EQ(
            RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &handle, nullptr),
            ERROR_SUCCESS);
    }
    void TearDown() override {
        // Still null when SetUp could not create the key, since TearDown runs even then.
        if (handle) RegCloseKey(handle);
        RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, kParent);  // refused while other runs' keys are there
    }

    void setValue(DWORD type, const void* data, DWORD size) {
        ASSERT_EQ(RegSetValueExW(handle, kAppsUseLightTheme, 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
    }
    void setDword(DWORD value) { setValue(REG_DWORD, &value, sizeof(value)); }

    std::wstring key;
    HKEY handle = nullptr;
};

TEST_F(SystemThemeTest, ZeroMeansDarkAndAnyOtherDwordLight) {
    const struct {
        DWORD value;
        bool dark;
    } cases[] = {{0, true}, {1, false}, {2, false}, {0xFFFFFFFF, false}};
    for (const auto& c : cases) {
        setDword(c.value);
        EXPECT_EQ(AppsUseDarkTheme(HKEY_CURRENT_USER, key.c_str()), c.dark) << c.value;
    }
}

TEST_F(SystemThemeTest, AMissingValueOrOneOfAnotherTypeGivesNoTheme) {
    EXPECT_EQ(AppsUseDarkTheme(HKEY_CURRENT_USER, key.c_str()), std::nullopt) << "no value";
    // REG_SZ data includes its terminating null, so the size is that of two wide characters, 4
    // bytes.
    setValue(REG_SZ, L"0", sizeof(L"0"));
    EXPECT_EQ(AppsUseDarkTheme(HKEY_CURRENT_USER, key.c_str()), std::nullopt) << "text";
    // A zero of the wrong width: it would pass for dark if the type were ignored.
    const std::uint64_t zero = 0;
    setValue(REG_QWORD, &zero, sizeof(zero));
    EXPECT_EQ(AppsUseDarkTheme(HKEY_CURRENT_USER, key.c_str()), std::nullopt) << "QWORD";
    const std::wstring missing = key + L"\\Missing";
    EXPECT_EQ(AppsUseDarkTheme(HKEY_CURRENT_USER, missing.c_str()), std::nullopt) << "no key";
}

}  // namespace
}  // namespace tavelko::win32
