#include "windows/console.h"

#ifdef _WIN32

#include <windows.h>

#include <io.h>
#include <cstdio>
#include <iostream>

namespace tavelko::win32 {

namespace {

// Reopens `stream` on the console; when that fails, its descriptor becomes a copy of
// standard output's, as good a place as there is.
void reopenOnConsole(FILE* stream, int descriptor) {
    FILE* unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stream) != 0) _dup2(_fileno(stdout), descriptor);
}

}  // namespace

bool AttachDebugConsole() {
    if (!AllocConsole()) return false;
    reopenOnConsole(stdout, 1);
    reopenOnConsole(stderr, 2);
    std::ios::sync_with_stdio();
    return true;
}

ConsoleSetUp SetUpConsole() {
    if (AttachConsole(ATTACH_PARENT_PROCESS)) return ConsoleSetUp::attachedToParent;
    if (IsDebuggerPresent() && AttachDebugConsole()) return ConsoleSetUp::allocatedForDebugger;
    return ConsoleSetUp::none;
}

}  // namespace tavelko::win32

#endif  // _WIN32
