#include "support/qml_test_harness.h"

#include "providers/core_providers.h"
#include "providers/ui_container.h"
#include "support/container_shutdown.h"
#include "support/coro_runner.h"
#include "support/fake_text_scale.h"
#include "ui/theme/theme.h"

#include <QtQuickTest/quicktest.h>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QTest>

#include <functional>

namespace tavelko::test {

namespace {

void collect(QObject* root, const QString& key, QList<QObject*>& out) {
    if (!root) return;
    if (root->objectName() == key && !out.contains(root)) out.append(root);
    for (auto* o : root->findChildren<QObject*>(key, Qt::FindChildrenRecursively)) {
        if (!out.contains(o)) out.append(o);
    }
    // Popups reparent their items into the window's overlay: walk the visual tree too.
    if (auto* item = qobject_cast<QQuickItem*>(root)) {
        for (auto* child : item->childItems()) collect(child, key, out);
    }
}

// A screen being replaced lingers until its deferred deletion: prefer what is visible.
QObject* pick(const QList<QObject*>& found) {
    for (auto* o : found) {
        if (auto* item = qobject_cast<QQuickItem*>(o); item && item->isVisible()) return o;
    }
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

LanguageController& QmlTestHarness::language() {
    // One singleton for the test process; QML singletons are registered once per type name.
    static LanguageController* controller = [] {
        auto* c = new LanguageController({nullptr, nullptr}, {QStringLiteral("en-IN")});
        registerLanguageController(c);
        return c;
    }();
    return *controller;
}

QmlTestHarness::QmlTestHarness() { open(); }

QmlTestHarness::~QmlTestHarness() { close(); }

void QmlTestHarness::open() {
    container_ = std::make_unique<Container>();
    // Views are drawn at the design size whatever the desktop asks; tests set the scale.
    container_->overrideWithValue<TextScalePort>(textScalePortProvider, std::make_shared<FakeTextScale>(1.0));
    setUiContainer(container_.get());
    runTask(language().choose(AppLanguage::En));
}

void QmlTestHarness::restart() {
    close();
    open();
}

void QmlTestHarness::close() {
    if (!container_) return;
    // Images outside the visual tree (a closed menu's rows, a page taken off a stack and not
    // yet deleted) let go of their pictures too.
    if (root_) {
        for (QQuickItem* item : root_->findChildren<QQuickItem*>())
            if (item->inherits("QQuickImage")) item->setProperty("source", QUrl());
    }
    if (window_) {
        for (QQuickItem* item : window_->findChildren<QQuickItem*>())
            if (item->inherits("QQuickImage")) item->setProperty("source", QUrl());
        releaseImageTextures(*window_);
    }
    delete root_;
    root_ = nullptr;
    window_.reset();
    engine_.reset();
    errors_.clear();
    setUiContainer(nullptr);
    shutDownContainer(container_);
}

bool QmlTestHarness::loadView(const QString& modulePath, const QVariantMap& properties, QSize size) {
    engine_ = std::make_unique<QQmlEngine>();
    if (interceptor_) engine_->addUrlInterceptor(interceptor_);
    prepareUi(*engine_);
    QQmlComponent component(engine_.get(), QUrl(QStringLiteral("qrc:/qt/qml/Tavelko/App/") + modulePath));
    return finishLoad(component, properties, size);
}

bool QmlTestHarness::loadSource(const QByteArray& qml, QSize size) {
    engine_ = std::make_unique<QQmlEngine>();
    if (interceptor_) engine_->addUrlInterceptor(interceptor_);
    prepareUi(*engine_);
    QQmlComponent component(engine_.get());
    component.setData(qml, QUrl(QStringLiteral("qrc:/qt/qml/Tavelko/App/test/InlineView.qml")));
    return finishLoad(component, {}, size);
}

bool QmlTestHarness::finishLoad(QQmlComponent& component, const QVariantMap& properties, QSize size) {
    if (!component.isReady()) {
        errors_ = component.errorString();
        return false;
    }
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    QObject* created = component.createWithInitialProperties(properties);
    root_ = qobject_cast<QQuickItem*>(created);
    if (!root_) {
        errors_ = component.errorString();
        delete created;
        return false;
    }
    root_->setParentItem(window_->contentItem());
    root_->setSize(size);
    QObject::connect(window_.get(), &QWindow::widthChanged, root_, [this](int w) { root_->setWidth(w); });
    QObject::connect(window_.get(), &QWindow::heightChanged, root_, [this](int h) { root_->setHeight(h); });
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        errors_ = QStringLiteral("window not exposed");
        return false;
    }
    // Window shortcuts and key input need the focus window; offscreen gives it at once, a
    // real X server only when asked.
    window_->requestActivate();
    if (!QTest::qWaitForWindowActive(window_.get())) {
        errors_ = QStringLiteral("window not active");
        return false;
    }
    root_->forceActiveFocus();
    settle();
    return true;
}

QObject* QmlTestHarness::find(const QString& key) const {
    if (!window_) return nullptr;
    QList<QObject*> found;
    collect(root_, key, found);
    collect(window_->contentItem(), key, found);
    return pick(found);
}

QQuickItem* QmlTestHarness::item(const QString& key) const { return qobject_cast<QQuickItem*>(find(key)); }

QVariant QmlTestHarness::property(const QString& key, const char* name) const {
    QObject* o = find(key);
    return o ? o->property(name) : QVariant();
}

bool QmlTestHarness::isShown(const QString& key) const {
    QQuickItem* i = item(key);
    return i && i->isVisible() && i->width() > 0 && i->height() > 0;
}

bool QmlTestHarness::click(const QString& key) {
    // Where the element sits as laid out: a layout that something changed (a resize, a new
    // language) places its items at the window's next polish, and before it the element's
    // geometry is the old one.
    waitForLayout();
    QQuickItem* i = item(key);
    if (!i || !i->isVisible()) return false;
    const QPointF centre = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
    QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    settle();
    return true;
}

void QmlTestHarness::typeText(const QString& key, const QString& text) {
    if (QQuickItem* i = item(key)) i->forceActiveFocus();
    typeIntoFocus(text);
}

void QmlTestHarness::typeIntoFocus(const QString& text) {
    // Text input takes key events with their text; QWindow has no keyClicks.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QGuiApplication::sendEvent(window_.get(), &press);
        QGuiApplication::sendEvent(window_.get(), &release);
    }
    settle();
}

void QmlTestHarness::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_.get(), key, modifiers);
    settle();
}

void QmlTestHarness::clickMouseButton(Qt::MouseButton button) {
    const QPoint centre(window_->width() / 2, window_->height() / 2);
    QTest::mouseClick(window_.get(), button, Qt::NoModifier, centre);
    settle();
}

void QmlTestHarness::resize(int width, int height) {
    window_->resize(width, height);
    waitForLayout();
    settle();
}

bool QmlTestHarness::waitForLayout(int timeoutMs) {
    // An instant when nothing waits; else as long as the window takes to reach its polish,
    // which a sanitizer build on a real X server may not do within a short settle.
    return window_ && QQuickTest::qWaitForPolish(window_.get(), timeoutMs);
}

void QmlTestHarness::settle(int ms) { drainEvents(ms); }

namespace {

bool nextFrame(QQuickWindow& window, int timeoutMs) {
    if (!window.isExposed()) return false;  // no frame would come
    bool rendered = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&rendered] { rendered = true; });
    window.update();
    waitUntil([&] { return rendered; }, timeoutMs);
    QObject::disconnect(connection);
    return rendered;
}

}  // namespace

bool QmlTestHarness::waitFrame(int timeoutMs) { return window_ && nextFrame(*window_, timeoutMs); }

void QmlTestHarness::releaseImageTextures(QQuickWindow& window) {
    std::function<void(QQuickItem*)> release = [&](QQuickItem* item) {
        if (item->inherits("QQuickImage")) item->setProperty("source", QUrl());
        for (QQuickItem* child : item->childItems()) release(child);
    };
    release(window.contentItem());
    nextFrame(window, 2000);
}

QImage QmlTestHarness::grab() { return window_->grabWindow(); }

}  // namespace tavelko::test
