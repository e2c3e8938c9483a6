#include "windows/view_controller.h"

#ifdef _WIN32

#include "main/app_entry.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QWindow>

#include <utility>

namespace tavelko::win32 {

ViewController::ViewController(const EngineProject& project, HWND host)
    : project_(project),
      engine_(std::make_unique<QQmlApplicationEngine>()),
      host_(QWindow::fromWinId(reinterpret_cast<WId>(host))) {
    engine_->addImportPath(project_.dataFolder);
    QObject::connect(engine_.get(), &QQmlApplicationEngine::objectCreated, engine_.get(),
                     [this](QObject* root, const QUrl&) { embed(root); });
}

// The engine goes first: its root window is a child of the wrapped host window.
ViewController::~ViewController() { engine_.reset(); }

void ViewController::start(std::function<void(HWND)> shown) {
    shown_ = std::move(shown);
    startApp(*engine_, project_.started);
}

// Before the app first shows its root window: from then on it is the host's child, and
// the host's frame, size and title are the window's.
void ViewController::embed(QObject* root) {
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (!window || appView_ || !host_) return;
    appView_ = window;
    window->setParent(host_.get());
    QPointer<QQuickWindow> guard(window);
    // A child of a hidden window is never exposed and draws no frame: the host shows when
    // the app shows its view, and the view then draws its first frame.
    QObject::connect(window, &QWindow::visibleChanged, window, [this, guard](bool visible) {
        if (!visible || !guard || !shown_) return;
        std::exchange(shown_, nullptr)(reinterpret_cast<HWND>(guard->winId()));
    });
}

void ViewController::ReloadSystemFonts() {
    // Qt reads the fonts again when one of its windows hears of the change; Windows tells
    // only top-level windows, and the view is a child.
    if (appView_) SendMessageW(reinterpret_cast<HWND>(appView_->winId()), WM_FONTCHANGE, 0, 0);
}

void ViewController::ForceRedraw() {
    if (appView_) appView_->requestUpdate();
}

}  // namespace tavelko::win32

#endif  // _WIN32
