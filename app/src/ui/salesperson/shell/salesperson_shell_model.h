#pragma once

#include "ui/common/view_model.h"
#include "ui/exit_dialog/exit_prompt.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace tavelko {

class Container;

// The salesperson's tabs, in the order of the rail and the bottom bar.
enum class SalespersonTab { live, overview, digests, restock };

inline constexpr SalespersonTab kSalespersonTabs[] = {SalespersonTab::live, SalespersonTab::overview,
                                                      SalespersonTab::digests, SalespersonTab::restock};

// "live", "overview", "digests", "restock".
QString salespersonTabName(SalespersonTab tab);

// The salesperson's home: the selected tab (Live Low Stocks whenever the shell is made), the
// layout the window asks for, and the Back key, which goes to Live Low Stocks first and then
// asks before the app closes.
class SalespersonShellModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY changed)
    Q_PROPERTY(bool sideRail READ sideRail NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectedChanged)
    // The text function naming the selected tab, for the page that stands in for its screen.
    Q_PROPERTY(QString selectedTitleName READ selectedTitleName NOTIFY selectedChanged)
    // One entry per tab: {key, icon, label, badge, badgeKey}.
    Q_PROPERTY(QVariantList navItems READ navItems NOTIFY changed)
    Q_PROPERTY(tavelko::ExitPrompt* exitPrompt READ exitPrompt CONSTANT)
public:
    explicit SalespersonShellModel(QObject* parent = nullptr);
    SalespersonShellModel(Container& container, QObject* parent = nullptr);

    qreal windowWidth() const { return width_; }
    void setWindowWidth(qreal w);
    qreal windowHeight() const { return height_; }
    void setWindowHeight(qreal h);
    bool sideRail() const;
    SalespersonTab selected() const { return selected_; }
    int selectedIndex() const { return static_cast<int>(selected_); }
    QString selectedName() const { return salespersonTabName(selected_); }
    QString selectedTitleName() const { return titleNameOf(selected_); }
    QVariantList navItems() const;
    ExitPrompt* exitPrompt() const { return exitPrompt_; }

    static QString titleNameOf(SalespersonTab tab);

    // A rail item or a bar destination by index; the selected one again changes nothing.
    Q_INVOKABLE void select(int index);
    // The Back key.
    Q_INVOKABLE void back();
    QCoro::Task<void> backAsync();

Q_SIGNALS:
    void selectedChanged();
    // The user agreed to close the app.
    void closeRequested();

private:
    qreal width_ = 0;
    qreal height_ = 0;
    SalespersonTab selected_ = SalespersonTab::live;
    ExitPrompt* exitPrompt_;
};

}  // namespace tavelko
