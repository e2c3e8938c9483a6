/*
 * Feeds the history list from two live queries, the sales and the shop's payment settings, which
 * are held only while a shop is active. A change of shop goes through follow, which starts or
 * drops both; new entries and new texts go through refresh, which hands the list to rows_ and
 * signals the computed properties. Paging works by raising the shared limit in scrolled, so
 * nothing is fetched or appended here.
 */
#include "ui/history/history_screen_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/history_texts.h"
#include "providers/history_providers.h"
#include "providers/page_stack.h"
#include "providers/page_view.h"
#include "providers/pos_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/theme/header_shop_line.h"

#include <QVariantMap>

#include <algorithm>

namespace tavelko {

HistoryScreenModel::HistoryScreenModel(QObject* parent) : HistoryScreenModel(uiContainer(), parent) {}

HistoryScreenModel::HistoryScreenModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      shop_(container.readShared(activeShopIdProvider)),
      identity_(container.readShared(deviceIdentityProvider)),
      limit_(container.readShared(historyLimitProvider)),
      rows_(new SaleRowListModel(this)) {
    subs_.push_back(shop_->subscribe([this](const auto&) { follow(); }));
    subs_.push_back(identity_->subscribe([this](const auto&) { Q_EMIT changed(); }));
    follow();
}

HistoryScreenModel::~HistoryScreenModel() {
    // The entries' watches go with the tab.
    entriesSub_.reset();
    settingsSub_.reset();
    subs_.clear();
    entries_.reset();
    settings_.reset();
}

bool HistoryScreenModel::signedIn() const { return shop_->get().has_value() && !shop_->get()->isEmpty(); }

void HistoryScreenModel::follow() {
    // The test for entries_ keeps the running watches when one shop id replaces another; they are
    // created again only after a sign-out has dropped them.
    if (signedIn() && !entries_) {
        entries_ = watchLive(container(), salesHistoryProvider);
        settings_ = watchLive(container(), shopPaymentSettingsProvider);
        entriesSub_ = entries_->subscribe([this](const auto&) { refresh(); });
        settingsSub_ = settings_->subscribe([this](const auto&) { Q_EMIT changed(); });
    } else if (!signedIn()) {
        entriesSub_.reset();
        entries_.reset();
        settingsSub_.reset();
        settings_.reset();
    }
    refresh();
}

void HistoryScreenModel::textsSet() { refresh(); }

void HistoryScreenModel::refresh() {
    // Without a watch the list is emptied, so a sign-out leaves no rows on screen.
    rows_->show(entries_ ? entries_->valueOr({}) : std::vector<SaleHistoryEntry>{}, texts());
    Q_EMIT changed();
}

QString HistoryScreenModel::caption() const {
    const auto& rows = rows_->rows();
    const bool anyServerBill = std::any_of(rows.begin(), rows.end(), [](const auto& e) { return e.bill != nullptr; });
    return anyServerBill ? t().history().hsCaptionRecent() : t().history().hsCaptionDevice();
}

QString HistoryScreenModel::shopLine() const {
    const QString shop = settings_ && settings_->value() ? settings_->value()->payeeName : QString();
    const auto& id = identity_->get();
    return headerShopLine(shop, id ? id->counterCode : QString(), t()).value_or(QString());
}

void HistoryScreenModel::scrolled(qreal remainingBelow) {
    // With a limit of 50 and 50 rows, a scroll with 399 left raises the limit to 100; further
    // scrolls then stop at 50 < 100 until more rows arrive, so one approach to the end adds one
    // page.
    if (!entries_ || remainingBelow >= kMoreWithin) return;
    // Only a full list has more behind it; the query answers the new limit by itself.
    if (rows_->rowCount() < limit_->get()) return;
    limit_->set(limit_->get() + kPage);
}

void HistoryScreenModel::open(const QString& entryKey) {
    const auto& rows = rows_->rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& e) { return e.key == entryKey; });
    // The key may be gone from a list that changed since the tap, and a row with neither bill nor
    // summary has nothing to show.
    if (it == rows.end() || (!it->bill && !it->summary)) return;
    const std::shared_ptr<PageStack> pages = container().readShared(pageStackProvider);
    QVariantMap properties{{QStringLiteral("entryKey"), entryKey}};
    launchGuarded(pages->show(views::billDetailPage, std::move(properties)), [] {});
}

}  // namespace tavelko
