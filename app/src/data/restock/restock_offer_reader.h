#pragma once

#include "domain/restock_offer.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace tavelko {

// Strict readers of the server's restock answers: any malformed shape gives nothing, and
// nothing here throws.

// One page of GET "/restock/quotes"; one bad offer makes the whole page unreadable.
std::optional<OfferPage> parseOfferPage(const nlohmann::ordered_json& body);
std::optional<Offer> parseOffer(const nlohmann::ordered_json& value);
std::optional<OfferLine> parseLine(const nlohmann::ordered_json& value);
// A seller that does not read leaves its offer readable, without seller.
std::optional<OfferSeller> parseOfferSeller(const nlohmann::ordered_json& value);

// The server's answer to a "QUOTE_ACCEPT" (`accepting`) or "QUOTE_DECLINE" event.
std::optional<DecisionReply> parseDecisionReply(const nlohmann::ordered_json& body, bool accepting);

}  // namespace tavelko
