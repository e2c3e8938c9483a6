/*
 * Checks the text size factor that accessibilityTextScale reads from the registry, using values
 * the test stores under its own key.
 */
#include "platform/windows/text_scale_factor.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace tavelko::win32 {
namespace {

// A key of the test's own in the current user's registry, gone again after the test.
class TextScaleKey : public ::testing::Test {
protected:
    static constexpr const wchar_t* kKey = L"Software\\TavelkoTest\\Accessibility";
    ~TextScaleKey() override { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\TavelkoTest"); }

    // Returns void because ASSERT_EQ can only leave a void function; a failure there ends this
    // helper but not the test that called it.
    void store(DWORD type, const void* data, DWORD size) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExW(key, L"TextScaleFactor", 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
};

TEST_F(TextScaleKey, ReadsTheStoredPercentageAsAFactorAndOneWhenItIsMissingOrNotANumber) {
    // Has to come before the first store, while the key does not exist yet.
    EXPECT_EQ(accessibilityTextScale(kKey), 1.0);
    struct Case {
        DWORD percent;
        double factor;
    };
    // 225 gives 225 / 100 = 2.25, the top of the range; 99 and 226 lie just outside 100 to 225 and
    // fall back to 1.0.
    const Case cases[] = {{100, 1.0}, {150, 1.5}, {225, 2.25}, {99, 1.0}, {226, 1.0}, {0, 1.0}};
    for (const auto& c : cases) {
        store(REG_DWORD, &c.percent, sizeof(c.percent));
        EXPECT_EQ(accessibilityTextScale(kKey), c.factor) << c.percent;
    }
    const wchar_t text[] = L"150";
    store(REG_SZ, text, sizeof(text));
    EXPECT_EQ(accessibilityTextScale(kKey), 1.0);
}

}  // namespace
}  // namespace tavelko::win32
