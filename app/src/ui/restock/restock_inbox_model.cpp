/*
 * Feeds the offer list, the banner and the tab badge from live entries that are watched only on
 * the owner's device. Each model subscribes to the device identity for its whole life, and its
 * follow() starts the watches when the role becomes owner and ends them when it stops being so.
 * The list is pushed into its child model by refresh(), while the banner and the badge read the
 * live entries whenever a getter is called.
 */
#include "ui/restock/restock_inbox_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/restock_text.h"
#include "l10n/texts/restock_texts.h"
#include "providers/core_providers.h"
#include "providers/feature_ports.h"
#include "providers/pos_providers.h"
#include "providers/restock_providers.h"
#include "providers/session_state_providers.h"
#include "providers/ui_container.h"
#include "ui/theme/header_shop_line.h"

#include <QPointer>

namespace tavelko {

namespace {
// A device without an identity is not an owner.
bool isOwner(const std::optional<DeviceIdentity>& id) { return id && id->role == QLatin1String("OWNER"); }
}  // namespace

// --- inbox ---

RestockInboxModel::RestockInboxModel(QObject* parent) : RestockInboxModel(uiContainer(), parent) {}

RestockInboxModel::RestockInboxModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      clock_(container.read(nowMillisProvider)),
      identity_(container.readShared(deviceIdentityProvider)),
      offers_(new RestockOfferListModel(this)) {
    // follow() is also called directly, so that the identity already present at construction is
    // taken into account. offers_ has to exist by then, since refresh() fills it.
    identitySub_ = identity_->subscribe([this](const auto&) { follow(); });
    follow();
}

void RestockInboxModel::follow() {
    // Offers are the owner's: no other device reads them.
    if (isOwner(identity_->get()) && !rows_) {
        // The !rows_ test keeps the watches when the identity changes but the role does not; such
        // a change only leads to the refresh below.
        rows_ = watchLive(container(), restockOffersProvider);
        shop_ = watchLive(container(), shopPaymentSettingsProvider);
        subs_.push_back(rows_->subscribe([this](const auto&) { refresh(); }));
        // Shop settings affect the header line alone, so the list is not rebuilt for them.
        subs_.push_back(shop_->subscribe([this](const auto&) { Q_EMIT changed(); }));
    } else if (!isOwner(identity_->get())) {
        // Subscriptions go before the entries they were made on. With rows_ empty, the refresh
        // below then clears the list.
        subs_.clear();
        rows_.reset();
        shop_.reset();
    }
    refresh();
}

RestockInboxModel::~RestockInboxModel() = default;

void RestockInboxModel::textsSet() { refresh(); }

void RestockInboxModel::refresh() {
    // The clock is read at each refresh, so ages and chips move on only when something triggers
    // one. changed() follows the list update because empty() counts its rows.
    offers_->show(rows_ ? rows_->valueOr({}) : std::vector<db::RestockQuoteRow>{}, clock_(), texts());
    Q_EMIT changed();
}

QString RestockInboxModel::shopLine() const {
    // Settings not loaded yet give an empty shop name, and a missing identity an empty counter
    // code.
    const QString shop = shop_ && shop_->value() ? shop_->value()->payeeName : QString();
    const auto& id = identity_->get();
    return headerShopLine(shop, id ? id->counterCode : QString(), t()).value_or(QString());
}

void RestockInboxModel::open(const QString& quoteId) {
    if (quoteId.isEmpty()) return;
    // The failure handler is empty because no state was set here that would need undoing.
    launchGuarded(container().read(catalogueFlowsProvider).openRestockOffer(quoteId), [] {});
}

// --- banner ---

RestockBannerModel::RestockBannerModel(QObject* parent) : RestockBannerModel(uiContainer(), parent) {}

RestockBannerModel::RestockBannerModel(Container& container, QObject* parent)
    : ViewModel(container, parent), identity_(container.readShared(deviceIdentityProvider)) {
    identitySub_ = identity_->subscribe([this](const auto&) { follow(); });
    follow();
}

RestockBannerModel::~RestockBannerModel() = default;

void RestockBannerModel::follow() {
    // Only the owner's device watches the offers at all.
    const bool owner = isOwner(identity_->get());
    // count_ stands for both entries, which are set and reset together.
    if (owner && !count_) {
        count_ = watchLive(container(), restockWaitingCountProvider);
        rows_ = watchLive(container(), restockOffersProvider);
        subs_.push_back(count_->subscribe([this](const auto&) { Q_EMIT changed(); }));
        subs_.push_back(rows_->subscribe([this](const auto&) { Q_EMIT changed(); }));
    } else if (!owner) {
        subs_.clear();
        count_.reset();
        rows_.reset();
    }
    Q_EMIT changed();
}

bool RestockBannerModel::owner() const { return isOwner(identity_->get()); }

// The role is checked as well as count_, so the result is 0 for any other role even while the
// entry is still held.
int RestockBannerModel::count() const { return owner() && count_ ? count_->valueOr(0) : 0; }

bool RestockBannerModel::shown() const {
    if (!owner() || !rows_) return false;
    // With 2 waiting the banner shows the waiting texts; with 0 waiting but 3 stored offers it
    // still shows, with the inbox title; with neither it is hidden.
    return count() > 0 || !rows_->valueOr({}).empty();
}

QString RestockBannerModel::title() const {
    // No texts may have been set yet, in which case English is used.
    const AppLocalizations& t = texts() ? *texts() : englishTexts();
    return waiting() ? t.restock().rsBannerWaiting(count()) : t.restock().rsInboxTitle();
}

QString RestockBannerModel::subtitle() const {
    const AppLocalizations& t = texts() ? *texts() : englishTexts();
    return waiting() ? t.restock().rsBannerWaitingSubtitle() : t.restock().rsBannerPastSubtitle();
}

void RestockBannerModel::open() {
    // A call that arrives after the banner was hidden is ignored.
    if (!shown()) return;
    launchGuarded(container().read(catalogueFlowsProvider).openRestockInbox(), [] {});
}

// --- the tab's badge ---

RestockWaitingCountModel::RestockWaitingCountModel(QObject* parent) : RestockWaitingCountModel(uiContainer(), parent) {}

RestockWaitingCountModel::RestockWaitingCountModel(Container& container, QObject* parent)
    : QObject(parent), container_(container), identity_(container.readShared(deviceIdentityProvider)) {
    identitySub_ = identity_->subscribe([this](const auto&) { follow(); });
    follow();
}

RestockWaitingCountModel::~RestockWaitingCountModel() = default;

void RestockWaitingCountModel::follow() {
    const bool owner = isOwner(identity_->get());
    if (owner && !count_) {
        count_ = watchLive(container_, restockWaitingCountProvider);
        countSub_ = count_->subscribe([this](const auto&) {
            // last_ holds the number last announced: an update from 2 to 2 stays silent, one from
            // 2 to 3 emits.
            if (count() != last_) {
                last_ = count();
                Q_EMIT countChanged();
            }
        });
    } else if (!owner) {
        countSub_ = {};
        count_.reset();
    }
    // Covers changes that come without an entry update: a count already loaded when the watch
    // starts, or a fall from 3 to 0 when the device stops being the owner's.
    if (count() != last_) {
        last_ = count();
        Q_EMIT countChanged();
    }
}

int RestockWaitingCountModel::count() const { return count_ ? count_->valueOr(0) : 0; }

}  // namespace tavelko
