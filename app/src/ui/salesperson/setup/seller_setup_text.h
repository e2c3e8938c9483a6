#pragma once

#include "data/salesperson/feed_result.h"

#include <QString>
#include <variant>

namespace tavelko {

class AppLocalizations;

// How a load or save of a setup page failed, one case per sentence.
enum class SellerCallFailure { offline, rateLimited, sessionEnded, notSalesperson, unavailable };

template <class T>
SellerCallFailure sellerCallFailureOf(const FeedResult<T>& result) {
    if (std::holds_alternative<FeedOffline>(result)) return SellerCallFailure::offline;
    if (std::holds_alternative<FeedRateLimited>(result)) return SellerCallFailure::rateLimited;
    if (std::holds_alternative<FeedSessionEnded>(result)) return SellerCallFailure::sessionEnded;
    if (std::holds_alternative<FeedNotSalesperson>(result)) return SellerCallFailure::notSalesperson;
    return SellerCallFailure::unavailable;
}

// The sentence of a failed load or save of either setup page. A refusal for too many tries
// reads as the location's limit, whichever call it was.
QString sellerCallProblemText(const AppLocalizations& texts, SellerCallFailure failure);

}  // namespace tavelko
