#pragma once

#include "data/salesperson/salesperson_api.h"
#include "providers/auth_providers.h"
#include "providers/container.h"

#include <memory>

namespace tavelko {

// The salesperson's server calls over the session's AuthService; every controller and page
// reads them here.
inline const Provider<SalespersonApi> salespersonApiProvider{
    "salespersonApiProvider",
    [](Container& c) { return std::make_shared<SalespersonApi>(c.readShared(authServiceProvider)); }};

}  // namespace tavelko
