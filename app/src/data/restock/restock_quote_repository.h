#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/db/app_database.h"
#include "data/repositories/sync_outbox_repository.h"
#include "domain/device_identity.h"
#include "domain/restock_offer.h"
#include "domain/uuid7_generator.h"

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tavelko {

// The answer of `decide`.
enum class DecideResult { queued, alreadyPending, notAllowed, notFound };

// `decide` on a device that is not the owner's.
class QuoteAnswerNotAllowed : public std::logic_error {
public:
    QuoteAnswerNotAllowed() : std::logic_error("Only the shop owner answers a restock offer.") {}
};

// The shop's restock offers and the owner's answers. The only writer of restock_quotes and
// restock_quote_lines besides the shop-data wipe; an answer leaves through the outbox.
class RestockQuoteRepository {
public:
    using Rows = std::vector<db::RestockQuoteRow>;
    using Lines = std::vector<db::RestockQuoteLineRow>;
    using OnError = std::function<void(std::exception_ptr)>;
    using ReadIdentity = std::function<QCoro::Task<std::optional<DeviceIdentity>>()>;

    RestockQuoteRepository(db::AppDatabase* database, SyncOutboxRepository* outbox, const Uuid7Generator* ids,
                           ReadIdentity readIdentity, NowMillis clock);

    // The pulled offers, first of each quote id in list order. Only a complete list removes
    // stored offers it does not name, and never one whose answer waits to be sent.
    QCoro::Task<void> replaceFromServer(std::vector<Offer> offers, bool complete, qint64 fetchedAtMs);
    static void replaceFromServer(db::Tx& tx, const std::vector<Offer>& offers, bool complete, qint64 fetchedAtMs);

    // Newest first: created_at_ms descending, then quote_id.
    QCoro::Task<Rows> all();
    Subscription watchAll(std::function<void(const Rows&)> onValue, OnError onError = {});
    Subscription watchQuote(QString quoteId, std::function<void(const std::optional<db::RestockQuoteRow>&)> onValue,
                            OnError onError = {});
    Subscription watchLines(QString quoteId, std::function<void(const Lines&)> onValue, OnError onError = {});

    // The owner's answer with its outbox event, in one transaction. Raises
    // QuoteAnswerNotAllowed on a device that is not the owner's, before any write.
    QCoro::Task<DecideResult> decide(QString quoteId, bool accept, std::optional<DeclineReason> reason);

    // Inside the sync worker's transaction that acknowledges or rejects the event.
    static void markSettled(db::Tx& tx, const QString& eventId, const std::optional<DecisionReply>& reply);
    static void markRefused(db::Tx& tx, const QString& eventId);
    static std::optional<db::RestockQuoteRow> byEvent(db::Db& d, const QString& eventId);

    // Every offer and line, pending answers included.
    QCoro::Task<void> clear();

private:
    db::AppDatabase* db_;
    SyncOutboxRepository* outbox_;
    const Uuid7Generator* ids_;
    ReadIdentity readIdentity_;
    NowMillis clock_;
};

}  // namespace tavelko
