#pragma once

#ifdef _WIN32

namespace tavelko::win32 {

// What the program did about a console at start.
enum class ConsoleSetUp {
    attachedToParent,      // started from a console: its output goes there
    allocatedForDebugger,  // no parent console, but a debugger: a console of its own
    none,                  // started by double-click: no console, output goes nowhere
};

// Attaches to the parent process's console; when there is none and a debugger is present,
// runs AttachDebugConsole. A GUI program has no console of its own otherwise.
ConsoleSetUp SetUpConsole();

// Allocates a console and points standard output and error at it; when no console can be
// allocated, nothing happens.
bool AttachDebugConsole();

}  // namespace tavelko::win32

#endif  // _WIN32
