/*
 * Drives one item's page from a live database row: the detail texts are computed from that row on
 * every read, while the edit form keeps its own texts plus a snapshot of the item taken when
 * editing began. Saving and deleting first check local conditions, then ask the server, and write
 * the local row only after it agrees. `checking_` covers the checks, `busy_` the server call and
 * `asking_` the discard question. Each action runs as a coroutine that tests a QPointer after a
 * wait before touching the model, since the page may have gone meanwhile.
 */
#include "ui/items/product_page_model.h"

#include "core/async.h"
#include "domain/inventory_form.h"
#include "domain/money.h"
#include "l10n/catalog_text.h"
#include "l10n/product_problem_text.h"
#include "l10n/refusal_code_text.h"
#include "l10n/texts/billing_state_texts.h"
#include "l10n/texts/catitem_texts.h"
#include "providers/catalogue_admin_providers.h"
#include "providers/core_providers.h"
#include "providers/feature_ports.h"
#include "providers/page_stack.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/items/item_dialogs.h"
#include "ui/pos/category_sheet.h"

#include <QPointer>

namespace tavelko {

namespace {

const QString kOthers = QStringLiteral("others");
const QString kOwner = QStringLiteral("OWNER");

// What a stock sheet's answer is told: the item's name and its stock now.
QString inStockNotice(const AppLocalizations& t, const db::ShopProductRow& row) {
    return t.catItem().ipInStockNotice(row.productName, formatQuantity(row.totalAvailableMilli),
                                       unitLabel(row.unitType));
}

}  // namespace

ProductPageModel::ProductPageModel(QObject* parent) : ProductPageModel(uiContainer(), parent) {}

ProductPageModel::ProductPageModel(Container& container, QObject* parent) : ViewModel(container, parent) {
    // owner() depends on the device identity, so a change of identity must refresh the page even
    // when the item's row stays the same.
    identitySub_ = container.read(deviceIdentityProvider).subscribe([this](const auto&) { Q_EMIT changed(); });
}

ProductPageModel::~ProductPageModel() = default;

QString ProductPageModel::saveText() const { return busy_ ? t().catItem().ipSaving() : t().catItem().ipSave(); }

void ProductPageModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

// The old subscription is dropped before the row is replaced, so the previous item can no longer
// trigger updates. Setting the same id again returns early and keeps the running watch.
void ProductPageModel::setProductId(const QString& id) {
    if (id == productId_) return;
    productId_ = id;
    rowSub_.reset();
    row_ = watchLive(container(), productByIdProvider, id);
    rowSub_ = row_->subscribe([this](const auto&) { Q_EMIT changed(); });
    Q_EMIT changed();
}

// Empty in several cases: no id was set, the watch has no value yet, or there is no such item.
// Callers treat them alike, which is why the texts below fall back to an empty string and the
// actions do nothing.
std::optional<db::ShopProductRow> ProductPageModel::row() const {
    if (!row_) return std::nullopt;
    return row_->valueOr(std::nullopt);
}

// Without an identity nobody counts as the owner, so every action guarded by this stays off until
// one is present.
bool ProductPageModel::owner() const {
    const auto& identity = container().read(deviceIdentityProvider).get();
    return identity && identity->role == kOwner;
}

// --- details -------------------------------------------------------------------------

QString ProductPageModel::title() const { return editing_ ? t().catItem().ipEditItem() : t().catItem().ipItem(); }

QString ProductPageModel::removedText() const {
    const auto r = row();
    return r && !r->isActive ? t().catItem().ipRemoved(r->productName) : QString();
}

QString ProductPageModel::name() const {
    const auto r = row();
    return r ? r->productName : QString();
}

QString ProductPageModel::itemNumberText() const {
    const auto r = row();
    return r ? QStringLiteral("#") + QString::number(r->shopItemCode) : QString();
}

// A missing barcode and a stored empty one both show the "none" text; only a missing row gives an
// empty string.
QString ProductPageModel::barcodeText() const {
    const auto r = row();
    if (!r) return {};
    return r->barcodeEan && !r->barcodeEan->isEmpty() ? *r->barcodeEan : t().catItem().ipNone();
}

QString ProductPageModel::priceText() const {
    const auto r = row();
    return r ? t().catItem().ipPricePer(formatPaise(r->currentSellingPricePaise), unitLabel(r->unitType)) : QString();
}

QString ProductPageModel::stockText() const {
    const auto r = row();
    return r ? formatQuantity(r->totalAvailableMilli) + QStringLiteral(" ") + unitLabel(r->unitType) : QString();
}

QString ProductPageModel::thresholdText() const {
    const auto r = row();
    return r ? formatQuantity(r->lowStockThresholdMilli) + QStringLiteral(" ") + unitLabel(r->unitType) : QString();
}

QString ProductPageModel::categoryText() const {
    const auto r = row();
    return r ? categoryNameOf(r->categoryCode, t()) : QString();
}

QString ProductPageModel::namedText() const {
    const auto r = row();
    return r && r->categoryOtherText ? *r->categoryOtherText : QString();
}

QString ProductPageModel::unitName() const {
    const auto r = row();
    return r ? unitNameOf(r->unitType, t()) : QString();
}

QString ProductPageModel::unitShort() const {
    const auto r = row();
    return r ? unitLabel(r->unitType) : QString();
}

// --- the edit form -----------------------------------------------------------------------

QString ProductPageModel::editCategoryName() const { return categoryNameOf(chosenCategory_, t()); }
bool ProductPageModel::otherShown() const { return chosenCategory_ == kOthers; }
// Counts the text as typed, in UTF-16 units, so a character outside the basic plane, such as most
// emoji, adds 2.
QString ProductPageModel::otherCounter() const {
    return QStringLiteral("%1/%2").arg(fOther_.size()).arg(kMaxCategoryOtherTextLength);
}

// The validators run again on each read, so after the first Save attempt a message disappears as
// soon as the typed text becomes valid. Before that attempt the errors exist but stay hidden.
QString ProductPageModel::shown(bool show, const std::optional<RefusalCode>& error) const {
    if (!show || !triedToSave_ || !error) return {};
    return refusalCodeText(*error, t());
}

QString ProductPageModel::nameError() const { return shown(editing_, validateProductName(fName_).error); }
QString ProductPageModel::barcodeError() const { return shown(editing_, validateBarcode(fBarcode_).error); }
QString ProductPageModel::otherError() const {
    return shown(editing_ && otherShown(), validateCategoryOtherText(fOther_).error);
}
QString ProductPageModel::sellingError() const { return shown(editing_, validateSellingPrice(fSelling_).error); }
QString ProductPageModel::thresholdError() const { return shown(editing_, validateThreshold(fThreshold_).error); }

bool ProductPageModel::formValid() const {
    // The Others text is checked even while its field is hidden.
    return !validateProductName(fName_).error && !validateBarcode(fBarcode_).error &&
           !validateCategoryOtherText(fOther_).error && !validateSellingPrice(fSelling_).error &&
           !validateThreshold(fThreshold_).error;
}

// A different category code is always a change. With the same code, the free text matters only
// under Others: text left in the hidden field after picking another category does not count.
bool ProductPageModel::categoryChanged() const {
    if (!snapshot_) return false;
    if (chosenCategory_ != snapshot_->categoryCode) return true;
    return chosenCategory_ == kOthers &&
           validateCategoryOtherText(fOther_).value != snapshot_->effectiveOtherText();
}

// Compares the values the texts read as, not the texts themselves, so retyping a price in another
// form that reads as the same amount leaves the form unchanged. Outside editing it is always
// false, which lets goBack() close the page without a question.
bool ProductPageModel::dirty() const {
    if (!editing_ || !snapshot_) return false;
    // A field that does not read has no value, so it differs from the item's.
    return validateProductName(fName_).value != std::optional<QString>(snapshot_->productName) ||
           validateBarcode(fBarcode_).value != snapshot_->barcodeEan ||
           validateSellingPrice(fSelling_).value != std::optional<qint64>(snapshot_->currentSellingPrice) ||
           validateThreshold(fThreshold_).value != std::optional<qint64>(snapshot_->lowStockThreshold) ||
           categoryChanged();
}

// Merges three states: the snapshot, the form and the current row. Say editing began at price 1000
// and threshold 5000, the owner sets the threshold to 8000, and the row's price has since become
// 1200. The price field still matches the snapshot, so the result keeps 1200 from the row and
// takes 8000 from the form.
ProductFields ProductPageModel::wanted(const db::ShopProductRow& current) const {
    ProductFields fields = productFieldsOf(current);
    if (!snapshot_) return fields;
    // Only what the owner changed replaces the row's value; the rest follows the row, also
    // where it changed since editing began.
    const auto name = validateProductName(fName_).value;
    // The dereferences of name, price and threshold rely on formValid() having passed: a field
    // that fails to read has no value, would differ from the snapshot and be dereferenced empty.
    // save() makes that check first.
    if (name != std::optional<QString>(snapshot_->productName)) fields.productName = *name;
    const auto barcode = validateBarcode(fBarcode_).value;
    // The optional is assigned whole, so a form that reads as having no barcode removes the item's
    // barcode instead of keeping the old one.
    if (barcode != snapshot_->barcodeEan) fields.barcodeEan = barcode;
    const auto selling = validateSellingPrice(fSelling_).value;
    if (selling != std::optional<qint64>(snapshot_->currentSellingPrice)) fields.currentSellingPrice = *selling;
    const auto threshold = validateThreshold(fThreshold_).value;
    if (threshold != std::optional<qint64>(snapshot_->lowStockThreshold)) fields.lowStockThreshold = *threshold;
    if (categoryChanged()) {
        fields.categoryCode = chosenCategory_;
        // Moving away from Others clears the free text, so the item does not keep a description
        // that belongs to its former category.
        fields.categoryOtherText =
            chosenCategory_ == kOthers ? validateCategoryOtherText(fOther_).value : std::optional<QString>();
    }
    return fields;
}

// The equality test in these edit methods also absorbs the echo of `fill`: the members are set
// before that signal is emitted, so a field reporting the same text back causes no further update.
void ProductPageModel::editName(const QString& text) {
    if (text == fName_) return;
    fName_ = text;
    Q_EMIT changed();
}
void ProductPageModel::editBarcode(const QString& text) {
    if (text == fBarcode_) return;
    fBarcode_ = text;
    Q_EMIT changed();
}
void ProductPageModel::editSelling(const QString& text) {
    if (text == fSelling_) return;
    fSelling_ = text;
    Q_EMIT changed();
}
void ProductPageModel::editThreshold(const QString& text) {
    if (text == fThreshold_) return;
    fThreshold_ = text;
    Q_EMIT changed();
}
void ProductPageModel::editCategoryOther(const QString& text) {
    if (text == fOther_) return;
    fOther_ = text;
    Q_EMIT changed();
}

// The typed texts stay in their members, which is harmless because startEditAsync() overwrites
// them all before the form opens again. `notice_` and the busy flags are left to the caller.
void ProductPageModel::leaveEditing() {
    editing_ = false;
    snapshot_.reset();
    triedToSave_ = false;
    editError_ = nullptr;
    Q_EMIT changed();
}

void ProductPageModel::closePage() {
    if (pageId_ >= 0) container().read(pageStackProvider).close(pageId_);
}

void ProductPageModel::say(const QString& text) { container().read(posMessagesProvider).say(text); }

// Clears both flags at once, so any exit can call it whether the action stopped during its checks
// or during the server call.
void ProductPageModel::endBusy() {
    busy_ = false;
    checking_ = false;
    Q_EMIT changed();
}

// --- start editing -------------------------------------------------------------------------

void ProductPageModel::startEdit() {
    const auto current = row();
    if (!owner() || !current || !current->isActive || busy_ || editing_ || checking_) return;
    notice_ = nullptr;
    // Set before the coroutine starts, so a second tap during the outbox query is turned away by
    // the guard above.
    checking_ = true;
    Q_EMIT changed();
    QPointer<ProductPageModel> self(this);
    // The callback handles a task that failed: it shows a general message and releases the flags,
    // which the coroutine's own exits would otherwise have done.
    launchGuarded(startEditAsync(*current), [self] {
        if (!self) return;
        self->notice_ = [](const AppLocalizations& l) { return l.billingState().posActionFailed(); };
        self->endBusy();
    });
}

QCoro::Task<void> ProductPageModel::startEditAsync(db::ShopProductRow current) {
    // The page can be destroyed while the query is pending. After each wait the code goes through
    // `self`, because a bare member access would then read a dead object.
    QPointer<ProductPageModel> self(this);
    auto outbox = container().readShared(syncOutboxRepositoryProvider);
    const bool waiting = co_await outbox->hasUnsentEventsFor(current.id);
    if (!self) co_return;
    self->checking_ = false;
    // Editing is refused while the outbox still holds unsent events for this item; the owner sees
    // the waiting notice and the form stays closed.
    if (waiting) {
        self->notice_ = [](const AppLocalizations& l) { return l.catItem().ipWaiting(); };
        Q_EMIT self->changed();
        co_return;
    }
    // The form starts from the row as it is now.
    const db::ShopProductRow latest = self->row().value_or(current);
    // The snapshot and the form texts come from the same fields. The formatted price and threshold
    // must read back through their validators to the same values, or the form would count as
    // changed the moment it opens.
    const ProductFields fields = productFieldsOf(latest);
    self->snapshot_ = fields;
    self->fName_ = fields.productName;
    self->fBarcode_ = fields.barcodeEan.value_or(QString());
    self->fSelling_ = formatPaise(fields.currentSellingPrice);
    self->fThreshold_ = formatMilli(fields.lowStockThreshold);
    self->chosenCategory_ = fields.categoryCode;
    self->fOther_ = fields.categoryOtherText.value_or(QString());
    self->triedToSave_ = false;
    self->editError_ = nullptr;
    self->editing_ = true;
    // Emitted only after every member is set, since the text fields own their text and would
    // otherwise keep what the last edit left in them.
    Q_EMIT self->fill(self->fName_, self->fBarcode_, self->fSelling_, self->fThreshold_, self->fOther_);
    Q_EMIT self->changed();
}

// --- save ----------------------------------------------------------------------------------

void ProductPageModel::save() {
    const auto current = row();
    const auto identity = container().read(deviceIdentityProvider).get();
    if (!owner() || !current || !identity || !editing_ || busy_ || checking_) return;
    // Turns the field errors on. The signal goes out before the validity test, so a rejected Save
    // still makes the messages appear.
    triedToSave_ = true;
    editError_ = nullptr;
    notice_ = nullptr;
    Q_EMIT changed();
    if (!formValid()) return;
    const ProductFields fields = wanted(*current);
    // Compares with the row as it is now, not with the snapshot. If nothing was changed, or the
    // row has already reached the wanted values, the form just closes and the server is not asked.
    if (fields == productFieldsOf(*current)) {
        leaveEditing();
        return;
    }
    checking_ = true;
    QPointer<ProductPageModel> self(this);
    launchGuarded(saveAsync(*current, fields), [self] {
        if (!self) return;
        self->editError_ = [](const AppLocalizations& l) {
            return productProblemText(ProductProblemKind::unavailable, l);
        };
        self->endBusy();
    });
}

QCoro::Task<void> ProductPageModel::saveAsync(db::ShopProductRow current, ProductFields fields) {
    QPointer<ProductPageModel> self(this);
    // Everything needed from the container is fetched before the first wait. The shared pointers
    // keep the services alive across suspensions, even if the page goes away.
    auto outbox = container().readShared(syncOutboxRepositoryProvider);
    auto admin = container().readShared(productAdminServiceProvider);
    auto products = container().readShared(productRepositoryProvider);
    auto pages = container().readShared(pageStackProvider);
    const NowMillis now = container().read(nowMillisProvider);
    // The identity is present here: save() has just tested it, and a QCoro task runs up to its
    // first suspension as soon as it is called.
    const DeviceIdentity identity = *container().read(deviceIdentityProvider).get();

    const bool waiting = co_await outbox->hasUnsentEventsFor(current.id);
    if (!self) co_return;
    if (waiting) {
        self->notice_ = [](const AppLocalizations& l) { return l.catItem().ipWaiting(); };
        self->endBusy();
        co_return;
    }
    // From here the button shows the saving text, and cancel() and goBack() are refused until
    // endBusy().
    self->busy_ = true;
    Q_EMIT self->changed();

    const ProductAdminResult result = co_await admin->edit(identity, current, fields);
    // The page has closed: the answer is dropped and nothing is written here.
    if (!self) co_return;
    if (const auto* ok = std::get_if<ProductEditedOk>(&result)) {
        const EditedProduct edited = ok->product;
        // The local row takes the fields the server returned rather than the ones typed, so both
        // sides agree on the stored values.
        co_await products->applyServerEdit(current.id, edited, now());
        if (!self) co_return;
        // The form closes and the flags clear before the notice below is awaited, so the page does
        // not stay busy behind an open dialog.
        self->leaveEditing();
        self->endBusy();
        if (edited.cancelledPriceSwitches > 0) co_await showPriceSwitchCancelled(pages, self->t(), edited.fields.productName);
        co_return;
    }
    // The default for any result that is neither a success nor a described problem.
    Text error = [](const AppLocalizations& l) { return productProblemText(ProductProblemKind::unavailable, l); };
    if (const auto* problem = std::get_if<ProductProblem>(&result)) {
        std::optional<QString> holder;
        // For a taken barcode the local table is searched for its holder, so the message can name
        // it, for example "Rice (#12)". If no other item with that code is known here, `holder`
        // stays empty and the message goes without a name.
        if (problem->kind == ProductProblemKind::barcodeTaken && fields.barcodeEan) {
            const auto other = co_await products->anyByBarcode(identity.shopId, *fields.barcodeEan);
            if (!self) co_return;
            if (other && other->id != current.id)
                holder = other->productName + QStringLiteral(" (#") + QString::number(other->shopItemCode) +
                         QStringLiteral(")");
        }
        // The values are captured by copy because the text is produced later, whenever the page
        // asks for it, in the language then in use.
        error = [kind = problem->kind, after = problem->retryAfterSeconds, holder](const AppLocalizations& l) {
            return productProblemText(kind, l, after, holder);
        };
    }
    // The form stays open with everything typed, so the owner can correct it and save again.
    self->editError_ = std::move(error);
    self->endBusy();
}

// --- cancel and Back -----------------------------------------------------------------------

void ProductPageModel::cancel() {
    // `asking_` blocks a second discard question while one is open. With no real change the form
    // closes at once.
    if (busy_ || !editing_ || asking_) return;
    if (!dirty()) {
        leaveEditing();
        return;
    }
    askDiscard(false);
}

// Leaves the whole page, where cancel() only leaves the form. When nothing is being edited,
// dirty() is false and the page closes directly.
void ProductPageModel::goBack() {
    if (busy_ || asking_) return;
    if (!dirty()) {
        closePage();
        return;
    }
    askDiscard(true);
}

void ProductPageModel::askDiscard(bool thenClose) {
    asking_ = true;
    QPointer<ProductPageModel> self(this);
    launchGuarded(askDiscardAsync(thenClose), [self] {
        if (self) self->asking_ = false;
    });
}

// Unsaved edits are dropped only when the owner agrees; then the form closes, or the page.
QCoro::Task<void> ProductPageModel::askDiscardAsync(bool thenClose) {
    QPointer<ProductPageModel> self(this);
    const auto current = row();
    // The question uses the item's stored name, not the one being typed, with a general wording if
    // the row is gone.
    const QString name = current ? current->productName : t().catItem().ipThisItem();
    const bool discard = co_await confirmDiscard(container().readShared(pageStackProvider), t(), name);
    if (!self) co_return;
    self->asking_ = false;
    // `busy_` is tested again because a save may have reached its server call while the question
    // was open; the form must not be dropped under it.
    if (!discard || self->busy_) co_return;
    if (thenClose)
        self->closePage();
    else
        self->leaveEditing();
}

// --- delete --------------------------------------------------------------------------------

void ProductPageModel::deleteItem() {
    const auto current = row();
    // Deleting is off during an edit, so the form never loses its item through this page. The
    // identity test also covers the dereference in deleteAsync().
    if (!owner() || !current || !current->isActive || !container().read(deviceIdentityProvider).get() || busy_ ||
        checking_ || editing_)
        return;
    notice_ = nullptr;
    checking_ = true;
    Q_EMIT changed();
    QPointer<ProductPageModel> self(this);
    launchGuarded(deleteAsync(*current), [self] {
        if (!self) return;
        self->notice_ = [](const AppLocalizations& l) {
            return productProblemText(ProductProblemKind::unavailable, l);
        };
        self->endBusy();
    });
}

// The order runs from cheap to final: open bills, unsent events, the owner's confirmation, the
// server, then the local row. Stopping at any step before the last leaves the local item active.
QCoro::Task<void> ProductPageModel::deleteAsync(db::ShopProductRow current) {
    QPointer<ProductPageModel> self(this);
    auto drafts = container().readShared(draftBillRepositoryProvider);
    auto outbox = container().readShared(syncOutboxRepositoryProvider);
    auto admin = container().readShared(productAdminServiceProvider);
    auto products = container().readShared(productRepositoryProvider);
    auto pages = container().readShared(pageStackProvider);
    auto messages = container().readShared(posMessagesProvider);
    const NowMillis now = container().read(nowMillisProvider);
    const DeviceIdentity identity = *container().read(deviceIdentityProvider).get();

    const bool onBill = co_await drafts->isOnADraft(current.id);
    if (!self) co_return;
    // An item on a draft bill cannot be deleted. The notice captures the name by value because it
    // is rendered after this coroutine has ended.
    if (onBill) {
        self->notice_ = [name = current.productName](const AppLocalizations& l) { return l.catItem().ipOnBill(name); };
        self->endBusy();
        co_return;
    }
    const bool waiting = co_await outbox->hasUnsentEventsFor(current.id);
    if (!self) co_return;
    if (waiting) {
        self->notice_ = [](const AppLocalizations& l) { return l.catItem().ipWaiting(); };
        self->endBusy();
        co_return;
    }
    // The row is read again so that the dialog quotes the stock as it is now, not as it was when
    // Delete was tapped.
    const db::ShopProductRow shown = self->row().value_or(current);
    // `checking_` stays on while the dialog is open, so editing, correcting stock or a second
    // delete cannot start behind it.
    const bool yes = co_await confirmDelete(pages, self->t(), shown);
    if (!self) co_return;
    if (!yes) {
        self->endBusy();
        co_return;
    }
    self->busy_ = true;
    Q_EMIT self->changed();
    const ProductAdminResult result = co_await admin->deactivate(identity, current.id);
    if (!self) co_return;
    if (std::holds_alternative<ProductStateOk>(result)) {
        // Marks the item inactive rather than removing its row, so it can still be shown as
        // removed.
        co_await products->setActive(current.id, false, now());
        if (!self) co_return;
        // The message is built first, because closing the page may destroy the model. After
        // closePage() only locals are used: `said` and the shared `messages`.
        const QString said = self->t().catItem().ipDeleted(shown.productName);
        self->endBusy();
        self->closePage();
        messages->say(said);
        co_return;
    }
    if (const auto* problem = std::get_if<ProductProblem>(&result)) {
        self->notice_ = [kind = problem->kind, after = problem->retryAfterSeconds](const AppLocalizations& l) {
            return productProblemText(kind, l, after);
        };
    } else {
        self->notice_ = [](const AppLocalizations& l) {
            return productProblemText(ProductProblemKind::unavailable, l);
        };
    }
    self->endBusy();
}

// --- stock sheets ------------------------------------------------------------------------

void ProductPageModel::stockIn() {
    const auto current = row();
    if (!owner() || !current || !current->isActive) return;
    // The failure callback is empty because no flag was set beforehand, so there is nothing to
    // undo.
    launchGuarded(stockSheetAsync(*current, false), [] {});
}

void ProductPageModel::reduce() {
    const auto current = row();
    if (!owner() || !current || !current->isActive) return;
    launchGuarded(stockSheetAsync(*current, true), [] {});
}

QCoro::Task<void> ProductPageModel::stockSheetAsync(db::ShopProductRow current, bool reduce) {
    QPointer<ProductPageModel> self(this);
    auto flows = container().readShared(catalogueFlowsProvider);
    auto messages = container().readShared(posMessagesProvider);
    // Only the chosen sheet is opened. An empty answer means no updated row came back, and then
    // nothing is said.
    const std::optional<db::ShopProductRow> updated = co_await (reduce ? flows->showReduceStockSheet(std::move(current))
                                                                       : flows->showStockInSheet(std::move(current)));
    if (!self || !updated) co_return;
    messages->say(inStockNotice(self->t(), *updated));
}

void ProductPageModel::correct() {
    const auto current = row();
    if (!owner() || !current || !current->isActive || busy_ || checking_) return;
    notice_ = nullptr;
    checking_ = true;
    Q_EMIT changed();
    QPointer<ProductPageModel> self(this);
    // A failure here only releases the flags and shows no message, unlike editing and deleting.
    launchGuarded(correctAsync(*current), [self] {
        if (self) self->endBusy();
    });
}

QCoro::Task<void> ProductPageModel::correctAsync(db::ShopProductRow current) {
    QPointer<ProductPageModel> self(this);
    auto outbox = container().readShared(syncOutboxRepositoryProvider);
    auto flows = container().readShared(catalogueFlowsProvider);
    auto messages = container().readShared(posMessagesProvider);
    const bool waiting = co_await outbox->hasUnsentEventsFor(current.id);
    if (!self) co_return;
    // Released before the sheet opens, so the page is not held in its checking state for as long
    // as the sheet is up.
    self->checking_ = false;
    if (waiting) {
        self->notice_ = [](const AppLocalizations& l) { return l.catItem().ipWaiting(); };
        Q_EMIT self->changed();
        co_return;
    }
    Q_EMIT self->changed();
    const std::optional<CorrectStockOutcome> outcome = co_await flows->showCorrectStockSheet(current);
    if (!self || !outcome) co_return;
    // A count that settled the stock is said as the server put it; one above the books was
    // handed to the stock-in sheet, whose answer is said as after Stock IN.
    if (!outcome->quantityToAddMilli) messages->say(outcome->message);
    else if (outcome->stockedIn) messages->say(inStockNotice(self->t(), *outcome->stockedIn));
}

// --- category --------------------------------------------------------------------------

void ProductPageModel::chooseCategory() {
    if (!editing_ || busy_) return;
    launchGuarded(chooseCategoryAsync(), [] {});
}

QCoro::Task<void> ProductPageModel::chooseCategoryAsync() {
    QPointer<ProductPageModel> self(this);
    const std::optional<QString> chosen = co_await showCategorySheet(container(), chosenCategory_);
    // Editing may have ended while the sheet was open, and a late choice must not alter a closed
    // form. An empty answer keeps the earlier category; a new one reaches the item only through
    // save().
    if (!self || !chosen || !self->editing_) co_return;
    self->chosenCategory_ = *chosen;
    Q_EMIT self->changed();
}

}  // namespace tavelko
