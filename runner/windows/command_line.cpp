/*
 * Splits the process's command line and converts each argument to UTF-8, giving empty results
 * instead of errors.
 */
#include "windows/command_line.h"

#ifdef _WIN32

#include <windows.h>

#include <shellapi.h>

#include <cwchar>

namespace tavelko::win32 {

std::string WideToUtf8(const wchar_t* utf16) {
    if (!utf16) return {};
    const int units = static_cast<int>(wcsnlen(utf16, kMaxConvertedUnits));
    if (units == 0) return {};
    // This call only measures. The unit count excludes the terminator, so "é", one unit, gives
    // length 2.
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16, units, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string utf8(static_cast<std::size_t>(length), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16, units, utf8.data(), length, nullptr, nullptr) !=
        length) {
        return {};
    }
    return utf8;
}

std::vector<std::string> ArgumentsFromCommandLine(const wchar_t* commandLine) {
    std::vector<std::string> arguments;
    if (!commandLine) return arguments;
    int count = 0;
    wchar_t** split = CommandLineToArgvW(commandLine, &count);
    if (!split) return arguments;
    // Starts at 1 to skip the program path; a count of 1 gives no arguments.
    for (int i = 1; i < count; ++i) arguments.push_back(WideToUtf8(split[i]));
    // The array and its strings are one block, so one LocalFree releases both, after the copies
    // are made.
    LocalFree(split);
    return arguments;
}

std::vector<std::string> CollectCommandLineArguments() { return ArgumentsFromCommandLine(GetCommandLineW()); }

}  // namespace tavelko::win32

#endif  // _WIN32
