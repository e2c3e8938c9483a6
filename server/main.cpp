// tavelko-local-server: the product's API for development and tests, on 127.0.0.1 only.
#include "data/api/local_server_trust.h"
#include "local_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>

// Reads the options, starts the server and stays in the event loop. The process returns 2 for a
// bad port and 1 when the server cannot start, with the reason on stderr.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavelko-local-server"));

    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("The product's API on 127.0.0.1, for development and tests."));
    args.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"),
                                  QStringLiteral("Port to listen on; 0 picks a free one (default %1).")
                                      .arg(tavelko::server::kDefaultPort),
                                  QStringLiteral("port"), QString::number(tavelko::server::kDefaultPort));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Data folder (default %1).")
                                                              .arg(QDir::toNativeSeparators(tavelko::localServerDataFolder())),
                                  QStringLiteral("dir"));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Seed a demo shop with a catalogue and a month of sales."));
    const QCommandLineOption codesOnly(QStringLiteral("codes-only"),
                                       QStringLiteral("Refuse computer sign-in requests, so the app signs in by phone number and code."));
    args.addOptions({port, data, demo, codesOnly});
    // Ends the process itself after --help or on an unknown option, so the code below sees parsed
    // options only.
    args.process(app);

    bool portOk = false;
    const uint portValue = args.value(port).toUInt(&portOk);
    // toUInt fails on text and on negative numbers, but takes 70000, which the cast to quint16
    // below would wrap to 4464. Hence the separate upper limit.
    if (!portOk || portValue > 65535) {
        std::fprintf(stderr, "--port must be a number from 0 to 65535\n");
        return 2;
    }
    tavelko::server::LocalServerOptions options;
    // Empty without --data: the option carries no default value, and the folder in its help text
    // is for reading only.
    options.dataDir = args.value(data);
    options.port = static_cast<quint16>(portValue);
    options.demo = args.isSet(demo);
    // The flag is negative and the option positive: --codes-only turns computer sign-in off.
    options.pcSignIn = !args.isSet(codesOnly);

    tavelko::server::LocalServer server(options);
    try {
        server.start();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavelko-local-server: %s\n", e.what());
        return 1;
    }
    // Every request commits before it is answered, so a signal may end the process at any time.
    std::printf("Listening on %s\n", server.baseUrl().toUtf8().constData());
    std::printf("CA certificate: %s\n", QDir::toNativeSeparators(server.caPath()).toUtf8().constData());
    if (const auto& shop = server.demo()) {
        std::printf("Demo shop \"%s\": %d products, %d bills.\n", shop->shopName.toUtf8().constData(), shop->products, shop->bills);
        // mid(3) leaves out the first three characters of the stored number.
        std::printf("Sign in as its owner with the phone number %s; the sign-in code is printed here and written to %s\n",
                    shop->phone.mid(3).toUtf8().constData(), QDir::toNativeSeparators(server.lastCodePath()).toUtf8().constData());
        std::printf("Sign in as the area's salesperson (Salesperson) with the phone number %s.\n",
                    shop->sellerPhone.mid(3).toUtf8().constData());
    } else {
        std::printf("Sign-in codes are printed here and written to %s\n",
                    QDir::toNativeSeparators(server.lastCodePath()).toUtf8().constData());
    }
    // Output to a pipe is buffered in blocks; without the flush, a program waiting for these lines
    // might not see them while the server runs.
    std::fflush(stdout);
    return app.exec();
}
