#pragma once

#ifdef _WIN32

#include <cstddef>
#include <string>
#include <vector>

namespace tavelko::win32 {

// The most UTF-16 units of one text that WideToUtf8 converts; the rest is cut.
inline constexpr std::size_t kMaxConvertedUnits = 32767;

// UTF-16 to UTF-8. Only the first kMaxConvertedUnits units are taken. None, an empty text
// and invalid UTF-16 (an unpaired surrogate, also one left by the cut) give the empty text.
std::string WideToUtf8(const wchar_t* utf16);

// The arguments of a command line as Windows splits it (CommandLineToArgvW), without the
// first (the program's own path), each converted with WideToUtf8: a bad argument keeps
// its place as an empty text. A line that cannot be split gives no arguments.
std::vector<std::string> ArgumentsFromCommandLine(const wchar_t* commandLine);

// The arguments of this process's command line (GetCommandLineW).
std::vector<std::string> CollectCommandLineArguments();

}  // namespace tavelko::win32

#endif  // _WIN32
