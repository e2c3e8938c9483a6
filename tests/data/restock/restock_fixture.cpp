/*
 * Puts restock quotes into a test database by two routes: server JSON goes through the offer
 * reader and the repository's pull path, while decision columns are written straight to the table.
 * A test stores an offer first and forces its decision afterwards, since the update matches an
 * existing row by quote id.
 */
#include "data/restock/restock_fixture.h"

#include "data/restock/restock_offer_reader.h"

namespace tavelko::test {

void RestockFixture::store(std::vector<Json> offers, bool complete) {
    std::vector<Offer> parsed;
    for (const auto& o : offers) {
        auto offer = parseOffer(o);
        // One unreadable offer ends the call before any of the list is stored.
        ASSERT_TRUE(offer.has_value()) << o.dump();
        parsed.push_back(std::move(*offer));
    }
    runTask(quotes.replaceFromServer(std::move(parsed), complete, clock.now()));
}

void RestockFixture::forceDecision(const QString& quoteId, const QString& state, std::optional<QString> outcome,
                                   std::optional<QString> reason, const QString& action) {
    runTask(database->transaction([=, this](db::Tx& tx) {
        db::RestockQuotesCompanion c;
        c.decisionAction = action;
        c.decisionEventId = QStringLiteral("ev-") + quoteId;
        c.decisionAtMs = clock.now();
        c.decisionState = state;
        c.decisionOutcome = outcome ? db::Value<QString>(*outcome) : db::Value<QString>::null();
        c.decisionReason = reason ? db::Value<QString>(*reason) : db::Value<QString>::null();
        tx.update(database->restockQuotes(), c, QStringLiteral("quote_id = ?"), {quoteId});
    }));
}

}  // namespace tavelko::test
