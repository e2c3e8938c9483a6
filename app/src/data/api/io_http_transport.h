#pragma once

#include "data/api/http_transport.h"

#include <QSslConfiguration>

#include <chrono>
#include <memory>
#include <optional>

namespace tavelko {

struct IoHttpTransportOptions {
    std::chrono::milliseconds connectTimeout{10000};
    // Overall deadline of a request that names none of its own.
    std::chrono::milliseconds requestTimeout{20000};
    // Cap of an answer body, unless an image request names its own.
    qint64 maxBytes = 1048576;
    // TLS settings of every request; nothing keeps the system's defaults. Peer
    // verification is never relaxed here, only the trusted roots may be extended.
    std::optional<QSslConfiguration> tls;
};

// HTTPS over Qt Network: no redirects followed, gzip, user agent "Zelvora-POS",
// connect time-out, overall deadline and a body cap enforced while reading.
class IoHttpTransport final : public HttpTransport {
public:
    explicit IoHttpTransport(IoHttpTransportOptions options = {});
    ~IoHttpTransport() override;
    IoHttpTransport(const IoHttpTransport&) = delete;
    IoHttpTransport& operator=(const IoHttpTransport&) = delete;

    QCoro::Task<HttpResponseData> send(HttpRequestData request) override;
    void close() override;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace tavelko
