#include "providers/scanned_card_controller.h"

#include "providers/omni_search_providers.h"
#include "providers/session_state_providers.h"

#include <utility>
#include <variant>

namespace tavelko {

namespace {

std::optional<QString> deviceIdOf(const std::optional<DeviceIdentity>& identity) {
    if (!identity) return std::nullopt;
    return identity->deviceId;
}

PhoneScanAnswer foundAnswer(const QString& name) { return PhoneScanAnswer{true, name}; }

// A plain function, so the lookup's frame keeps the controller it asks alive by itself.
QCoro::Task<ScanLookup> lookupScannedWith(std::shared_ptr<OmniSearchController> search, QString code) {
    ScanLookup result = co_await search->lookupScanned(std::move(code));
    co_return result;
}

}  // namespace

ScannedCardController::ScannedCardController(Lookup lookup, std::shared_ptr<Observable<BarcodeEntryTarget>> entryTarget,
                                             std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity)
    : lookup_(std::move(lookup)), entryTarget_(std::move(entryTarget)), identity_(std::move(identity)) {
    deviceId_ = deviceIdOf(identity_->get());
    identityWatch_ = identity_->subscribe([this](const std::optional<DeviceIdentity>& next) {
        const auto id = deviceIdOf(next);
        if (id == deviceId_) return;
        deviceId_ = id;
        restart();
    });
}

ScannedCardController::~ScannedCardController() { dispose(); }

void ScannedCardController::dispose() {
    life_->mounted = false;
    identityWatch_.reset();
}

void ScannedCardController::restart() {
    life_->mounted = false;
    life_ = std::make_shared<Life>();
    seq_ = 0;
    card_.set(std::nullopt);
}

QCoro::Task<PhoneScanAnswer> ScannedCardController::receive(QString phoneName, QString code) {
    const std::shared_ptr<Life> life = life_;
    if (!life->mounted) co_return PhoneScanAnswer{};

    // A form waits for a barcode: the code is its, the card stays as it is.
    if (entryTarget_->get()) {
        const ScanLookup result = co_await lookup_(code);
        if (!life->mounted) co_return PhoneScanAnswer{};
        // The field that waits now: a form that closed meanwhile took its action with it.
        if (const BarcodeEntryTarget target = entryTarget_->get()) target(code);
        if (const auto* found = std::get_if<ScanFound>(&result)) co_return foundAnswer(found->product.productName);
        co_return PhoneScanAnswer{};
    }

    // The code on screen again: the phone hears the card's answer, nothing is looked up.
    if (const auto& shown = card_.get(); shown && shown->barcode == code) {
        if (shown->productId) co_return foundAnswer(shown->productName.value_or(QString()));
        co_return PhoneScanAnswer{};
    }

    const qint64 seq = ++seq_;
    const ScanLookup result = co_await lookup_(code);
    if (!life->mounted) co_return PhoneScanAnswer{};
    if (const auto* found = std::get_if<ScanFound>(&result)) {
        const QString name = found->product.productName;
        if (seq_ == seq) card_.set(ScannedCard{code, found->product.id, name, phoneName});
        co_return foundAnswer(name);
    }
    if (std::holds_alternative<ScanUnknown>(result)) {
        if (seq_ == seq) card_.set(ScannedCard{code, std::nullopt, std::nullopt, phoneName});
        co_return PhoneScanAnswer{};
    }
    // No shop, or nothing that could be a code: the card stays.
    co_return PhoneScanAnswer{};
}

void ScannedCardController::showProduct(const db::ShopProductRow& product) {
    const auto& shown = card_.get();
    if (!shown) return;
    card_.set(ScannedCard{shown->barcode, product.id, product.productName, shown->phoneName});
}

void ScannedCardController::dismiss() { card_.set(std::nullopt); }

const Provider<ScannedCardController> scannedCardProvider{"scannedCardProvider", [](Container& c) {
    auto search = c.readShared(omniSearchProvider);
    ScannedCardController::Lookup lookup = [search](QString code) { return lookupScannedWith(search, std::move(code)); };
    return std::make_shared<ScannedCardController>(std::move(lookup), c.readShared(barcodeEntryTargetProvider),
                                                   c.readShared(deviceIdentityProvider));
}};

}  // namespace tavelko
