#include "ui/devices/signed_in_devices_rules.h"

#include "core/overloaded.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/signed_in_texts.h"

#include <QStringList>

namespace tavelko {

namespace {

const QString kJoin = QStringLiteral(" · ");

QString roleText(const AppLocalizations& t, SessionRole role) {
    switch (role) {
        case SessionRole::shopkeeper: return t.signedIn().sdShopkeeper();
        case SessionRole::seller: return t.signedIn().sdSalesperson();
        case SessionRole::none: break;
    }
    return {};
}

QString joined(const QStringList& parts) {
    QStringList kept;
    for (const QString& p : parts) {
        if (!p.isEmpty()) kept.append(p);
    }
    return kept.join(kJoin);
}

QString counterText(const AppLocalizations& t, const std::optional<QString>& code) {
    return code && !code->isEmpty() ? t.signedIn().sdCounter(*code) : QString();
}

}  // namespace

QString devicesProblemText(const AppLocalizations& texts, AdminProblemKind kind, std::optional<qint64> retryAfter) {
    const SignedInTexts& t = texts.signedIn();
    switch (kind) {
        case AdminProblemKind::sessionEnded: return t.sdSessionEnded();
        case AdminProblemKind::notAllowed: return t.sdNotAllowed();
        case AdminProblemKind::notFound:
        case AdminProblemKind::invalid:
        case AdminProblemKind::deviceLimit: return t.sdNotAccepted();
        case AdminProblemKind::tooManyRequests: {
            // A negative wait is no wait we could tell.
            if (!retryAfter || *retryAfter < 0) return t.sdTooManyUnknown();
            const qint64 s = *retryAfter;
            if (s < 90) return t.sdTooManySeconds(s);
            return t.sdTooManyMinutes(s / 60 + (s % 60 != 0 ? 1 : 0));
        }
        case AdminProblemKind::offline: return t.sdOffline();
        case AdminProblemKind::unavailable: break;
    }
    return t.sdUnavailable();
}

QString seenText(const AppLocalizations& texts, SeenAgo ago) {
    const SignedInTexts& t = texts.signedIn();
    switch (ago.unit) {
        case SeenUnit::justNow: break;
        case SeenUnit::minutes: return t.sdSeenMinutes(ago.amount);
        case SeenUnit::hours: return t.sdSeenHours(ago.amount);
        case SeenUnit::days: return t.sdSeenDays(ago.amount);
    }
    return t.sdSeenJustNow();
}

const SignedInSession* thisDeviceSession(const std::vector<SignedInSession>& sessions) {
    for (const SignedInSession& s : sessions) {
        if (s.isThisDevice) return &s;
    }
    return nullptr;
}

SignInDeviceRowText thisDeviceRow(const AppLocalizations& texts, const std::vector<SignedInSession>& sessions,
                                  const SignInDevicesContext& context) {
    const SignedInTexts& t = texts.signedIn();
    SignInDeviceRowText row;
    const SignedInSession* own = thisDeviceSession(sessions);
    if (!own) {
        row.computer = deviceLabelIsComputer(context.deviceLabel, false);
        row.name = context.deviceLabel && !context.deviceLabel->isEmpty() ? *context.deviceLabel : t.sdPhone();
        const std::optional<QString> code =
            context.identity ? std::optional<QString>(context.identity->counterCode) : std::nullopt;
        row.detail = joined({context.salesperson ? t.sdSalesperson() : t.sdShopkeeper(), counterText(texts, code)});
        return row;
    }
    row.id = own->id;
    row.computer = deviceLabelIsComputer(own->deviceLabel ? own->deviceLabel : context.deviceLabel, own->shared);
    row.name = own->deviceLabel ? *own->deviceLabel : t.sdPhone();
    row.detail = joined({roleText(texts, own->role), counterText(texts, own->counterCode)});
    return row;
}

std::vector<SignInDeviceRowText> otherDeviceRows(const AppLocalizations& texts,
                                                 const std::vector<SignedInSession>& sessions, qint64 nowMs) {
    std::vector<SignInDeviceRowText> rows;
    for (const SignedInSession& s : sessions) {
        if (s.isThisDevice) continue;
        SignInDeviceRowText row;
        row.id = s.id;
        row.computer = deviceLabelIsComputer(s.deviceLabel, s.shared);
        row.name = s.deviceLabel ? *s.deviceLabel : texts.signedIn().sdPhone();
        row.detail = joined(
            {roleText(texts, s.role), counterText(texts, s.counterCode), seenText(texts, seenAgo(s.lastSeen, nowMs))});
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<QString> signOutAllBanner(const AppLocalizations& texts, const SignOutAllOutcome& outcome) {
    const SignedInTexts& t = texts.signedIn();
    return std::visit(overloaded{
                          [](const SignedOutEverywhere&) -> std::optional<QString> { return std::nullopt; },
                          [](const SignedOutKeepingData&) -> std::optional<QString> { return std::nullopt; },
                          [&](const SignOutAllBlocked& b) -> std::optional<QString> {
                              const qint64 unsent = b.block.unsentEvents + b.block.unsentSettings;
                              if (unsent >= 1) return t.sdUnsent(unsent);
                              return t.sdAttention(b.block.needsAttention);
                          },
                          [&](const SignOutAllProblem& p) -> std::optional<QString> {
                              if (p.kind == AdminProblemKind::sessionEnded) return std::nullopt;
                              QStringList parts{devicesProblemText(texts, p.kind, p.retryAfter), t.sdStillSignedIn()};
                              if (p.removedCounters > 0) parts.append(t.sdCountersRemoved(p.removedCounters));
                              return parts.join(QLatin1Char(' '));
                          },
                      },
                      outcome);
}

}  // namespace tavelko
