#pragma once

#include "core/observable.h"
#include "domain/salesperson/feed_records.h"
#include "providers/live_entry.h"
#include "providers/seller_setup_providers.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/shop/shop_low_stock_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tavelko {

class Container;
class PageStack;
class SessionController;

// One shop's low items, as the server shares them with this salesperson, and the start of
// a restock quote for that shop. What it shows follows the shop's low-stock entry; a retry
// fetches again while the page keeps what it showed. The page closes, with everything
// opened over it, as soon as the session is no longer the salesperson's.
class ShopLowStockPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(QString shopId READ shopId WRITE setShopId NOTIFY changed)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    // For the problem phase: its sentence, and whether it is the offline one.
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(bool problemOffline READ problemOffline NOTIFY changed)
    // The note under a cut list; empty when the list is whole.
    Q_PROPERTY(QString truncatedNote READ truncatedNote NOTIFY changed)
    // "Quote restock" is there: the answer shown has at least one item.
    Q_PROPERTY(bool canQuote READ canQuote NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* items READ items CONSTANT)
public:
    // What the body shows. `Ending`: the session is being ended and the page goes with it.
    enum class Phase { Loading, List, Gone, Inactive, Ending, Problem };
    Q_ENUM(Phase)

    explicit ShopLowStockPageModel(QObject* parent = nullptr);
    ShopLowStockPageModel(Container& container, QObject* parent = nullptr);
    ~ShopLowStockPageModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    QString shopId() const { return shopId_; }
    void setShopId(const QString& id);
    Phase phase() const { return phase_; }
    QString problemText() const;
    bool problemOffline() const;
    QString truncatedNote() const;
    bool canQuote() const;
    ShopLowStockListModel* items() const { return items_; }
    // The answer shown, when it is the shop's record.
    const std::optional<ShopLowStock>& shown() const { return shown_; }

    // "Try again": the low items are fetched again.
    Q_INVOKABLE void retry();
    // "Quote restock" for the record shown.
    Q_INVOKABLE void quoteRestock();
    QCoro::Task<void> quoteRestockAsync();

protected:
    void textsSet() override;

private:
    void watch();
    void apply();
    void showRows();
    void followSession();

    std::shared_ptr<SessionController> session_;
    std::shared_ptr<PageStack> pages_;
    int pageId_ = -1;
    QString shopId_;
    std::shared_ptr<Live<ShopLowStockAnswer>> live_;
    Subscription liveSub_;
    Subscription sessionSub_;
    Phase phase_ = Phase::Loading;
    std::optional<FeedResult<ShopLowStock>> answer_;
    // The load itself failed; shown as unavailable.
    bool failed_ = false;
    std::optional<ShopLowStock> shown_;
    bool closing_ = false;
    bool quoting_ = false;
    ShopLowStockListModel* items_;
};

}  // namespace tavelko
