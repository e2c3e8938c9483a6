#include "ui/connect/connect_text.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/connect_texts.h"
#include "ui/theme/bold_markup.h"

#include <algorithm>

namespace tavelko {

namespace {
constexpr qint64 kMaxCountdownSeconds = 99999;
}  // namespace

qint64 connectCountdownSeconds(qint64 expiresAtMs, qint64 nowMs) {
    // Far-apart times must not overflow the difference.
    if (expiresAtMs <= nowMs) return 0;
    const quint64 left = quint64(expiresAtMs) - quint64(nowMs);
    const quint64 seconds = left / 1000 + (left % 1000 != 0 ? 1 : 0);
    return qint64(std::min<quint64>(seconds, kMaxCountdownSeconds));
}

QString connectCountdownText(qint64 expiresAtMs, qint64 nowMs) {
    const qint64 seconds = connectCountdownSeconds(expiresAtMs, nowMs);
    return QString::number(seconds / 60) + u':' + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString groupedJoinCode(const QString& code) {
    if (code.size() != 6) return code;
    return code.left(3) + u' ' + code.right(3);
}

QString typedAddresses(const QStringList& addresses, std::optional<quint16> port) {
    const bool withPort = port && *port != kPhoneServerPort;
    QStringList typed;
    typed.reserve(addresses.size());
    for (const QString& address : addresses) typed.append(withPort ? address + u':' + QString::number(*port) : address);
    return typed.join(QStringLiteral(" / "));
}

QString connectAddressLine(const PhoneHostState& state, const AppLocalizations& t) {
    if (!state.code) return {};
    return boldValues(t.connect().cnTypeAddress(),
                      {typedAddresses(state.addresses, state.port), groupedJoinCode(*state.code)});
}

QString scanAgeText(qint64 scanAtMs, qint64 nowMs, const AppLocalizations& t) {
    const qint64 seconds = nowMs > scanAtMs ? (nowMs - scanAtMs) / 1000 : 0;
    if (seconds < 60) return t.connect().cnSecondsAgo(seconds);
    return t.connect().cnMinutesAgo(seconds / 60);
}

QString phoneJobText(const std::optional<PhoneJob>& job, const AppLocalizations& t) {
    if (!job) return t.connect().cnJobChoosing();
    switch (*job) {
        case PhoneJob::scanner: return t.connect().cnJobScanner();
        case PhoneJob::display: return t.connect().cnJobDisplay();
    }
    return t.connect().cnJobChoosing();
}

PhoneDetail phoneDetail(const PhoneSessionView& phone, DisplayState display, qint64 nowMs, const AppLocalizations& t) {
    const ConnectTexts& c = t.connect();
    if (phone.lost) return {c.cnLost(), true};
    if (!phone.job) return {c.cnChoosing(), false};
    switch (*phone.job) {
        case PhoneJob::scanner: {
            if (!phone.lastScanAtMs) return {c.cnNoScanYet(), false};
            const QString age = scanAgeText(*phone.lastScanAtMs, nowMs, t);
            if (phone.lastScanName) return {c.cnLastScan(age, *phone.lastScanName), false};
            return {c.cnLastScanUnknown(age), false};
        }
        case PhoneJob::display:
            switch (display) {
                case DisplayState::idle: return {c.cnShowingWelcome(), false};
                case DisplayState::bill: return {c.cnShowingBill(), false};
                case DisplayState::upi: return {c.cnShowingUpi(), false};
                case DisplayState::paid: return {c.cnShowingPaid(), false};
            }
            break;
    }
    return {c.cnChoosing(), false};
}

}  // namespace tavelko
