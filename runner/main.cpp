#include "main/app_entry.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>

#ifdef _WIN32
#include "platform/windows/version_block.h"
#include "windows/com_apartment.h"
#include "windows/command_line.h"
#include "windows/console.h"
#include "windows/host_window.h"

#include <windows.h>

#include <string>
#include <vector>
#endif

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt notes every font of the fall-back list that cannot shape a script (Inter for
// Devanagari, say) although the next font draws the text. In the terminal that shows the
// local server's sign-in codes, those notes only bury the codes.
void dropFontFallbackNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.trimmed().startsWith(QLatin1String("OpenType support missing for "))) return;
    if (qtHandler) qtHandler(type, context, message);
}

void setUpApplication() {
    QGuiApplication::setOrganizationName(QStringLiteral("Tavelko"));
    QGuiApplication::setApplicationName(QStringLiteral("Tavelko"));
}

// Assets shipped beside the executable.
QString dataFolder() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data")); }

// Ends the process with 1 when the app's root view did not come up. Queued: start-up may fail
// before the event loop runs.
void endUnlessStarted(bool ok) {
    if (ok) return;
    const auto exitWithFailure = [] { QCoreApplication::exit(1); };
    QMetaObject::invokeMethod(qApp, exitWithFailure, Qt::QueuedConnection);
}

}  // namespace

#ifdef _WIN32

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace tavelko::win32;
    // Libraries loaded by bare name come from the program's folder and the system's only,
    // never from the working folder or PATH.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    SetUpConsole();
    const ComApartment com;

    // Qt wants the arguments as main() has them; the app itself reads none.
    std::string program = WideToUtf8(programPath().c_str());
    std::vector<std::string> arguments = CollectCommandLineArguments();
    std::vector<char*> argv{program.data()};
    for (auto& argument : arguments) argv.push_back(argument.data());
    int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);

    qtHandler = qInstallMessageHandler(dropFontFallbackNotes);
    QGuiApplication app(argc, argv.data());
    setUpApplication();

    HostWindow window(EngineProject{dataFolder(), endUnlessStarted});
    if (!window.OpenWindow(L"Tavelko", Point{10, 10}, Size{1280, 720})) return 1;
    window.QuitOnClose(true);
    // Qt's event dispatcher runs the thread's message loop: it hands the host window its
    // messages, and the quit message that closing the window posts ends it with 0.
    return QGuiApplication::exec();
}

#else

int main(int argc, char* argv[]) {
    qtHandler = qInstallMessageHandler(dropFontFallbackNotes);
    QGuiApplication app(argc, argv);
    setUpApplication();

    QQmlApplicationEngine engine;
    engine.addImportPath(dataFolder());
    tavelko::startApp(engine, endUnlessStarted);
    return QGuiApplication::exec();
}

#endif
