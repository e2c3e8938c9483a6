#include "l10n/device_text.h"

namespace tavelko {

QString roleLabel(const QString& role, const AppLocalizations& t) {
    if (role == QLatin1String("OWNER")) return t.oaRoleOwner();
    if (role == QLatin1String("CASHIER")) return t.oaRoleCashier();
    if (role == QLatin1String("HELPER")) return t.oaRoleHelper();
    return role;
}

QString lastSeenText(const std::optional<QDateTime>& lastSeenAt, qint64 nowMs, const AppLocalizations& t) {
    if (!lastSeenAt) return t.mrSeenNever();
    const SeenAgo ago = seenAgo(*lastSeenAt, nowMs);
    switch (ago.unit) {
        case SeenUnit::justNow: return t.mrSeenJustNow();
        case SeenUnit::minutes: return t.mrSeenMinutesAgo(ago.amount);
        case SeenUnit::hours: return t.mrSeenHoursAgo(ago.amount);
        case SeenUnit::days: return t.mrSeenDaysAgo(ago.amount);
    }
    return t.mrSeenNever();
}

}  // namespace tavelko
