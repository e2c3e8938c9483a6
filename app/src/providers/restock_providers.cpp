/*
 * Feeds the restock repository's watched rows into live values and gives the sync worker its
 * restock calls. Rows travel from a repository watch through a callback into the entry's emit. The
 * waiting count listens to the offers entry instead of opening a second watch, so both follow one
 * list. The watch callbacks hold a raw pointer to the entry they feed, which is why each watch is
 * handed to that same entry with keep.
 */
#include "providers/restock_providers.h"

#include "data/restock/restock_offer_reader.h"

#include <QUrl>

namespace tavelko {

namespace {
// A watch error emits nothing, so it does not overwrite the value an entry already holds.
void ignoreError(std::exception_ptr) {}
using Rows = std::vector<db::RestockQuoteRow>;
using Lines = std::vector<db::RestockQuoteLineRow>;
}  // namespace

void fillRestockWorkerPorts(SyncWorkerPorts& ports, std::shared_ptr<RestockQuotePuller> puller) {
    ports.pollQuotes = [puller](SyncGoOn goOn) { return puller->poll(std::move(goOn)); };
    ports.settleQuoteDecision = [](db::Tx& tx, const QString& eventId, const std::optional<nlohmann::ordered_json>& body,
                                   bool accepted) {
        // A missing body is passed on as an empty reply; parseDecisionReply runs only when there
        // is a body to read.
        RestockQuoteRepository::markSettled(tx, eventId,
                                            body ? parseDecisionReply(*body, accepted) : std::optional<DecisionReply>());
    };
    ports.refuseQuoteDecision = [](db::Tx& tx, const QString& eventId) {
        RestockQuoteRepository::markRefused(tx, eventId);
    };
}

// An unknown status code gives false. The stored status is judged again at nowMs, so a row can
// stop waiting without being written.
bool offerAwaitsAnswer(const db::RestockQuoteRow& row, qint64 nowMs) {
    const auto status = offerStatusFromCode(row.status);
    return status && offerStatusAt(*status, row.expiresAtMs, nowMs) == OfferStatus::sent && !row.decisionState;
}

QString sellerPhotoPath(const QString& fileId) {
    // Encoding covers slashes too: the id "a/b" gives "/files/a%2Fb", still one path segment.
    return QStringLiteral("/files/") + QString::fromLatin1(QUrl::toPercentEncoding(fileId));
}

const Provider<SellerSelfieFetcher> sellerSelfieFetcherProvider{
    "sellerSelfieFetcherProvider", [](Container& c) {
        Container* container = &c;
        auto fetcher = std::make_shared<SellerSelfieFetcher>();
        // The auth service is looked up at each fetch, so the container must outlive the fetcher.
        fetcher->fetch = [container](QString fileId) {
            return container->read(authServiceProvider).authedGetBytes(sellerPhotoPath(fileId));
        };
        return fetcher;
    }};

const LiveProvider<Rows> restockOffersProvider{
    "restockOffersProvider",
    [](Container& c, Live<Rows>& live) {
        auto* out = &live;
        live.keep(c.read(restockQuoteRepositoryProvider).watchAll([out](const Rows& rows) { out->emit(rows); },
                                                                  ignoreError));
    },
    LiveLifetime::kept};

const LiveProvider<int> restockWaitingCountProvider{
    "restockWaitingCountProvider",
    [](Container& c, Live<int>& live) {
        auto offers = watchLive(c, restockOffersProvider);
        live.keepAlive(offers);
        auto* out = &live;
        const NowMillis now = c.read(nowMillisProvider);
        auto count = [out, now](const std::optional<Rows>& rows) {
            // Time passing alone causes no recount; an expired offer leaves the number at the next
            // list change.
            const qint64 at = now();
            int n = 0;
            if (rows) {
                for (const auto& row : *rows) n += offerAwaitsAnswer(row, at) ? 1 : 0;
            }
            out->emit(n);
        };
        live.keep(offers->subscribe(count));
        // Counts the list already held, without waiting for a change; with no list yet this emits
        // 0.
        count(offers->value());
    },
    LiveLifetime::kept};

const LiveFamily<std::optional<db::RestockQuoteRow>> restockOfferProvider{
    "restockOfferProvider",
    [](Container& c, const QString& quoteId, Live<std::optional<db::RestockQuoteRow>>& live) {
        auto* out = &live;
        live.keep(c.read(restockQuoteRepositoryProvider)
                      .watchQuote(
                          quoteId, [out](const std::optional<db::RestockQuoteRow>& row) { out->emit(row); },
                          ignoreError));
    }};

const LiveFamily<Lines> restockOfferLinesProvider{
    "restockOfferLinesProvider", [](Container& c, const QString& quoteId, Live<Lines>& live) {
        auto* out = &live;
        live.keep(c.read(restockQuoteRepositoryProvider)
                      .watchLines(quoteId, [out](const Lines& lines) { out->emit(lines); }, ignoreError));
    }};

}  // namespace tavelko
