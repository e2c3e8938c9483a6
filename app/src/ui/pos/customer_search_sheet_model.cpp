#include "ui/pos/customer_search_sheet_model.h"

#include "core/async.h"
#include "data/repositories/refusals.h"
#include "domain/shop_location.h"
#include "l10n/app_localizations.h"
#include "l10n/refusal_code_text.h"
#include "l10n/texts/billing_discovery_texts.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"

namespace tavelko {

CustomerSearchSheetModel::CustomerSearchSheetModel(QObject* parent) : CustomerSearchSheetModel(uiContainer(), parent) {}

CustomerSearchSheetModel::CustomerSearchSheetModel(Container& container, QObject* parent)
    : ViewModel(container, parent), live_(watchLive(container, shopDiscoverySettingsProvider)) {
    liveSub_ = live_->subscribe([this](const auto&) { Q_EMIT changed(); });
}

CustomerSearchSheetModel::~CustomerSearchSheetModel() = default;

void CustomerSearchSheetModel::setLocating(bool locating) {
    if (locating == locating_) return;
    locating_ = locating;
    Q_EMIT changed();
}

void CustomerSearchSheetModel::setDiscoverable(bool discoverable) {
    if (discoverable == discoverable_) return;
    discoverable_ = discoverable;
    Q_EMIT changed();
}

void CustomerSearchSheetModel::setLocation(const QString& text) {
    if (text == location_ && !removeSaved_) return;
    location_ = text;
    removeSaved_ = false;
    Q_EMIT changed();
}

QString CustomerSearchSheetModel::locationError() const {
    if (location_.trimmed().isEmpty()) return {};
    const LocationParse parsed = parseShopLocation(location_);
    if (!parsed.error()) return {};
    return refusalCodeText(*parsed.error(), t());
}

QString CustomerSearchSheetModel::refusal() const {
    if (!refusal_) return {};
    return refusalCodeText(*refusal_, t());
}

std::optional<ShopDiscoverySettings> CustomerSearchSheetModel::settings() const { return live_->value(); }

bool CustomerSearchSheetModel::unsent() const {
    const auto s = settings();
    return s && s->isUnsent();
}

bool CustomerSearchSheetModel::refused() const {
    const auto s = settings();
    return s && s->pushRefused;
}

bool CustomerSearchSheetModel::locationHidden() const {
    const auto s = settings();
    return s && s->locationUnknown;
}

QString CustomerSearchSheetModel::savedNote() const {
    const AppLocalizations& t = this->t();
    return removeSaved_ ? t.billingDiscovery().csSavedLocationRemoved() : t.billingDiscovery().csSavedLocationNote();
}

QString CustomerSearchSheetModel::savedNoteButton() const {
    const AppLocalizations& t = this->t();
    return removeSaved_ ? t.billingDiscovery().csKeepSavedLocation() : t.billingDiscovery().csRemoveSavedLocation();
}

void CustomerSearchSheetModel::load() {
    if (loadStarted_) return;
    loadStarted_ = true;
    QPointer<CustomerSearchSheetModel> self(this);
    launchGuarded(loading(self, &container()), [] {});
}

QCoro::Task<void> CustomerSearchSheetModel::loading(QPointer<CustomerSearchSheetModel> self, Container* container) {
    auto& repository = container->read(shopDiscoverySettingsRepositoryProvider);
    const ShopDiscoverySettings stored = co_await repository.read();
    // Opening the sheet is seeing the notice, even when the owner closes it again.
    const std::optional<DeviceIdentity> identity = container->read(deviceIdentityProvider).get();
    if (identity && identity->canManageDiscovery()) co_await repository.acknowledgeNotice(*identity);
    if (!self) co_return;
    self->discoverable_ = stored.discoverable;
    self->location_ = stored.location ? stored.location->display() : QString();
    self->loaded_ = true;
    Q_EMIT self->changed();
}

void CustomerSearchSheetModel::clearLocation() {
    if (!clearEnabled()) return;
    setLocation(QString());
}

void CustomerSearchSheetModel::toggleRemoveSavedLocation() {
    if (!switchEnabled()) return;
    removeSaved_ = !removeSaved_;
    Q_EMIT changed();
}

void CustomerSearchSheetModel::locationFilled() {
    removeSaved_ = false;
    refusal_.reset();
    Q_EMIT changed();
}

void CustomerSearchSheetModel::save() {
    const std::optional<DeviceIdentity> identity = container().read(deviceIdentityProvider).get();
    if (!identity || saving_) return;
    saving_ = true;
    refusal_.reset();
    Q_EMIT changed();
    QPointer<CustomerSearchSheetModel> self(this);
    launchGuarded(saveWith(self, &container(), *identity, discoverable_, location_, removeSaved_), [self] {
        if (!self) return;
        self->saving_ = false;
        Q_EMIT self->changed();
    });
}

QCoro::Task<void> CustomerSearchSheetModel::saveWith(QPointer<CustomerSearchSheetModel> self, Container* container,
                                                     DeviceIdentity identity, bool discoverable, QString text,
                                                     bool removeSaved) {
    std::optional<RefusalCode> refused;
    try {
        co_await container->read(shopDiscoverySettingsRepositoryProvider)
            .save(std::move(identity), discoverable, std::move(text), removeSaved);
    } catch (const SettingsRefused& r) {
        refused = r.code();
    }
    if (!self) co_return;
    self->saving_ = false;
    if (refused) {
        self->refusal_ = refused;
        Q_EMIT self->changed();
        co_return;
    }
    Q_EMIT self->changed();
    Q_EMIT self->saved();
}

}  // namespace tavelko
