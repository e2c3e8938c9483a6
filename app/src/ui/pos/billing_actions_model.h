#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "l10n/app_localizations.h"
#include "providers/live_entry.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace tavelko {

class Container;
class ShownPage;

// The phone layout's actions row: how many products are low on stock, whether the list shows
// only those, and which view (list or cards) is chosen.
class BillingActionsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lowStockCount READ lowStockCount NOTIFY lowStockCountChanged)
    Q_PROPERTY(bool lowStockOnly READ lowStockOnly NOTIFY lowStockOnlyChanged)
    Q_PROPERTY(tavelko::BillingActionsModel::View view READ view NOTIFY viewChanged)

public:
    enum View { List, Cards };
    Q_ENUM(View)

    explicit BillingActionsModel(QObject* parent = nullptr);
    explicit BillingActionsModel(Container& container, QObject* parent = nullptr);
    ~BillingActionsModel() override;

    int lowStockCount() const { return lowStockCount_; }
    bool lowStockOnly() const;
    View view() const;

    // Flips the low-stock filter.
    Q_INVOKABLE void toggleLowStock();
    // Opens the "Show items as" sheet.
    Q_INVOKABLE void openViewSheet();

Q_SIGNALS:
    void lowStockCountChanged();
    void lowStockOnlyChanged();
    void viewChanged();

private:
    Container& container_;
    std::shared_ptr<Live<std::vector<db::ShopProductRow>>> lowStock_;
    Subscription lowStockSub_;
    Subscription onlySub_;
    Subscription viewSub_;
    int lowStockCount_ = 0;
};

// The "Show items as" sheet: open follows its page on the page stack; choosing stores the
// view and closes it.
class ViewSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(tavelko::BillingActionsModel::View view READ view NOTIFY viewChanged)
    // The language of the message said when the choice cannot be stored.
    Q_PROPERTY(tavelko::AppLocalizations* texts MEMBER texts_ NOTIFY textsChanged)

public:
    explicit ViewSheetModel(QObject* parent = nullptr);
    explicit ViewSheetModel(Container& container, QObject* parent = nullptr);
    ~ViewSheetModel() override;

    bool isOpen() const;
    BillingActionsModel::View view() const;

    Q_INVOKABLE void choose(tavelko::BillingActionsModel::View view);
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void openChanged();
    void viewChanged();
    void textsChanged();

private:
    Container& container_;
    std::unique_ptr<ShownPage> page_;
    QPointer<AppLocalizations> texts_;
    Subscription viewSub_;
};

}  // namespace tavelko
