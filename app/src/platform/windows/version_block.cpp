#include "platform/windows/version_block.h"

#ifdef _WIN32

#include "platform/windows/system_library.h"

#include <cstdio>

namespace tavelko::win32 {

namespace {

using SizeFn = DWORD WINAPI(LPCWSTR, LPDWORD);
using InfoFn = BOOL WINAPI(LPCWSTR, DWORD, DWORD, LPVOID);
using QueryFn = BOOL WINAPI(LPCVOID, LPCWSTR, LPVOID*, PUINT);

QueryFn* query() {
    static auto* const fn = systemFunction<QueryFn>(L"version.dll", "VerQueryValueW");
    return fn;
}

VersionBlock::Version partsOf(DWORD high, DWORD low) {
    return {{HIWORD(high), LOWORD(high), HIWORD(low), LOWORD(low)}};
}

}  // namespace

std::optional<VersionBlock> VersionBlock::ofFile(const std::wstring& path) {
    static auto* const sizeOf = systemFunction<SizeFn>(L"version.dll", "GetFileVersionInfoSizeW");
    static auto* const read = systemFunction<InfoFn>(L"version.dll", "GetFileVersionInfoW");
    if (!sizeOf || !read || !query() || path.empty()) return std::nullopt;
    DWORD unused = 0;
    const DWORD size = sizeOf(path.c_str(), &unused);
    if (size == 0) return std::nullopt;
    std::vector<std::uint8_t> data(size);
    if (!read(path.c_str(), 0, size, data.data())) return std::nullopt;
    return VersionBlock(std::move(data));
}

std::optional<VersionBlock> VersionBlock::ofProgram() { return ofFile(programPath()); }

std::vector<VersionBlock::Translation> VersionBlock::translations() const {
    void* value = nullptr;
    UINT length = 0;
    if (!query()(data_.data(), L"\\VarFileInfo\\Translation", &value, &length) || !value) return {};
    std::vector<Translation> out;
    const auto* words = static_cast<const WORD*>(value);
    for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2) out.push_back({words[i], words[i + 1]});
    return out;
}

std::optional<std::wstring> VersionBlock::text(const wchar_t* name) const {
    const auto all = translations();
    if (all.empty()) return std::nullopt;
    wchar_t key[128];
    const int n = std::swprintf(key, sizeof(key) / sizeof(key[0]), L"\\StringFileInfo\\%04x%04x\\%ls",
                                all.front().language, all.front().codePage, name);
    if (n <= 0) return std::nullopt;
    void* value = nullptr;
    UINT length = 0;
    if (!query()(data_.data(), key, &value, &length) || !value) return std::nullopt;
    // The length counts the terminating zero when there is one.
    std::wstring textValue(static_cast<const wchar_t*>(value), length);
    while (!textValue.empty() && textValue.back() == L'\0') textValue.pop_back();
    return textValue;
}

std::optional<VS_FIXEDFILEINFO> VersionBlock::fixed() const {
    void* value = nullptr;
    UINT length = 0;
    if (!query()(data_.data(), L"\\", &value, &length) || !value || length < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(value);
    if (info->dwSignature != 0xFEEF04BD) return std::nullopt;
    return *info;
}

std::optional<VersionBlock::Version> VersionBlock::fileVersion() const {
    const auto info = fixed();
    if (!info) return std::nullopt;
    return partsOf(info->dwFileVersionMS, info->dwFileVersionLS);
}

std::optional<VersionBlock::Version> VersionBlock::productVersion() const {
    const auto info = fixed();
    if (!info) return std::nullopt;
    return partsOf(info->dwProductVersionMS, info->dwProductVersionLS);
}

std::wstring programPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        // Cut to fit: try again with room to spare, up to the longest path the system allows.
        if (path.size() >= 32768) return {};
        path.resize(path.size() * 2);
    }
}

}  // namespace tavelko::win32

#endif  // _WIN32
