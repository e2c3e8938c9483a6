#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "domain/device_identity.h"
#include "providers/container.h"
#include "providers/omni_search_controller.h"
#include "providers/shop_network_ports.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tavelko {

// What a scanner phone last read, as the billing screen shows it: the product that carries
// the code, or no product when the shop lacks it.
struct ScannedCard {
    QString barcode;
    std::optional<QString> productId;
    std::optional<QString> productName;
    QString phoneName;
    bool operator==(const ScannedCard&) const = default;
};

// A form field waiting for a scanned barcode (an item form's barcode field); empty when
// no form waits.
using BarcodeEntryTarget = std::function<void(QString code)>;

// The codes that scanner phones send: each one fills a waiting barcode field, or is looked
// up and shown as the scanned card; the phone hears whether the shop has it.
//
// Card lookups are numbered: a lookup that ends after a newer scan still answers its phone
// but leaves the newer card on screen. A new signed-in device starts the controller afresh
// (no card, numbering from 0), and the lookups still running for the old one answer "not
// found" without touching anything, as for a controller that is gone.
class ScannedCardController {
public:
    using Lookup = std::function<QCoro::Task<ScanLookup>(QString code)>;

    ScannedCardController(Lookup lookup, std::shared_ptr<Observable<BarcodeEntryTarget>> entryTarget,
                          std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity);
    ~ScannedCardController();
    ScannedCardController(const ScannedCardController&) = delete;
    ScannedCardController& operator=(const ScannedCardController&) = delete;

    // The card on screen, or nothing.
    Observable<std::optional<ScannedCard>>& state() { return card_; }
    const std::optional<ScannedCard>& card() const { return card_.get(); }
    qint64 sequence() const { return seq_; }

    // A code sent by the phone named `phoneName`; answers what the phone is told.
    QCoro::Task<PhoneScanAnswer> receive(QString phoneName, QString code);
    // Puts the product on the card on screen, keeping its code and phone; nothing without one.
    void showProduct(const db::ShopProductRow& product);
    void dismiss();

    // After this no lookup touches the controller any more.
    void dispose();

private:
    struct Life {
        bool mounted = true;
    };

    void restart();

    Lookup lookup_;
    std::shared_ptr<Observable<BarcodeEntryTarget>> entryTarget_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::optional<QString> deviceId_;
    Observable<std::optional<ScannedCard>> card_;
    qint64 seq_ = 0;
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
    Subscription identityWatch_;
};

// The barcode field that takes the next phone scan; the add-item sheet sets it while open.
inline const StateProvider<BarcodeEntryTarget> barcodeEntryTargetProvider{"barcodeEntryTargetProvider"};

// The scanned card of the billing screen; the phone host hands it every code.
extern const Provider<ScannedCardController> scannedCardProvider;

}  // namespace tavelko
