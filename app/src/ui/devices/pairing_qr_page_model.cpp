/*
 * Counts one pairing offer down and words it by role and by whether time is left. A periodic timer
 * stores the current time and emits the change signal, and the remaining seconds, the expired
 * state and the texts are all worked out from that stored time when they are read.
 */
#include "ui/devices/pairing_qr_page_model.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/counters_texts.h"
#include "providers/core_providers.h"
#include "providers/ui_container.h"

#include <QPointer>

namespace tavelko {

qint64 pairingLeftSeconds(qint64 expiresAtMs, qint64 nowMs) {
    // Division truncates, so only positive values need the 999 added: 1 ms gives 1 and 1001 ms
    // gives 2, while -1500 ms gives -1. The result therefore reaches 0 exactly at expiry and not a
    // second early.
    const qint64 ms = expiresAtMs - nowMs;
    // Rounded towards positive infinity, below zero too.
    return ms > 0 ? (ms + 999) / 1000 : -((-ms) / 1000);
}

QString pairingClock(qint64 seconds) {
    // Keeps a passed expiry at 00:00; 125 seconds give 02:05 and 6000 give 100:00.
    if (seconds < 0) seconds = 0;
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

PairingQrPageModel::PairingQrPageModel(QObject* parent) : PairingQrPageModel(uiContainer(), parent) {}

PairingQrPageModel::PairingQrPageModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      clock_(container.read(nowMillisProvider)),
      timers_(container.readShared(timerServiceProvider)) {
    // Set before the first tick, as otherwise the first second would be counted from time zero.
    now_ = clock_();
    QPointer<PairingQrPageModel> self(this);
    // The handle goes with the page, which ends the ticks.
    ticker_ = timers_->periodic(1000, [self] {
        if (self) self->tick();
    });
}

void PairingQrPageModel::tick() {
    now_ = clock_();
    Q_EMIT changed();
}

void PairingQrPageModel::setQrPayload(const QString& payload) {
    if (payload == qrPayload_) return;
    qrPayload_ = payload;
    Q_EMIT changed();
}

void PairingQrPageModel::setRole(const QString& role) {
    if (role == role_) return;
    role_ = role;
    Q_EMIT changed();
}

void PairingQrPageModel::setExpiresAtMs(qint64 ms) {
    if (ms == expiresAtMs_) return;
    expiresAtMs_ = ms;
    Q_EMIT changed();
}

QString PairingQrPageModel::title() const {
    // Any role but CASHIER, including the empty one before it is set, gets the helper wording.
    return role_ == QLatin1String("CASHIER") ? t().counters().ctCashierCounter() : t().counters().ctHelperDevice();
}

QString PairingQrPageModel::instruction() const {
    return expired() ? t().counters().ctExpired() : t().counters().ctQrInstruction();
}

QString PairingQrPageModel::timeLine() const {
    if (expired()) return t().counters().ctExpiredHint();
    const QString clock = pairingClock(leftSeconds());
    return role_ == QLatin1String("CASHIER") ? t().counters().ctQrTimeCashier(clock)
                                             : t().counters().ctQrTimeHelper(clock);
}

void PairingQrPageModel::copy() {
    if (qrPayload_.isEmpty()) return;
    container().read(clipboardPortProvider).setText(qrPayload_);
    notice_ = t().counters().ctCopied();
    Q_EMIT noticeChanged();
}

void PairingQrPageModel::dismissNotice() {
    if (notice_.isEmpty()) return;
    notice_.clear();
    Q_EMIT noticeChanged();
}

}  // namespace tavelko
