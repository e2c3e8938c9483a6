/*
 * Keeps a copy of one green pin and turns it into the texts of its card. The pin comes in through
 * setPin, either directly or from a map section through takePinFromSource, which runs when the
 * source is set or reports a change, and when the shop id changes while there is a source. The
 * texts are built on each read from the pin and the time stored with it, so the one changed signal
 * refreshes them all.
 */
#include "ui/salesperson/live/map_pin_card_model.h"

#include "l10n/app_localizations.h"
#include "l10n/catalog_text.h"
#include "l10n/salesperson_feed_text.h"
#include "l10n/texts/salesperson_feed_texts.h"
#include "providers/core_providers.h"
#include "providers/ui_container.h"

#include <QStringList>

namespace tavelko {

MapPinCardModel::MapPinCardModel(QObject* parent) : MapPinCardModel(uiContainer(), parent) {}

MapPinCardModel::MapPinCardModel(Container& container, QObject* parent)
    : ViewModel(container, parent), clock_(container.read(nowMillisProvider)) {}

MapPinCardModel::~MapPinCardModel() = default;

void MapPinCardModel::setPin(std::optional<GreenPin> pin) {
    pin_ = std::move(pin);
    // Clearing the pin keeps the shop id, so takePinFromSource can find the shop again when the
    // source next changes.
    if (pin_) shopId_ = pin_->shopId;
    // The time is stored here, so the age in latestText stays the same from read to read until a
    // pin is set again.
    nowMs_ = clock_();
    Q_EMIT changed();
}

void MapPinCardModel::setShopId(const QString& shopId) {
    if (shopId == shopId_) return;
    shopId_ = shopId;
    // A pin of another shop must not stay under the new id; with no source the card is then empty
    // until setPin is called.
    if (pin_ && pin_->shopId != shopId_) pin_.reset();
    if (source_) {
        // This ends in setPin, which emits changed, so the signal below is only for the case
        // without a source.
        takePinFromSource();
        return;
    }
    Q_EMIT changed();
}

void MapPinCardModel::setSource(LiveMapSectionModel* source) {
    if (source == source_) return;
    QObject::disconnect(watch_);
    source_ = source;
    if (source_) watch_ = connect(source_, &ViewModel::changed, this, &MapPinCardModel::takePinFromSource);
    takePinFromSource();
}

void MapPinCardModel::takePinFromSource() {
    const GreenPin* pin = source_ ? source_->pinOf(shopId_) : nullptr;
    // The pin is copied, so the card does not depend on how long the source's pointer stays valid.
    setPin(pin ? std::optional<GreenPin>(*pin) : std::nullopt);
}

void MapPinCardModel::setInSheet(bool inSheet) {
    if (inSheet == inSheet_) return;
    inSheet_ = inSheet;
    Q_EMIT changed();
}

QString MapPinCardModel::countText() const {
    if (!pin_) return {};
    const auto& lm = t().salespersonFeed();
    const qint64 n = pin_->lowStockItemCount;
    const QString what = n == 0 ? lm.lmNothingLowNow() : lm.lmItemsLow(n);
    // Without a known distance the count stands alone; otherwise it becomes a part of the longer
    // sentence.
    if (!pin_->distanceMeters) return what;
    return lm.lmFromYou(what, formatDistance(*pin_->distanceMeters));
}

QString MapPinCardModel::latestText() const {
    if (!pin_ || !pin_->latestLowStock) return {};
    const LatestLowStock& latest = *pin_->latestLowStock;
    const QString dot = QStringLiteral(" · ");
    return t().salespersonFeed().lmLatestLow() + latest.productName + dot + categoryNameOf(latest.categoryCode, t()) +
           dot + formatAge(QDateTime::fromMSecsSinceEpoch(nowMs_, Qt::UTC), latest.lowStockSince, t());
}

QString MapPinCardModel::sellsText() const {
    if (!pin_ || pin_->sellsCategoryCodes.isEmpty()) return {};
    QStringList names;
    // Codes become names in the current language, in the pin's own order.
    for (const QString& code : pin_->sellsCategoryCodes) names << categoryNameOf(code, t());
    return t().salespersonFeed().lmSellsYourCategories() + names.join(QStringLiteral(", "));
}

void MapPinCardModel::openList() {
    if (pin_) Q_EMIT openListRequested(pin_->shopId, pin_->shopName);
}

void MapPinCardModel::openRoute() {
    if (pin_) Q_EMIT routeRequested(pin_->latitude, pin_->longitude);
}

}  // namespace tavelko
