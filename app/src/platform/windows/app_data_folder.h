#pragma once

#ifdef _WIN32

#include <string>
#include <string_view>

namespace tavelko::win32 {

// The per-user application-support folder: the roaming AppData folder joined with the
// company and the product name of the running program's version block
// ("…\AppData\Roaming\Tavelko\Tavelko"). Empty when the system gives no roaming folder or
// the block lacks either name.
std::wstring appSupportFolderPath();

// `base` joined with `company` and `product`; empty when `base` is empty or a name is not
// one plain folder name (empty, ".", "..", a separator or a character Windows refuses).
std::wstring appSupportFolderIn(const std::wstring& base, const std::wstring& company, const std::wstring& product);

// The user's roaming AppData folder, or empty.
std::wstring roamingAppDataFolder();

}  // namespace tavelko::win32

#endif  // _WIN32
