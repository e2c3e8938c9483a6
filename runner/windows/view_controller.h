#pragma once

#ifdef _WIN32

#include <windows.h>

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QQmlApplicationEngine;
class QQuickWindow;
class QWindow;

namespace tavelko::win32 {

// What the engine is built from.
struct EngineProject {
    // The folder "data" beside the executable: the QML modules and assets the engine imports.
    QString dataFolder;
    // Hears whether the app's root view came up.
    std::function<void(bool)> started;
};

// The UI engine that runs the app, and the app's view embedded in a native host window.
// The app makes its root window itself, once its session is read; the controller turns it
// into a child of the host before it is first shown. Destroying the controller ends the
// engine and the view with it.
class ViewController {
public:
    ViewController(const EngineProject& project, HWND host);
    ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    QQmlApplicationEngine* engine() const { return engine_.get(); }
    // The host window as Qt sees it, the parent of the app's view; none when Qt cannot wrap
    // a native window.
    QWindow* view() const { return host_.get(); }

    // Runs the app's entry point. `shown` hears the native handle of the app's view the first
    // time the app shows it.
    void start(std::function<void(HWND)> shown);
    // Has the engine read the system's fonts again.
    void ReloadSystemFonts();
    // Asks the view for a new frame.
    void ForceRedraw();

private:
    void embed(QObject* root);

    EngineProject project_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::unique_ptr<QWindow> host_;
    QQuickWindow* appView_ = nullptr;
    std::function<void(HWND)> shown_;
};

}  // namespace tavelko::win32

#endif  // _WIN32
