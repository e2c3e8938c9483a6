#pragma once

#include "data/auth/auth_service.h"
#include "data/salesperson/feed_result.h"
#include "data/salesperson/quote_call.h"
#include "domain/salesperson/feed_records.h"
#include "domain/salesperson/overview_records.h"
#include "domain/salesperson/quote_records.h"
#include "domain/salesperson/seller_rules.h"
#include "platform/position_source.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <set>

namespace tavelko {

// The salesperson's calls to the server: the live feed (nearby shops, map pins, one shop's
// low items, digests) and their own setup (coverage, card). Stateless; every call holds
// the session's AuthService until it answers, so it completes even when its caller is gone,
// and nothing it meets is thrown.
class SalespersonApi {
public:
    static constexpr int kShopCardsLimit = 6;
    static constexpr int kDigestsLimit = 20;

    explicit SalespersonApi(std::shared_ptr<AuthService> auth) : auth_(std::move(auth)) {}

    // The nearest order needs a usable position: without one nothing is sent and the answer
    // is FeedUnavailable. A usable position is sent in either order.
    QCoro::Task<FeedResult<ShopCardsPage>> shopCards(bool nearest, std::optional<QString> cursor = std::nullopt,
                                                     int limit = kShopCardsLimit,
                                                     std::optional<GeoPoint> position = std::nullopt) const;
    QCoro::Task<FeedResult<MapPinsAnswer>> mapPins(std::optional<GeoPoint> position = std::nullopt) const;
    // An id that cannot stand as one path segment ("", "." or "..") names no shop: nothing
    // is sent and the answer is FeedNotFound.
    QCoro::Task<FeedResult<ShopLowStock>> shopLowStock(QString shopId) const;
    QCoro::Task<FeedResult<DigestPage>> digests(std::optional<QString> cursor = std::nullopt) const;

    QCoro::Task<FeedResult<SellerCoverageData>> coverage() const;
    // Sends each member only when it is given; the categories sorted.
    QCoro::Task<FeedResult<SellerCoverageData>> saveCoverage(std::optional<std::set<QString>> categories,
                                                             std::optional<SellerPoint> location,
                                                             std::optional<qint64> radiusKm) const;
    QCoro::Task<FeedResult<SellerCardData>> myCard() const;
    QCoro::Task<FeedResult<SellerCardData>> saveCard(std::optional<QString> company, QString name,
                                                     QString selfieFileId) const;

    // ---- The overview's figures; answered as quote calls ----

    static constexpr int kAreaDemandLimit = 50;
    // The period's figures; `from` and `to` are shop-local "YYYY-MM-DD" days.
    QCoro::Task<QuoteCall<SalespersonOverview>> overview(QString from, QString to) const;
    QCoro::Task<QuoteCall<AreaDemand>> areaDemand() const;
    QCoro::Task<QuoteCall<DeclineReasonsAnswer>> declineReasons(qint64 days) const;

    // The request bodies, as sent.
    static nlohmann::ordered_json coverageBody(const std::optional<std::set<QString>>& categories,
                                               const std::optional<SellerPoint>& location,
                                               const std::optional<qint64>& radiusKm);
    static nlohmann::ordered_json cardBody(const std::optional<QString>& company, const QString& name,
                                           const QString& selfieFileId);

private:
    std::shared_ptr<AuthService> auth_;
};

// ---- The salesperson's restock quotes ----

// The quotes this salesperson sent: the list, a send and a withdrawal. Stateless as
// SalespersonApi; every answer is a QuoteCall.
class SentQuotesApi {
public:
    static constexpr int kPageLimit = 20;

    explicit SentQuotesApi(std::shared_ptr<AuthService> auth) : auth_(std::move(auth)) {}

    QCoro::Task<QuoteCall<SentQuotePage>> list(std::optional<QString> cursor = std::nullopt) const;
    // Posts the body as given (buildSendBody); the answer must say whether it was a repeat.
    QCoro::Task<QuoteCall<SentQuote>> send(nlohmann::ordered_json body) const;
    // The id is one encoded path segment; one that cannot be ("", "." or "..") names no quote:
    // nothing is sent and the answer is QuoteNotFound.
    QCoro::Task<QuoteCall<SentQuote>> cancel(QString quoteId) const;

private:
    std::shared_ptr<AuthService> auth_;
};

}  // namespace tavelko
