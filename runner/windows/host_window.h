#pragma once

#ifdef _WIN32

#include "windows/view_controller.h"
#include "windows/win32_window.h"

#include <memory>

namespace tavelko::win32 {

// The program's main window: hosts the engine's view controller, which it creates with the
// native window and destroys with it (ending the engine). The native services the app
// reaches (secure storage, folders, discovery, location) are the app's own platform layers,
// chosen by its container: the host has none to register.
class HostWindow final : public Win32Window {
public:
    explicit HostWindow(EngineProject project);
    ~HostWindow() override;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool OnWindowCreated() override;
    void OnWindowDestroyed() override;

private:
    EngineProject project_;
    std::unique_ptr<ViewController> viewController_;
};

}  // namespace tavelko::win32

#endif  // _WIN32
