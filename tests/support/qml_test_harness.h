#pragma once

#include "l10n/language_controller.h"
#include "providers/container.h"

#include <QImage>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>

#include <memory>

namespace tavelko::test {

// Loads a real view of the Tavelko.App module into an offscreen window, as the app does
// (same engine preparation, a fresh container bound to the view tree), and drives it:
// find elements by their key (objectName), read properties, click, type, press keys, resize.
class QmlTestHarness {
public:
    QmlTestHarness();
    ~QmlTestHarness();
    QmlTestHarness(const QmlTestHarness&) = delete;
    QmlTestHarness& operator=(const QmlTestHarness&) = delete;

    // Takes the view down and drops the container the way the destructor does, while the
    // test's own objects that the views reach still exist; nothing more loads until restart().
    void close();
    // A fresh container, in English, and no view: the same as a new harness.
    void restart();

    // The container the view models read; override entries before loading.
    Container& container() { return *container_; }
    // The L10n singleton; English at the start of every harness.
    static LanguageController& language();
    // Lets every image of the window drop its picture and renders one more frame. Qt 6.4's
    // software scene graph frees an image's texture only at the frame after the image let
    // its picture go, never when the window goes; views call this before they are torn down.
    static void releaseImageTextures(QQuickWindow& window);

    // A view by its path inside the module ("src/ui/shell/HomeShell.qml").
    bool loadView(const QString& modulePath, const QVariantMap& properties = {}, QSize size = {1280, 800});
    // A view written inline; it may `import Tavelko.App`.
    bool loadSource(const QByteArray& qml, QSize size = {1280, 800});
    QString errors() const { return errors_; }
    // Sees what the engines of later loads ask for (the QML files they load, say); it must
    // outlive the harness.
    void setUrlInterceptor(QQmlAbstractUrlInterceptor* interceptor) { interceptor_ = interceptor; }

    QQuickWindow* window() const { return window_.get(); }
    QQuickItem* root() const { return root_; }

    // The element with this key anywhere in the window, popups included; nullptr if none.
    QObject* find(const QString& key) const;
    QQuickItem* item(const QString& key) const;
    QVariant property(const QString& key, const char* name) const;
    QString text(const QString& key) const { return property(key, "text").toString(); }
    // Present, visible up its whole chain and of non-zero size.
    bool isShown(const QString& key) const;

    // A left click at the centre of the element; false when it is not shown.
    bool click(const QString& key);
    void typeText(const QString& key, const QString& text);
    // Types into whatever has the focus, as a keyboard or a USB scanner does.
    void typeIntoFocus(const QString& text);
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void clickMouseButton(Qt::MouseButton button);
    void resize(int width, int height);
    // Lets bindings, animations and queued work settle.
    void settle(int ms = 50);
    // Waits until every pending layout of the window is done (its items polished); false when
    // that did not happen in time.
    bool waitForLayout(int timeoutMs = 5000);
    // Waits for the next frame, before which every pending layout is done; false when none
    // came in time or the window is not exposed.
    bool waitFrame(int timeoutMs = 5000);
    QImage grab();

private:
    void open();
    bool finishLoad(QQmlComponent& component, const QVariantMap& properties, QSize size);

    std::unique_ptr<Container> container_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* root_ = nullptr;
    QString errors_;
    QQmlAbstractUrlInterceptor* interceptor_ = nullptr;
};

}  // namespace tavelko::test
