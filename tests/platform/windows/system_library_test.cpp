/*
 * Checks that system DLLs are taken from the Windows system folder and not from the program's own.
 * A probe DLL shows the difference: a plain LoadLibraryW finds it, while loadSystemLibrary and
 * systemFunction must not. Paths are compared in lower case, since Windows may report one file in
 * differing case.
 */
#include "platform/windows/system_library.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <string>

namespace tavelko::win32 {
namespace {

std::wstring lower(std::wstring text) {
    for (auto& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

std::wstring fileOf(HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return lower(path);
}

TEST(LoadSystemLibraryTest, LoadsFromTheSystemFolderAndNeverFromBesideTheProgram) {
    // The probe DLL lies beside this program (see planted_probe.c): a search-path load finds it.
    HMODULE planted = LoadLibraryW(L"tavelko_planted_probe.dll");
    ASSERT_NE(planted, nullptr) << "the probe DLL should lie beside the test program";
    // Unloaded before the next check, because a DLL still in memory can be found by its bare name
    // without a search of the folders.
    FreeLibrary(planted);
    EXPECT_EQ(loadSystemLibrary(L"tavelko_planted_probe.dll"), nullptr);

    wchar_t system[MAX_PATH] = {};
    ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
    HMODULE version = loadSystemLibrary(L"version.dll");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(fileOf(version), lower(system) + L"\\version.dll");
}

TEST(LoadSystemLibraryTest, RefusesANameThatHoldsAPath) {
    for (const wchar_t* name :
         {L"C:\\windows\\system32\\version.dll", L"..\\version.dll", L"system32/version.dll", L"C:version.dll", L""}) {
        EXPECT_EQ(loadSystemLibrary(name), nullptr) << std::wstring(name).size();
    }
    EXPECT_EQ(loadSystemLibrary(nullptr), nullptr);
}

TEST(SystemFunctionTest, FindsAFunctionOfASystemDllOrNothing) {
    using GetSizeFn = DWORD WINAPI(LPCWSTR, LPDWORD);
    EXPECT_NE(systemFunction<GetSizeFn>(L"version.dll", "GetFileVersionInfoSizeW"), nullptr);
    EXPECT_EQ(systemFunction<GetSizeFn>(L"version.dll", "NoSuchFunction"), nullptr);
    // The probe does export this function, so null here means that the DLL was not found.
    EXPECT_EQ(systemFunction<GetSizeFn>(L"tavelko_planted_probe.dll", "tavelko_planted_probe"), nullptr);
}

}  // namespace
}  // namespace tavelko::win32
