/*
 * Turns the last phone scan into the texts, state and actions of one card. It follows the
 * controller's card, that card's product row and the quantities on the bill, and announces changes
 * through the one changed signal. The actions start coroutines under launchGuarded, with failed()
 * as their common error path. The add, quantity, new-item and stock-in flows copy the card before
 * they wait and compare it afterwards, so an answer meant for one scan does not act on the card of
 * a newer one.
 */
#include "ui/pos/scanned_card_slot_model.h"

#include "core/async.h"
#include "domain/money.h"
#include "domain/phone_name_for_display.h"
#include "l10n/app_localizations.h"
#include "l10n/pos_text.h"
#include "l10n/texts/billing_owner_texts.h"
#include "l10n/texts/billing_products_texts.h"
#include "l10n/texts/billing_scanned_texts.h"
#include "l10n/texts/billing_state_texts.h"
#include "providers/feature_ports.h"
#include "providers/live_entry.h"
#include "providers/pos_providers.h"
#include "providers/scanned_card_controller.h"
#include "providers/session_state_providers.h"
#include "providers/shop_network_ports.h"
#include "providers/ui_container.h"
#include "ui/pos/pos_dialogs.h"
#include "ui/pos/pos_style.h"
#include "ui/pos/quantity_pad.h"

#include <utility>

namespace tavelko {

namespace {

const QString kDot = QStringLiteral(" · ");

// A marked text without its bold markers.
QString unmarked(const QString& text) {
    QString out;
    for (const MarkedPiece& piece : boldMarkedPieces(text)) out += piece.text;
    return out;
}

}  // namespace

QString lostScannerNames(const PhoneHostState& state) {
    QStringList names;
    for (const PhoneSessionView& s : state.sessions) {
        // A lost phone with another job is left out. With no match the result is empty, and that
        // is what hides the banner.
        if (s.job == PhoneJob::scanner && s.lost) names.append(phoneNameForDisplay(s.name));
    }
    return names.join(QStringLiteral(", "));
}

QString scannedProductSubtitle(const db::ShopProductRow& p, const QString& phoneName, const AppLocalizations& t) {
    const QString label = unitShortLabel(p.unitType);
    const QString price = posRupees(p.currentSellingPricePaise);
    // The per-unit phrase carries bold markers, which are taken out here because the subtitle is
    // joined as plain text.
    const QString priceText = posIsLoose(p.unitType) ? unmarked(t.billingProducts().pvPricePer(price, label)) : price;
    const QString stockText = p.totalAvailableMilli < 1 ? t.billingProducts().pvOutOfStock()
                                                        : formatQuantity(p.totalAvailableMilli) + u' ' + label;
    return priceText + kDot + stockText + kDot + t.billingScanned().scFromPhone(phoneNameForDisplay(phoneName));
}

QString scannedUnknownSubtitle(const QString& barcode, const QString& phoneName, const AppLocalizations& t) {
    return t.billingScanned().scBarcode(barcode) + kDot +
           t.billingScanned().scFromPhone(phoneNameForDisplay(phoneName));
}

ScannedCardSlotModel::ScannedCardSlotModel(QObject* parent) : ScannedCardSlotModel(uiContainer(), parent) {}

ScannedCardSlotModel::ScannedCardSlotModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      controller_(container.readShared(scannedCardProvider)),
      phoneHost_(container.readShared(phoneHostControllerProvider)),
      messages_(container.readShared(posMessagesProvider)),
      identity_(container.readShared(deviceIdentityProvider)) {
    cardWatch_ = controller_->state().subscribe([this](const auto&) { followCard(); });
    identityWatch_ = identity_->subscribe([this](const auto&) { Q_EMIT changed(); });
    phoneHostWatch_ = connect(phoneHost_.get(), &PhoneHostController::stateChanged, this, [this] { followLost(); });
    lostNames_ = lostScannerNames(phoneHost_->state());
    // Takes in a card that was already there before this model existed, along with its product and
    // quantities.
    followCard();
}

// QObject's own destructor would also drop this connection, but only after the members
// followLost() reads are gone; the host is shared and may outlive the model.
ScannedCardSlotModel::~ScannedCardSlotModel() { disconnect(phoneHostWatch_); }

void ScannedCardSlotModel::followLost() {
    const QString names = lostScannerNames(phoneHost_->state());
    // A host change that leaves the set of lost scanners as it was sends no signal.
    if (names == lostNames_) return;
    lostNames_ = names;
    Q_EMIT changed();
}

void ScannedCardSlotModel::followCard() {
    const auto& card = controller_->card();
    // An unknown code has no product id and counts as the empty id, just like no card; kind()
    // tells the two apart from the card itself.
    const QString id = card && card->productId ? *card->productId : QString();
    // A second scan of the same product keeps its live entries and row, so the card does not drop
    // back to Pending.
    if (id != followedId_) {
        followedId_ = id;
        // The watches go before the live entries they listen to, and the old row goes too, so the
        // new card never shows the former product's name or stock.
        productWatch_.reset();
        quantitiesWatch_.reset();
        productLive_.reset();
        quantities_.reset();
        productKnown_ = false;
        product_.reset();
        if (!id.isEmpty()) {
            QPointer<ScannedCardSlotModel> self(this);
            productLive_ = watchLive(container(), cartLineProductProvider, id);
            productWatch_ = productLive_->subscribe([self](const std::optional<std::optional<db::ShopProductRow>>& v) {
                if (!self) return;
                self->productKnown_ = v.has_value();
                // The outer optional says whether the row has been read, the inner one whether it
                // exists. If either is empty, product_ is empty and kind() gives Pending.
                self->product_ = v ? *v : std::nullopt;
                Q_EMIT self->changed();
            });
            // A row that is already loaded is used at once, without waiting for its next change.
            productKnown_ = productLive_->value().has_value();
            product_ = productLive_->valueOr(std::nullopt);
            quantities_ = watchLive(container(), cartQuantitiesProvider);
            quantitiesWatch_ = quantities_->subscribe([self](const auto&) {
                if (self) Q_EMIT self->changed();
            });
        }
    }
    // Sent even when the product id stayed the same, since the card's barcode or phone name may
    // differ.
    Q_EMIT changed();
}

QString ScannedCardSlotModel::lostText() const {
    if (lostNames_.isEmpty()) return {};
    // Bold in the banner's own colour; every piece escaped, as the names are the phones'.
    QString out;
    for (const MarkedPiece& piece : boldMarkedPieces(t().billingScanned().scLost(lostNames_))) {
        const QString text = piece.text.toHtmlEscaped();
        out += piece.bold ? QStringLiteral("<b>") + text + QStringLiteral("</b>") : text;
    }
    return out;
}

ScannedCardSlotModel::CardKind ScannedCardSlotModel::kind() const {
    const auto& card = controller_->card();
    if (!card) return CardKind::None;
    if (!card->productId) return CardKind::Unknown;
    return product_ ? CardKind::Product : CardKind::Pending;
}

// Without an identity the answer is false. The owner's flows test this again themselves, so they
// do not depend on the view hiding a button.
bool ScannedCardSlotModel::owner() const {
    const auto& id = identity_->get();
    return id && id->role == QLatin1String("OWNER");
}

QString ScannedCardSlotModel::productId() const { return product_ ? product_->id : QString(); }

QString ScannedCardSlotModel::title() const {
    const auto& card = controller_->card();
    if (!card) return {};
    if (!card->productId) return t().billingScanned().scUnknownTitle();
    if (!product_) return {};
    return u'#' + QString::number(product_->shopItemCode) + u' ' + product_->productName;
}

QString ScannedCardSlotModel::subtitle() const {
    const auto& card = controller_->card();
    if (!card) return {};
    if (!card->productId) return scannedUnknownSubtitle(card->barcode, card->phoneName, t());
    if (!product_) return {};
    return scannedProductSubtitle(*product_, card->phoneName, t());
}

// Quantities not loaded yet and a product missing from the bill both give 0, so onBill() is false
// and the card offers "Add".
qint64 ScannedCardSlotModel::inBillMilli() const {
    if (!product_ || !quantities_) return 0;
    const auto quantities = quantities_->valueOr({});
    const auto it = quantities.find(product_->id);
    return it == quantities.end() ? 0 : it->second;
}

QString ScannedCardSlotModel::inBillText() const {
    if (!product_) return {};
    return posQty(inBillMilli(), product_->unitType, unitShortLabel(product_->unitType));
}

void ScannedCardSlotModel::failed() {
    // The failing task wrote nothing; the cashier hears the general sentence and can retry.
    if (messages_) messages_->say(t().billingState().posActionFailed());
}

// The caller gets a plain function it cannot await, so the flow is launched here with its own
// failure handler. The function may be kept longer than the model; once the model is gone it does
// nothing.
std::function<void(db::ShopProductRow)> ScannedCardSlotModel::stockInAction() {
    QPointer<ScannedCardSlotModel> self(this);
    return [self](db::ShopProductRow product) {
        if (!self) return;
        launchGuarded(self->stockInAsync(std::move(product)), [self] {
            if (self) self->failed();
        });
    };
}

QCoro::Task<void> ScannedCardSlotModel::addAsync(qint64 qtyMilli, bool closeAfter) {
    // The card, the product and the controller are copied before the wait, because the model may
    // be destroyed or follow another product meanwhile. After the wait only these locals are used.
    const std::optional<ScannedCard> card = controller_->card();
    const std::optional<db::ShopProductRow> product = product_;
    if (!card || !product) co_return;
    auto controller = controller_;
    Container& c = container();
    auto stockIn = stockInAction();
    const bool added = co_await addToBillOrExplain(c, *product, qtyMilli, std::move(stockIn));
    // Only the card the quantity came from closes; a newer scan's card stays.
    if (added && closeAfter && controller->card() == card) controller->dismiss();
}

QCoro::Task<void> ScannedCardSlotModel::exactQuantityAsync() {
    const std::optional<db::ShopProductRow> product = product_;
    if (!product) co_return;
    QPointer<ScannedCardSlotModel> self(this);
    const std::optional<ScannedCard> card = controller_->card();
    auto controller = controller_;
    Container& c = container();
    const std::optional<qint64> qty = co_await showQuantityPad(c, *product);
    // Here the card is compared before anything is added: a quantity typed for an earlier card is
    // dropped, not put on the bill. The model is checked as well, since stockInAction() is called
    // on it next.
    if (!self || !qty || controller->card() != card) co_return;
    auto stockIn = self->stockInAction();
    const bool added = co_await addToBillOrExplain(c, *product, *qty, std::move(stockIn));
    if (added && controller->card() == card) controller->dismiss();
}

QCoro::Task<void> ScannedCardSlotModel::addItemAsync() {
    const std::optional<ScannedCard> card = controller_->card();
    // Only an unknown code can become a new item; a card with a product id ends the flow here.
    if (!owner() || !card || card->productId) co_return;
    QPointer<ScannedCardSlotModel> self(this);
    auto controller = controller_;
    auto flows = container().readShared(catalogueFlowsProvider);
    const std::optional<AddItemOutcome> outcome = co_await flows->showAddItemSheet(card->barcode);
    // A cancelled sheet, a model that is gone or a newer card ends the flow before the message and
    // before the card is replaced.
    if (!self || !outcome || controller->card() != card) co_return;
    const db::ShopProductRow product = outcome->product;
    const QString number = QString::number(product.shopItemCode);
    switch (outcome->kind) {
        case AddItemOutcome::Kind::added:
            self->messages_->say(self->t().billingOwner().oaAdded(product.productName, number));
            controller->showProduct(product);
            break;
        case AddItemOutcome::Kind::broughtBack:
            self->messages_->say(self->t().billingOwner().oaBroughtBack(product.productName, number));
            controller->showProduct(product);
            break;
        case AddItemOutcome::Kind::stockInInstead: {
            // The product's card is shown before the stock-in sheet opens. stockInAsync copies the
            // card at its start, so a change made during its wait would suppress its message, and
            // showing it after the wait could replace a newer scan's card.
            controller->showProduct(product);
            co_await self->stockInAsync(product);
            break;
        }
    }
}

QCoro::Task<void> ScannedCardSlotModel::stockInAsync(db::ShopProductRow product) {
    if (!owner()) co_return;
    QPointer<ScannedCardSlotModel> self(this);
    const std::optional<ScannedCard> card = controller_->card();
    auto controller = controller_;
    auto flows = container().readShared(catalogueFlowsProvider);
    const std::optional<db::ShopProductRow> updated = co_await flows->showStockInSheet(std::move(product));
    // Only the message depends on this check. It is left out when the sheet gave no row, when
    // there was no card at the start, or when the card has changed since.
    if (!self || !updated || !card || controller->card() != card) co_return;
    self->messages_->say(self->t().billingOwner().oaInStock(
        updated->productName, formatQuantity(updated->totalAvailableMilli), unitShortLabel(updated->unitType)));
}

void ScannedCardSlotModel::add() {
    QPointer<ScannedCardSlotModel> self(this);
    // 1000 milli-units are one unit; true closes the card, but only if the unit was really added.
    launchGuarded(addAsync(1000, true), [self] {
        if (self) self->failed();
    });
}

void ScannedCardSlotModel::plus() {
    QPointer<ScannedCardSlotModel> self(this);
    launchGuarded(addAsync(1000, false), [self] {
        if (self) self->failed();
    });
}

void ScannedCardSlotModel::minus() {
    // On a Pending or Unknown card there is no row to take a unit from, so nothing happens.
    if (!product_) return;
    QPointer<ScannedCardSlotModel> self(this);
    auto takeOff = container().read(takeOneOffCartProvider);
    launchGuarded(takeOff(product_->id), [self] {
        if (self) self->failed();
    });
}

void ScannedCardSlotModel::exactQuantity() {
    QPointer<ScannedCardSlotModel> self(this);
    launchGuarded(exactQuantityAsync(), [self] {
        if (self) self->failed();
    });
}

void ScannedCardSlotModel::addItem() {
    QPointer<ScannedCardSlotModel> self(this);
    launchGuarded(addItemAsync(), [self] {
        if (self) self->failed();
    });
}

void ScannedCardSlotModel::stockIn() {
    if (!product_) return;
    // Runs the same action the short-stock dialog receives, so both ways share the owner check and
    // the failure message.
    stockInAction()(*product_);
}

void ScannedCardSlotModel::details() {
    if (!owner() || !product_) return;
    QPointer<ScannedCardSlotModel> self(this);
    auto flows = container().readShared(catalogueFlowsProvider);
    launchGuarded(flows->openProductPage(product_->id), [self] {
        if (self) self->failed();
    });
}

void ScannedCardSlotModel::dismiss() { controller_->dismiss(); }

}  // namespace tavelko
