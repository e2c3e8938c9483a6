/*
 * Creates a native top-level window and turns its messages into calls on the object that owns it.
 * OpenWindow hands `this` to CreateWindowExW, WindowProcedure ties it to the handle on
 * WM_NCCREATE, and later messages go through that pointer to HandleMessage. Closing works from
 * both sides: CloseWindow destroys the native window, and a window destroyed by the system comes
 * back to CloseWindow through WM_DESTROY. A process-wide count of window objects decides when the
 * shared window class is dropped.
 */
#include "windows/win32_window.h"

#ifdef _WIN32

#include "platform/windows/system_library.h"
#include "windows/resource.h"
#include "windows/system_theme.h"

#include <utility>

namespace tavelko::win32 {

namespace {

// Counts Win32Window objects, not native windows: an object whose window is closed still keeps the
// class registered.
int activeWindowCount = 0;

// Whether the window class is registered; one per process, made on first use.
class WindowClassRegistry {
public:
    static WindowClassRegistry& Instance() {
        static WindowClassRegistry registry;
        return registry;
    }

    const wchar_t* Register() {
        if (!registered_) {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof(windowClass);
            windowClass.style = CS_HREDRAW | CS_VREDRAW;
            windowClass.lpfnWndProc = Win32Window::WindowProcedure;
            windowClass.hInstance = GetModuleHandleW(nullptr);
            windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(IDI_APP_ICON));
            windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            windowClass.lpszClassName = kWindowClassName;
            RegisterClassExW(&windowClass);
            registered_ = true;
        }
        return kWindowClassName;
    }

    void Unregister() {
        if (!registered_) return;
        // Refused while a window of the class still exists (the one being destroyed): the
        // class stays registered, and the next call drops it.
        if (UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr)) ||
            GetLastError() == ERROR_CLASS_DOES_NOT_EXIST) {
            registered_ = false;
        }
    }

private:
    bool registered_ = false;
};

using GetDpiForMonitorFn = HRESULT WINAPI(HMONITOR, int, UINT*, UINT*);
using EnableNonClientDpiScalingFn = BOOL WINAPI(HWND);

constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

// Scales the title bar and frame with the monitor's DPI where Windows can.
void enableNonClientDpiScaling(HWND window) {
    HMODULE user32 = loadSystemLibrary(L"user32.dll");
    if (!user32) return;
    auto* enable = reinterpret_cast<EnableNonClientDpiScalingFn*>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    // Null where Windows does not export the function; the frame then simply stays unscaled.
    if (enable) enable(window);
    FreeLibrary(user32);
}

int scaled(int logical, double factor) { return static_cast<int>(logical * factor); }

}  // namespace

// At 120 DPI the factor is 1.25: origin (10, 10) becomes (12, 12) and size 1280 x 720 becomes 1600
// x 900.
WindowRect ScaleToDpi(Point origin, Size size, unsigned dpi) {
    const double factor = dpi / 96.0;
    return {scaled(origin.x, factor), scaled(origin.y, factor), scaled(size.width, factor),
            scaled(size.height, factor)};
}

unsigned MonitorDpi(HMONITOR monitor) {
    // Looked up on the first call and kept for the life of the process, a failed lookup included.
    static auto* const getDpi = systemFunction<GetDpiForMonitorFn>(L"shcore.dll", "GetDpiForMonitor");
    UINT x = 0;
    UINT y = 0;
    // 96 makes the factor in ScaleToDpi exactly 1, so an unknown monitor leaves logical pixels as
    // they are.
    if (!getDpi || !monitor || FAILED(getDpi(monitor, kEffectiveDpi, &x, &y)) || x == 0) return 96;
    return x;
}

Win32Window::Win32Window(DpiLookup dpiOfMonitor) : dpiOfMonitor_(dpiOfMonitor ? dpiOfMonitor : MonitorDpi) {
    ++activeWindowCount;
}

Win32Window::~Win32Window() {
    // Counted down before CloseWindow, which drops the window class when it finds the count at
    // zero. The derived part is already gone here, so CloseWindow calls the base OnWindowDestroyed
    // and not an override.
    --activeWindowCount;
    CloseWindow();
}

int Win32Window::ActiveWindowCount() { return activeWindowCount; }

bool Win32Window::OpenWindow(const std::wstring& title, Point origin, Size size) {
    CloseWindow();
    const wchar_t* windowClass = WindowClassRegistry::Instance().Register();
    // The origin is looked up unscaled, because the scale is not known until the monitor is.
    HMONITOR monitor = MonitorFromPoint(POINT{origin.x, origin.y}, MONITOR_DEFAULTTONEAREST);
    const WindowRect rect = ScaleToDpi(origin, size, dpiOfMonitor_(monitor));
    // Without WS_VISIBLE the window starts hidden. `this` comes back in WM_NCCREATE, which sets
    // windowHandle_ before this call returns, so OnWindowCreated can already use it.
    HWND window = CreateWindowExW(0, windowClass, title.c_str(), WS_OVERLAPPEDWINDOW, rect.x, rect.y, rect.width,
                                  rect.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window) return false;
    ApplySystemTheme(window);
    return OnWindowCreated();
}

void Win32Window::CloseWindow() {
    // Runs again for one close when WM_DESTROY re-enters this method, so an override must bear
    // repeated calls.
    OnWindowDestroyed();
    // Cleared first: destroying sends WM_DESTROY, which comes back here.
    childContent_ = nullptr;
    if (HWND window = std::exchange(windowHandle_, nullptr)) DestroyWindow(window);
    // In the call nested inside DestroyWindow the native window still exists and the class is
    // refused; the outer call gets here after the window is gone and succeeds.
    if (activeWindowCount == 0) WindowClassRegistry::Instance().Unregister();
}

RECT Win32Window::ClientArea() const {
    RECT area{};
    if (windowHandle_) GetClientRect(windowHandle_, &area);
    return area;
}

void Win32Window::AttachChildView(HWND content) {
    childContent_ = content;
    SetParent(content, windowHandle_);
    const RECT area = ClientArea();
    // Sized here at once, since the WM_SIZE handler moves the child only when the host's size
    // changes next.
    MoveWindow(content, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    SetFocus(content);
}

void Win32Window::RevealWindow() {
    if (windowHandle_) ShowWindow(windowHandle_, SW_SHOWNORMAL);
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        if (self) self->windowHandle_ = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE has stored the
    // pointer.
    if (!self) return DefWindowProcW(window, message, wparam, lparam);
    // The last message of the native window: nothing may reach the object after it.
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return self->HandleMessage(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    switch (message) {
        case WM_DESTROY:
            // Cleared before CloseWindow, so that it does not destroy a window that is already
            // being destroyed.
            windowHandle_ = nullptr;
            CloseWindow();
            if (quitWhenClosed_) PostQuitMessage(0);
            return 0;
        case WM_DPICHANGED: {
            // Windows passes the rectangle that suits the new DPI. Taking it over causes a
            // WM_SIZE, which refits the child.
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SIZE:
            if (childContent_) {
                const RECT area = ClientArea();
                MoveWindow(childContent_, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
            }
            return 0;
        case WM_ACTIVATE:
            // The host takes the focus on activation; passing it on lets the keyboard reach the
            // embedded view.
            if (childContent_) SetFocus(childContent_);
            return 0;
        case WM_DWMCOLORIZATIONCOLORCHANGED: ApplySystemTheme(window); return 0;
    }
    // The handle of the message itself: the stored one is gone once WM_DESTROY has passed.
    return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace tavelko::win32

#endif  // _WIN32
