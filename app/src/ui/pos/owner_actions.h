#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "domain/device_identity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;
class Container;
class PosMessages;
class SettingsSendWait;

// Everything the owner's menu, the device menu and the Settings page can open, in menu order.
enum class OwnerEntry {
    addItem,
    upiSettings,
    customerSearch,
    lowStockSharing,
    counters,
    lanHub,
    connectDevices,
    shift,
    tallies,
    addSeller,
    pcSignIn,
    signInDevices,
    language,
    signOut
};

// "add-item", "upi-settings", …
QString ownerEntryKey(OwnerEntry entry);
// The Material glyph of the entry's row.
QString ownerEntryIcon(OwnerEntry entry);
// The entry with that key text, or nothing.
std::optional<OwnerEntry> ownerEntryFromKey(const QString& key);
// Every entry in order, without `addSeller` unless `withSeller`, without `connectDevices`
// when `pcOnly`, and without `pcSignIn` unless `pcOnly`.
std::vector<OwnerEntry> ownerEntries(bool withSeller, bool pcOnly);
// The entry's label in `texts`; "" for `language` (menus show the language label view).
QString ownerEntryLabel(OwnerEntry entry, const AppLocalizations& texts);

// The device menu of a paired device (cashier or helper), in order: the information row
// ("info", not enabled), then the rows its role may use. Empty without a paired identity.
struct DeviceMenuRow {
    QString key;
    QString label;
    bool enabled = true;
};
std::vector<DeviceMenuRow> deviceMenuRows(const std::optional<DeviceIdentity>& identity,
                                          const AppLocalizations& texts);

// The owner's and the device's menu entries and what they run, for one host screen (the
// billing screen or the Settings page). Role rules are checked again when an entry runs: an
// entry the device may not use does nothing and says nothing. Messages go to the screen's
// transient message bar (posMessagesProvider).
class OwnerActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavelko::AppLocalizations* texts READ texts WRITE setTexts NOTIFY textsChanged)
    // [{key, label, icon}] of currentOwnerEntries; label "" for the language entry.
    Q_PROPERTY(QVariantList ownerEntries READ ownerEntriesList NOTIFY entriesChanged)
    // The device menu's rows [{key, label, enabled}]; the first is the information row.
    Q_PROPERTY(QVariantList deviceEntries READ deviceEntriesList NOTIFY entriesChanged)
    Q_PROPERTY(bool isOwnerDevice READ isOwnerDevice NOTIFY entriesChanged)

public:
    explicit OwnerActions(QObject* parent = nullptr);
    explicit OwnerActions(Container& container, QObject* parent = nullptr);
    ~OwnerActions() override;

    AppLocalizations* texts() const { return texts_; }
    void setTexts(AppLocalizations* texts);
    QVariantList ownerEntriesList() const;
    QVariantList deviceEntriesList() const;
    bool isOwnerDevice() const;

    std::vector<OwnerEntry> currentOwnerEntries() const;
    QString ownerEntryLabel(OwnerEntry entry) const;

    // Runs the entry or device-menu row with that key text; an unknown key does nothing.
    Q_INVOKABLE void runOwnerEntry(const QString& key);
    // The owner's add-item sheet for a barcode the shop does not know; the new item then
    // goes on the active bill (a shortage is explained as for any add).
    Q_INVOKABLE void addItemForBill(const QString& barcode);

    void addItemFlow(std::optional<QString> barcode,
                     std::function<void(const db::ShopProductRow&, qint64 milli)> addToBill = {});
    void stockIn(const db::ShopProductRow& product);
    void customerSearch();
    void lowStockSharing();
    void counters();
    void lanHub();
    void shift();
    void tallies();
    void signInDevices();
    void shopWifi();
    void sentCarts();
    void signOut();
    // posMessagesProvider's say.
    void say(const QString& text);
    // Cancels the running settings wait; its outcome is not shown. Also run by the destructor.
    Q_INVOKABLE void disposeOwnerActions();

Q_SIGNALS:
    void textsChanged();
    void entriesChanged();

private:
    const AppLocalizations& t() const;
    std::optional<DeviceIdentity> identity() const;
    bool owner() const;
    // Starts a flow; when it fails, the screen's message bar says the general sentence.
    void run(QCoro::Task<void> task);
    void failed();
    void saySaved();
    QCoro::Task<void> addItemAsync(std::optional<QString> barcode,
                                   std::function<void(const db::ShopProductRow&, qint64)> addToBill);
    QCoro::Task<void> stockInAsync(db::ShopProductRow product);
    QCoro::Task<void> customerSearchAsync();
    QCoro::Task<void> upiSettingsAsync();
    QCoro::Task<void> signOutAsync();
    QCoro::Task<void> waitForSend(int sequence, std::shared_ptr<SettingsSendWait> wait);

    Container& container_;
    QPointer<AppLocalizations> texts_;
    std::shared_ptr<PosMessages> messages_;
    Subscription identitySub_;
    Subscription accessSub_;
    int saveSequence_ = 0;
    std::shared_ptr<SettingsSendWait> wait_;
    bool disposed_ = false;
};

}  // namespace tavelko
