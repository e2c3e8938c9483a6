#pragma once

#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>
#include <vector>

namespace tavelko {

// A restock offer as the server last reported it. The upper-case text is its form on the
// wire and in the database.
enum class OfferStatus { sent, accepted, declined, cancelled, expired };
// Where the owner's answer stands; an offer never answered has none.
enum class DecisionState { pending, settled, refused };
// Why the owner turns an offer down; the code is what the decline event carries.
enum class DeclineReason { priceTooHigh, boughtElsewhere, outOfBudget, other };

QString offerStatusCode(OfferStatus status);
std::optional<OfferStatus> offerStatusFromCode(const QString& code);
QString decisionStateCode(DecisionState state);
std::optional<DecisionState> decisionStateFromCode(const std::optional<QString>& code);
QString declineReasonCode(DeclineReason reason);
std::optional<DeclineReason> declineReasonFromCode(const QString& code);
// The four reasons in the order the decline dialog lists them.
const std::vector<DeclineReason>& allDeclineReasons();

// The salesperson behind an offer.
struct OfferSeller {
    std::optional<QString> name;
    QString phone;
    std::optional<QString> selfieFileId;

    // A lower-case UUID text (8-4-4-4-12 digits 0-9a-f), the whole text.
    static bool isFileId(const QString& text);
    bool operator==(const OfferSeller&) const = default;
};

struct OfferLine {
    QString shopProductId;
    QString productName;
    QString categoryCode;
    QString unitType;
    qint64 quantityMilli = 0;
    qint64 unitPricePaise = 0;
    qint64 linePaise = 0;
    std::optional<QString> outcome;     // "ADDED", "SKIPPED"
    std::optional<QString> skipReason;  // "PRODUCT_INACTIVE"
    bool operator==(const OfferLine&) const = default;
};

// Instants are whole milliseconds since the epoch.
struct Offer {
    QString quoteId;
    std::optional<QString> salespersonName;
    std::optional<OfferSeller> seller;
    OfferStatus status = OfferStatus::sent;
    qint64 createdAtMs = 0;
    qint64 expiresAtMs = 0;
    std::optional<qint64> decidedAtMs;
    qint64 totalPaise = 0;
    std::vector<OfferLine> lines;
    bool operator==(const Offer&) const = default;
};

struct OfferPage {
    std::vector<Offer> quotes;
    std::optional<QString> nextCursor;
    bool operator==(const OfferPage&) const = default;
};

// What the shop keeps of the server's answer to a decision event.
struct DecisionReply {
    QString outcome;
    std::optional<QString> reason;
    OfferStatus quoteStatus = OfferStatus::sent;
    bool operator==(const DecisionReply&) const = default;
};

// A sent offer whose expiry is not after now is expired; every other status stands.
OfferStatus offerStatusAt(OfferStatus status, qint64 expiresAtMs, qint64 nowMs);

struct OfferActions {
    bool accept = false;
    bool decline = false;
    bool any() const { return accept || decline; }
    bool operator==(const OfferActions&) const = default;
};
// Which answers the owner may still give.
OfferActions offerActionsFor(const std::optional<QString>& decisionOutcome,
                             const std::optional<QString>& decisionReason, std::optional<DecisionState> state,
                             OfferStatus effectiveStatus);

// The body of a "QUOTE_ACCEPT" (no reason) or "QUOTE_DECLINE" event, keys in wire order.
nlohmann::ordered_json buildQuoteDecisionEvent(const QString& eventId, const QString& shopId, const QString& deviceId,
                                               const QString& quoteId, qint64 occurredAtMs,
                                               std::optional<DeclineReason> reason);

}  // namespace tavelko
