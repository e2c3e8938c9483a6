#include "platform/windows/app_data_folder.h"

#ifdef _WIN32

#include "platform/windows/version_block.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace tavelko::win32 {

namespace {

bool isPlainFolderName(const std::wstring& name) {
    if (name.empty() || name == L"." || name == L"..") return false;
    // Windows drops a trailing dot or blank, so two names would share one folder.
    if (name.back() == L'.' || name.back() == L' ') return false;
    for (const wchar_t c : name) {
        if (c < 0x20 || std::wstring_view(L"<>:\"/\\|?*").find(c) != std::wstring_view::npos) return false;
    }
    return true;
}

}  // namespace

std::wstring appSupportFolderIn(const std::wstring& base, const std::wstring& company, const std::wstring& product) {
    if (base.empty() || !isPlainFolderName(company) || !isPlainFolderName(product)) return {};
    std::wstring path = base;
    if (path.back() != L'\\') path += L'\\';
    return path + company + L'\\' + product;
}

std::wstring roamingAppDataFolder() {
    PWSTR found = nullptr;
    std::wstring path;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &found)) && found) {
        path = found;
    }
    CoTaskMemFree(found);
    return path;
}

std::wstring appSupportFolderPath() {
    const auto block = VersionBlock::ofProgram();
    if (!block) return {};
    const auto company = block->text(L"CompanyName");
    const auto product = block->text(L"ProductName");
    if (!company || !product) return {};
    return appSupportFolderIn(roamingAppDataFolder(), *company, *product);
}

}  // namespace tavelko::win32

#endif  // _WIN32
