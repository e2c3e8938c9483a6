#pragma once

#include "api.h"
#include "tls_identity.h"

#include <QString>

#include <memory>
#include <optional>

namespace tavelko::server {

class RealtimeNotices;

// The fixed development port that builds without API_BASE_URL talk to.
inline constexpr quint16 kDefaultPort = TAVELKO_LOCAL_SERVER_PORT;

struct LocalServerOptions {
    QString dataDir;            // empty: the default data folder
    quint16 port = kDefaultPort;  // 0 picks a free one
    bool demo = false;
    Clock clock;                // empty: the system clock
    bool printCodes = true;     // sign-in codes also go to standard output
    bool pcSignIn = true;       // false: computers sign in by phone number and code only
};

struct DemoShop {
    QString phone;     // the owner's number, "+91" and ten digits
    QString shopName;
    int products = 0;
    int bills = 0;
    QString sellerPhone;  // the demo area's salesperson, "+91" and ten digits
};

// The local server: its data folder (store, CA, keys, last sign-in code), the API over its
// store, and HTTPS on 127.0.0.1.
class LocalServer {
public:
    explicit LocalServer(LocalServerOptions options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Prepares the folder and starts listening; throws std::runtime_error with the reason.
    void start();

    quint16 port() const;
    QString baseUrl() const;
    QString dataDir() const { return dataDir_; }
    QString caPath() const;
    QString lastCodePath() const;
    const TlsIdentity& tls() const { return *tls_; }
    // Set when the demo shop is there (seeded now or before).
    const std::optional<DemoShop>& demo() const { return demo_; }
    Api& api() { return *api_; }
    RealtimeNotices& realtime() { return *realtime_; }

private:
    void writeCode(const QString& phone, const QString& code);

    LocalServerOptions options_;
    QString dataDir_;
    std::unique_ptr<TlsIdentity> tls_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Api> api_;
    std::unique_ptr<HttpServer> http_;
    std::unique_ptr<RealtimeNotices> realtime_;
    std::optional<DemoShop> demo_;
};

// Seeds the demo shop once: an owner, 2,000 products with barcodes and stock, a month of
// sales and shifts, and the area of shops around it with their salesperson. Gives what
// the people need to sign in.
DemoShop seedDemoShop(Api& api);

}  // namespace tavelko::server
