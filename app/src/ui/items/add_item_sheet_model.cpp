/*
 * Runs the form for adding a product, from its first proposals to the outcome it hands back when
 * its page closes. The fields are kept as typed text and validated again at each read, so errors,
 * the below-cost warning and the save check cannot drift apart. A save ends in finish, or in a
 * form error that may carry an existing product, which opens the way to stockInInstead or
 * bringBack. Since the sheet can close during any wait, the asynchronous steps hold a QPointer and
 * test it before touching the model again; busy_ keeps save and bringBack from overlapping.
 */
#include "ui/items/add_item_sheet_model.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "data/repositories/refusals.h"
#include "domain/catalog.h"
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
#include "providers/repository_providers.h"
#include "providers/scanned_card_controller.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/pos/category_sheet.h"

#include <QTimer>
#include <QVariant>

#include <functional>

namespace tavelko {

namespace {

// The phone-scan target of one sheet; its token tells this sheet's target from a later one.
struct SheetScanTarget {
    std::shared_ptr<int> token;
    // Becomes null when the model is destroyed, so a scan that arrives before the target is
    // removed does nothing.
    QPointer<AddItemSheetModel> sheet;
    void operator()(const QString& code) const {
        if (sheet) sheet->fillFromPhone(code);
    }
};

const QString kOthers = QStringLiteral("others");

}  // namespace

// What outlives the model for the steps queued after it: the token of its scan target and
// the form error, which follows the language.
struct AddItemSheetModel::Life {
    // The address is what identifies a sheet; the number 0 is not read.
    std::shared_ptr<int> token = std::make_shared<int>(0);
    std::function<QString(const AppLocalizations&)> formError;
};

AddItemSheetModel::AddItemSheetModel(QObject* parent) : AddItemSheetModel(uiContainer(), parent) {}

AddItemSheetModel::AddItemSheetModel(Container& container, QObject* parent)
    : ViewModel(container, parent), life_(std::make_shared<Life>()) {}

// Covers a model destroyed without its page having asked to close.
AddItemSheetModel::~AddItemSheetModel() { release(); }

// May run several times for one sheet, through finish, the page's close signal and the destructor.
// closed_ is set at once, so late answers and scans are dropped even while the scan target is
// still registered; registered_ lets the removal be queued only once.
void AddItemSheetModel::release() {
    closed_ = true;
    if (!registered_) return;
    registered_ = false;
    // Queued after the close; a later sheet's target stays.
    auto target = container().readShared(barcodeEntryTargetProvider);
    // The timer has no context object and captures no model, so it still runs after the model is
    // gone. If a second sheet registers before it fires, the tokens differ and the second sheet's
    // target stays.
    QTimer::singleShot(0, [target, token = life_->token] {
        // Gives null when the target is empty or holds another type of callable, and then nothing
        // is cleared.
        const SheetScanTarget* held = target->get().target<SheetScanTarget>();
        if (held && held->token == token) target->set(BarcodeEntryTarget{});
    });
}

void AddItemSheetModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    // However it closes (an action, a tap outside, Back), the sheet gives up the phone scans.
    QObject::disconnect(closeConn_);
    // The old connection is cut first, so after a change of id only one handler listens, and it
    // compares with the current pageId_.
    closeConn_ = connect(&container().read(pageStackProvider), &PageStack::closeRequested, this, [this](int closed) {
        if (closed == pageId_) release();
    });
    Q_EMIT changed();
}

void AddItemSheetModel::setGivenBarcode(const QString& code) {
    // Once start has pushed the barcode to the field, a late value from outside must not overwrite
    // what the user typed.
    if (started_ || code == barcode_) return;
    barcode_ = code;
    Q_EMIT changed();
}

// --- what the form shows -------------------------------------------------------------

QStringList AddItemSheetModel::unitNames() const {
    QStringList names;
    for (const UnitOption& u : unitOptions()) names << unitNameOf(u.code, t());
    return names;
}

int AddItemSheetModel::unitIndex() const {
    int i = 0;
    for (const UnitOption& u : unitOptions()) {
        if (u.code == unitType_) return i;
        ++i;
    }
    // A unit code missing from the options shows as the first entry; unitType_ itself stays as it
    // is.
    return 0;
}

QString AddItemSheetModel::unitShort() const { return unitShortLabel(unitType_); }

QString AddItemSheetModel::categoryName() const {
    return categoryCode_ ? categoryNameOf(*categoryCode_, t()) : QString();
}

// An unset category compares unequal, so no choice yet counts as not Others.
bool AddItemSheetModel::otherShown() const { return categoryCode_ == kOthers; }

QString AddItemSheetModel::otherCounter() const {
    return QStringLiteral("%1/%2").arg(categoryOther_.size()).arg(kMaxCategoryOtherTextLength);
}

QString AddItemSheetModel::shown(const std::optional<RefusalCode>& error) const {
    // Errors stay hidden until the first save sets showErrors_; from then on they follow the
    // typing, as each error is worked out when read.
    if (!showErrors_ || !error) return {};
    return refusalCodeText(*error, t());
}

QString AddItemSheetModel::barcodeError() const { return shown(validateBarcode(barcode_).error); }
QString AddItemSheetModel::nameError() const { return shown(validateProductName(name_).error); }
QString AddItemSheetModel::categoryError() const {
    return shown(categoryCode_ ? std::nullopt : std::optional<RefusalCode>(RefusalCode::chooseCategory));
}
QString AddItemSheetModel::otherError() const {
    return otherShown() ? shown(validateCategoryOtherText(categoryOther_).error) : QString();
}
QString AddItemSheetModel::pluError() const { return shown(validatePlu(plu_).error); }
QString AddItemSheetModel::sellingError() const { return shown(validateSellingPrice(selling_).error); }
QString AddItemSheetModel::thresholdError() const { return shown(validateThreshold(threshold_).error); }
QString AddItemSheetModel::qtyError() const { return shown(validateOpeningQuantity(openingQty_).error); }
QString AddItemSheetModel::purchaseError() const { return shown(purchaseChecked().error); }

Checked<qint64> AddItemSheetModel::purchaseChecked() const {
    // The purchase price may stay blank only while there is no valid opening quantity. With both
    // fields blank the result is blank; with a quantity of 5 a blank price goes to
    // validatePurchasePrice. A price typed without a quantity is still validated, though saveAsync
    // does not send it.
    const bool noQuantity = !validateOpeningQuantity(openingQty_).value;
    if (noQuantity && purchase_.trimmed().isEmpty()) return Checked<qint64>::blank();
    return validatePurchasePrice(purchase_);
}

bool AddItemSheetModel::belowCost() const {
    const auto selling = validateSellingPrice(selling_).value;
    const auto qty = validateOpeningQuantity(openingQty_);
    const auto purchase = purchaseChecked().value;
    // Warns only when all three values are valid and the price is strictly lower: selling at 9000
    // paise against a cost of 10000 is below cost, 10000 against 10000 is not. It does not block a
    // save.
    return selling && qty.value && purchase && *selling < *purchase;
}

// saveAsync dereferences the validated name, PLU, selling price and threshold on the strength of
// this check, so a field it requires must be tested here too. The category choice is not covered;
// save tests it separately.
bool AddItemSheetModel::fieldsValid() const {
    const bool otherOk = !otherShown() || !validateCategoryOtherText(categoryOther_).error;
    return !validateBarcode(barcode_).error && !validateProductName(name_).error && !validatePlu(plu_).error &&
           !validateSellingPrice(selling_).error && !validateThreshold(threshold_).error && otherOk &&
           !validateOpeningQuantity(openingQty_).error && !purchaseChecked().error;
}

QString AddItemSheetModel::formError() const {
    // The error is stored as a function of the texts, so a change of language rewords an error
    // already on screen.
    return busy_ || !life_->formError ? QString() : life_->formError(t());
}

bool AddItemSheetModel::stockInOffered() const {
    // Both offers need a form error as well as the product, since bringBack clears the error but
    // keeps existing_; if it fails, the new error makes the offer appear again.
    return !busy_ && life_->formError && existing_ && existing_->isActive;
}
bool AddItemSheetModel::bringBackOffered() const {
    return !busy_ && life_->formError && existing_ && !existing_->isActive;
}
QString AddItemSheetModel::stockInText() const {
    return existing_ ? t().catItem().ipStockInInstead(existing_->productName) : QString();
}
QString AddItemSheetModel::bringBackText() const {
    return existing_ ? t().catItem().ipBringBack(existing_->productName) : QString();
}

// --- edits ---------------------------------------------------------------------------

void AddItemSheetModel::editBarcode(const QString& text) {
    if (text == barcode_) return;
    barcode_ = text;
    Q_EMIT changed();
}
void AddItemSheetModel::editName(const QString& text) {
    if (text == name_) return;
    name_ = text;
    Q_EMIT changed();
}
void AddItemSheetModel::editPlu(const QString& text) {
    // Clearing the field is typing too: a late proposal must not fill it again.
    pluEdited_ = true;
    if (text == plu_) return;
    plu_ = text;
    Q_EMIT changed();
}
void AddItemSheetModel::editSelling(const QString& text) {
    if (text == selling_) return;
    selling_ = text;
    Q_EMIT changed();
}
void AddItemSheetModel::editThreshold(const QString& text) {
    if (text == threshold_) return;
    threshold_ = text;
    Q_EMIT changed();
}
void AddItemSheetModel::editOpeningQty(const QString& text) {
    if (text == openingQty_) return;
    openingQty_ = text;
    Q_EMIT changed();
}
void AddItemSheetModel::editPurchase(const QString& text) {
    if (text == purchase_) return;
    purchase_ = text;
    Q_EMIT changed();
}
void AddItemSheetModel::editCategoryOther(const QString& text) {
    if (text == categoryOther_) return;
    categoryOther_ = text;
    Q_EMIT changed();
}

void AddItemSheetModel::chooseUnit(int index) {
    const auto units = unitOptions();
    // The index refers to unitOptions, the same order unitNames lists; one outside it, such as -1,
    // is ignored.
    if (index < 0 || index >= static_cast<int>(units.size())) return;
    if (units[index].code == unitType_) return;
    unitType_ = units[index].code;
    Q_EMIT changed();
}

void AddItemSheetModel::fillFromPhone(const QString& code) {
    // A scan can still arrive between the close and the queued removal of the target.
    if (closed_) return;
    barcode_ = code;
    Q_EMIT replaceText(QStringLiteral("item-barcode"), code);
    Q_EMIT changed();
}

void AddItemSheetModel::failed() {
    // Ends the run for exceptions that saveAsync and bringBackAsync do not handle themselves.
    // Without clearing busy_ here the form could not be saved again.
    busy_ = false;
    life_->formError = [](const AppLocalizations& l) { return l.billingState().posActionFailed(); };
    Q_EMIT changed();
}

// --- opening ---------------------------------------------------------------------------

void AddItemSheetModel::start() {
    // The proposals are asked for once; a second run would push the stored texts into the fields
    // again.
    if (started_) return;
    started_ = true;
    Q_EMIT replaceText(QStringLiteral("item-barcode"), barcode_);
    Q_EMIT replaceText(QStringLiteral("item-threshold"), threshold_);
    // A failed read leaves the fields as they are; the owner types them.
    launchGuarded(startAsync(), [] {});
    QPointer<AddItemSheetModel> self(this);
    auto inventory = container().readShared(inventoryRepositoryProvider);
    // The category is read in a task of its own, so a failed PLU proposal does not stop it. The
    // lambda takes its values as parameters because those are copied into the coroutine frame,
    // while captures would be lost with the temporary lambda at the first suspension.
    launchGuarded(
        [](QPointer<AddItemSheetModel> self,
           std::shared_ptr<InventoryRepository> inventory) -> QCoro::Task<void> {
            const std::optional<QString> last = co_await inventory->lastCategoryCode();
            // A category chosen during the read wins over the last one used.
            if (!self || self->closed_ || self->categoryCode_ || !last) co_return;
            self->categoryCode_ = *last;
            Q_EMIT self->changed();
        }(self, inventory),
        [] {});
}

QCoro::Task<void> AddItemSheetModel::startAsync() {
    const auto identity = container().read(deviceIdentityProvider).get();
    // The proposal is made per shop, so without a device identity the PLU field is left to the
    // user.
    if (!identity) co_return;
    QPointer<AddItemSheetModel> self(this);
    auto inventory = container().readShared(inventoryRepositoryProvider);
    const qint64 proposal = co_await inventory->proposePlu(identity->shopId);
    if (!self || self->closed_ || self->pluEdited_) co_return;
    self->plu_ = QString::number(proposal);
    Q_EMIT self->replaceText(QStringLiteral("item-plu"), self->plu_);
    Q_EMIT self->changed();
}

void AddItemSheetModel::drawn() {
    // Repeated drawing registers the target once, and a sheet closed before it was drawn does not
    // take the scans at all.
    if (registered_ || closed_) return;
    registered_ = true;
    container()
        .read(barcodeEntryTargetProvider)
        .set(BarcodeEntryTarget(SheetScanTarget{life_->token, QPointer<AddItemSheetModel>(this)}));
}

// --- category ------------------------------------------------------------------------

void AddItemSheetModel::chooseCategory() {
    if (busy_) return;
    launchGuarded(chooseCategoryAsync(), [] {});
}

QCoro::Task<void> AddItemSheetModel::chooseCategoryAsync() {
    QPointer<AddItemSheetModel> self(this);
    const std::optional<QString> chosen = co_await showCategorySheet(container(), categoryCode_);
    // An empty answer means no choice was made, and the earlier category stays.
    if (!self || self->closed_ || !chosen) co_return;
    self->categoryCode_ = *chosen;
    Q_EMIT self->changed();
}

// --- save ------------------------------------------------------------------------------

void AddItemSheetModel::save() {
    if (busy_ || closed_) return;
    showErrors_ = true;
    // The result of the previous try goes first, along with its product, so an old offer cannot
    // stand beside new field errors.
    life_->formError = nullptr;
    existing_.reset();
    Q_EMIT changed();
    if (!container().read(deviceIdentityProvider).get()) return;
    if (!fieldsValid() || !categoryCode_) return;
    // Set only after the checks, so the early returns above need not undo it.
    busy_ = true;
    Q_EMIT changed();
    QPointer<AddItemSheetModel> self(this);
    launchGuarded(saveAsync(), [self] {
        if (self) self->failed();
    });
}

QCoro::Task<void> AddItemSheetModel::saveAsync() {
    QPointer<AddItemSheetModel> self(this);
    const DeviceIdentity identity = *container().read(deviceIdentityProvider).get();
    auto inventory = container().readShared(inventoryRepositoryProvider);
    // The id is kept over failed tries, so a retry sends the same product id; a new one each time
    // would make the retry look like another product.
    if (!productId_) productId_ = inventory->newProductId();

    NewItemInput input;
    input.productId = *productId_;
    // The fields are read before the first co_await, and a QCoro task runs up to there at once, so
    // these are the values save has just validated.
    input.name = *validateProductName(name_).value;
    input.barcode = validateBarcode(barcode_).value;
    input.plu = *validatePlu(plu_).value;
    input.unitType = unitType_;
    input.categoryCode = *categoryCode_;
    // Text typed under Others and left behind by another choice is not sent.
    if (*categoryCode_ == kOthers) input.categoryOtherText = validateCategoryOtherText(categoryOther_).value;
    input.sellingPricePaise = *validateSellingPrice(selling_).value;
    input.lowStockThresholdMilli = *validateThreshold(threshold_).value;
    input.openingQtyMilli = validateOpeningQuantity(openingQty_).value;
    // A cost goes along only with an opening quantity, even when a price was typed.
    if (input.openingQtyMilli) input.purchasePricePaise = purchaseChecked().value;

    std::optional<db::ShopProductRow> added;
    std::optional<RefusalInfo> refusal;
    std::optional<db::ShopProductRow> conflicting;
    // A refusal is an expected answer and is copied out for the steps below; other exceptions
    // leave the coroutine and end in failed.
    try {
        added = co_await inventory->addItem(identity, std::move(input));
    } catch (const InventoryRefused& r) {
        refusal = r.info();
        conflicting = r.conflicting;
    }
    if (!self) co_return;
    self->busy_ = false;
    if (added) {
        self->finish(static_cast<int>(AddItemOutcome::Kind::added), *added);
        co_return;
    }
    self->life_->formError = [info = *refusal](const AppLocalizations& l) { return refusalCodeText(info, l); };
    // The conflicting product decides what is offered: stock-in if it is active, bringing back if
    // it is not. A refusal without one shows its text alone.
    self->existing_ = conflicting;
    Q_EMIT self->changed();
}

void AddItemSheetModel::finish(int kind, const db::ShopProductRow& row) {
    // Closing the page may call release again through closeRequested; by then registered_ is false
    // and that call adds nothing.
    release();
    Q_EMIT changed();
    AddItemOutcome outcome{static_cast<AddItemOutcome::Kind>(kind), row};
    // A model that was given no page id has no page to close, so its outcome goes nowhere.
    if (pageId_ >= 0) container().read(pageStackProvider).close(pageId_, QVariant::fromValue(outcome));
}

void AddItemSheetModel::stockInInstead() {
    // Repeats the test behind stockInOffered, so a late tap on a vanished offer does nothing. No
    // stock is booked here; the product goes back with the outcome.
    if (busy_ || closed_ || !existing_ || !existing_->isActive || !life_->formError) return;
    finish(static_cast<int>(AddItemOutcome::Kind::stockInInstead), *existing_);
}

// --- bring back ------------------------------------------------------------------------

void AddItemSheetModel::bringBack() {
    if (busy_ || closed_ || !existing_ || existing_->isActive) return;
    if (!container().read(deviceIdentityProvider).get()) return;
    busy_ = true;
    life_->formError = nullptr;
    Q_EMIT changed();
    QPointer<AddItemSheetModel> self(this);
    launchGuarded(bringBackAsync(), [self] {
        if (self) self->failed();
    });
}

QCoro::Task<void> AddItemSheetModel::bringBackAsync() {
    QPointer<AddItemSheetModel> self(this);
    const DeviceIdentity identity = *container().read(deviceIdentityProvider).get();
    // The copy lives in the coroutine frame, as do the services below, so the steps after a wait
    // do not reach through a model that may be gone.
    const db::ShopProductRow item = *existing_;
    auto outbox = container().readShared(syncOutboxRepositoryProvider);
    auto admin = container().readShared(productAdminServiceProvider);
    auto products = container().readShared(productRepositoryProvider);
    const NowMillis now = container().read(nowMillisProvider);

    // While events of this product are still unsent, the server is not asked; the user gets a
    // waiting message and can try again later.
    const bool waiting = co_await outbox->hasUnsentEventsFor(item.id);
    if (!self) co_return;
    if (waiting) {
        self->busy_ = false;
        self->life_->formError = [name = item.productName](const AppLocalizations& l) {
            return l.catItem().ipBringBackWaiting(name);
        };
        Q_EMIT self->changed();
        co_return;
    }
    const ProductAdminResult result = co_await admin->reactivate(identity, item.id);
    // An answer for a sheet that is gone changes nothing here.
    if (!self) co_return;
    std::optional<db::ShopProductRow> back;
    std::function<QString(const AppLocalizations&)> problem;
    if (std::holds_alternative<ProductStateOk>(result)) {
        // The local row is made active only after the server agreed, then read back so the outcome
        // carries the stored row. Both steps use locals alone, so a sheet closing between them
        // does not cut them short.
        co_await products->setActive(item.id, true, now());
        back = co_await products->byId(item.id);
        if (!self) co_return;
    } else if (const auto* p = std::get_if<ProductProblem>(&result)) {
        problem = [kind = p->kind, after = p->retryAfterSeconds](const AppLocalizations& l) {
            return productProblemText(kind, l, after);
        };
    } else {
        // An answer that is neither success nor a described problem is shown as unavailable.
        problem = [](const AppLocalizations& l) { return productProblemText(ProductProblemKind::unavailable, l); };
    }
    self->busy_ = false;
    if (back) {
        self->finish(static_cast<int>(AddItemOutcome::Kind::broughtBack), *back);
        co_return;
    }
    // Reached with no problem set when the server agreed but byId found no row; without this the
    // form would end with no message.
    if (!problem) problem = [](const AppLocalizations& l) { return productProblemText(ProductProblemKind::unavailable, l); };
    self->life_->formError = std::move(problem);
    Q_EMIT self->changed();
}

}  // namespace tavelko
