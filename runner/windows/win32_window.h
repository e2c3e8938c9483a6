#pragma once

#ifdef _WIN32

#include <windows.h>

#include <string>

namespace tavelko::win32 {

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect&) const = default;
};

// The name under which the top-level window class is registered.
inline constexpr wchar_t kWindowClassName[] = L"TavelkoRunnerWindow";

// A window given in logical pixels (96 per inch) placed on a screen of `dpi`: origin and
// size each scaled by dpi / 96 and truncated towards zero (12.5 gives 12).
WindowRect ScaleToDpi(Point origin, Size size, unsigned dpi);

// The effective DPI of `monitor`, or 96 when the system cannot say.
unsigned MonitorDpi(HMONITOR monitor);

// Base of the program's top-level windows: registers the window class on first use (and
// drops it when the last window object is gone), creates a DPI-scaled native window that
// stays hidden until RevealWindow, and keeps an embedded child view filling its client area.
class Win32Window {
public:
    using DpiLookup = unsigned (*)(HMONITOR);

    explicit Win32Window(DpiLookup dpiOfMonitor = MonitorDpi);
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the native window (hidden; replacing an earlier one) with `title`, at `origin`
    // with `size` in logical pixels scaled for the monitor nearest to `origin`. True when the
    // window and its content were created.
    bool OpenWindow(const std::wstring& title, Point origin, Size size);
    // Destroys the native window, if there is one.
    void CloseWindow();
    RECT ClientArea() const;
    // Embeds `content` as the window's child view, filling the client area, with the focus.
    void AttachChildView(HWND content);
    // Whether destroying the window posts the quit message that ends the message loop.
    void QuitOnClose(bool quit) { quitWhenClosed_ = quit; }
    void RevealWindow();

    HWND windowHandle() const { return windowHandle_; }
    HWND childContent() const { return childContent_; }

    // Window objects alive in this process.
    static int ActiveWindowCount();

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    // Called once the native window exists; false fails OpenWindow.
    virtual bool OnWindowCreated() { return true; }
    // Called whenever the native window goes (also when it is replaced or already gone).
    virtual void OnWindowDestroyed() {}

private:
    bool quitWhenClosed_ = false;
    HWND windowHandle_ = nullptr;
    HWND childContent_ = nullptr;
    DpiLookup dpiOfMonitor_;
};

}  // namespace tavelko::win32

#endif  // _WIN32
