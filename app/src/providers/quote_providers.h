#pragma once

#include "data/salesperson/salesperson_api.h"
#include "providers/auth_providers.h"
#include "providers/container.h"
#include "providers/quote_controllers.h"
#include "providers/salesperson_entry.h"
#include "providers/salesperson_home_controller.h"

#include <memory>

namespace tavelko {

// The salesperson's quote calls over the session's AuthService.
inline const Provider<SentQuotesApi> sentQuotesApiProvider{
    "sentQuotesApiProvider",
    [](Container& c) { return std::make_shared<SentQuotesApi>(c.readShared(authServiceProvider)); }};

// The one sent list of a salesperson session: made, and loading at once, on first use after
// the session enters or leaves the salesperson state.
inline const Provider<SalespersonScoped<SentQuotesController>> sentQuotesProvider{
    "sentQuotesProvider", [](Container& c) {
        Container* container = &c;
        return std::make_shared<SalespersonScoped<SentQuotesController>>(c.read(isSalespersonProvider), [container] {
            auto controller = std::make_shared<SentQuotesController>(*container);
            controller->start();
            return controller;
        });
    }};

// A compose page's own controller, for the shop's low items it was opened with; it lives as
// long as the page holds it.
inline std::shared_ptr<QuoteComposeController> makeQuoteCompose(Container& c, ShopLowStock lowStock) {
    return std::make_shared<QuoteComposeController>(c, std::move(lowStock));
}

}  // namespace tavelko
