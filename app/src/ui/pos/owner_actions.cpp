/*
 * Builds the owner's and the device's menu rows and runs the flow behind a row's key. One constant
 * table ties each entry to its key and icon; the lists hand keys out, and runOwnerEntry turns a
 * key back into an action. Flows with a role rule here test the current identity before their
 * coroutine starts, then await a sheet, dialog or page under a guard that reports failure in the
 * message bar. After a customer search save, a second coroutine waits to learn whether the setting
 * was sent; a save number and the disposed flag keep outdated waits silent.
 */
#include "ui/pos/owner_actions.h"

#include "core/async.h"
#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/device_text.h"
#include "l10n/texts/billing_owner_texts.h"
#include "l10n/texts/billing_pages_texts.h"
#include "l10n/texts/billing_state_texts.h"
#include "l10n/texts/sign_in_texts.h"
#include "providers/core_providers.h"
#include "providers/feature_ports.h"
#include "providers/owner_sheet_providers.h"
#include "providers/page_stack.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/checkout/upi_settings_sheet.h"
#include "ui/language_sheet/language_sheet.h"
#include "ui/pos/customer_search_sheet.h"
#include "ui/pos/pos_dialogs.h"

#include <QVariantMap>

#include <array>
#include <utility>

namespace tavelko {

namespace {

// The texts are plain char pointers so that the table can be constexpr; the QString is built from
// them on each call, as Latin-1.
struct EntryInfo {
    OwnerEntry entry;
    const char* key;
    const char* icon;
};

// Menu order.
constexpr std::array<EntryInfo, 14> kEntries{{
    {OwnerEntry::addItem, "add-item", "add_box"},
    {OwnerEntry::upiSettings, "upi-settings", "qr_code"},
    {OwnerEntry::customerSearch, "customer-search", "travel_explore"},
    {OwnerEntry::lowStockSharing, "low-stock-sharing", "share"},
    {OwnerEntry::counters, "counters", "point_of_sale"},
    {OwnerEntry::lanHub, "lan-hub", "router"},
    {OwnerEntry::connectDevices, "connect-devices", "phonelink"},
    {OwnerEntry::shift, "shift", "schedule"},
    {OwnerEntry::tallies, "tallies", "fact_check"},
    {OwnerEntry::addSeller, "add-seller", "storefront"},
    {OwnerEntry::pcSignIn, "pc-sign-in", "qr_code_scanner"},
    {OwnerEntry::signInDevices, "sign-in-devices", "devices"},
    {OwnerEntry::language, "language", "translate"},
    {OwnerEntry::signOut, "sign-out", "logout"},
}};

// Each enumerator has a row in the table, so the fallback to the first row is reached only by a
// value outside it. An enumerator added without a row would silently get the key and icon of
// "add-item", so extend the enum and the table together, along with the array's size.
const EntryInfo& infoOf(OwnerEntry entry) {
    for (const auto& info : kEntries) {
        if (info.entry == entry) return info;
    }
    return kEntries.front();
}

// Keys of device menu rows that have no OwnerEntry. ownerEntryFromKey does not know them, so
// runOwnerEntry has to compare them itself.
const QString kSent = QStringLiteral("sent");
const QString kShopWifi = QStringLiteral("shop-wifi");
const QString kUnpair = QStringLiteral("unpair");

// A dialog that ends without a value gives an invalid QVariant, which counts as no.
bool saidYes(const QVariant& answer) { return answer.isValid() && answer.toBool(); }

// Narrows the settings to the two flags a settings wait looks at, so the live stream and the fresh
// read feed it values of the same form.
SettingsSendFlags sendFlagsOf(const ShopDiscoverySettings& s) { return SettingsSendFlags{s.pending, s.pushRefused}; }

// The shop discovery settings as a settings wait reads them: every change of the stream
// entry, and one fresh read. The entry's current value may still be the one from before
// the save (its re-query is on its way), and an unchanged value is not emitted again, so
// the current value is read afresh instead of taken from the entry.
SettingsSendWait::Source discoverySendSource(Container& c) {
    // Both are shared pointers held by the returned closure, so the source keeps working without
    // reference to the OwnerActions that asked for it.
    auto live = watchLive(c, shopDiscoverySettingsProvider);
    auto repository = c.readShared(shopDiscoverySettingsRepositoryProvider);
    return [live, repository](SettingsSendWait::OnValue onValue, SettingsSendWait::OnEnd) {
        // Shared by the stream callback, the pending read and the returned subscription. Once the
        // wait lets go, a value still on its way finds false here and is dropped.
        auto listening = std::make_shared<bool>(true);
        Subscription changes = live->subscribe([onValue, listening](const std::optional<ShopDiscoverySettings>& v) {
            if (v && *listening) onValue(sendFlagsOf(*v));
        });
        // The read starts after the subscription is in place, so a change made while it runs still
        // arrives through the stream. The callback, the repository and the flag are passed as
        // arguments because the lambda object is gone after this statement, while the parameters
        // live on in the coroutine's frame.
        launchDetached([](std::shared_ptr<ShopDiscoverySettingsRepository> repo, SettingsSendWait::OnValue fn,
                          std::shared_ptr<bool> on) -> QCoro::Task<void> {
            const ShopDiscoverySettings now = co_await repo->read();
            // The subscription may have been given up during the read, so the flag is tested after
            // the await, not before it.
            if (*on) fn(sendFlagsOf(now));
        }(repository, onValue, listening));
        // Ending the outer subscription has to stop two things: the stream and the read. Resetting
        // the inner subscription covers the stream; the read cannot be withdrawn, so clearing the
        // flag makes its answer go unused. Holding `live` here keeps the stream entry alive as
        // long as the subscription.
        return Subscription([live, listening, s = std::make_shared<Subscription>(std::move(changes))] {
            *listening = false;
            s->reset();
        });
    };
}

}  // namespace

QString ownerEntryKey(OwnerEntry entry) { return QString::fromLatin1(infoOf(entry).key); }

QString ownerEntryIcon(OwnerEntry entry) { return QString::fromLatin1(infoOf(entry).icon); }

// The comparison is exact and case-sensitive: "shift" gives OwnerEntry::shift, while "Shift" or an
// empty key gives nothing.
std::optional<OwnerEntry> ownerEntryFromKey(const QString& key) {
    for (const auto& info : kEntries) {
        if (key == QLatin1String(info.key)) return info.entry;
    }
    return std::nullopt;
}

// `connectDevices` and `pcSignIn` exclude each other, so a list holds exactly one of them. With
// both flags false, `addSeller` and `pcSignIn` drop out and 12 of the 14 entries remain; with
// `withSeller` alone set there are 13.
std::vector<OwnerEntry> ownerEntries(bool withSeller, bool pcOnly) {
    std::vector<OwnerEntry> out;
    for (const auto& info : kEntries) {
        if (info.entry == OwnerEntry::addSeller && !withSeller) continue;
        if (info.entry == OwnerEntry::connectDevices && pcOnly) continue;
        if (info.entry == OwnerEntry::pcSignIn && !pcOnly) continue;
        out.push_back(info.entry);
    }
    return out;
}

// The switch has no default, so a compiler that checks enum switches can point out an entry
// without a label. The return after it serves only values outside the enum.
QString ownerEntryLabel(OwnerEntry entry, const AppLocalizations& t) {
    switch (entry) {
        case OwnerEntry::addItem: return t.billingPages().pgAddItem();
        case OwnerEntry::upiSettings: return t.billingOwner().oaUpiSettings();
        case OwnerEntry::customerSearch: return t.billingOwner().oaCustomerSearch();
        case OwnerEntry::lowStockSharing: return t.billingPages().pgLowStockSharing();
        case OwnerEntry::counters: return t.billingPages().pgCounters();
        case OwnerEntry::lanHub: return t.billingPages().pgLanHub();
        case OwnerEntry::connectDevices: return t.billingPages().pgConnectDevices();
        case OwnerEntry::shift: return t.billingPages().pgShift();
        case OwnerEntry::tallies: return t.billingPages().pgTallies();
        case OwnerEntry::addSeller: return t.signIn().landAddSeller();
        case OwnerEntry::pcSignIn: return t.billingPages().pgPcSignIn();
        case OwnerEntry::signInDevices: return t.billingPages().pgSignInDevices();
        case OwnerEntry::language: return {};
        case OwnerEntry::signOut: return t.billingOwner().oaSignOut();
    }
    return {};
}

// A paired HELPER that cannot complete a sale gets five rows: info, sent, shop-wifi, language,
// unpair. A paired device with another role that can complete one gets six: info, shift,
// shop-wifi, connect-devices, language, unpair. Rows that match an owner entry reuse its key, so
// both menus share runOwnerEntry.
std::vector<DeviceMenuRow> deviceMenuRows(const std::optional<DeviceIdentity>& identity, const AppLocalizations& t) {
    if (!identity || !identity->isPaired()) return {};
    std::vector<DeviceMenuRow> rows;
    rows.push_back({QStringLiteral("info"),
                    t.billingOwner().oaDeviceInfo(identity->counterCode, roleLabel(identity->role, t)), false});
    if (identity->canCompleteSale())
        rows.push_back({ownerEntryKey(OwnerEntry::shift), t.billingPages().pgShift(), true});
    if (identity->role == QLatin1String("HELPER")) rows.push_back({kSent, t.billingPages().pgSentCarts(), true});
    rows.push_back({kShopWifi, t.billingPages().pgShopWifi(), true});
    if (identity->canCompleteSale()) {
        rows.push_back({ownerEntryKey(OwnerEntry::connectDevices), t.billingPages().pgConnectDevices(), true});
    }
    rows.push_back({ownerEntryKey(OwnerEntry::language), QString(), true});
    rows.push_back({kUnpair, t.billingOwner().oaUnpairDevice(), true});
    return rows;
}

// The sheet is reached through a provider, so the flow depends on an opener and not on the sheet
// itself. The container comes in with each call and nothing is captured, so the coroutine does not
// rely on the lambda object staying alive. The bool says whether something was saved.
const Provider<SettingsSheetOpener> customerSearchSheetOpenerProvider{
    "customerSearchSheetOpenerProvider", [](Container&) {
        return std::make_shared<SettingsSheetOpener>(
            [](Container& c) -> QCoro::Task<bool> { co_return co_await showCustomerSearchSheet(c); });
    }};

const Provider<SettingsSheetOpener> upiSettingsSheetOpenerProvider{
    "upiSettingsSheetOpenerProvider", [](Container&) {
        return std::make_shared<SettingsSheetOpener>(
            [](Container& c) -> QCoro::Task<bool> { co_return co_await showUpiSettingsSheet(c); });
    }};

// --- OwnerActions --------------------------------------------------------------------

OwnerActions::OwnerActions(QObject* parent) : OwnerActions(uiContainer(), parent) {}

OwnerActions::OwnerActions(Container& container, QObject* parent)
    : QObject(parent), container_(container), messages_(container.readShared(posMessagesProvider)) {
    // The callbacks hold a guarded pointer instead of `this`. They ignore the value they get: the
    // signal makes the views read the lists again, and those getters fetch the current identity
    // themselves.
    QPointer<OwnerActions> self(this);
    identitySub_ = container_.read(deviceIdentityProvider).subscribe([self](const std::optional<DeviceIdentity>&) {
        if (self) Q_EMIT self->entriesChanged();
    });
    accessSub_ = container_.read(roleAccessProvider).subscribe([self](const RoleAccess&) {
        if (self) Q_EMIT self->entriesChanged();
    });
}

OwnerActions::~OwnerActions() { disposeOwnerActions(); }

// The labels inside both entry lists come from these texts, so a change of texts must also
// announce the entries, or open menus would keep the old language.
void OwnerActions::setTexts(AppLocalizations* texts) {
    if (texts_ == texts) return;
    texts_ = texts;
    Q_EMIT textsChanged();
    Q_EMIT entriesChanged();
}

// The texts are held by a QPointer, so if their object is destroyed the labels fall back to
// English instead of using a dangling pointer.
const AppLocalizations& OwnerActions::t() const { return texts_ ? *texts_ : englishTexts(); }

// Read from the provider on each call and not cached, so a role check sees the pairing and role of
// that moment.
std::optional<DeviceIdentity> OwnerActions::identity() const { return container_.read(deviceIdentityProvider).get(); }

bool OwnerActions::owner() const {
    const auto id = identity();
    return id && id->role == QLatin1String("OWNER");
}

bool OwnerActions::isOwnerDevice() const { return owner(); }

std::vector<OwnerEntry> OwnerActions::currentOwnerEntries() const {
    // Read for the menus' sake; neither truth value depends on it yet.
    (void)container_.read(roleAccessProvider).get();
    return ownerEntries(false, false);
}

QString OwnerActions::ownerEntryLabel(OwnerEntry entry) const { return tavelko::ownerEntryLabel(entry, t()); }

QVariantList OwnerActions::ownerEntriesList() const {
    QVariantList out;
    for (OwnerEntry e : currentOwnerEntries()) {
        out.append(QVariantMap{{QStringLiteral("key"), ownerEntryKey(e)},
                               {QStringLiteral("label"), ownerEntryLabel(e)},
                               {QStringLiteral("icon"), ownerEntryIcon(e)}});
    }
    return out;
}

QVariantList OwnerActions::deviceEntriesList() const {
    QVariantList out;
    for (const auto& row : deviceMenuRows(identity(), t())) {
        out.append(QVariantMap{{QStringLiteral("key"), row.key},
                               {QStringLiteral("label"), row.label},
                               {QStringLiteral("enabled"), row.enabled}});
    }
    return out;
}

// QCoro tasks start at once, so by the time the task arrives here it has already run to its first
// suspension. The task may outlive this object, hence the guarded pointer in the failure callback.
void OwnerActions::run(QCoro::Task<void> task) {
    launchGuarded(std::move(task), [self = QPointer<OwnerActions>(this)] {
        if (self) self->failed();
    });
}

void OwnerActions::failed() {
    // The flow that failed wrote nothing; the owner hears the general sentence and can retry.
    if (!disposed_) say(t().billingState().posActionFailed());
}

void OwnerActions::say(const QString& text) {
    if (messages_) messages_->say(text);
}

// The three keys without an OwnerEntry are tested first. The "info" key of the information row
// matches neither them nor the table, so it ends at the unknown-key return.
void OwnerActions::runOwnerEntry(const QString& key) {
    if (key == kSent) return sentCarts();
    if (key == kShopWifi) return shopWifi();
    // Unpairing is the same flow as signing out; the dialog is told whether the device is paired.
    if (key == kUnpair) return signOut();
    const std::optional<OwnerEntry> entry = ownerEntryFromKey(key);
    if (!entry) return;
    switch (*entry) {
        case OwnerEntry::addItem: return addItemFlow(std::nullopt);
        case OwnerEntry::upiSettings: return run(upiSettingsAsync());
        case OwnerEntry::customerSearch: return customerSearch();
        case OwnerEntry::lowStockSharing: return lowStockSharing();
        case OwnerEntry::counters: return counters();
        case OwnerEntry::lanHub: return lanHub();
        case OwnerEntry::connectDevices:
            // The screens are passed as an argument and not captured: the closure is a temporary
            // that dies with this statement, while the parameter stays in the coroutine's frame
            // and keeps the screens alive until the dialog is done. The other one-call flows below
            // follow the same form.
            return run([](std::shared_ptr<DeviceScreens> s) -> QCoro::Task<void> {
                co_await s->showConnectDevicesDialog();
            }(container_.readShared(deviceScreensProvider)));
        case OwnerEntry::shift: return shift();
        case OwnerEntry::tallies: return tallies();
        case OwnerEntry::addSeller:
            // The controller itself acts only for an unpaired owner's device in a ready session.
            container_.read(sessionControllerProvider).startSellerSignupFromShop();
            return;
        case OwnerEntry::pcSignIn:
            return run([](std::shared_ptr<DeviceScreens> s) -> QCoro::Task<void> {
                co_await s->startPcSignInApproval();
            }(container_.readShared(deviceScreensProvider)));
        case OwnerEntry::signInDevices: return signInDevices();
        case OwnerEntry::language: return run(showLanguageSheet(container_));
        case OwnerEntry::signOut: return signOut();
    }
}

// Chains up to three flows: the add-item sheet, putting the new product on the bill, and, through
// the action handed over, the stock-in sheet. The closures keep the container by pointer and this
// object by QPointer, because they can run long after this call has returned.
void OwnerActions::addItemForBill(const QString& barcode) {
    Container* c = &container_;
    QPointer<OwnerActions> self(this);
    addItemFlow(barcode, [c, self](const db::ShopProductRow& product, qint64 milli) {
        StockInAction stockIn = [self](db::ShopProductRow row) {
            if (self) self->stockIn(row);
        };
        launchGuarded(addToBillOrExplain(*c, product, milli, std::move(stockIn)), [self] {
            if (self) self->failed();
        });
    });
}

// --- flows ---------------------------------------------------------------------------

void OwnerActions::addItemFlow(std::optional<QString> barcode,
                               std::function<void(const db::ShopProductRow&, qint64)> addToBill) {
    // The test comes before addItemAsync is called: the coroutine would begin running as soon as
    // it was created.
    if (!owner()) return;
    run(addItemAsync(std::move(barcode), std::move(addToBill)));
}

QCoro::Task<void> OwnerActions::addItemAsync(std::optional<QString> barcode,
                                             std::function<void(const db::ShopProductRow&, qint64)> addToBill) {
    // The pattern of the coroutines that report back: members are used directly only before the
    // first await; afterwards the guarded pointer is tested, then the disposed flag, since the
    // screen may be gone or closing when the sheet ends.
    QPointer<OwnerActions> self(this);
    std::shared_ptr<CatalogueFlows> flows = container_.readShared(catalogueFlowsProvider);
    const std::optional<AddItemOutcome> outcome = co_await flows->showAddItemSheet(std::move(barcode));
    if (!self || self->disposed_ || !outcome) co_return;
    // A reference into `outcome`, which lives in the coroutine's frame, so it stays valid until
    // the coroutine ends.
    const db::ShopProductRow& product = outcome->product;
    const QString number = QString::number(product.shopItemCode);
    switch (outcome->kind) {
        case AddItemOutcome::Kind::added:
            self->say(self->t().billingOwner().oaAdded(product.productName, number));
            // The quantity is in thousandths, so 1000 puts one unit on the bill. `addToBill` is
            // empty when the flow was started from the menu, and then nothing is added. The
            // message is said first, so anything the adding says comes after it.
            if (addToBill) addToBill(product, 1000);
            break;
        case AddItemOutcome::Kind::broughtBack:
            self->say(self->t().billingOwner().oaBroughtBack(product.productName, number));
            if (addToBill) addToBill(product, 1000);
            break;
        // No item was added in this case, so `addToBill` is not called even when the flow began
        // from a scanned barcode.
        case AddItemOutcome::Kind::stockInInstead: self->stockIn(product); break;
    }
}

void OwnerActions::stockIn(const db::ShopProductRow& product) {
    if (!owner()) return;
    run(stockInAsync(product));
}

// The product is taken by value because the caller's reference may end while the sheet is open.
// The message uses the row the sheet returns, which carries the quantity after the stock-in; no
// row means there is nothing to report.
QCoro::Task<void> OwnerActions::stockInAsync(db::ShopProductRow product) {
    QPointer<OwnerActions> self(this);
    std::shared_ptr<CatalogueFlows> flows = container_.readShared(catalogueFlowsProvider);
    const std::optional<db::ShopProductRow> row = co_await flows->showStockInSheet(std::move(product));
    if (!self || self->disposed_ || !row) co_return;
    self->say(self->t().billingOwner().oaInStock(row->productName, formatQuantity(row->totalAvailableMilli),
                                                 unitShortLabel(row->unitType)));
}

void OwnerActions::customerSearch() {
    if (!owner()) return;
    run(customerSearchAsync());
}

QCoro::Task<void> OwnerActions::customerSearchAsync() {
    QPointer<OwnerActions> self(this);
    const SettingsSheetOpener open = container_.read(customerSearchSheetOpenerProvider);
    const bool saved = co_await open(container_);
    // Closing the sheet without saving ends here, so neither a message nor a settings wait starts.
    if (!self || self->disposed_ || !saved) co_return;
    self->saySaved();
}

QCoro::Task<void> OwnerActions::upiSettingsAsync() {
    // Anyone who reaches it may open it; saving refuses a device that is not the owner's.
    const SettingsSheetOpener open = container_.read(upiSettingsSheetOpenerProvider);
    // The sheet's answer is not used: unlike the customer search, no message or settings wait
    // follows from here.
    co_await open(container_);
}

// The number is raised before the old wait is cancelled, and that order matters. If save 1 is
// still waiting when save 2 comes, the number becomes 2 first; the cancelled wait then resumes
// with 1, sees the mismatch and says nothing, even if it resumes within cancel().
void OwnerActions::saySaved() {
    const int sequence = ++saveSequence_;
    if (messages_) messages_->clear();
    say(t().billingOwner().oaSavedSending());
    // The wait it replaces finishes as not yet sent; its number is no longer the latest.
    if (auto previous = std::exchange(wait_, nullptr)) previous->cancel();
    const std::chrono::milliseconds duration = container_.read(settingsSentWaitProvider);
    wait_ = std::make_shared<SettingsSendWait>(discoverySendSource(container_), duration,
                                               container_.read(timerServiceProvider));
    run(waitForSend(sequence, wait_));
}

// Holds its own share of the wait, so the wait survives while it is awaited even after `wait_` has
// been exchanged for a newer one or emptied.
QCoro::Task<void> OwnerActions::waitForSend(int sequence, std::shared_ptr<SettingsSendWait> wait) {
    QPointer<OwnerActions> self(this);
    const SettingsSendOutcome outcome = co_await wait->outcome();
    if (!self || self->disposed_ || sequence != self->saveSequence_) co_return;
    // The finished wait is dropped so that a later save or disposal has nothing old to cancel.
    if (self->wait_ == wait) self->wait_.reset();
    const AppLocalizations& t = self->t();
    QString text;
    switch (outcome) {
        case SettingsSendOutcome::sent: text = t.billingOwner().oaSavedSent(); break;
        case SettingsSendOutcome::refused: text = t.billingOwner().oaSavedRefused(); break;
        case SettingsSendOutcome::notYet: text = t.billingOwner().oaSavedNotYet(); break;
    }
    // Clears the sentence that the save is being sent, so the outcome takes its place.
    if (self->messages_) self->messages_->clear();
    self->say(text);
}

void OwnerActions::lowStockSharing() {
    if (!owner()) return;
    // Nothing after the await touches this object, so the task needs no guarded pointer; only the
    // failure callback in run() does.
    run([](std::shared_ptr<CatalogueFlows> f) -> QCoro::Task<void> {
        co_await f->showLowStockSharingSheet();
    }(container_.readShared(catalogueFlowsProvider)));
}

void OwnerActions::counters() {
    if (!owner()) return;
    run([](std::shared_ptr<DeviceScreens> s) -> QCoro::Task<void> {
        co_await s->openCounters();
    }(container_.readShared(deviceScreensProvider)));
}

void OwnerActions::lanHub() {
    if (!owner()) return;
    run([](std::shared_ptr<DeviceScreens> s) -> QCoro::Task<void> {
        co_await s->openLanHub();
    }(container_.readShared(deviceScreensProvider)));
}

void OwnerActions::signInDevices() {
    if (!owner()) return;
    run([](std::shared_ptr<DeviceScreens> s) -> QCoro::Task<void> {
        co_await s->openSignInDevices();
    }(container_.readShared(deviceScreensProvider)));
}

// Open to any paired device, whatever its role, which matches the row's place in the device menu.
void OwnerActions::shopWifi() {
    const auto id = identity();
    if (!id || !id->isPaired()) return;
    run([](std::shared_ptr<DeviceScreens> s) -> QCoro::Task<void> {
        co_await s->openLanConnect();
    }(container_.readShared(deviceScreensProvider)));
}

// Tests the right to complete a sale instead of the owner role, because the entry appears in the
// owner's menu and in the device menu.
void OwnerActions::shift() {
    const auto id = identity();
    if (!id || !id->canCompleteSale()) return;
    run([](std::shared_ptr<ShiftScreens> s) -> QCoro::Task<void> {
        co_await s->openShift();
    }(container_.readShared(shiftScreensProvider)));
}

void OwnerActions::tallies() {
    if (!owner()) return;
    run([](std::shared_ptr<ShiftScreens> s) -> QCoro::Task<void> {
        co_await s->openTallies();
    }(container_.readShared(shiftScreensProvider)));
}

void OwnerActions::sentCarts() {
    const auto id = identity();
    if (!id || id->role != QLatin1String("HELPER")) return;
    run([](std::shared_ptr<ShiftScreens> s) -> QCoro::Task<void> {
        co_await s->openSentCarts();
    }(container_.readShared(shiftScreensProvider)));
}

// Needs an identity but no particular role. signOutAsync reads the identity again, since it also
// needs the value for the dialog.
void OwnerActions::signOut() {
    if (!identity()) return;
    run(signOutAsync());
}

QCoro::Task<void> OwnerActions::signOutAsync() {
    QPointer<OwnerActions> self(this);
    const std::optional<DeviceIdentity> id = identity();
    if (!id) co_return;
    // Both are fetched before the first await, so the session can be used after the dialog without
    // going through `this`.
    std::shared_ptr<PageStack> pages = container_.readShared(pageStackProvider);
    std::shared_ptr<SessionController> session = container_.readShared(sessionControllerProvider);
    QVariantMap properties{{QStringLiteral("paired"), id->isPaired()}};
    const QVariant answer = co_await pages->show(views::signOutDialog, std::move(properties));
    // Nothing has been signed out up to this point; any answer but yes leaves the session as it
    // was.
    if (!self || self->disposed_ || !saidYes(answer)) co_return;
    const SignOutOutcome outcome = co_await session->signOut();
    if (!self || self->disposed_) co_return;
    // Unsent events and unsent settings are reported as one number: 2 events and 1 setting give 3.
    // Entries needing attention are mentioned only when that sum is 0, so at most one message
    // appears, and none when all counts are 0.
    const qint64 unsent = outcome.unsentEvents + outcome.unsentSettings;
    if (unsent >= 1) {
        self->say(self->t().billingOwner().oaUnsentChanges(unsent));
    } else if (outcome.needsAttention > 0) {
        self->say(self->t().billingOwner().oaNeedsAttention(outcome.needsAttention));
    }
}

// The flag is set before the cancel, because the waiting coroutine may resume inside it. In the
// destructor a QPointer to this object is not yet null at that point, so only the flag stops the
// coroutine from speaking. Calling this twice is harmless: the second time `wait_` is already
// empty.
void OwnerActions::disposeOwnerActions() {
    disposed_ = true;
    if (auto wait = std::exchange(wait_, nullptr)) wait->cancel();
}

}  // namespace tavelko
