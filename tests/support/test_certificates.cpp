#include "support/test_certificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace tavelko::test {

namespace {

void openssl(const QString& dir, const QStringList& args) {
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        throw std::runtime_error("openssl failed: " + p.readAll().toStdString());
    }
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll();
}

TestCertificates make() {
    QTemporaryDir tmp;
    if (!tmp.isValid()) throw std::runtime_error("no temporary folder");
    const QString d = tmp.path();
    {
        QFile ext(QDir(d).filePath(QStringLiteral("server.ext")));
        if (!ext.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write server.ext");
        ext.write("basicConstraints=CA:FALSE\n"
                  "keyUsage=critical,digitalSignature,keyEncipherment\n"
                  "extendedKeyUsage=serverAuth\n"
                  "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    }
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    openssl(d, QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
                   QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                               QStringLiteral("ca.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                               QStringLiteral("-subj"), QStringLiteral("/CN=Tavelko Test CA"),
                               QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                               QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
    openssl(d, QStringList{QStringLiteral("req")} + ec +
                   QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                               QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    openssl(d, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                QStringLiteral("-CA"), QStringLiteral("ca.crt"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.crt"),
                QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")});

    TestCertificates out;
    out.ca = QSslCertificate(readAll(QDir(d).filePath(QStringLiteral("ca.crt"))), QSsl::Pem);
    out.server = QSslCertificate(readAll(QDir(d).filePath(QStringLiteral("server.crt"))), QSsl::Pem);
    out.serverKey = QSslKey(readAll(QDir(d).filePath(QStringLiteral("server.key"))), QSsl::Ec, QSsl::Pem);
    if (out.ca.isNull() || out.server.isNull() || out.serverKey.isNull()) {
        throw std::runtime_error("test certificates could not be loaded");
    }
    return out;
}

}  // namespace

const TestCertificates& TestCertificates::shared() {
    static const TestCertificates certs = make();
    return certs;
}

QSslConfiguration TestCertificates::trustingClientConfig() const {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.addCaCertificate(ca);
    return config;
}

}  // namespace tavelko::test
