#include "ui/pos/pos_screen_model.h"

#include "core/async.h"
#include "domain/shell_layout.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/billing_screen_texts.h"
#include "l10n/texts/billing_state_texts.h"
#include "providers/billing_view_providers.h"
#include "providers/feature_ports.h"
#include "providers/omni_search_providers.h"
#include "providers/pos_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/pos/owner_actions.h"
#include "ui/pos/pos_dialogs.h"
#include "ui/pos/quantity_pad.h"

#include <QPointer>
#include <QtDebug>

#include <exception>

namespace tavelko {

PosScreenModel::PosScreenModel(QObject* parent) : PosScreenModel(uiContainer(), parent) {}

PosScreenModel::PosScreenModel(Container& container, QObject* parent)
    : QObject(parent),
      c_(container),
      products_(new PosProductListModel(this)),
      header_(new PosHeaderModel(c_, this)),
      ownerActions_(new OwnerActions(c_, this)),
      messages_(c_.readShared(posMessagesProvider)),
      shop_(c_.readShared(activeShopIdProvider)),
      identity_(c_.readShared(deviceIdentityProvider)),
      lowStockOnly_(c_.readShared(billingLowStockOnlyProvider)),
      browseLimit_(c_.readShared(browseLimitProvider)) {
    stateSubs_.push_back(shop_->subscribe([this](const auto&) { watchShop(); }));
    stateSubs_.push_back(identity_->subscribe([this](const auto&) { Q_EMIT identityChanged(); }));
    stateSubs_.push_back(lowStockOnly_->subscribe([this](const auto&) { watchLists(); }));
    stateSubs_.push_back(browseLimit_->subscribe([this](const auto&) { Q_EMIT browseLimitChanged(); }));
    stateSubs_.push_back(c_.read(billingViewProvider).state().subscribe([this](const auto&) {
        if (area() != lastArea_) {
            lastArea_ = area();
            Q_EMIT layoutChanged();
        }
    }));
    connect(ownerActions_, &OwnerActions::entriesChanged, this, &PosScreenModel::entriesChanged);
    stateSubs_.push_back(c_.read(omniSearchProvider).state().subscribe([this](const auto&) { refresh(); }));
    watchShop();
}

PosScreenModel::~PosScreenModel() {
    // A settings wait still running ends with the screen; its outcome is not shown.
    ownerActions_->disposeOwnerActions();
}

void PosScreenModel::setWindowWidth(qreal w) {
    if (w == width_) return;
    const bool wasWide = wide();
    width_ = w;
    Q_EMIT layoutChanged();
    if (wide() != wasWide) watchLists();
}

void PosScreenModel::setWindowHeight(qreal h) {
    if (h == height_) return;
    const bool wasWide = wide();
    height_ = h;
    Q_EMIT layoutChanged();
    if (wide() != wasWide) watchLists();
}

void PosScreenModel::setTexts(AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    header_->setTexts(texts);
    ownerActions_->setTexts(texts);
    Q_EMIT textsChanged();
    Q_EMIT productsChanged();
}

bool PosScreenModel::wide() const { return useSideRail(width_, height_); }

PosScreenModel::Area PosScreenModel::area() const {
    if (!hasShop()) return Area::SignIn;
    if (wide()) return Area::Grid;
    return c_.read(billingViewProvider).state().get() == BillingView::cards ? Area::Cards : Area::List;
}

bool PosScreenModel::owner() const {
    const auto& id = identity_->get();
    return id && id->role == QLatin1String("OWNER");
}

bool PosScreenModel::lowStockOnly() const { return lowStockOnly_->get(); }
qint64 PosScreenModel::browseLimit() const { return browseLimit_->get(); }
bool PosScreenModel::hasDetails() const { return true; }
bool PosScreenModel::canAddItem() const { return owner(); }
PosMessages* PosScreenModel::messages() const { return messages_.get(); }

QString PosScreenModel::emptyText() const {
    const AppLocalizations& t = texts_ ? *texts_ : englishTexts();
    switch (shown_.empty) {
        case PosEmptyKind::silent: return {};
        case PosEmptyKind::noMatch: return t.billingScreen().psNoProductsMatch(shown_.trimmedQuery);
        case PosEmptyKind::noLowStock: return t.billingScreen().psNoLowStock();
        case PosEmptyKind::noProducts: break;
    }
    return t.billingScreen().psNoProductsYet();
}

PosScreenModel::SearchView PosScreenModel::searchView() const {
    const auto& state = c_.read(omniSearchProvider).state().get();
    return {state.query, state.outcome};
}

bool PosScreenModel::hasShop() const { return shop_->get() && !shop_->get()->isEmpty(); }

void PosScreenModel::watchShop() {
    // What the screen follows for the signed-in shop whatever its layout: the bill and the
    // carts waiting at the counter. Without a shop it follows nothing.
    shopSubs_.clear();
    quantities_.reset();
    cartSummary_.reset();
    unseen_.reset();
    if (hasShop()) {
        quantities_ = watchLive(c_, cartQuantitiesProvider);
        shopSubs_.push_back(quantities_->subscribe([this](const auto&) { refresh(); }));
        cartSummary_ = watchLive(c_, cartSummaryProvider);
        unseen_ = watchLive(c_, unseenCartsProvider);
        // Every new value of the unseen carts is announced; one not yet read counts as none.
        QPointer<PosHeaderModel> header(header_);
        auto announce = [header](const std::optional<std::vector<db::IncomingHandoverRow>>& rows) {
            if (header) header->announce(rows.value_or(std::vector<db::IncomingHandoverRow>{}));
        };
        shopSubs_.push_back(unseen_->subscribe(announce));
        announce(unseen_->value());
    }
    header_->follow(hasShop());
    watchLists();
}

void PosScreenModel::watchLists() {
    // Only the list the current layout can show is watched; the others let their queries go.
    listSubs_.clear();
    categoryList_.reset();
    browseList_.reset();
    lowStockList_.reset();
    if (hasShop()) {
        auto follow = [this](auto& live) { listSubs_.push_back(live->subscribe([this](const auto&) { refresh(); })); };
        if (wide()) {
            categoryList_ = watchLive(c_, posBrowseProvider);
            follow(categoryList_);
        } else if (lowStockOnly_->get()) {
            lowStockList_ = watchLive(c_, lowStockProvider);
            follow(lowStockList_);
        } else {
            browseList_ = watchLive(c_, browseProductsProvider);
            follow(browseList_);
        }
    }
    lastArea_ = area();
    Q_EMIT layoutChanged();
    refresh();
}

void PosScreenModel::refresh() {
    PosProductSources s;
    s.wide = wide();
    s.lowStockOnly = lowStockOnly_->get();
    const auto search = searchView();
    s.query = search.query;
    s.outcome = search.outcome;
    if (categoryList_) s.categoryList = categoryList_->value();
    if (browseList_) s.browseList = browseList_->value();
    if (lowStockList_) s.lowStockList = lowStockList_->value();
    shown_ = hasShop() ? posProductsShown(s) : PosProductsShown{};
    products_->show(shown_.products, quantities_ ? quantities_->valueOr({}) : std::map<QString, qint64>{});
    Q_EMIT productsChanged();
}

void PosScreenModel::scrolled(qreal maxScroll, qreal scroll) {
    if (posShouldPage(showingSearch(), maxScroll, scroll, products_->count(), browseLimit_->get())) {
        browseLimit_->set(browseLimit_->get() + kPosPageStep);
    }
}

void PosScreenModel::failed() {
    // The failing task wrote nothing; the cashier hears the general sentence and can retry.
    if (messages_) messages_->say((texts_ ? *texts_ : englishTexts()).billingState().posActionFailed());
}

void PosScreenModel::add(const QString& productId) {
    const auto product = products_->product(productId);
    if (!product) return;
    QPointer<PosScreenModel> self(this);
    launchGuarded(addAsync(*product, 1000), [self] {
        if (!self) return;
        self->failed();
        Q_EMIT self->focusSearchRequested();
    });
}

QCoro::Task<void> PosScreenModel::addAsync(db::ShopProductRow product, qint64 qtyMilli) {
    QPointer<PosScreenModel> self(this);
    Container& c = c_;
    // The owner may take stock in from the shortage dialog.
    StockInAction stockIn;
    if (owner()) {
        QPointer<OwnerActions> actions(ownerActions_);
        stockIn = [actions](db::ShopProductRow row) {
            if (actions) actions->stockIn(row);
        };
    }
    co_await addToBillOrExplain(c, std::move(product), qtyMilli, std::move(stockIn));
    if (self) Q_EMIT self->focusSearchRequested();
}

void PosScreenModel::removeOne(const QString& productId) {
    QPointer<PosScreenModel> self(this);
    auto takeOff = c_.read(takeOneOffCartProvider);
    launchGuarded(takeOff(productId), [self] {
        if (self) self->failed();
    });
}

void PosScreenModel::exactQuantity(const QString& productId) {
    const auto product = products_->product(productId);
    if (!product) return;
    QPointer<PosScreenModel> self(this);
    launchGuarded(addQuantityAsync(*product), [self] {
        if (self) self->failed();
    });
}

QCoro::Task<void> PosScreenModel::addQuantityAsync(db::ShopProductRow product) {
    QPointer<PosScreenModel> self(this);
    Container& c = c_;
    const auto qty = co_await showQuantityPad(c, product);
    if (!self || !qty) co_return;
    co_await self->addAsync(std::move(product), *qty);
}

void PosScreenModel::details(const QString& productId) {
    auto flows = c_.readShared(catalogueFlowsProvider);
    launchGuarded([](std::shared_ptr<CatalogueFlows> f, QString id) -> QCoro::Task<void> {
        co_await f->openProductPage(std::move(id));
    }(std::move(flows), productId),
                  [self = QPointer<PosScreenModel>(this)] {
                      if (self) self->failed();
                  });
}

void PosScreenModel::addItem() { addItem(std::nullopt, false); }

void PosScreenModel::addItem(std::optional<QString> barcode, bool addToBill) {
    std::function<void(const db::ShopProductRow&, qint64)> put;
    if (addToBill) {
        QPointer<PosScreenModel> self(this);
        put = [self](const db::ShopProductRow& product, qint64 qtyMilli) {
            if (!self) return;
            launchGuarded(self->addAsync(product, qtyMilli), [self] {
                if (self) self->failed();
            });
        };
    }
    ownerActions_->addItemFlow(std::move(barcode), std::move(put));
}

QVariantList PosScreenModel::ownerEntries() const { return ownerActions_->ownerEntriesList(); }
QVariantList PosScreenModel::deviceEntries() const { return ownerActions_->deviceEntriesList(); }

void PosScreenModel::unknownBarcode(const QString& code) {
    if (owner()) addItem(code, true);
}

void PosScreenModel::chooseOwnerEntry(const QString& key) {
    if (key == QLatin1String("add-item")) addItem();
    else ownerActions_->runOwnerEntry(key);
}

void PosScreenModel::chooseDeviceEntry(const QString& key) { ownerActions_->runOwnerEntry(key); }

void PosScreenModel::noteCurrent(bool current) {
    const bool back = current && !current_;
    current_ = current;
    if (back) Q_EMIT focusSearchRequested();
}

}  // namespace tavelko
