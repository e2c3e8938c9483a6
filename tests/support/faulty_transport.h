#pragma once

#include "data/api/http_transport.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <stdexcept>

namespace tavelko::test {

// What the transport below the app does instead of asking the server.
struct TransportFaults {
    // Fails outright, the way a fault below the screens would (not as a lost connection,
    // which the client turns into an answer of its own).
    bool outright = false;
    // No connection.
    bool offline = false;
};

// Hands requests to the real transport unless a fault is set.
class FaultyTransport final : public HttpTransport {
public:
    FaultyTransport(std::shared_ptr<HttpTransport> inner, const TransportFaults* faults)
        : inner_(std::move(inner)), faults_(faults) {}
    QCoro::Task<HttpResponseData> send(HttpRequestData request) override {
        if (faults_->outright) throw std::runtime_error("transport: fault");
        if (faults_->offline) throw TransportFailure();
        auto inner = inner_;
        HttpResponseData response = co_await inner->send(std::move(request));
        co_return response;
    }
    void close() override { inner_->close(); }

private:
    std::shared_ptr<HttpTransport> inner_;
    const TransportFaults* faults_;
};

}  // namespace tavelko::test
