#pragma once

#include "data/salesperson/salesperson_api.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/quote_controllers.h"

#include <memory>

namespace tavelko {

// The salesperson's quote calls over the session's AuthService.
inline const Provider<SentQuotesApi> sentQuotesApiProvider{
    "sentQuotesApiProvider",
    [](Container& c) { return std::make_shared<SentQuotesApi>(c.readShared(authServiceProvider)); }};

// The one sent list; it starts loading when first read.
inline const Provider<SentQuotesController> sentQuotesProvider{"sentQuotesProvider", [](Container& c) {
                                                                   auto controller =
                                                                       std::make_shared<SentQuotesController>(c);
                                                                   controller->start();
                                                                   return controller;
                                                               }};

// A compose page's own controller, for the shop's low items it was opened with; it lives as
// long as the page holds it.
inline std::shared_ptr<QuoteComposeController> makeQuoteCompose(Container& c, ShopLowStock lowStock) {
    return std::make_shared<QuoteComposeController>(c, std::move(lowStock));
}

}  // namespace tavelko
