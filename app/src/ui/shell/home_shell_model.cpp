/*
 * Decides what the home shell offers and shows from the role, the window size, the restock count
 * and the shared selected tab. A change to one of these leads to `recompute()`, which compares the
 * derived tabs, shown tab and badge with the last ones announced and signals the differences. Back
 * and the window's close button end in the same question, and a yes opens the way for the next
 * close request.
 */
#include "ui/shell/home_shell_model.h"

#include "core/async.h"
#include "domain/shell_layout.h"
#include "l10n/app_localizations.h"
#include "l10n/home_tab_text.h"
#include "providers/page_view.h"
#include "providers/ui_container.h"

#include <QPointer>

#include <algorithm>

namespace tavelko {

HomeShellModel::HomeShellModel(QObject* parent) : HomeShellModel(uiContainer(), parent) {}

HomeShellModel::HomeShellModel(Container& container, QObject* parent)
    : QObject(parent),
      selected_(container.readShared(selectedTabProvider)),
      backSources_(container.readShared(homeShellBackProvider)),
      exitPrompt_(new ExitPrompt(this)) {
    // `selectedSub_` is declared after `selected_`, so it is destroyed first and the callback
    // capturing `this` goes with it.
    selectedSub_ = selected_->subscribe([this](const HomeTab&) { recompute(); });
    recompute();
}

HomeShellModel::~HomeShellModel() = default;

void HomeShellModel::setRole(DeviceRole::Value role) {
    if (role == role_) return;
    role_ = role;
    Q_EMIT roleChanged();
    recompute();
}

void HomeShellModel::setWindowWidth(qreal w) {
    if (w == width_) return;
    width_ = w;
    Q_EMIT windowSizeChanged();
    recompute();
}

void HomeShellModel::setWindowHeight(qreal h) {
    if (h == height_) return;
    height_ = h;
    Q_EMIT windowSizeChanged();
    recompute();
}

void HomeShellModel::setRestockWaitingCount(int count) {
    if (count == restockWaiting_) return;
    restockWaiting_ = count;
    Q_EMIT restockWaitingCountChanged();
    recompute();
}

bool HomeShellModel::sideRail() const { return useSideRail(width_, height_); }

QStringList HomeShellModel::tabNames() const {
    QStringList names;
    for (auto t : tabs_) names << homeTabName(t);
    return names;
}

// The fallback is only computed, never written to `selected_`, so a selection that comes back on
// offer is shown again.
HomeTab HomeShellModel::shown() const {
    const HomeTab selected = selected_->get();
    return std::find(tabs_.begin(), tabs_.end(), selected) != tabs_.end() ? selected : HomeTab::pos;
}

int HomeShellModel::shownIndex() const {
    const auto it = std::find(tabs_.begin(), tabs_.end(), shown());
    // -1 is possible because `shown()` falls back to `pos` even when `tabs_` does not contain it,
    // for example while the list is empty.
    return it == tabs_.end() ? -1 : static_cast<int>(it - tabs_.begin());
}

QUrl HomeShellModel::screenFor(HomeTab tab) {
    switch (tab) {
        case HomeTab::pos: return QUrl(views::posScreen.url());
        case HomeTab::restock: return QUrl(views::restockInboxPage.url());
        case HomeTab::settings: return QUrl(views::settingsPage.url());
        case HomeTab::reports: return QUrl(views::reportsScreen.url());
        case HomeTab::history: return QUrl(views::historyScreen.url());
    }
    return {};
}

QUrl HomeShellModel::shownScreen() const { return screenFor(shown()); }

// A count of 3 gives "3" for an owner with the bottom bar and a restock tab; a count of 0, another
// role or the rail gives an empty text.
QString HomeShellModel::restockBadge() const {
    // Only an owner's bottom bar carries it; the rail shows no badges.
    if (role_ != DeviceRole::Owner || sideRail() || restockWaiting_ <= 0) return {};
    if (std::find(tabs_.begin(), tabs_.end(), HomeTab::restock) == tabs_.end()) return {};
    return QString::number(restockWaiting_);
}

QString HomeShellModel::tabName(int index) const {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return {};
    return homeTabName(tabs_[static_cast<size_t>(index)]);
}

QString HomeShellModel::tabKey(int index) const {
    const QString name = tabName(index);
    // An index out of range gives an empty key rather than a bare "tab-".
    return name.isEmpty() ? QString() : QStringLiteral("tab-") + name;
}

QString HomeShellModel::tabIcon(int index) const {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return {};
    return homeTabIcon(tabs_[static_cast<size_t>(index)]);
}

QString HomeShellModel::tabLabel(int index, tavelko::AppLocalizations* texts) const {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return {};
    // Without a text set the labels are English, so `navItems()` also works before `setTexts()`
    // has been called.
    return homeTabLabel(tabs_[static_cast<size_t>(index)], texts ? *texts : englishTexts());
}

void HomeShellModel::select(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
    selected_->set(tabs_[static_cast<size_t>(index)]);
}

// The tabs must be settled first, since `shown()` and `restockBadge()` both read `tabs_`. Each
// remembered value is stored before its signal goes out, so a handler that leads back here does
// not announce the same change again.
void HomeShellModel::recompute() {
    // An unknown role is passed on as no value at all, not as a role code.
    const auto role = role_ == DeviceRole::NoRole ? std::nullopt : std::optional<QString>(deviceRoleCode(role_));
    auto tabs = tabsForRole(role, sideRail());
    const bool rail = sideRail();
    // The rail is compared separately because `sideRail` also notifies through `tabsChanged()`,
    // and the layout can change while the tab list stays equal.
    if (tabs != tabs_ || rail != lastSideRail_) {
        tabs_ = std::move(tabs);
        lastSideRail_ = rail;
        Q_EMIT tabsChanged();
        Q_EMIT navItemsChanged();
    }
    if (shown() != lastShown_) {
        lastShown_ = shown();
        Q_EMIT shownChanged();
    }
    if (restockBadge() != lastBadge_) {
        lastBadge_ = restockBadge();
        Q_EMIT badgeChanged();
        Q_EMIT navItemsChanged();
    }
}

void HomeShellModel::setTexts(AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    Q_EMIT navItemsChanged();
}

QVariantList HomeShellModel::navItems() const {
    QVariantList items;
    const QString badge = restockBadge();
    for (int i = 0; i < static_cast<int>(tabs_.size()); ++i) {
        const bool restock = tabs_[static_cast<size_t>(i)] == HomeTab::restock;
        items.append(QVariantMap{{QStringLiteral("id"), tabName(i)},
                                 {QStringLiteral("key"), tabKey(i)},
                                 {QStringLiteral("icon"), tabIcon(i)},
                                 {QStringLiteral("label"), tabLabel(i, texts_)},
                                 {QStringLiteral("badge"), restock ? badge : QString()},
                                 {QStringLiteral("badgeKey"), restock ? QStringLiteral("tab-restock-badge") : QString()}});
    }
    return items;
}

namespace {
// A Back that failed leaves the shell as it was; the next Back tries again. The shell has
// nothing busy to clear and no sentence of its own.
void backFailed() {}
}  // namespace

void HomeShellModel::back() { launchGuarded(backAsync(), backFailed); }

QCoro::Task<void> HomeShellModel::backAsync() {
    // Tests the tab on screen, not the selection. If the selection is `reports` but that tab is
    // not on offer, `pos` is showing and Back goes on to the drawer.
    if (shown() != HomeTab::pos) {
        selected_->set(HomeTab::pos);
        co_return;
    }
    // The callback may be unset, which counts as nothing to collapse. A true result uses up this
    // Back, so the question comes with a later one.
    if (backSources_->collapseBillDrawer && backSources_->collapseBillDrawer()) co_return;
    co_await askToClose();
}

// The first request returns false and starts the question. After a yes, `closeAllowed_` stays set
// and `closeRequested()` is emitted, so the close that follows gets true here instead of a second
// question.
bool HomeShellModel::windowCloseRequested() {
    if (closeAllowed_) return true;
    launchGuarded(askToClose(), backFailed);
    return false;
}

QCoro::Task<void> HomeShellModel::askToClose() {
    const bool billOpen = backSources_->billLineCount && backSources_->billLineCount() > 0;
    // The model can be destroyed while the question is open. The guarded pointer is therefore
    // checked after the wait, before a member is touched.
    QPointer<HomeShellModel> self(this);
    QPointer<ExitPrompt> prompt(exitPrompt_);
    const bool yes = co_await prompt->ask(billOpen);
    if (!self || !yes) co_return;
    closeAllowed_ = true;
    Q_EMIT closeRequested();
}

}  // namespace tavelko
