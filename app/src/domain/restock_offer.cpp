/*
 * Translates offer statuses, answer states and decline reasons to and from their upper-case codes,
 * and decides which answers an offer still allows. offerActionsFor has no clock of its own: it
 * expects a status that has already been through offerStatusAt. buildQuoteDecisionEvent then forms
 * the JSON body for the chosen answer. Nothing here changes shared state, and the current time
 * always comes in as a parameter.
 */
#include "domain/restock_offer.h"

#include "domain/iso_instant.h"

#include <QRegularExpression>

namespace tavelko {

namespace {
// One table serves both directions, so each status needs exactly one row and each code must be
// unique. A status without a row would turn into an empty text.
struct StatusCode {
    OfferStatus status;
    const char* code;
};
constexpr StatusCode kStatuses[] = {{OfferStatus::sent, "SENT"},
                                    {OfferStatus::accepted, "ACCEPTED"},
                                    {OfferStatus::declined, "DECLINED"},
                                    {OfferStatus::cancelled, "CANCELLED"},
                                    {OfferStatus::expired, "EXPIRED"}};
struct ReasonCode {
    DeclineReason reason;
    const char* code;
};
// A new reason has to be added here and in allDeclineReasons, which keeps its own list for the
// order.
constexpr ReasonCode kReasons[] = {{DeclineReason::priceTooHigh, "PRICE_TOO_HIGH"},
                                   {DeclineReason::boughtElsewhere, "BOUGHT_ELSEWHERE"},
                                   {DeclineReason::outOfBudget, "OUT_OF_BUDGET"},
                                   {DeclineReason::other, "OTHER"}};
}  // namespace

QString offerStatusCode(OfferStatus status) {
    for (const auto& s : kStatuses)
        if (s.status == status) return QString::fromLatin1(s.code);
    return {};
}

std::optional<OfferStatus> offerStatusFromCode(const QString& code) {
    for (const auto& s : kStatuses)
        if (code == QLatin1String(s.code)) return s.status;
    return std::nullopt;
}

QString decisionStateCode(DecisionState state) {
    switch (state) {
        case DecisionState::pending: return QStringLiteral("PENDING");
        case DecisionState::settled: return QStringLiteral("SETTLED");
        case DecisionState::refused: return QStringLiteral("REFUSED");
    }
    return {};
}

std::optional<DecisionState> decisionStateFromCode(const std::optional<QString>& code) {
    // No code and an unknown code give the same empty result, which offerActionsFor reads as not
    // yet answered.
    if (!code) return std::nullopt;
    if (*code == QLatin1String("PENDING")) return DecisionState::pending;
    if (*code == QLatin1String("SETTLED")) return DecisionState::settled;
    if (*code == QLatin1String("REFUSED")) return DecisionState::refused;
    return std::nullopt;
}

QString declineReasonCode(DeclineReason reason) {
    for (const auto& r : kReasons)
        if (r.reason == reason) return QString::fromLatin1(r.code);
    return {};
}

std::optional<DeclineReason> declineReasonFromCode(const QString& code) {
    for (const auto& r : kReasons)
        if (code == QLatin1String(r.code)) return r.reason;
    return std::nullopt;
}

const std::vector<DeclineReason>& allDeclineReasons() {
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference.
    static const std::vector<DeclineReason> all{DeclineReason::priceTooHigh, DeclineReason::boughtElsewhere,
                                                DeclineReason::outOfBudget, DeclineReason::other};
    return all;
}

bool OfferSeller::isFileId(const QString& text) {
    // Uses \A and \z because $ would also match before a trailing newline. The pattern is compiled
    // once; upper-case digits are refused.
    static const QRegularExpression pattern(
        QStringLiteral("\\A[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\z"));
    return pattern.match(text).hasMatch();
}

OfferStatus offerStatusAt(OfferStatus status, qint64 expiresAtMs, qint64 nowMs) {
    // The expiry instant itself already counts as expired: an offer expiring at 1000 is still sent
    // at 999 and expired at 1000.
    if (status == OfferStatus::sent && expiresAtMs <= nowMs) return OfferStatus::expired;
    return status;
}

OfferActions offerActionsFor(const std::optional<QString>& decisionOutcome,
                             const std::optional<QString>& decisionReason, std::optional<DecisionState> state,
                             OfferStatus effectiveStatus) {
    if (effectiveStatus != OfferStatus::sent) return {};
    // A refused answer leaves the offer as open as if none had been given.
    if (!state || *state == DecisionState::refused) return {true, true};
    // While an answer is on its way, both choices stay closed, so a second one cannot contradict
    // it.
    if (*state == DecisionState::pending) return {};
    // Settled: an accept that found nothing to add may still be turned into a decline.
    if (decisionOutcome == QStringLiteral("NOT_ACCEPTED") && decisionReason == QStringLiteral("NOTHING_TO_ADD")) {
        return {false, true};
    }
    return {};
}

nlohmann::ordered_json buildQuoteDecisionEvent(const QString& eventId, const QString& shopId, const QString& deviceId,
                                               const QString& quoteId, qint64 occurredAtMs,
                                               std::optional<DeclineReason> reason) {
    // ordered_json keeps insertion order, so the order of these assignments is the order of the
    // keys.
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["eventId"] = eventId.toStdString();
    body["shopId"] = shopId.toStdString();
    body["deviceId"] = deviceId.toStdString();
    body["quoteId"] = quoteId.toStdString();
    body["occurredAt"] = isoUtcMillis(occurredAtMs).toStdString();
    // For an accept the key is left out altogether, not written as null.
    if (reason) body["reason"] = declineReasonCode(*reason).toStdString();
    return body;
}

}  // namespace tavelko
