#include "l10n/restock_text.h"

#include "l10n/rupee_format.h"
#include "l10n/texts/common_texts.h"
#include "l10n/texts/restock_texts.h"

#include <QDateTime>

namespace tavelko {

QString decisionMessage(bool isAccept, const AppLocalizations& l, const std::optional<QString>& outcome,
                        const std::optional<QString>& reason, DecisionState state) {
    switch (state) {
        case DecisionState::refused: return isAccept ? l.restock().rsRefusedAccept() : l.restock().rsRefusedDecline();
        case DecisionState::pending: return isAccept ? l.restock().rsPendingAccept() : l.restock().rsPendingDecline();
        case DecisionState::settled: break;
    }
    const QString o = outcome.value_or(QString());
    const QString r = reason.value_or(QString());
    if (o == QLatin1String("ACCEPTED") || o == QLatin1String("ALREADY_ACCEPTED"))
        return l.restock().rsSettledAccepted();
    if (o == QLatin1String("DECLINED") || o == QLatin1String("ALREADY_DECLINED"))
        return l.restock().rsSettledDeclined();
    if (o == QLatin1String("NOT_ACCEPTED")) {
        if (r == QLatin1String("EXPIRED")) return l.restock().rsNotAcceptedExpired();
        if (r == QLatin1String("CANCELLED")) return l.restock().rsNotAcceptedCancelled();
        if (r == QLatin1String("DECLINED")) return l.restock().rsNotAcceptedDeclined();
        if (r == QLatin1String("SALESPERSON_UNAVAILABLE")) return l.restock().rsNotAcceptedUnavailable();
        if (r == QLatin1String("NOTHING_TO_ADD")) return l.restock().rsNotAcceptedNothingToAdd();
    }
    if (o == QLatin1String("NOT_DECLINED")) {
        if (r == QLatin1String("ACCEPTED")) return l.restock().rsNotDeclinedAccepted();
        if (r == QLatin1String("CANCELLED")) return l.restock().rsNotDeclinedCancelled();
        if (r == QLatin1String("EXPIRED")) return l.restock().rsNotDeclinedExpired();
    }
    return l.restock().rsServerHasAnswer();
}

QString offerFrom(const std::optional<QString>& salespersonName, const AppLocalizations& l) {
    return salespersonName ? *salespersonName : l.restock().rsASalesperson();
}

QString offerItemsText(qint64 count, const AppLocalizations& l) { return l.common().itemCount(count); }

QString offerChipText(const QString& statusCode, qint64 expiresAtMs, const std::optional<QString>& decisionState,
                      qint64 nowMs, const AppLocalizations& l) {
    if (decisionState == QStringLiteral("PENDING")) return l.restock().rsChipPending();
    if (decisionState == QStringLiteral("REFUSED")) return l.restock().rsChipRefused();
    const OfferStatus status = offerStatusFromCode(statusCode).value_or(OfferStatus::expired);
    switch (offerStatusAt(status, expiresAtMs, nowMs)) {
        case OfferStatus::sent: return l.restock().rsChipNew();
        case OfferStatus::accepted: return l.restock().rsChipAccepted();
        case OfferStatus::declined: return l.restock().rsChipDeclined();
        case OfferStatus::cancelled: return l.restock().rsChipWithdrawn();
        case OfferStatus::expired: return l.restock().rsChipExpired();
    }
    return l.restock().rsChipExpired();
}

QString formatAge(qint64 nowMs, qint64 thenMs, const AppLocalizations& l) {
    const qint64 seconds = (nowMs - thenMs) / 1000;
    if (seconds < 60) return l.restock().rsJustNow();
    const qint64 minutes = seconds / 60;
    if (minutes < 60) return l.restock().rsMinutesAgo(minutes);
    const qint64 hours = minutes / 60;
    if (hours < 24) return l.restock().rsHoursAgo(hours);
    const qint64 days = hours / 24;
    if (days <= 6) return l.restock().rsDaysAgo(days);
    return formatShortDay(thenMs, l);
}

QString formatShortDay(qint64 atMs, const AppLocalizations& l) {
    return formatDayMonth(QDateTime::fromMSecsSinceEpoch(atMs).toLocalTime(), l);
}

QString declineReasonText(DeclineReason reason, const AppLocalizations& l) {
    switch (reason) {
        case DeclineReason::priceTooHigh: return l.restock().rsReasonPriceTooHigh();
        case DeclineReason::boughtElsewhere: return l.restock().rsReasonBoughtElsewhere();
        case DeclineReason::outOfBudget: return l.restock().rsReasonOutOfBudget();
        case DeclineReason::other: return l.restock().rsReasonOther();
    }
    return {};
}

}  // namespace tavelko
