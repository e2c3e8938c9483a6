/*
 * Takes a pairing code from the text field to the session and turns the outcome into what the
 * screen shows. Typing and pasting both fill the same text, which decides whether submitting is
 * possible and is handed over when pairing starts. While an attempt runs, the busy flag makes
 * edits, pastes and further attempts return at once. A failure leaves a problem and perhaps a wait
 * behind, and the sentence is built from these only when it is read, so it follows the current
 * texts.
 */
#include "ui/devices/pair_device_screen_model.h"

#include "core/async.h"
#include "domain/pairing_code.h"
#include "l10n/app_localizations.h"
#include "l10n/refused_event_text.h"
#include "l10n/texts/common_texts.h"
#include "l10n/texts/counters_texts.h"
#include "providers/core_providers.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"

#include <QPointer>

namespace tavelko {

QString pairProblemText(PairProblem problem, const AppLocalizations& t, std::optional<qint64> retryAfterSeconds) {
    switch (problem) {
        case PairProblem::invalidCode: return t.counters().pdInvalidCode();
        case PairProblem::deviceLimit: return t.counters().pdDeviceLimit();
        case PairProblem::deviceNotEmpty: return t.counters().pdDeviceNotEmpty();
        case PairProblem::tooManyRequests: return tooManyTriesText(retryAfterSeconds, t);
        case PairProblem::offline: return t.counters().pdOffline();
        // Leaves the switch so that the return below also serves a value outside the enum.
        case PairProblem::unavailable: break;
    }
    return t.common().adUnavailable();
}

PairDeviceScreenModel::PairDeviceScreenModel(QObject* parent) : PairDeviceScreenModel(uiContainer(), parent) {}

PairDeviceScreenModel::PairDeviceScreenModel(Container& container, QObject* parent) : ViewModel(container, parent) {}

bool PairDeviceScreenModel::canSubmit() const { return !busy_ && parsePairingCode(text_).has_value(); }

QString PairDeviceScreenModel::submitText() const {
    return busy_ ? t().counters().pdPairing() : t().counters().pdTitle();
}

QString PairDeviceScreenModel::problemText() const {
    return problem_ ? pairProblemText(*problem_, t(), retryAfter_) : QString();
}

void PairDeviceScreenModel::edit(const QString& text) {
    if (busy_) return;
    const bool had = problem_.has_value();
    problem_.reset();
    retryAfter_.reset();
    // Setting the same text again still has to notify when it cleared a problem; with neither a
    // new text nor a cleared problem, nothing is emitted.
    if (text != text_) {
        text_ = text;
        Q_EMIT textChanged();
    } else if (!had) {
        return;
    }
    Q_EMIT changed();
}

void PairDeviceScreenModel::paste() {
    if (busy_) return;
    const std::optional<QString> clip = container().read(clipboardPortProvider).text();
    if (!clip || clip->isEmpty()) return;
    // A shown problem stays: only typing clears it.
    text_ = clip->trimmed();
    Q_EMIT textChanged();
    Q_EMIT changed();
}

void PairDeviceScreenModel::pair() {
    if (busy_) return;
    // Runs when the task throws, where pairAsync never reaches its own reset of the busy flag;
    // without this the screen would stay locked.
    launchGuarded(pairAsync(text_), [self = QPointer<PairDeviceScreenModel>(this)] {
        if (!self) return;
        self->busy_ = false;
        self->problem_ = PairProblem::unavailable;
        Q_EMIT self->changed();
    });
}

// The text is taken by value because the coroutine outlives the caller's argument once it
// suspends.
QCoro::Task<void> PairDeviceScreenModel::pairAsync(QString text) {
    if (busy_) co_return;
    QPointer<PairDeviceScreenModel> self(this);
    busy_ = true;
    problem_.reset();
    retryAfter_.reset();
    Q_EMIT changed();
    auto session = container().readShared(sessionControllerProvider);
    const PairOutcome outcome = co_await session->pairDevice(text);
    if (!self) co_return;
    // Paired: the session is ready and the gate takes this screen down; busy stays.
    if (!outcome.problem) co_return;
    busy_ = false;
    problem_ = outcome.problem;
    retryAfter_ = outcome.retryAfter;
    Q_EMIT changed();
}

}  // namespace tavelko
