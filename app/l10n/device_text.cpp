#include "l10n/device_text.h"

#include "l10n/texts/billing_owner_texts.h"
#include "l10n/texts/mirrors_texts.h"

namespace tavelko {

QString roleLabel(const QString& role, const AppLocalizations& t) {
    if (role == QLatin1String("OWNER")) return t.billingOwner().oaRoleOwner();
    if (role == QLatin1String("CASHIER")) return t.billingOwner().oaRoleCashier();
    if (role == QLatin1String("HELPER")) return t.billingOwner().oaRoleHelper();
    return role;
}

QString lastSeenText(const std::optional<QDateTime>& lastSeenAt, qint64 nowMs, const AppLocalizations& t) {
    if (!lastSeenAt) return t.mirrors().mrSeenNever();
    const SeenAgo ago = seenAgo(*lastSeenAt, nowMs);
    switch (ago.unit) {
        case SeenUnit::justNow: return t.mirrors().mrSeenJustNow();
        case SeenUnit::minutes: return t.mirrors().mrSeenMinutesAgo(ago.amount);
        case SeenUnit::hours: return t.mirrors().mrSeenHoursAgo(ago.amount);
        case SeenUnit::days: return t.mirrors().mrSeenDaysAgo(ago.amount);
    }
    return t.mirrors().mrSeenNever();
}

}  // namespace tavelko
