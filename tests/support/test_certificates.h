#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>

namespace tavelko::test {

// A certificate authority and a server certificate for 127.0.0.1, made once per process
// with the openssl tool in a temporary folder.
struct TestCertificates {
    QSslCertificate ca;
    QSslCertificate server;
    QSslKey serverKey;

    static const TestCertificates& shared();
    // Client TLS settings: the system's defaults plus this CA as a trusted root.
    QSslConfiguration trustingClientConfig() const;
};

}  // namespace tavelko::test
