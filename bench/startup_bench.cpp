// Process start to first frame: the app on an existing database against a bare Qt Quick
// window started the same way. Each run is a fresh process; one run prints both medians
// and their ratio.
#include "main/app_entry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

qint64 nowMicros() { return QDateTime::currentMSecsSinceEpoch() * 1000; }

// Prints the wall-clock time of the window's first frame, then ends the process.
void reportFirstFrame(QQuickWindow* window) {
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        std::printf("%lld\n", static_cast<long long>(nowMicros()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

int runApp(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Tavelko"));
    QGuiApplication::setApplicationName(QStringLiteral("Tavelko"));
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [](QObject* root, const QUrl&) {
        if (auto* w = qobject_cast<QQuickWindow*>(root)) reportFirstFrame(w);
    });
    tavelko::startApp(engine, [](bool ok) {
        if (!ok) QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    });
    return QGuiApplication::exec();
}

int runBare(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [](QObject* root, const QUrl&) {
        if (auto* w = qobject_cast<QQuickWindow*>(root)) reportFirstFrame(w);
    });
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 800; visible: true; color: \"white\" }");
    return QGuiApplication::exec();
}

// Milliseconds from starting the process to its first frame; negative on failure.
double oneRun(const QString& mode, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    const qint64 start = nowMicros();
    p.start(QCoreApplication::applicationFilePath(), {mode});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    const qint64 frame = p.readAllStandardOutput().trimmed().toLongLong();
    return frame > 0 ? (frame - start) / 1000.0 : -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "app") return runApp(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "bare") return runBare(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), "offscreen");
    // The first start creates the database; the measured ones open an existing one.
    if (oneRun(QStringLiteral("app"), env) < 0) {
        std::fprintf(stderr, "the app did not reach its first frame\n");
        return 1;
    }
    const int runs = 7;
    std::vector<double> appTimes, bareTimes;
    for (int i = 0; i < runs; ++i) {
        bareTimes.push_back(oneRun(QStringLiteral("bare"), env));
        appTimes.push_back(oneRun(QStringLiteral("app"), env));
    }
    const double a = median(appTimes), b = median(bareTimes);
    std::printf("start to first frame (median of %d)   app %8.1f ms   bare Qt Quick %8.1f ms   ratio %6.2f\n", runs, a, b,
                a / b);
    return 0;
}
