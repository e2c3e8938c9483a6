// These tests make real windows: under wine they need an X display (DISPLAY).
#include "windows/win32_window.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace tavelko::win32 {

// GoogleTest finds this by argument-dependent lookup, which does not look into the unnamed
// namespace below. With it, a failed comparison shows the rectangle's numbers instead of raw
// bytes.
void PrintTo(const WindowRect& r, std::ostream* os) {
    *os << '(' << r.x << ", " << r.y << ", " << r.width << " by " << r.height << ')';
}

namespace {

const char* const kNeedsDisplay = "no window: under wine, windows need an X display";

// Replaces the real monitor's DPI, so that expected sizes do not depend on the screen: 144 / 96
// scales by 1.5.
unsigned dpi144(HMONITOR) { return 144; }

// Counts the hooks and answers OnWindowCreated as told.
class ProbeWindow : public Win32Window {
public:
    using Win32Window::Win32Window;
    bool createdAnswer = true;
    int created = 0;
    int destroyed = 0;

protected:
    bool OnWindowCreated() override {
        ++created;
        return createdAnswer;
    }
    void OnWindowDestroyed() override { ++destroyed; }
};

WindowRect rectOf(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// GetClientRect puts the origin at (0, 0), so two client areas of one size compare equal wherever
// their windows are.
WindowRect clientOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// GetClassInfoExW fails for a name that is not registered, which makes this a query without side
// effects.
bool classRegistered() {
    WNDCLASSEXW info{};
    info.cbSize = sizeof(info);
    return GetClassInfoExW(GetModuleHandleW(nullptr), kWindowClassName, &info) != 0;
}

// Takes the message off this thread's queue, so one posted quit is reported once. A quit with a
// nonzero exit code is removed too but gives false.
bool quitPosted() {
    MSG message{};
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && message.wParam == 0;
}

TEST(ScaleToDpiTest, ScalesTheLogicalRectangleAndTruncates) {
    const struct {
        unsigned dpi;
        WindowRect rect;
    } cases[] = {
        {96, {10, 10, 1280, 720}},
        {120, {12, 12, 1600, 900}},  // 12.5 truncated
        {144, {15, 15, 1920, 1080}},
    };
    // At 120 DPI the factor is 1.25: 1280 by 720 becomes 1600 by 900, and only the origin, 12.5,
    // has a fraction to drop.
    for (const auto& c : cases) EXPECT_EQ(ScaleToDpi({10, 10}, {1280, 720}, c.dpi), c.rect) << c.dpi;
}

TEST(Win32WindowTest, OpensHiddenAtTheRectangleScaledForItsMonitorAndShowsWhenRevealed) {
    ProbeWindow window(dpi144);
    ASSERT_TRUE(window.OpenWindow(L"Tavelko", {10, 10}, {400, 300})) << kNeedsDisplay;
    HWND handle = window.windowHandle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(window.created, 1);
    // The logical 10, 10, 400, 300 times 1.5.
    EXPECT_EQ(rectOf(handle), (WindowRect{15, 15, 600, 450}));
    wchar_t text[64] = {};
    GetWindowTextW(handle, text, 64);
    EXPECT_EQ(std::wstring(text), L"Tavelko");
    GetClassNameW(handle, text, 64);
    EXPECT_EQ(std::wstring(text), kWindowClassName);
    // WS_OVERLAPPEDWINDOW is a set of several bits. Comparing the masked style with the whole set
    // demands each of them and ignores other style bits.
    EXPECT_EQ(GetWindowLongW(handle, GWL_STYLE) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    EXPECT_FALSE(IsWindowVisible(handle)) << "hidden until the first frame";
    window.RevealWindow();
    EXPECT_TRUE(IsWindowVisible(handle));
}

TEST(Win32WindowTest, ContentThatCannotBeCreatedFailsTheOpening) {
    ProbeWindow window;
    window.createdAnswer = false;
    EXPECT_FALSE(window.OpenWindow(L"Tavelko", {10, 10}, {400, 300}));
}

TEST(Win32WindowTest, OpeningAgainReplacesTheEarlierNativeWindow) {
    ProbeWindow window;
    ASSERT_TRUE(window.OpenWindow(L"Tavelko", {10, 10}, {400, 300})) << kNeedsDisplay;
    HWND first = window.windowHandle();
    ASSERT_TRUE(window.OpenWindow(L"Tavelko", {10, 10}, {400, 300})) << kNeedsDisplay;
    EXPECT_FALSE(IsWindow(first));
    EXPECT_TRUE(IsWindow(window.windowHandle()));
    // A lower bound: the hook has to run for the replaced window, but the test does not fix how
    // often.
    EXPECT_GE(window.destroyed, 1);
}

TEST(Win32WindowTest, TheChildViewFillsTheClientAreaAndFollowsItsSize) {
    ProbeWindow window;
    ASSERT_TRUE(window.OpenWindow(L"Tavelko", {10, 10}, {400, 300})) << kNeedsDisplay;
    // A WS_CHILD window cannot be created without a parent, so this top-level window lends one.
    // Starting there also shows that AttachChildView really changes the parent.
    HWND elsewhere =
        CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HWND content =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, elsewhere, nullptr, nullptr, nullptr);
    ASSERT_NE(content, nullptr);
    window.AttachChildView(content);
    EXPECT_EQ(GetParent(content), window.windowHandle());
    EXPECT_EQ(window.childContent(), content);
    // The content was made 10 by 10, so equality here means that attaching it also resized it.
    EXPECT_EQ(clientOf(content), clientOf(window.windowHandle()));

    // SWP_NOMOVE makes the two zeros count for nothing. 640 by 480 is the outer size including the
    // frame, so the client size is read back below.
    SetWindowPos(window.windowHandle(), nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const WindowRect grown = clientOf(window.windowHandle());
    // Keeps the next comparison from passing on two empty rectangles.
    EXPECT_GT(grown.width, clientOf(elsewhere).width);
    EXPECT_EQ(clientOf(content), grown);
    // The content belongs to the other window by now, so this does not destroy it.
    DestroyWindow(elsewhere);
}

TEST(Win32WindowTest, AMonitorDpiChangeMovesTheWindowToTheSuggestedRectangle) {
    ProbeWindow window;
    ASSERT_TRUE(window.OpenWindow(L"Tavelko", {10, 10}, {400, 300})) << kNeedsDisplay;
    // Edges, not sizes: 700 - 100 and 500 - 50 give the 600 by 450 expected below. SendMessageW
    // returns only after the message is handled, so a local variable lives long enough.
    RECT suggested{100, 50, 700, 500};
    EXPECT_EQ(
        SendMessageW(window.windowHandle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested)),
        0);
    EXPECT_EQ(rectOf(window.windowHandle()), (WindowRect{100, 50, 600, 450}));
}

TEST(Win32WindowTest, DestroyingTheWindowPostsTheQuitMessageOnlyWhenAsked) {
    // The queue belongs to the thread and outlives a test, so quit messages left by earlier
    // windows are drained first; one of them would fail the first half or falsely pass the second.
    while (quitPosted()) {
    }
    {
        ProbeWindow window;
        ASSERT_TRUE(window.OpenWindow(L"Tavelko", {10, 10}, {400, 300})) << kNeedsDisplay;
        DestroyWindow(window.windowHandle());
        EXPECT_EQ(window.windowHandle(), nullptr);
        EXPECT_GE(window.destroyed, 1);
    }
    // Looked at after the scope has ended, so the window object's destructor must not post a quit
    // either.
    EXPECT_FALSE(quitPosted());

    ProbeWindow window;
    ASSERT_TRUE(window.OpenWindow(L"Tavelko", {10, 10}, {400, 300})) << kNeedsDisplay;
    window.QuitOnClose(true);
    DestroyWindow(window.windowHandle());
    EXPECT_TRUE(quitPosted());
}

TEST(Win32WindowTest, TheWindowClassLastsAsLongAsAWindowObject) {
    // The count is shared by the whole process: a window object still alive from elsewhere would
    // upset the numbers below.
    ASSERT_EQ(Win32Window::ActiveWindowCount(), 0);
    {
        ProbeWindow first;
        {
            ProbeWindow second;
            // Neither window is open yet, so the count follows the C++ objects and not their
            // native windows.
            EXPECT_EQ(Win32Window::ActiveWindowCount(), 2);
            ASSERT_TRUE(first.OpenWindow(L"Tavelko", {10, 10}, {400, 300})) << kNeedsDisplay;
            ASSERT_TRUE(second.OpenWindow(L"Tavelko", {10, 10}, {400, 300})) << kNeedsDisplay;
            EXPECT_TRUE(classRegistered());
        }
        // The second object is gone with its native window, and that must leave the class
        // registered for the first.
        EXPECT_EQ(Win32Window::ActiveWindowCount(), 1);
        EXPECT_TRUE(classRegistered()) << "the first window still uses it";
        EXPECT_TRUE(IsWindow(first.windowHandle()));
    }
    EXPECT_EQ(Win32Window::ActiveWindowCount(), 0);
    EXPECT_FALSE(classRegistered()) << "dropped with the last window object";
}

}  // namespace
}  // namespace tavelko::win32
