#pragma once

#include "platform/windows/version_block.h"

#include <windows.h>

#include <optional>
#include <string>

namespace tavelko::win32::test {

// Runs this test program again with `arguments` (already quoted as a command line wants
// them) and `flags` (DETACHED_PROCESS, CREATE_NEW_CONSOLE), and waits for its exit code;
// nothing when it could not start or did not end within 60 s.
inline std::optional<DWORD> runSelf(const std::wstring& arguments, DWORD flags) {
    std::wstring commandLine = L"\"" + programPath() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr, &startup,
                        &process)) {
        return std::nullopt;
    }
    std::optional<DWORD> code;
    DWORD exitCode = 0;
    if (WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process.hProcess, &exitCode)) {
        code = exitCode;
    } else {
        TerminateProcess(process.hProcess, 99);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// Modes in which the test program runs as a child of a test instead of running tests.
inline constexpr wchar_t kConsoleProbe[] = L"--console-probe";
inline constexpr wchar_t kConsoleProbeBelow[] = L"--console-probe-below";
inline constexpr wchar_t kExpectArguments[] = L"--expect-arguments";

// What a console probe's exit code adds to the ConsoleSetUp it saw, to tell it from a crash.
inline constexpr DWORD kConsoleProbeBase = 40;

}  // namespace tavelko::win32::test
