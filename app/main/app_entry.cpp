#include "main/app_entry.h"

#include "core/async.h"
#include "l10n/language_controller.h"
#include "main/session_start.h"
#include "main/toolkit_translations.h"
#include "main/window_fit.h"
#include "providers/language_providers.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"
#include "ui/theme/theme.h"

#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QUrl>

namespace tavelko {

namespace {

const QUrl& rootViewUrl() {
    static const QUrl url(QStringLiteral("qrc:/qt/qml/Tavelko/App/main/Main.qml"));
    return url;
}

QCoro::Task<bool> runStart(QQmlApplicationEngine* engine) {
    Container& container = bindUiToAppContainer();
    prepareUi(*engine);
    // The root view's files compile on the engine's loader thread while the session and the
    // language are read from the database; the load below takes them from the engine's cache.
    QPointer<QQmlComponent> compiling = new QQmlComponent(engine, rootViewUrl(), QQmlComponent::Asynchronous, engine);
    // The container's one override: the identity service's gateway, when there is one.
    auto gateway = co_await IdentityGateway::tryStart();
    container.overrideWithValue(identityPhoneGatewayProvider,
                                std::make_shared<std::shared_ptr<IdentityPhoneGateway>>(std::move(gateway)));
    co_await startSession(container);
    LanguageController& language = container.read(languageControllerProvider);
    co_await language.load();
    registerLanguageController(&language);
    // Qt's own control texts follow the language too; they live as long as the engine.
    new ToolkitTranslations(&language, engine, ToolkitTranslations::systemDirectory(), engine);
    // The window comes up empty; its view is built once it has its size on this screen.
    engine->setInitialProperties({{QStringLiteral("fitted"), false}});
    engine->load(rootViewUrl());
    delete compiling;
    if (engine->rootObjects().isEmpty()) co_return false;
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    if (!window) co_return false;
    fitFirstWindow(*window);
    window->setProperty("fitted", true);
    window->show();
    co_return true;
}

QCoro::Task<void> startAndReport(QQmlApplicationEngine* engine, std::function<void(bool)> done) {
    bool ok = false;
    try {
        ok = co_await runStart(engine);
    } catch (...) {
        // A start-up step that throws leaves no root view: the runner ends the process.
        ok = false;
    }
    if (done) done(ok);
}

}  // namespace

void startApp(QQmlApplicationEngine& engine, std::function<void(bool)> done) {
    launchDetached(startAndReport(&engine, std::move(done)));
}

}  // namespace tavelko
