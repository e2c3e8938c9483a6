#pragma once

#include "data/api/io_http_transport.h"
#include "providers/container.h"
#include "providers/sync_providers.h"
#include "support/fake_api_server.h"

#include <QString>

#include <memory>

namespace tavelko::test {

// A container whose database is a file in `path` and whose API client talks to `server`
// over its test TLS; the server must outlive the container.
inline void overrideDatabaseAndApi(Container& c, const QString& path, FakeApiServer& server) {
    c.overrideWith(appDatabaseProvider,
                   [path](Container&) { return std::make_shared<db::AppDatabase>(db::openAppConnectionAt(path)); });
    c.overrideWith(apiClientProvider, [&server](Container&) {
        return std::make_shared<ApiClient>(std::make_shared<IoHttpTransport>(IoHttpTransportOptions{.tls = server.clientTls()}),
                                           ApiConfig::resolve(server.baseUrl()).config);
    });
}

}  // namespace tavelko::test
