#include "ui/pos/pos_header_model.h"

#include "core/async.h"
#include "data/repositories/handover_records.h"
#include "data/repositories/incoming_handover_repository.h"
#include "l10n/app_localizations.h"
#include "l10n/device_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/billing_header_texts.h"
#include "l10n/texts/billing_state_texts.h"
#include "providers/core_providers.h"
#include "providers/feature_ports.h"
#include "providers/pos_providers.h"
#include "providers/repository_providers.h"
#include "providers/restock_providers.h"
#include "providers/session_state_providers.h"
#include "ui/pos/owner_actions.h"
#include "ui/pos/pos_screen_rules.h"

#include <QPointer>

namespace tavelko {

PosHeaderModel::PosHeaderModel(Container& c, QObject* parent)
    : QObject(parent),
      c_(c),
      textScale_(c.readShared(textScaleProvider)),
      identity_(c.readShared(deviceIdentityProvider)),
      timers_(c.readShared(timerServiceProvider)) {
    identitySubs_.push_back(identity_->subscribe([this](const auto&) {
        Q_EMIT identityChanged();
        Q_EMIT headerChanged();
        Q_EMIT bellChanged();
    }));
    textScaleSub_ = textScale_->subscribe([this](const qreal&) { Q_EMIT textScaleChanged(); });
}

PosHeaderModel::~PosHeaderModel() = default;

const AppLocalizations& PosHeaderModel::t() const { return texts_ ? *texts_ : englishTexts(); }

void PosHeaderModel::setTexts(AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    Q_EMIT headerChanged();
    Q_EMIT bellChanged();
    Q_EMIT popupChanged();
}

void PosHeaderModel::follow(bool shop) {
    shopSubs_.clear();
    waiting_.reset();
    offers_.reset();
    nextBill_.reset();
    payment_.reset();
    discovery_.reset();
    if (shop) {
        auto bell = [this](const auto&) { Q_EMIT bellChanged(); };
        auto header = [this](const auto&) { Q_EMIT headerChanged(); };
        waiting_ = watchLive(c_, waitingCartsProvider);
        shopSubs_.push_back(waiting_->subscribe(bell));
        offers_ = watchLive(c_, restockWaitingCountProvider);
        shopSubs_.push_back(offers_->subscribe(bell));
        nextBill_ = watchLive(c_, nextBillNumberProvider);
        shopSubs_.push_back(nextBill_->subscribe(header));
        payment_ = watchLive(c_, shopPaymentSettingsProvider);
        shopSubs_.push_back(payment_->subscribe(header));
        discovery_ = watchLive(c_, shopDiscoverySettingsProvider);
        shopSubs_.push_back(discovery_->subscribe([this](const auto&) { Q_EMIT discoveryDotChanged(); }));
    }
    Q_EMIT headerChanged();
    Q_EMIT bellChanged();
    Q_EMIT discoveryDotChanged();
}

bool PosHeaderModel::owner() const {
    const auto& id = identity_->get();
    return id && id->role == QLatin1String("OWNER");
}

bool PosHeaderModel::paired() const {
    const auto& id = identity_->get();
    return id && id->isPaired();
}

bool PosHeaderModel::canTakePayment() const {
    const auto& id = identity_->get();
    return id && id->canCompleteSale();
}

QString PosHeaderModel::counterCode() const {
    const auto& id = identity_->get();
    return id ? id->counterCode : QString();
}

QString PosHeaderModel::title() const {
    const QString name = payment_ && payment_->value() ? payment_->value()->payeeName.trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("Tavelko") : name;
}

QString PosHeaderModel::subtitle() const {
    const auto& id = identity_->get();
    if (!id) return {};
    if (owner()) {
        // The number the next completed bill will carry; the stored fallback is 1.
        const qint64 next = nextBill_ ? nextBill_->valueOr(1) : 1;
        return t().billingHeader().hdCounterBill(id->counterCode,
                                                 id->counterCode + QLatin1Char('-') + posBillNumberDigits(next));
    }
    return t().billingHeader().hdCounterRole(id->counterCode, roleLabel(id->role, t()));
}

int PosHeaderModel::cartsCount() const {
    if (!canTakePayment() || !waiting_) return 0;
    return static_cast<int>(waiting_->valueOr({}).size());
}

int PosHeaderModel::offersCount() const {
    if (!owner() || !offers_) return 0;
    return offers_->valueOr(0);
}

QString PosHeaderModel::bellTitle() const {
    return bellDot() ? t().billingHeader().hdWaitingForYou() : t().billingHeader().hdNothingWaiting();
}

// Loading, or failed before a value: no dot.
bool PosHeaderModel::discoveryDot() const {
    return discovery_ && discovery_->value() && !discovery_->value()->noticeSeen;
}

QString PosHeaderModel::popupText() const {
    if (popupCarts_.empty()) return {};
    if (popupCarts_.size() == 1) {
        const auto& cart = popupCarts_.front();
        const QString token = handoverTokenLabel(cart.token, &t(), cart.source == QLatin1String("LAN"));
        return t().billingHeader().hdOneCartWaiting(token, cart.fromCounterCode, formatRupees(cart.grossPaise));
    }
    return t().billingHeader().hdCartsWaiting(static_cast<qint64>(popupCarts_.size()));
}

qreal PosHeaderModel::topBarTextScale() const { return posTopBarTextScale(textScale_->get()); }

bool PosHeaderModel::topBarCompact(qreal width, qreal textScale) { return posTopBarCompact(width, textScale); }

void PosHeaderModel::failed() { c_.read(posMessagesProvider).say(t().billingState().posActionFailed()); }

void PosHeaderModel::inbox() {
    if (!canTakePayment()) return;
    hidePopup();
    QPointer<PosHeaderModel> self(this);
    std::function<void()> onCart = [self] {
        if (self) self->hidePopup();
    };
    launchGuarded(c_.read(shiftScreensProvider).showHandoverInbox(std::move(onCart)), [self] {
        if (self) self->failed();
    });
}

void PosHeaderModel::offers() {
    if (!owner()) return;
    QPointer<PosHeaderModel> self(this);
    launchGuarded(c_.read(catalogueFlowsProvider).openRestockInbox(), [self] {
        if (self) self->failed();
    });
}

void PosHeaderModel::chooseBell(const QString& value) {
    if (value == QLatin1String("carts")) inbox();
    else if (value == QLatin1String("offers")) offers();
}

void PosHeaderModel::hidePopup() {
    popupTimer_.cancel();
    if (popupCarts_.empty()) return;
    popupCarts_.clear();
    Q_EMIT popupChanged();
}

void PosHeaderModel::announce(const std::vector<db::IncomingHandoverRow>& unseen) {
    if (unseen.empty() || !canTakePayment()) return;
    // Marked at once, so the next value of the unseen carts leaves these out.
    std::vector<QString> ids;
    ids.reserve(unseen.size());
    for (const auto& cart : unseen) ids.push_back(cart.billId);
    launchDetached(c_.read(incomingHandoverRepositoryProvider).markSeen(std::move(ids)));

    popupCarts_ = unseen;
    Q_EMIT popupChanged();
    QPointer<PosHeaderModel> self(this);
    popupTimer_ = timers_->singleShot(kPopupMs, [self] {
        if (self) self->hidePopup();
    });
}

}  // namespace tavelko
