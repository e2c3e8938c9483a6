/*
 * Keeps the selected tab and window size of the salesperson's home and derives the navigation,
 * titles and layout from them. Size changes go out through changed() and tab changes through
 * selectedChanged(), so switching tabs does not rebuild the navigation items. Back shares select()
 * with the navigation and, once on the live tab, waits for the exit prompt. The model closes
 * nothing itself: it emits closeRequested() and leaves the closing to whoever listens.
 */
#include "ui/salesperson/shell/salesperson_shell_model.h"

#include "core/async.h"
#include "domain/shell_layout.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/shell_texts.h"
#include "providers/ui_container.h"

#include <QPointer>
#include <QVariantMap>

#include <iterator>

namespace tavelko {

// The name also ends the tab's navigation key, so a change here changes both.
QString salespersonTabName(SalespersonTab tab) {
    switch (tab) {
        case SalespersonTab::live: return QStringLiteral("live");
        case SalespersonTab::overview: return QStringLiteral("overview");
        case SalespersonTab::digests: return QStringLiteral("digests");
        case SalespersonTab::restock: return QStringLiteral("restock");
    }
    // The switch has no default, which lets a compiler warn about a tab left out; this return
    // covers only values outside the enum.
    return {};
}

namespace {

QString iconOf(SalespersonTab tab) {
    switch (tab) {
        case SalespersonTab::live: return QStringLiteral("warning");
        case SalespersonTab::overview: return QStringLiteral("bar_chart");
        case SalespersonTab::digests: return QStringLiteral("inbox");
        case SalespersonTab::restock: return QStringLiteral("request_quote");
    }
    return {};
}

QString labelOf(SalespersonTab tab, const ShellTexts& t) {
    switch (tab) {
        case SalespersonTab::live: return t.spTabLive();
        case SalespersonTab::overview: return t.spTabOverview();
        case SalespersonTab::digests: return t.spTabDigests();
        case SalespersonTab::restock: return t.spTabRestock();
    }
    return {};
}

}  // namespace

SalespersonShellModel::SalespersonShellModel(QObject* parent) : SalespersonShellModel(uiContainer(), parent) {}

// The prompt is a QObject child of the model and is deleted with it.
SalespersonShellModel::SalespersonShellModel(Container& container, QObject* parent)
    : ViewModel(container, parent), exitPrompt_(new ExitPrompt(this)) {}

void SalespersonShellModel::setWindowWidth(qreal w) {
    if (w == width_) return;
    width_ = w;
    Q_EMIT changed();
}

void SalespersonShellModel::setWindowHeight(qreal h) {
    if (h == height_) return;
    height_ = h;
    Q_EMIT changed();
}

bool SalespersonShellModel::sideRail() const { return useSideRail(width_, height_); }

// These are the names of the same text functions that labelOf calls, given as strings; keep the
// two switches in step.
QString SalespersonShellModel::titleNameOf(SalespersonTab tab) {
    switch (tab) {
        case SalespersonTab::live: return QStringLiteral("spTabLive");
        case SalespersonTab::overview: return QStringLiteral("spTabOverview");
        case SalespersonTab::digests: return QStringLiteral("spTabDigests");
        case SalespersonTab::restock: return QStringLiteral("spTabRestock");
    }
    return {};
}

QVariantList SalespersonShellModel::navItems() const {
    QVariantList items;
    // Follows the array's order, so an item's position is the index select() expects. The first
    // item's key is "sp-tab-live".
    for (SalespersonTab tab : kSalespersonTabs) {
        items.append(QVariantMap{{QStringLiteral("key"), QStringLiteral("sp-tab-") + salespersonTabName(tab)},
                                 {QStringLiteral("icon"), iconOf(tab)},
                                 {QStringLiteral("label"), labelOf(tab, t().shell())},
                                 {QStringLiteral("badge"), QString()},
                                 {QStringLiteral("badgeKey"), QString()}});
    }
    return items;
}

void SalespersonShellModel::select(int index) {
    // With four tabs, 0 to 3 are accepted, while -1 or 4 leaves the selection alone.
    if (index < 0 || index >= static_cast<int>(std::size(kSalespersonTabs))) return;
    // Here the index is a place in the array, but selectedIndex() returns the enum's value. The
    // two agree only while kSalespersonTabs lists the tabs in the enum's order.
    const SalespersonTab tab = kSalespersonTabs[index];
    if (tab == selected_) return;
    selected_ = tab;
    Q_EMIT selectedChanged();
}

namespace {
// A Back that failed leaves the shell as it was; the next Back tries again.
void backFailed() {}
}  // namespace

void SalespersonShellModel::back() { launchGuarded(backAsync(), backFailed); }

QCoro::Task<void> SalespersonShellModel::backAsync() {
    // From digests, the first Back only moves to the live tab and returns; it takes a second Back
    // to reach the question.
    if (selected_ != SalespersonTab::live) {
        select(static_cast<int>(SalespersonTab::live));
        co_return;
    }
    QPointer<SalespersonShellModel> self(this);
    // The prompt goes away with the model, so both are held weakly across the wait.
    QPointer<ExitPrompt> prompt(exitPrompt_);
    const bool yes = co_await prompt->ask(false);
    // The model is tested before the answer counts, since emitting from a destroyed one would be
    // invalid.
    if (!self || !yes) co_return;
    Q_EMIT self->closeRequested();
}

}  // namespace tavelko
