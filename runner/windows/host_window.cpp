#include "windows/host_window.h"

#ifdef _WIN32

#include <utility>

namespace tavelko::win32 {

HostWindow::HostWindow(EngineProject project) : project_(std::move(project)) {}

HostWindow::~HostWindow() { viewController_.reset(); }

bool HostWindow::OnWindowCreated() {
    if (!Win32Window::OnWindowCreated()) return false;
    viewController_ = std::make_unique<ViewController>(project_, windowHandle());
    if (!viewController_->engine() || !viewController_->view()) return false;
    viewController_->start([this](HWND view) {
        AttachChildView(view);
        RevealWindow();
        if (viewController_) viewController_->ForceRedraw();
    });
    return true;
}

void HostWindow::OnWindowDestroyed() {
    // Moved out first: destroying the engine may come back here.
    auto controller = std::move(viewController_);
    controller.reset();
    Win32Window::OnWindowDestroyed();
}

LRESULT HostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    // Qt's event dispatcher offers every queued message to the engine's native event filters
    // before it reaches this procedure; what a filter takes never arrives here.
    if (message == WM_FONTCHANGE && viewController_) viewController_->ReloadSystemFonts();
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

}  // namespace tavelko::win32

#endif  // _WIN32
