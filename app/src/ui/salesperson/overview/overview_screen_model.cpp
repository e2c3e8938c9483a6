/*
 * Builds what the Overview tab shows from live entries for the period, its overview, the area
 * demand and the decline reasons. A change of period, section or wide layout runs `rewatch`, which
 * takes up or drops entries and then calls `rebuild`; an answer arriving in an entry runs
 * `rebuild` alone. `rebuild` stores the overview, tiles, days and follow-ups as finished values,
 * while the other getters work out their answers when read. Every property shares the one
 * `changed` signal, so state must be complete before it is emitted. Picking a period writes to the
 * shared period entry, and `period_` follows only in `rewatch`.
 */
#include "ui/salesperson/overview/overview_screen_model.h"

#include "core/async.h"
#include "domain/report_range.h"
#include "domain/shell_layout.h"
#include "l10n/app_localizations.h"
#include "l10n/clock_text.h"
#include "l10n/overview_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/common_texts.h"
#include "l10n/texts/salesperson_overview_texts.h"
#include "providers/core_providers.h"
#include "providers/page_stack.h"
#include "providers/page_view.h"
#include "providers/pos_providers.h"
#include "providers/seller_setup_providers.h"
#include "providers/ui_container.h"
#include "ui/salesperson/look/sales_look.h"
#include "ui/salesperson/notices/feed_problem_text.h"
#include "ui/salesperson/orders/quote_detail_opener.h"
#include "ui/salesperson/overview/overview_cards.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>

namespace tavelko {
namespace {

// The position here is the index `pick` receives and the one `chips` uses for its labels. A change
// of order or length must be matched in the labels there, in the loop bound of 5 and in the check
// against 4.
constexpr OverviewPeriodKind kKinds[] = {OverviewPeriodKind::today, OverviewPeriodKind::days7,
                                         OverviewPeriodKind::days30, OverviewPeriodKind::thisMonth,
                                         OverviewPeriodKind::custom};

// The days the tiles' count of quotes is measured against.
std::optional<qint64> comparisonDaysOf(const OverviewPeriod& period) {
    if (period.kind == OverviewPeriodKind::days7) return 7;
    if (period.kind == OverviewPeriodKind::days30) return 30;
    return std::nullopt;
}

// Casting the first operand makes both additions 128 bits wide, so the sum can't overflow before
// it is compared. 2 declined, 1 expired and 0 cancelled give 3; a sum past the 64-bit maximum
// gives that maximum.
qint64 notAcceptedOf(const OverviewDay& day) {
    // Counts the server sent; their sum is held within 64 bits.
    const __int128 sum = __int128(day.declined) + day.expired + day.cancelled;
    return sum > std::numeric_limits<qint64>::max() ? std::numeric_limits<qint64>::max() : qint64(sum);
}

}  // namespace

OverviewScreenModel::OverviewScreenModel(QObject* parent) : OverviewScreenModel(uiContainer(), parent) {}

OverviewScreenModel::OverviewScreenModel(Container& container, QObject* parent) : ViewModel(container, parent) {
    nowMs_ = this->container().read(nowMillisProvider)();
    periodEntry_ = watchLive(this->container(), overviewPeriodProvider);
    // A new period may need other entries, so it goes through `rewatch`. A new name touches only
    // the subtitle, for which the signal sent by `rebuild` is enough.
    periodChanges_ = periodEntry_->subscribe([this](const std::optional<OverviewPeriod>&) { rewatch(); });
    nameChanges_ =
        this->container().read(sellerOwnNameProvider).subscribe([this](const std::optional<QString>&) { rebuild(); });
    rewatch();
}

// Members go in reverse order of declaration, so the subscriptions, whose callbacks hold `this`,
// end before the entries they listen to.
OverviewScreenModel::~OverviewScreenModel() = default;

bool OverviewScreenModel::areaShown() const { return !wide() && section_ == int(SalesLook::OverviewSection::Area); }

void OverviewScreenModel::rewatch() {
    // Until the period entry has a value, the period held so far stays in use.
    period_ = periodEntry_->valueOr(period_);
    Container& c = container();
    const bool summary = section_ == int(SalesLook::OverviewSection::Summary);
    const bool shops = section_ == int(SalesLook::OverviewSection::Shops);
    // The new entries are watched before the old ones are let go, so a shared one stays.
    if (areaShown()) {
        // `body` answers Area before it looks at the overview entry, so the entry may be null
        // here. Coming back to another section finds it null and watches anew.
        overviewChanges_.reset();
        overviewEntry_.reset();
        overviewKey_.clear();
    } else if (!overviewEntry_ || overviewKey_ != period_.key()) {
        auto next = watchOverview(c, period_);
        overviewChanges_ = next->subscribe([this](const auto&) { rebuild(); });
        overviewEntry_ = std::move(next);
        overviewKey_ = period_.key();
    }
    // The narrow summary needs the area demand only for `shortBanner`.
    if (wide() || summary) {
        if (!areaEntry_) {
            areaEntry_ = watchLive(c, areaDemandProvider);
            areaChanges_ = areaEntry_->subscribe([this](const auto&) { rebuild(); });
        }
    } else {
        areaChanges_.reset();
        areaEntry_.reset();
    }
    // The decline reasons are keyed by a number of days, not by the period, so two periods that
    // give the same number keep the same entry.
    const qint64 days = declineDaysFor(period_);
    if (wide() || shops) {
        if (!declineEntry_ || declineDays_ != days) {
            auto next = watchDeclineReasons(c, days);
            declineChanges_ = next->subscribe([this](const auto&) { rebuild(); });
            declineEntry_ = std::move(next);
            declineDays_ = days;
        }
    } else {
        declineChanges_.reset();
        declineEntry_.reset();
        declineDays_ = 0;
    }
    // Runs even when no entry changed, because the tiles depend on `wide()` and the comparison on
    // `period_`.
    rebuild();
}

const SalespersonOverview* OverviewScreenModel::shownOverview() const { return overviewValue_.get(); }

void OverviewScreenModel::rebuild() {
    // Every "ago" and "updated" text counts from the clock as it reads at this build.
    nowMs_ = container().read(nowMillisProvider)();
    // Emptied first, so that figures of a former period don't stay when the current entry has no
    // value.
    overviewValue_ = OverviewValue();
    if (overviewEntry_) {
        const auto& load = overviewEntry_->value();
        // Each build wraps a fresh copy, and `OverviewValue` compares by pointer. Cards given this
        // value therefore see a new one after every build, even when its figures are equal.
        if (load && load->value) overviewValue_ = OverviewValue(*load->value);
    }
    tiles_.clear();
    days_.clear();
    followUps_.clear();
    if (const SalespersonOverview* o = shownOverview()) {
        const AppLocalizations& texts = t();
        const auto& ov = texts.salespersonOverview();
        tiles_ = tileList(summaryTiles(texts, *o, comparisonDaysOf(period_), wide()));
        for (const OverviewDay& day : o->perDay) {
            // Worked out once, so the bar's figure and the tip's text agree.
            const qint64 notAccepted = notAcceptedOf(day);
            // A date that can't be parsed doesn't drop the day: `dayMonth` then carries the
            // server's text as it came.
            const auto date = parseLocalDate(day.date);
            days_.push_back(QVariantMap{
                {QStringLiteral("date"), day.date},
                {QStringLiteral("sent"), double(day.sent)},
                {QStringLiteral("accepted"), double(day.accepted)},
                {QStringLiteral("waiting"), double(day.waiting)},
                {QStringLiteral("notAccepted"), double(notAccepted)},
                {QStringLiteral("tip"),
                 ov.ovDayTip(formatShopDate(day.date, texts), day.sent, day.accepted, day.waiting, notAccepted)},
                {QStringLiteral("weekday"), weekdayText(texts, day.date)},
                {QStringLiteral("dayMonth"),
                 date ? formatDayMonth(
                            QDateTime(QDate(int(date->year()), unsigned(date->month()), unsigned(date->day())),
                                      QTime(0, 0)),
                            texts)
                      : day.date}});
        }
        // Taken from `nowMs_`, not from a new clock reading, so all lines of this build count from
        // the same instant.
        const QDateTime now = this->now();
        for (const OverviewFollowUp& f : o->followUp) {
            followUps_.push_back(QVariantMap{
                {QStringLiteral("quoteId"), f.quoteId},
                {QStringLiteral("shopName"), f.shopName},
                {QStringLiteral("line"), ov.ovFollowUpLine(moneyText(f.total), agoText(texts, now, f.sentAt))}});
        }
    }
    Q_EMIT changed();
}

// Tiles, day tips and follow-up lines are stored as finished texts, so a change of texts has to
// build them again.
void OverviewScreenModel::textsSet() { rebuild(); }

void OverviewScreenModel::setWindowWidth(qreal w) {
    if (w == width_) return;
    const bool wasWide = wide();
    width_ = w;
    // Only a switch between narrow and wide changes which entries are needed. Any other change of
    // width still needs the signal, since `gridColumns` depends on the width itself.
    if (wide() != wasWide) {
        rewatch();
    } else {
        Q_EMIT changed();
    }
}

void OverviewScreenModel::setWindowHeight(qreal h) {
    if (h == height_) return;
    // Height counts too: `wide()` is decided from both sides, so a change of height alone can
    // switch the layout.
    const bool wasWide = wide();
    height_ = h;
    if (wide() != wasWide) {
        rewatch();
    } else {
        Q_EMIT changed();
    }
}

bool OverviewScreenModel::wide() const { return useSideRail(width_, height_); }

// A narrow window has 2 columns whatever its width. A wide one has 3 at 1199 and 6 from 1200 on.
int OverviewScreenModel::gridColumns() const {
    if (!wide()) return 2;
    return width_ >= 1200 ? 6 : 3;
}

// The order must match the index `chooseSection` takes: 0 summary, 1 area, 2 shops.
QStringList OverviewScreenModel::sectionLabels() const {
    const auto& t = this->t().salespersonOverview();
    return {t.ovSectionSummary(), t.ovSectionArea(), t.ovSectionShops()};
}

QString OverviewScreenModel::title() const { return t().salespersonOverview().ovTitle(); }

QString OverviewScreenModel::subtitle() const {
    const AppLocalizations& texts = t();
    const auto& t = texts.salespersonOverview();
    if (areaShown()) return t.ovAreaSubtitle();
    const QString from = formatShopDate(period_.from, texts);
    const QString to = formatShopDate(period_.to, texts);
    const auto& name = container().read(sellerOwnNameProvider).get();
    // A name of spaces only counts as no name, which gives the plain range text.
    const QString trimmed = name ? name->trimmed() : QString();
    return trimmed.isEmpty() ? t.ovRange(from, to) : t.ovNamedRange(trimmed, from, to);
}

QString OverviewScreenModel::refreshText() const { return t().salespersonOverview().ovRefresh(); }

QVariantList OverviewScreenModel::chips() const {
    const auto& t = this->t().salespersonOverview();
    const QString labels[] = {t.ovChipToday(), t.ovChipDays7(), t.ovChipDays30(), t.ovChipThisMonth(),
                              t.ovChipCustom()};
    QVariantList out;
    for (int i = 0; i < 5; ++i) {
        out.push_back(
            QVariantMap{{QStringLiteral("key"), QStringLiteral("ov-chip-") + overviewPeriodKindName(kKinds[i])},
                        {QStringLiteral("label"), labels[i]},
                        {QStringLiteral("selected"), period_.kind == kKinds[i]}});
    }
    return out;
}

// The order of the checks matters. Without a load, the entry has either failed or is still
// loading. With one, `notSalesperson` wins over a problem, and a problem wins over a value, so a
// load carrying both shows Problem. A load with neither is a Problem as well.
OverviewScreenModel::Body OverviewScreenModel::body() const {
    if (areaShown()) return Area;
    if (!overviewEntry_) return Loading;
    const auto& load = overviewEntry_->value();
    if (!load) return overviewEntry_->failed() ? Problem : Loading;
    if (load->notSalesperson) return Inactive;
    if (load->problem || !load->value) return Problem;
    return Loaded;
}

QString OverviewScreenModel::problemText() const {
    if (body() != Problem) return {};
    // `body` returns Problem only when `overviewEntry_` is set, so it can be dereferenced here. A
    // failed entry without a load, or a load that names no problem, is reported as unavailable.
    const auto& load = overviewEntry_->value();
    const FeedProblem problem =
        load && load->problem ? *load->problem : FeedProblem{FeedProblemKind::unavailable, std::nullopt};
    // The qualifier is needed because the member of the same name hides the free function.
    return tavelko::problemText(t(), problem);
}

bool OverviewScreenModel::problemOffline() const {
    if (body() != Problem) return false;
    const auto& load = overviewEntry_->value();
    // A failed entry that has no load gives false, as nothing tells that the cause was being
    // offline.
    return load && isOfflineProblem(load->problem);
}

DeclineCountsValue OverviewScreenModel::declineCounts() const {
    if (!declineEntry_) return {};
    const auto& answer = declineEntry_->value();
    // Two levels of optional: the entry may have no value yet, or its value may be an empty
    // answer. Both give an empty result, and the counts inside an answer may be absent too.
    if (!answer || !*answer) return {};
    return DeclineCountsValue((*answer)->counts);
}

QString OverviewScreenModel::periodNote() const { return tavelko::periodNote(t(), period_); }

QString OverviewScreenModel::shortBanner() const {
    // Needs the overview as well as the area demand, so the banner doesn't stand above a body that
    // has no figures.
    if (!areaEntry_ || !shownOverview()) return {};
    const auto& load = areaEntry_->value();
    if (!load || !load->value || load->value->shopsTotal <= 0) return {};
    return t().common().spOvShortBanner(load->value->shopsTotal, load->value->productsTotal);
}

QString OverviewScreenModel::waitingBanner() const {
    const SalespersonOverview* o = shownOverview();
    if (!o || o->followUp.empty()) return {};
    return t().salespersonOverview().ovWaitingBanner(qint64(o->followUp.size()));
}

double OverviewScreenModel::acceptedCount() const { return shownOverview() ? shownOverview()->acceptedTotal() : 0; }
double OverviewScreenModel::waitingCount() const { return shownOverview() ? shownOverview()->waitingTotal() : 0; }
double OverviewScreenModel::notAcceptedCount() const {
    return shownOverview() ? shownOverview()->notAcceptedTotal() : 0;
}

bool OverviewScreenModel::daysShown() const {
    const SalespersonOverview* o = shownOverview();
    return o && std::any_of(o->perDay.begin(), o->perDay.end(), [](const OverviewDay& d) { return d.sent > 0; });
}

double OverviewScreenModel::maxSent() const {
    const SalespersonOverview* o = shownOverview();
    // Starting from 0 gives 0 for no overview or no days; days with 2, 5 and 3 sent give 5.
    qint64 most = 0;
    if (o)
        for (const OverviewDay& d : o->perDay) most = std::max(most, d.sent);
    return double(most);
}

bool OverviewScreenModel::topShopsShown() const {
    const SalespersonOverview* o = shownOverview();
    // The same test as in `topShopsOf`, so the card shows exactly when that list has a shop.
    // Change both together.
    return o && std::any_of(o->shops.begin(), o->shops.end(), [](const OverviewShop& s) { return s.orderValue > 0; });
}

bool OverviewScreenModel::stoppedShown() const { return shownOverview() && !shownOverview()->stoppedShops().empty(); }
bool OverviewScreenModel::productsShown() const { return shownOverview() && !shownOverview()->productsSold.empty(); }
bool OverviewScreenModel::shopsShown() const { return shownOverview() && !shownOverview()->shops.empty(); }

// Looks at shops and follow-ups only; sold products or daily counts don't affect it.
bool OverviewScreenModel::emptyShown() const {
    const SalespersonOverview* o = shownOverview();
    return o && o->shops.empty() && o->followUp.empty();
}

QString OverviewScreenModel::footer() const {
    const SalespersonOverview* o = shownOverview();
    if (!o) return {};
    // Both instants are turned to local time before they are compared in the text. The second is
    // that of the last build, so the text doesn't move on between builds.
    const QString when = updatedText(t(), o->asOf.toLocalTime(), now().toLocalTime());
    const auto& t = this->t().salespersonOverview();
    return wide() ? t.ovUpdatedLong(when) : t.ovUpdatedShort(when);
}

QDateTime OverviewScreenModel::now() const { return QDateTime::fromMSecsSinceEpoch(nowMs_, Qt::UTC); }

void OverviewScreenModel::chooseSection(int index) {
    if (index < 0 || index > 2 || index == section_) return;
    section_ = index;
    rewatch();
}

void OverviewScreenModel::pick(int kind) {
    if (kind < 0 || kind > 4) return;
    const OverviewPeriodKind chosen = kKinds[kind];
    if (chosen == OverviewPeriodKind::custom) {
        // One picker at a time: further taps do nothing until `pickCustom` ends and clears the
        // flag.
        if (picking_) return;
        picking_ = true;
        launchDetached(pickCustom());
        return;
    }
    // Reads the clock anew, since the last build may have been on an earlier day.
    const QString today = shopLocalDate(container().read(nowMillisProvider)());
    periodEntry_->emit(OverviewPeriod::of(chosen, today));
}

QCoro::Task<void> OverviewScreenModel::pickCustom() {
    QPointer<OverviewScreenModel> self(this);
    // Clears `picking_` on every way out, the early returns included; otherwise the custom chip
    // would stay dead after one dropped pick.
    const ClearOnExit clear(self, [](OverviewScreenModel& m) { m.picking_ = false; });
    const LocalDate today = shopLocalCivilDate(container().read(nowMillisProvider)());
    const LocalDate earliest = addDays(today, -365);
    QVariantMap props{{QStringLiteral("first"), formatLocalDate(earliest)},
                      {QStringLiteral("last"), formatLocalDate(today)},
                      {QStringLiteral("from"), period_.from},
                      {QStringLiteral("to"), period_.to}};
    PageStack* pages = &container().read(pageStackProvider);
    const QVariant answer = co_await pages->show(views::reportsRangePicker, std::move(props));
    // The screen went while the picker was up: the pick is dropped.
    if (!self) co_return;
    const QVariantMap picked = answer.toMap();
    const auto start = parseLocalDate(picked.value(QStringLiteral("from")).toString());
    const auto end = parseLocalDate(picked.value(QStringLiteral("to")).toString());
    // An answer that lacks either date leaves the period as it was.
    if (!start || !end) co_return;
    const auto custom = OverviewPeriod::custom(*start, *end);
    // When the chosen range was cut, the message names the end date actually kept, not the one
    // picked.
    if (custom.cut) {
        container()
            .read(posMessagesProvider)
            .say(t().salespersonOverview().ovCutTo92(formatShopDate(custom.period.to, t())));
    }
    periodEntry_->emit(custom.period);
}

void OverviewScreenModel::refresh() { markOverviewStale(container(), period_); }

void OverviewScreenModel::openQuote(const QString& quoteId) {
    // A second tap while a quote is being opened is ignored, so the page isn't opened twice.
    if (opening_ || quoteId.isEmpty()) return;
    opening_ = true;
    QPointer<OverviewScreenModel> self(this);
    // Takes the guarded pointer, the container and a copy of the id instead of `this`, so the task
    // can go on after the screen is gone. The container must outlive it.
    launchDetachedFn([self, c = &container(), quoteId]() -> QCoro::Task<void> {
        const ClearOnExit clear(self, [](OverviewScreenModel& m) { m.opening_ = false; });
        co_await openQuoteDetailPage(*c, quoteId);
    });
}

}  // namespace tavelko
