#pragma once

#include "core/observable.h"
#include "domain/home_tabs.h"
#include "providers/shell_providers.h"
#include "ui/common/device_role.h"
#include "ui/exit_dialog/exit_prompt.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace tavelko {

class Container;
class AppLocalizations;

// The home shell of a signed-in shop device: which tabs the role may use in the current
// layout, which one is shown, the Back key, and the question before the app closes.
// The selected tab lives in `selectedTabProvider`; the shell shows `pos` whenever the
// selected tab is not on offer, without forgetting the selection.
class HomeShellModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // `DeviceRole.NoRole` while no identity is known.
    Q_PROPERTY(tavelko::DeviceRole::Value role READ role WRITE setRole NOTIFY roleChanged)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowSizeChanged)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY windowSizeChanged)
    // Restock quotes awaiting the owner's answer; read only for an owner.
    Q_PROPERTY(int restockWaitingCount READ restockWaitingCount WRITE setRestockWaitingCount NOTIFY
                   restockWaitingCountChanged)
    Q_PROPERTY(bool sideRail READ sideRail NOTIFY tabsChanged)
    Q_PROPERTY(QStringList tabs READ tabNames NOTIFY tabsChanged)
    Q_PROPERTY(QString shownTab READ shownTab NOTIFY shownChanged)
    Q_PROPERTY(int shownIndex READ shownIndex NOTIFY shownChanged)
    Q_PROPERTY(QUrl shownScreen READ shownScreen NOTIFY shownChanged)
    // The restock badge's text on the bottom bar; empty when no badge shows.
    Q_PROPERTY(QString restockBadge READ restockBadge NOTIFY badgeChanged)
    Q_PROPERTY(tavelko::ExitPrompt* exitPrompt READ exitPrompt CONSTANT)
    // The text set the labels are in; bound to L10n.texts by the view.
    Q_PROPERTY(tavelko::AppLocalizations* texts READ texts WRITE setTexts NOTIFY navItemsChanged)
    // One entry per tab, in order: {id, key, icon, label, badge, badgeKey}.
    Q_PROPERTY(QVariantList navItems READ navItems NOTIFY navItemsChanged)

public:
    explicit HomeShellModel(QObject* parent = nullptr);
    HomeShellModel(Container& container, QObject* parent = nullptr);
    ~HomeShellModel() override;

    DeviceRole::Value role() const { return role_; }
    void setRole(DeviceRole::Value role);
    qreal windowWidth() const { return width_; }
    void setWindowWidth(qreal w);
    qreal windowHeight() const { return height_; }
    void setWindowHeight(qreal h);
    int restockWaitingCount() const { return restockWaiting_; }
    void setRestockWaitingCount(int count);

    bool sideRail() const;
    const std::vector<HomeTab>& tabs() const { return tabs_; }
    QStringList tabNames() const;
    HomeTab shown() const;
    QString shownTab() const { return homeTabName(shown()); }
    int shownIndex() const;
    QUrl shownScreen() const;
    QString restockBadge() const;
    ExitPrompt* exitPrompt() const { return exitPrompt_; }
    AppLocalizations* texts() const { return texts_; }
    void setTexts(AppLocalizations* texts);
    QVariantList navItems() const;

    Q_INVOKABLE QString tabName(int index) const;
    Q_INVOKABLE QString tabKey(int index) const;
    Q_INVOKABLE QString tabIcon(int index) const;
    Q_INVOKABLE QString tabLabel(int index, tavelko::AppLocalizations* texts) const;
    // Tapping entry `index` of the rail or the bottom bar.
    Q_INVOKABLE void select(int index);

    // The Back key: another tab returns to Billing; on Billing an open bill drawer collapses
    // first, and only then the user is asked before the app closes.
    Q_INVOKABLE void back();
    QCoro::Task<void> backAsync();
    // The window's close button: asked as the Back key on Billing asks; true when the window
    // may close now (the user already said yes).
    Q_INVOKABLE bool windowCloseRequested();

    // The screen shown for a tab.
    static QUrl screenFor(HomeTab tab);

Q_SIGNALS:
    void roleChanged();
    void windowSizeChanged();
    void restockWaitingCountChanged();
    void tabsChanged();
    void shownChanged();
    void badgeChanged();
    // The user agreed to close the app; the root view closes it.
    void closeRequested();
    void navItemsChanged();

private:
    void recompute();
    QCoro::Task<void> askToClose();

    DeviceRole::Value role_ = DeviceRole::NoRole;
    qreal width_ = 0;
    qreal height_ = 0;
    int restockWaiting_ = 0;
    std::vector<HomeTab> tabs_;
    HomeTab lastShown_ = HomeTab::pos;
    bool lastSideRail_ = false;
    QString lastBadge_;
    bool closeAllowed_ = false;
    std::shared_ptr<Observable<HomeTab>> selected_;
    std::shared_ptr<HomeShellBack> backSources_;
    Subscription selectedSub_;
    ExitPrompt* exitPrompt_;
    AppLocalizations* texts_ = nullptr;
};

}  // namespace tavelko
