/*
 * Runs the counter's shift form: it holds the typed amounts, derives the screen's mode from the
 * identity and the open shift, and sends starts and closes to the shift repository. `start()` and
 * `close()` check and parse everything first, then launch a coroutine with the parsed values.
 * Refusals are caught inside the coroutine, other failures reach the handler given to
 * `launchGuarded`, and both finish in `ended()`. `busy_` and `asking_` keep a second run from
 * starting meanwhile.
 */
#include "ui/shift/shift_screen_model.h"

#include "core/async.h"
#include "data/repositories/refusals.h"
#include "domain/shift_amount.h"
#include "l10n/app_localizations.h"
#include "l10n/refusal_code_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/shift_texts.h"
#include "providers/page_stack.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/shift_providers.h"
#include "providers/ui_container.h"
#include "ui/common/amount_field_text.h"

#include <QDateTime>
#include <QVariantMap>

#include <algorithm>

namespace tavelko {

namespace {
QString timeText(qint64 ms, const AppLocalizations& t) {
    return formatShortDateTime(QDateTime::fromMSecsSinceEpoch(ms), t);
}
}  // namespace

ShiftScreenModel::ShiftScreenModel(QObject* parent) : ShiftScreenModel(uiContainer(), parent) {}

ShiftScreenModel::ShiftScreenModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      pages_(container.readShared(pageStackProvider)),
      identity_(container.readShared(deviceIdentityProvider)),
      open_(watchLive(container, openShiftProvider)),
      lastClosed_(watchLive(container, lastClosedShiftProvider)) {
    QPointer<ShiftScreenModel> self(this);
    // The properties share one `changed()` signal, so a change in any of the three sources makes
    // the view read them again. The guarded pointer turns a late callback into a no-op.
    auto rebuild = [self](const auto&) {
        if (self) Q_EMIT self->changed();
    };
    identitySub_ = identity_->subscribe(rebuild);
    openSub_ = open_->subscribe(rebuild);
    lastClosedSub_ = lastClosed_->subscribe(rebuild);
}

ShiftScreenModel::~ShiftScreenModel() = default;

void ShiftScreenModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

std::optional<DeviceIdentity> ShiftScreenModel::collectingIdentity() const {
    const auto& id = identity_->get();
    // An identity that cannot complete a sale is treated like no identity, which leads to
    // `NoShiftHere` and stops `start()` and `close()`.
    if (!id || !id->canCompleteSale()) return std::nullopt;
    return id;
}

ShiftScreenModel::Mode ShiftScreenModel::mode() const {
    if (!collectingIdentity()) return Mode::NoShiftHere;
    // The value has two levels. An empty outer one means not read yet, an outer one holding
    // nothing means read and no shift is open, and a row inside means a shift is open.
    if (!open_->value()) return Mode::Loading;
    return *open_->value() ? Mode::ShiftOpen : Mode::NoShift;
}

QString ShiftScreenModel::fieldError(const QString& text) const {
    // Blank text shows no error; whether the amount can be used is decided separately in
    // `canStart()` and `canClose()`.
    if (text.trimmed().isEmpty() || parseShiftAmount(text)) return {};
    return t().shift().shAmountError();
}

bool ShiftScreenModel::canStart() const {
    return mode() == Mode::NoShift && !busy_ && parseShiftAmount(opening_).has_value();
}

bool ShiftScreenModel::canClose() const {
    return mode() == Mode::ShiftOpen && !busy_ && !asking_ && parseShiftAmount(cash_) && parseShiftAmount(upi_);
}

QString ShiftScreenModel::startedText() const {
    const auto& shift = open_->value();
    if (!shift || !*shift) return {};
    return t().shift().shStarted(timeText((*shift)->openedAtMs, t()), formatRupees((*shift)->openingPaise));
}

bool ShiftScreenModel::hasLastClosed() const {
    const auto& shift = lastClosed_->value();
    // The closing time is part of the test because `lastClosedTitle()` dereferences it without
    // checking again.
    return shift && *shift && (*shift)->closedAtMs;
}

QString ShiftScreenModel::lastClosedTitle() const {
    if (!hasLastClosed()) return {};
    return t().shift().shLastClosed(timeText(*(*lastClosed_->value())->closedAtMs, t()));
}

QString ShiftScreenModel::lastClosedAmounts() const {
    if (!hasLastClosed()) return {};
    const db::CounterShiftRow& shift = **lastClosed_->value();
    // A count that was never stored reads as nothing counted.
    return t().shift().shYouCounted(formatRupees(shift.declaredCashPaise.value_or(0)),
                                    formatRupees(shift.declaredUpiPaise.value_or(0)));
}

QString ShiftScreenModel::problemText() const {
    if (!problem_) return {};
    return problem_->refusal ? refusalCodeText(*problem_->refusal, t()) : t().shift().shFailed();
}

void ShiftScreenModel::edit(QString& field, const QString& text) {
    field = digitsAndPoint(text);
    problem_.reset();
    // Always told, so a field shows the kept text even when a dropped character changed nothing.
    Q_EMIT changed();
}

void ShiftScreenModel::editOpening(const QString& text) { edit(opening_, text); }
void ShiftScreenModel::editCash(const QString& text) { edit(cash_, text); }
void ShiftScreenModel::editUpi(const QString& text) { edit(upi_, text); }

void ShiftScreenModel::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    Q_EMIT changed();
}

bool ShiftScreenModel::shown(const QPointer<ShiftScreenModel>& self) const {
    if (!self) return false;
    // A negative id means no page was set, and the screen then counts as shown. Otherwise the id
    // must be among the open pages: with pages 1 and 3 open, id 7 is not shown.
    if (pageId_ < 0) return true;
    const std::vector<int> open = pages_->openPages();
    return std::find(open.begin(), open.end(), pageId_) != open.end();
}

void ShiftScreenModel::ended(std::optional<RefusalInfo> refusal, bool failed) {
    // Busy ends on every path; the problem is said only while the screen is shown.
    busy_ = false;
    if (failed && shown(this)) problem_ = Problem{std::move(refusal)};
    Q_EMIT changed();
}

void ShiftScreenModel::start() {
    const auto identity = collectingIdentity();
    const auto amount = parseShiftAmount(opening_);
    // Checked again here because the view can call this at any moment, whatever `canStart()` last
    // told it.
    if (!identity || !amount || busy_ || mode() != Mode::NoShift) return;
    // Set before the launch, so a second tap stops at the check above and a run that ends quickly
    // is not marked busy afterwards.
    busy_ = true;
    problem_.reset();
    Q_EMIT changed();
    launchGuarded(startAsync(*identity, *amount), [self = QPointer<ShiftScreenModel>(this)] {
        // A failure that is no refusal: the screen says so and can be used again.
        if (self) self->ended(std::nullopt, true);
    });
}

// The parameters are taken by value so that they live in the coroutine's frame; the locals of
// `start()` are gone once it returns.
QCoro::Task<void> ShiftScreenModel::startAsync(DeviceIdentity identity, qint64 openingPaise) {
    QPointer<ShiftScreenModel> self(this);
    auto shifts = container().readShared(shiftRepositoryProvider);
    std::optional<RefusalInfo> refused;
    try {
        co_await shifts->open(std::move(identity), openingPaise);
    } catch (const ShiftRefused& r) {
        refused = r.info();
    }
    if (!self) co_return;
    // A refused start keeps the typed amount, so it can be corrected or sent again.
    if (!refused) opening_.clear();
    // A moved-from optional still reports that it holds a value, so the order in which the two
    // arguments are evaluated does not matter.
    ended(std::move(refused), refused.has_value());
}

void ShiftScreenModel::close() {
    const auto identity = collectingIdentity();
    const auto cash = parseShiftAmount(cash_);
    const auto upi = parseShiftAmount(upi_);
    if (!identity || !cash || !upi || busy_ || asking_ || mode() != Mode::ShiftOpen) return;
    asking_ = true;
    Q_EMIT changed();
    launchGuarded(closeAsync(*identity, *cash, *upi), [self = QPointer<ShiftScreenModel>(this)] {
        if (!self) return;
        // The failure may come while the question is still up, so this flag has to be cleared here
        // too, or `close()` would stay blocked.
        self->asking_ = false;
        self->ended(std::nullopt, true);
    });
}

// Works with the amounts parsed before the question, so the figures the dialog shows are the ones
// sent to the repository.
QCoro::Task<void> ShiftScreenModel::closeAsync(DeviceIdentity identity, qint64 cashPaise, qint64 upiPaise) {
    QPointer<ShiftScreenModel> self(this);
    // The local copy keeps the page stack alive through the wait even if the model is destroyed.
    const std::shared_ptr<PageStack> pages = pages_;
    QVariantMap asked{{QStringLiteral("cash"), formatRupees(cashPaise)},
                      {QStringLiteral("upi"), formatRupees(upiPaise)}};
    const QVariant yes = co_await pages->show(views::shiftCloseDialog, std::move(asked));
    if (!self) co_return;
    // Cleared before the answer is looked at, so a no or a dismissed dialog leaves the form
    // usable.
    asking_ = false;
    Q_EMIT changed();
    // Only a real boolean true counts as a yes. An integer 1 would also convert to true, but the
    // type test rejects it. A screen that is no longer open closes nothing.
    if (!shown(self) || yes.typeId() != QMetaType::Bool || !yes.toBool()) co_return;
    busy_ = true;
    problem_.reset();
    Q_EMIT changed();
    auto shifts = container().readShared(shiftRepositoryProvider);
    std::optional<RefusalInfo> refused;
    try {
        co_await shifts->close(cashPaise, upiPaise, std::move(identity));
    } catch (const ShiftRefused& r) {
        refused = r.info();
    }
    if (!self) co_return;
    // The counts are cleared only after a successful close; a refusal leaves them in the fields
    // beside the problem line.
    if (!refused) {
        cash_.clear();
        upi_.clear();
    }
    ended(std::move(refused), refused.has_value());
}

}  // namespace tavelko
