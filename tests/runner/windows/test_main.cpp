// The tests of the runner's Win32 layer. Some tests run this program again as a child in
// one of the modes below, to see what a process started that way gets.
#include "runner/windows/self_process.h"
#include "windows/command_line.h"
#include "windows/console.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace {

using namespace tavelko::win32;

// The arguments that the command-line test passes: a blank inside one, text beyond ASCII,
// and an empty one.
const std::vector<std::string> kExpectedArguments{"--expect-arguments", "first", "second with blank",
                                                  "\xE0\xB2\x95\xE0\xB2\xA8\xE0\xB3\x8D\xE0\xB2\xA8\xE0\xB2\xA1", ""};

std::optional<int> runChildMode() {
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!argv) return std::nullopt;
    const std::wstring mode = count > 1 ? argv[1] : L"";
    LocalFree(argv);
    if (mode == test::kConsoleProbe)
        return static_cast<int>(test::kConsoleProbeBase) + static_cast<int>(SetUpConsole());
    if (mode == test::kConsoleProbeBelow) {
        // A console probe whose parent is this process, with this process's console, if any.
        const auto code = test::runSelf(test::kConsoleProbe, DETACHED_PROCESS);
        return code ? static_cast<int>(*code) : 1;
    }
    if (mode == test::kExpectArguments) return CollectCommandLineArguments() == kExpectedArguments ? 0 : 1;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto code = runChildMode()) return *code;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
