/*
 * Builds the salesperson's requests and turns the raw answers into typed results. A request method
 * makes its path, query or body, then hands it to one of the small coroutine templates, which
 * awaits the authenticated call and passes the ApiResult with a parse function to feedResultOf or
 * quoteCallOf. The request methods are plain functions, not coroutines, so an unusable position or
 * id is turned down during the call itself with a task that already has its answer. Optional
 * values that are absent are left out of the request, not sent as empty ones.
 */
#include "data/salesperson/salesperson_api.h"

#include "domain/salesperson/feed_coordinates.h"

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

// The position's two query values, when both are usable.
std::optional<std::pair<QString, QString>> positionParams(const std::optional<GeoPoint>& position) {
    if (!position) return std::nullopt;
    auto lat = coordinateParam(position->latitude, 90);
    auto lng = coordinateParam(position->longitude, 180);
    // Both or neither: one coordinate alone would send half a position, so a latitude that
    // coordinateParam turns down drops a good longitude too.
    if (!lat || !lng) return std::nullopt;
    return std::pair{std::move(*lat), std::move(*lng)};
}

// Takes everything by value. The callers return this task without awaiting it, so their own locals
// are gone while the request is under way and a reference to them would dangle. T is named by the
// caller, because it cannot be deduced from the arguments.
template <class T, class Parse>
QCoro::Task<FeedResult<T>> getAndRead(std::shared_ptr<AuthService> auth, QString path, ApiQuery query, Parse parse) {
    const ApiResult r = co_await auth->authedGet(std::move(path), std::move(query));
    co_return feedResultOf<T>(r, parse);
}

// The PUT twin of getAndRead. Its callers pass the same parser as the matching GET, so a save
// yields the same type as a load.
template <class T, class Parse>
QCoro::Task<FeedResult<T>> putAndRead(std::shared_ptr<AuthService> auth, QString path, Json body, Parse parse) {
    const ApiResult r = co_await auth->authedPut(std::move(path), std::move(body));
    co_return feedResultOf<T>(r, parse);
}

// Wraps a known result in a task, so a method that sends nothing keeps the return type of one that
// does. T is spelled out at the call because FeedUnavailable or FeedNotFound alone does not tell
// which FeedResult is meant.
template <class T>
QCoro::Task<FeedResult<T>> answerAtOnce(FeedResult<T> result) {
    co_return result;
}

}  // namespace

QCoro::Task<FeedResult<ShopCardsPage>> SalespersonApi::shopCards(bool nearest, std::optional<QString> cursor, int limit,
                                                                 std::optional<GeoPoint> position) const {
    const auto at = positionParams(position);
    if (nearest && !at) return answerAtOnce<ShopCardsPage>(FeedUnavailable{});
    ApiQuery query{{QStringLiteral("limit"), QString::number(limit)}};
    if (nearest) query.emplace_back(QStringLiteral("sort"), QStringLiteral("nearest"));
    // Depends on the position alone: nearest=false with a usable position sends limit, lat and lng
    // but no sort. With nearest=true the check above has made sure that the position is there.
    if (at) {
        query.emplace_back(QStringLiteral("lat"), at->first);
        query.emplace_back(QStringLiteral("lng"), at->second);
    }
    if (cursor) query.emplace_back(QStringLiteral("cursor"), *cursor);
    return getAndRead<ShopCardsPage>(auth_, QStringLiteral("/salesperson/shops"), std::move(query),
                                     &parseShopCardsPage);
}

QCoro::Task<FeedResult<MapPinsAnswer>> SalespersonApi::mapPins(std::optional<GeoPoint> position) const {
    ApiQuery query;
    // Unlike the nearest order of shopCards, a missing or unusable position is no obstacle: the
    // query stays empty and the pins are asked for without it.
    if (const auto at = positionParams(position)) {
        query.emplace_back(QStringLiteral("lat"), at->first);
        query.emplace_back(QStringLiteral("lng"), at->second);
    }
    return getAndRead<MapPinsAnswer>(auth_, QStringLiteral("/salesperson/map-pins"), std::move(query), &parseMapPins);
}

QCoro::Task<FeedResult<ShopLowStock>> SalespersonApi::shopLowStock(QString shopId) const {
    // The check comes before the path is joined: ".." put in as it stands would make
    // /salesperson/shops/../low-stock, which names another resource.
    if (!isPathSegment(shopId)) return answerAtOnce<ShopLowStock>(FeedNotFound{});
    return getAndRead<ShopLowStock>(
        auth_, QStringLiteral("/salesperson/shops/") + pathSegment(shopId) + QStringLiteral("/low-stock"), ApiQuery{},
        &parseShopLowStock);
}

QCoro::Task<FeedResult<DigestPage>> SalespersonApi::digests(std::optional<QString> cursor) const {
    ApiQuery query{{QStringLiteral("limit"), QString::number(kDigestsLimit)}};
    if (cursor) query.emplace_back(QStringLiteral("cursor"), *cursor);
    return getAndRead<DigestPage>(auth_, QStringLiteral("/salesperson/digests"), std::move(query), &parseDigestPage);
}

QCoro::Task<FeedResult<SellerCoverageData>> SalespersonApi::coverage() const {
    return getAndRead<SellerCoverageData>(auth_, QStringLiteral("/salesperson/coverage"), ApiQuery{},
                                          &SellerCoverageData::parse);
}

QCoro::Task<FeedResult<SellerCoverageData>> SalespersonApi::saveCoverage(std::optional<std::set<QString>> categories,
                                                                         std::optional<SellerPoint> location,
                                                                         std::optional<qint64> radiusKm) const {
    // coverageBody takes references to these parameters, but it has returned a finished body
    // before the task is started, so none of them outlives this call.
    return putAndRead<SellerCoverageData>(auth_, QStringLiteral("/salesperson/coverage"),
                                          coverageBody(categories, location, radiusKm), &SellerCoverageData::parse);
}

QCoro::Task<FeedResult<SellerCardData>> SalespersonApi::myCard() const {
    return getAndRead<SellerCardData>(auth_, QStringLiteral("/sellers/me"), ApiQuery{}, &SellerCardData::parse);
}

QCoro::Task<FeedResult<SellerCardData>> SalespersonApi::saveCard(std::optional<QString> company, QString name,
                                                                 QString selfieFileId) const {
    return putAndRead<SellerCardData>(auth_, QStringLiteral("/sellers/me"), cardBody(company, name, selfieFileId),
                                      &SellerCardData::parse);
}

namespace {

// The same steps as getAndRead, but quoteCallOf sorts the answer, so the callers get a QuoteCall
// instead of a FeedResult.
template <class T, class Parse>
QCoro::Task<QuoteCall<T>> getQuoteCall(std::shared_ptr<AuthService> auth, QString path, ApiQuery query, Parse parse) {
    const ApiResult r = co_await auth->authedGet(std::move(path), std::move(query));
    co_return quoteCallOf<T>(r, parse);
}

}  // namespace

QCoro::Task<QuoteCall<SalespersonOverview>> SalespersonApi::overview(QString from, QString to) const {
    // The form and order of the two days are not checked here; they go out as the caller gave
    // them.
    ApiQuery query{{QStringLiteral("from"), std::move(from)}, {QStringLiteral("to"), std::move(to)}};
    return getQuoteCall<SalespersonOverview>(auth_, QStringLiteral("/salesperson/overview"), std::move(query),
                                             &parseOverview);
}

QCoro::Task<QuoteCall<AreaDemand>> SalespersonApi::areaDemand() const {
    ApiQuery query{{QStringLiteral("limit"), QString::number(kAreaDemandLimit)}};
    return getQuoteCall<AreaDemand>(auth_, QStringLiteral("/salesperson/area-demand"), std::move(query),
                                    &parseAreaDemand);
}

QCoro::Task<QuoteCall<DeclineReasonsAnswer>> SalespersonApi::declineReasons(qint64 days) const {
    ApiQuery query{{QStringLiteral("days"), QString::number(days)}};
    return getQuoteCall<DeclineReasonsAnswer>(auth_, QStringLiteral("/salesperson/decline-reasons"), std::move(query),
                                              &parseDeclineReasons);
}

// Absent and empty differ: absent categories leave the member out, while an empty set sends
// "categories": []. A radius of 10 alone gives {"radiusKm":10}, and nothing at all gives {}.
// ordered_json keeps the members in the order they are added.
Json SalespersonApi::coverageBody(const std::optional<std::set<QString>>& categories,
                                  const std::optional<SellerPoint>& location, const std::optional<qint64>& radiusKm) {
    Json body = Json::object();
    if (location) body["location"] = Json{{"lat", location->lat}, {"lng", location->lng}};
    if (radiusKm) body["radiusKm"] = *radiusKm;
    if (categories) {
        // A set of QString is in code-unit order already.
        Json list = Json::array();
        // The list was made as an array, so an empty set stays []; a default Json with nothing
        // pushed would be null.
        for (const QString& c : *categories) list.push_back(c.toStdString());
        body["categories"] = std::move(list);
    }
    return body;
}

Json SalespersonApi::cardBody(const std::optional<QString>& company, const QString& name, const QString& selfieFileId) {
    // The inner braces make this an object with one member: nlohmann reads a list of pairs that
    // start with a string as an object. The members go out as name, company, selfieFileId; an
    // empty company that is given is still sent.
    Json body{{"name", name.toStdString()}};
    if (company) body["company"] = company->toStdString();
    body["selfieFileId"] = selfieFileId.toStdString();
    return body;
}

// ---- The salesperson's restock quotes ----

namespace {

template <class T, class Parse>
QCoro::Task<QuoteCall<T>> getQuotes(std::shared_ptr<AuthService> auth, QString path, ApiQuery query, Parse parse) {
    const ApiResult r = co_await auth->authedGet(std::move(path), std::move(query));
    co_return quoteCallOf<T>(r, parse);
}

// The body is optional so that "no body" stays apart from an empty JSON object.
template <class T, class Parse>
QCoro::Task<QuoteCall<T>> postQuote(std::shared_ptr<AuthService> auth, QString path, std::optional<Json> body,
                                    Parse parse) {
    const ApiResult r = co_await auth->authedPost(std::move(path), std::move(body));
    co_return quoteCallOf<T>(r, parse);
}

// One parser serves both answers, and these wrappers fix its flag, as postQuote is given a parser
// of one argument. It is true for send, whose answer must tell whether it was a repeat.
std::optional<SentQuote> readSendAnswer(const std::optional<Json>& value) { return parseSentQuote(value, true); }
std::optional<SentQuote> readCancelAnswer(const std::optional<Json>& value) { return parseSentQuote(value, false); }

QCoro::Task<QuoteCall<SentQuote>> quoteAtOnce(QuoteCall<SentQuote> result) { co_return result; }

}  // namespace

QCoro::Task<QuoteCall<SentQuotePage>> SentQuotesApi::list(std::optional<QString> cursor) const {
    ApiQuery query{{QStringLiteral("limit"), QString::number(kPageLimit)}};
    if (cursor) query.emplace_back(QStringLiteral("cursor"), *cursor);
    return getQuotes<SentQuotePage>(auth_, QStringLiteral("/salesperson/quotes"), std::move(query),
                                    &parseSentQuotePage);
}

QCoro::Task<QuoteCall<SentQuote>> SentQuotesApi::send(Json body) const {
    return postQuote<SentQuote>(auth_, QStringLiteral("/salesperson/quotes"), std::move(body), &readSendAnswer);
}

QCoro::Task<QuoteCall<SentQuote>> SentQuotesApi::cancel(QString quoteId) const {
    if (!isPathSegment(quoteId)) return quoteAtOnce(QuoteNotFound{});
    // No body: the path says everything.
    return postQuote<SentQuote>(
        auth_, QStringLiteral("/salesperson/quotes/") + pathSegment(quoteId) + QStringLiteral("/cancel"), std::nullopt,
        &readCancelAnswer);
}

}  // namespace tavelko
