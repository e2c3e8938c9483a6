#include "platform/windows/system_library.h"

#ifdef _WIN32

#include <cwchar>

namespace tavelko::win32 {

HMODULE loadSystemLibrary(const wchar_t* fileName) noexcept {
    if (!fileName || !*fileName || std::wcspbrk(fileName, L"\\/:")) return nullptr;
    return LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace tavelko::win32

#endif  // _WIN32
