#pragma once

#include "core/observable.h"
#include "data/db/tables/handover_tables.h"
#include "data/db/tables/product_tables.h"
#include "data/repositories/product_search_repository.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"
#include "ui/pos/pos_header_model.h"
#include "ui/pos/pos_product_list_model.h"
#include "ui/pos/pos_screen_rules.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;
class Container;
class OwnerActions;
class PosMessages;
struct CartSummary;

// The billing screen: which layout and product area it shows, the products in it with their
// quantities on the bill, what the empty area says, paging, the cards' actions and when the
// search field takes the focus back. Everything it shows comes from the container's billing
// entries; the screen keeps only what it watches.
class PosScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY layoutChanged)
    Q_PROPERTY(tavelko::AppLocalizations* texts READ texts WRITE setTexts NOTIFY textsChanged)
    Q_PROPERTY(Area area READ area NOTIFY layoutChanged)
    Q_PROPERTY(bool owner READ owner NOTIFY identityChanged)
    Q_PROPERTY(bool lowStockOnly READ lowStockOnly NOTIFY productsChanged)
    Q_PROPERTY(tavelko::PosProductListModel* products READ products CONSTANT)
    Q_PROPERTY(bool showingSearch READ showingSearch NOTIFY productsChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY productsChanged)
    Q_PROPERTY(qint64 browseLimit READ browseLimit NOTIFY browseLimitChanged)
    // Whether the cards offer the item page.
    Q_PROPERTY(bool hasDetails READ hasDetails CONSTANT)
    // The owner's add-item flow.
    Q_PROPERTY(bool canAddItem READ canAddItem NOTIFY identityChanged)
    Q_PROPERTY(tavelko::PosMessages* messages READ messages CONSTANT)
    // The top bar or green band, the bell and the popup about carts waiting at the counter.
    Q_PROPERTY(tavelko::PosHeaderModel* header READ header CONSTANT)
    // The rows of the owner's menu and of a paired device's menu.
    Q_PROPERTY(QVariantList ownerEntries READ ownerEntries NOTIFY entriesChanged)
    Q_PROPERTY(QVariantList deviceEntries READ deviceEntries NOTIFY entriesChanged)

public:
    // What the screen shows: the sign-in text without a shop, else the wide grid, or the
    // phone's list or cards.
    enum class Area { SignIn, Grid, List, Cards };
    Q_ENUM(Area)

    explicit PosScreenModel(QObject* parent = nullptr);
    PosScreenModel(Container& container, QObject* parent = nullptr);
    ~PosScreenModel() override;

    qreal windowWidth() const { return width_; }
    void setWindowWidth(qreal w);
    qreal windowHeight() const { return height_; }
    void setWindowHeight(qreal h);
    AppLocalizations* texts() const { return texts_; }
    void setTexts(AppLocalizations* texts);

    Area area() const;
    bool wide() const;
    bool owner() const;
    bool lowStockOnly() const;
    PosProductListModel* products() const { return products_; }
    bool showingSearch() const { return shown_.showingSearch; }
    QString emptyText() const;
    qint64 browseLimit() const;
    bool hasDetails() const;
    bool canAddItem() const;
    PosMessages* messages() const;
    PosHeaderModel* header() const { return header_; }
    OwnerActions* ownerActions() const { return ownerActions_; }
    QVariantList ownerEntries() const;
    QVariantList deviceEntries() const;

    Q_INVOKABLE static int gridColumns(qreal width) { return posGridColumns(width); }
    Q_INVOKABLE static int listColumns(qreal width) { return posListColumns(width); }
    Q_INVOKABLE static qreal billPaneWidth(qreal rowWidth) { return posBillPaneWidth(rowWidth); }

    // A scroll notification of the product area: raises the page near the end of a full list.
    Q_INVOKABLE void scrolled(qreal maxScroll, qreal scroll);
    // The card actions.
    Q_INVOKABLE void add(const QString& productId);
    Q_INVOKABLE void removeOne(const QString& productId);
    Q_INVOKABLE void exactQuantity(const QString& productId);
    Q_INVOKABLE void details(const QString& productId);
    Q_INVOKABLE void addItem();
    // The owner's answer to a barcode the shop lacks: a new item with it, put on the bill.
    Q_INVOKABLE void unknownBarcode(const QString& code);
    Q_INVOKABLE void chooseOwnerEntry(const QString& key);
    Q_INVOKABLE void chooseDeviceEntry(const QString& key);
    // The view tells whether the screen is what the user sees (no page or dialog over it);
    // coming back into view asks for the search field's focus.
    Q_INVOKABLE void noteCurrent(bool current);

    // The screen's add-item: the owner's add-item flow with the barcode and, when `addToBill`,
    // the new item put on the bill.
    void addItem(std::optional<QString> barcode, bool addToBill);

    // The flows behind the card actions, awaitable for tests.
    QCoro::Task<void> addAsync(db::ShopProductRow product, qint64 qtyMilli);
    QCoro::Task<void> addQuantityAsync(db::ShopProductRow product);

Q_SIGNALS:
    void layoutChanged();
    void textsChanged();
    void identityChanged();
    void productsChanged();
    void browseLimitChanged();
    void entriesChanged();
    // The search field should take the focus (after the next frame).
    void focusSearchRequested();

private:
    struct SearchView {
        QString query;
        std::optional<SearchOutcome> outcome;
    };
    SearchView searchView() const;
    bool hasShop() const;
    void watchShop();
    void watchLists();
    void refresh();
    void failed();

    Container& c_;
    qreal width_ = 0;
    qreal height_ = 0;
    AppLocalizations* texts_ = nullptr;
    PosProductListModel* products_;
    PosHeaderModel* header_;
    OwnerActions* ownerActions_;
    PosProductsShown shown_;
    bool current_ = true;
    Area lastArea_ = Area::SignIn;

    std::shared_ptr<PosMessages> messages_;
    std::shared_ptr<Observable<std::optional<QString>>> shop_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Observable<bool>> lowStockOnly_;
    std::shared_ptr<Observable<qint64>> browseLimit_;
    std::vector<Subscription> stateSubs_;

    using Rows = std::vector<db::ShopProductRow>;
    std::shared_ptr<Live<Rows>> categoryList_;
    std::shared_ptr<Live<Rows>> browseList_;
    std::shared_ptr<Live<Rows>> lowStockList_;
    std::shared_ptr<Live<std::map<QString, qint64>>> quantities_;
    std::shared_ptr<Live<std::vector<db::IncomingHandoverRow>>> unseen_;
    // Kept live while the screen shows, so the shell's Back key reads the bill's line count.
    std::shared_ptr<Live<CartSummary>> cartSummary_;
    // After the entries: they end before them.
    std::vector<Subscription> shopSubs_;
    std::vector<Subscription> listSubs_;
};

}  // namespace tavelko
