#pragma once

#ifdef _WIN32

#include <windows.h>

namespace tavelko::win32 {

// Loads a DLL of the system folder by its bare file name ("version.dll"), never from the
// program's folder, the working folder or PATH, where anyone may have left a DLL of that
// name. Nothing for a name that holds a path, or when the system folder has no such DLL.
HMODULE loadSystemLibrary(const wchar_t* fileName) noexcept;

// A function of a system DLL (see loadSystemLibrary), or nothing; the DLL stays loaded for
// the rest of the process, so the pointer stays good. Callers keep it in a static.
template <class Fn>
Fn* systemFunction(const wchar_t* fileName, const char* name) noexcept {
    HMODULE module = loadSystemLibrary(fileName);
    if (!module) return nullptr;
    // Through void(*)(): the one function-pointer cast that says nothing of the signature.
    return reinterpret_cast<Fn*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace tavelko::win32

#endif  // _WIN32
