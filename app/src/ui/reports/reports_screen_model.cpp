/*
 * Decides what the Reports screen shows for the device's role and runs the refreshes of the
 * owner's figures. Identity, tab, period key and custom range live in shared observables, so a
 * change made elsewhere arrives through the same subscriptions as a tap here. A preset chip's tap
 * writes the key, and the key's subscription launches refresh(), which goes round again if asked
 * while it runs. The custom chip goes through the picker first and stores its range before the
 * key. No refresh is launched by a key change until start() has run, and the coroutines keep a
 * QPointer because the screen can be destroyed while they wait.
 */
#include "ui/reports/reports_screen_model.h"

#include "core/async.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/reports_screen_texts.h"
#include "l10n/texts/reports_texts.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/page_view.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/report_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/common/device_role.h"
#include "ui/reports/report_kit_text.h"

#include <QPointer>

#include <array>
#include <utility>

namespace tavelko {

namespace {

// An absent identity counts as not the owner, so the owner's paths stay closed until one is known.
bool isOwnerIdentity(const std::optional<DeviceIdentity>& id) { return id && deviceRoleFromCode(id->role) == DeviceRole::Owner; }

// keyNamed() searches only this list, so a key left out of it cannot be chosen by name from the
// view.
constexpr std::array kChipKeys{ReportRangeKey::today,      ReportRangeKey::yesterday, ReportRangeKey::last7Days,
                               ReportRangeKey::last30Days, ReportRangeKey::thisMonth, ReportRangeKey::custom};

std::optional<ReportRangeKey> keyNamed(const QString& name) {
    for (auto k : kChipKeys) {
        if (reportRangeKeyName(k) == name) return k;
    }
    return std::nullopt;
}

// An unknown name gives nullopt, which selectTab() ignores, so the tab stays as it was.
std::optional<ReportsTab> tabNamed(const QString& name) {
    for (auto t : {ReportsTab::overview, ReportsTab::products, ReportsTab::stock}) {
        if (reportsTabName(t) == name) return t;
    }
    return std::nullopt;
}

// A refresh or a pick that failed somewhere unexpected leaves the screen as it was; the
// busy flags are cleared where they were set.
void nothingToSay() {}

}  // namespace

ReportsScreenModel::ReportsScreenModel(QObject* parent) : ReportsScreenModel(uiContainer(), parent) {}

ReportsScreenModel::ReportsScreenModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      identity_(container.readShared(deviceIdentityProvider)),
      tab_(container.readShared(selectedReportsTabProvider)),
      key_(container.readShared(selectedRangeProvider)),
      custom_(container.readShared(customRangeProvider)) {
    // The callbacks hold a bare this. subs_ is declared after the observables and live entries in
    // the class, so the subscriptions are destroyed before what they listen to.
    const auto changedNow = [this](const auto&) { Q_EMIT changed(); };
    subs_.push_back(identity_->subscribe([this](const auto&) { follow(); }));
    subs_.push_back(tab_->subscribe(changedNow));
    subs_.push_back(custom_->subscribe(changedNow));
    // A new period asks the server for it.
    subs_.push_back(key_->subscribe([this](const auto&) {
        Q_EMIT changed();
        launchRefresh();
    }));
    // Sets up the entries for the identity already there, without waiting for it to change.
    follow();
}

ReportsScreenModel::~ReportsScreenModel() = default;

// Runs at construction and on each identity change. An entry once created stays for the life of
// the screen, so a device that leaves the owner role and returns to it does not subscribe a second
// time.
void ReportsScreenModel::follow() {
    const auto changedNow = [this](const auto&) { Q_EMIT changed(); };
    // Every role shows the shop's name; each entry is watched once, whatever roles come and go.
    if (!shop_) {
        shop_ = watchLive(container(), shopPaymentSettingsProvider);
        subs_.push_back(shop_->subscribe(changedNow));
    }
    // The periods are the owner's; other roles watch nothing of them.
    if (owner() && !presets_) {
        presets_ = watchLive(container(), reportRangesProvider);
        shown_ = watchLive(container(), selectedRangeValueProvider);
        subs_.push_back(presets_->subscribe(changedNow));
        subs_.push_back(shown_->subscribe(changedNow));
    }
    Q_EMIT changed();
}

void ReportsScreenModel::setWide(bool wide) {
    if (wide == wide_) return;
    wide_ = wide;
    Q_EMIT changed();
}

bool ReportsScreenModel::owner() const { return isOwnerIdentity(identity_->get()); }

// For other roles the stored tab is overridden rather than changed.
ReportsTab ReportsScreenModel::shownTab() const { return owner() ? tab_->get() : ReportsTab::stock; }

bool ReportsScreenModel::periodsShown() const { return owner() && shownTab() != ReportsTab::stock; }

// Starts from the role's word and replaces it with the period's dates on a wide layout while
// periods are shown. A shop name that is blank after trimming is left out.
QString ReportsScreenModel::subtitle() const {
    const auto& id = identity_->get();
    QString text = roleWord(t(), id ? deviceRoleFromCode(id->role) : DeviceRole::NoRole);
    // The live value can be absent, and the RangeRef inside it can be null, so both are checked
    // before the double dereference below.
    if (wide_ && periodsShown() && shown_ && shown_->value() && *shown_->value()) {
        text = rangeDates(t(), **shown_->value());
    }
    const QString shop = shop_ && shop_->value() ? shop_->value()->payeeName.trimmed() : QString();
    return shop.isEmpty() ? text : t().reportsScreen().rsShopAnd(shop, text);
}

// Gives no chips at all until the presets have a value. The selected chip follows the range in
// shown_, not key_, and without such a range it is last30Days. The custom chip is added after the
// presets even when no custom range is stored.
QVariantList ReportsScreenModel::chips() const {
    QVariantList out;
    if (!presets_ || !presets_->value()) return out;
    const RangeRef shown = shown_ && shown_->value() ? *shown_->value() : nullptr;
    const auto selected = shown ? shown->key : ReportRangeKey::last30Days;
    auto chip = [&](ReportRangeKey key, const QString& label) {
        out.append(QVariantMap{{QStringLiteral("key"), reportRangeKeyName(key)},
                               {QStringLiteral("label"), label},
                               {QStringLiteral("selected"), key == selected}});
    };
    for (const auto& r : *presets_->value()) {
        if (r) chip(r->key, r->labelOf(t()));
    }
    chip(ReportRangeKey::custom, t().reports().rgCustom());
    return out;
}

// Asking and Failed both put the message in place of the tab. It needs a stored custom range as
// well as the custom key, so a state left over from an earlier custom refresh does not cover a
// preset's figures.
bool ReportsScreenModel::customMessageShown() const {
    return periodsShown() && key_->get() == ReportRangeKey::custom && custom_->get() && customState_ != Custom::Ready;
}

void ReportsScreenModel::start() {
    if (started_) return;
    // Set before the launch, because launchRefresh() returns at once while this is false.
    started_ = true;
    launchRefresh();
}

void ReportsScreenModel::selectTab(const QString& name) {
    if (!owner()) return;
    if (const auto tab = tabNamed(name)) tab_->set(*tab);
}

void ReportsScreenModel::choose(const QString& keyName) {
    const auto key = keyNamed(keyName);
    if (!key || !owner()) return;
    if (*key == ReportRangeKey::custom) {
        // The key is not touched here. chooseCustomRange() moves it once the picker has given a
        // valid range, so a cancelled picker leaves the current period chosen.
        launchGuarded(pickCustom(), nothingToSay);
        return;
    }
    key_->set(*key);
}

// The spinner goes up before the task starts and comes down in pullAsync() on a normal end, or in
// the handler here when the task fails. A second pull while it is up is ignored.
void ReportsScreenModel::pull() {
    if (!periodsShown() || pulling_) return;
    QPointer<ReportsScreenModel> self(this);
    setPulling(true);
    launchGuarded(pullAsync(), [self] {
        if (self) self->setPulling(false);
    });
}

QCoro::Task<void> ReportsScreenModel::pullAsync() {
    QPointer<ReportsScreenModel> self(this);
    // After a false result the task ends without touching the model again.
    if (!co_await guarded(self, refresh())) co_return;
    // A pull during a run only marked it to run once more: its spinner ends at once.
    setPulling(false);
}

void ReportsScreenModel::setPulling(bool on) {
    if (on == pulling_) return;
    pulling_ = on;
    Q_EMIT changed();
}

void ReportsScreenModel::launchRefresh() {
    // Before the first frame there is nothing to refresh for; start() asks then.
    if (!started_) return;
    launchGuarded(refresh(), nothingToSay);
}

// Without loaded presets rangeFor() gets an empty list. The result can be null, which refresh()
// takes as nothing to ask for.
RangeRef ReportsScreenModel::chosenRange() const {
    return rangeFor(key_->get(), custom_->get(), presets_ ? presets_->valueOr({}) : std::vector<RangeRef>{});
}

void ReportsScreenModel::setRefreshing(bool on) {
    if (on == refreshing_) return;
    refreshing_ = on;
    Q_EMIT changed();
}

void ReportsScreenModel::setCustomState(Custom state) {
    if (state == customState_) return;
    customState_ = state;
    Q_EMIT changed();
}

// Only one run is active at a time. A call during a run sets refreshAgain_ and completes at once,
// so three calls during one request lead to one more pass, not three.
QCoro::Task<void> ReportsScreenModel::refresh() {
    if (!isOwnerIdentity(identity_->get())) co_return;
    if (refreshing_) {
        refreshAgain_ = true;
        co_return;
    }
    QPointer<ReportsScreenModel> self(this);
    ReportsBoardRefresher* refresher = &container().read(reportsBoardRefresherProvider);
    setRefreshing(true);
    // The flag falls whichever way the loop ends, while the screen is there to hold it.
    const ClearOnExit clear(self, [](ReportsScreenModel& screen) { screen.setRefreshing(false); });
    do {
        // Cleared before the range is read: a request made during the wait below then causes
        // another pass, which reads the period chosen by that time. Clearing it after the wait
        // would lose that request.
        refreshAgain_ = false;
        // Past the shop's midnight the presets move to the new day, so the period asked for
        // is the one the screen shows.
        renewReportRanges(container());
        const RangeRef range = chosenRange();
        if (!range) co_return;
        const bool custom = range->key == ReportRangeKey::custom;
        // Each custom pass goes back to Asking, so a Ready or Failed from an earlier range is not
        // taken for the result of this one.
        if (custom) setCustomState(Custom::Asking);
        BoardRefresh outcome = BoardRefresh::failed;
        // An exception becomes an ordinary failure, so the loop goes on and a request queued
        // during the wait is still served.
        try {
            outcome = co_await refresher->refresh(*range);
        } catch (...) {
            outcome = BoardRefresh::failed;
        }
        // The screen may have been destroyed during the wait, so no member is touched before this
        // check, not even refreshAgain_ in the loop's condition.
        if (!self) co_return;
        // An answer for a custom range that is no longer the chosen one changes nothing.
        if (custom && chosenRange() == range) {
            setCustomState(outcome == BoardRefresh::done ? Custom::Ready : Custom::Failed);
        }
    } while (refreshAgain_);
}

// The offered days run from the earliest allowed day to today in the shop's calendar. Both are
// worked out before the picker opens and the answer is checked against the same two, so a midnight
// passing while it is open does not shift the limits.
QCoro::Task<void> ReportsScreenModel::pickCustom() {
    QPointer<ReportsScreenModel> self(this);
    const LocalDate today = shopLocalCivilDate(container().read(nowMillisProvider)());
    const LocalDate earliest = customRangeEarliest(today);
    QVariantMap props{{QStringLiteral("first"), formatLocalDate(earliest)},
                      {QStringLiteral("last"), formatLocalDate(today)}};
    // The last custom range is handed to the picker even while a preset is the chosen period.
    if (const auto& set = custom_->get()) {
        props[QStringLiteral("from")] = set->from;
        props[QStringLiteral("to")] = set->to;
    }
    PageStack* pages = &container().read(pageStackProvider);
    const QVariant answer = co_await pages->show(views::reportsRangePicker, std::move(props));
    if (!self) co_return;
    // An answer that holds no map becomes an empty map, so no dates are read from it and the check
    // below ends the pick.
    const QVariantMap picked = answer.toMap();
    const auto first = parseLocalDate(picked.value(QStringLiteral("from")).toString());
    const auto last = parseLocalDate(picked.value(QStringLiteral("to")).toString());
    // Cancelled, or days the picker does not offer.
    if (!first || !last || daysBetween(earliest, *first) < 0 || daysBetween(*last, today) < 0) co_return;
    // customRange() is tried here only to tell the user about a pick it does not accept. The
    // earlier period then stays chosen.
    if (!customRange(*first, *last)) {
        container().read(posMessagesProvider).say(t().reports().rgPickUpTo366Days());
        co_return;
    }
    chooseCustomRange(*first, *last);
}

// The role is checked again because it may have changed while the picker was open.
void ReportsScreenModel::chooseCustomRange(const LocalDate& first, const LocalDate& last) {
    auto range = customRange(first, last);
    if (!range || !owner()) return;
    // Stored before the key changes, because the key's subscription launches a refresh that reads
    // custom_. In the other order that refresh could ask for the previous range.
    custom_->set(std::make_shared<const ReportRange>(std::move(*range)));
    if (key_->get() == ReportRangeKey::custom) {
        // The key is already custom, so there is no key change to start a refresh and it is
        // launched directly.
        launchGuarded(refresh(), nothingToSay);
    } else {
        key_->set(ReportRangeKey::custom);
    }
}

}  // namespace tavelko
