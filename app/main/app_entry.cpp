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

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QUrl>

namespace tavelko {

namespace {

QCoro::Task<bool> runStart(QQmlApplicationEngine* engine) {
    Container& container = bindUiToAppContainer();
    prepareUi(*engine);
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
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Tavelko/App/main/Main.qml")));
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
