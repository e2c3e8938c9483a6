#include "ui/location/use_current_location_model.h"

#include "core/async.h"
#include "core/overloaded.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/billing_discovery_texts.h"
#include "providers/location_providers.h"
#include "providers/ui_container.h"

#include <QGuiApplication>

namespace tavelko {

UseCurrentLocationModel::UseCurrentLocationModel(QObject* parent) : UseCurrentLocationModel(uiContainer(), parent) {}

UseCurrentLocationModel::UseCurrentLocationModel(Container& container, QObject* parent)
    : ViewModel(container, parent), source_(container.readShared(precisePositionSourceProvider)) {
    // Back from the settings with access given: the user may try again here.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) recheckAccess();
        });
    }
}

UseCurrentLocationModel::~UseCurrentLocationModel() = default;

void UseCurrentLocationModel::setTarget(QObject* target) {
    if (target == target_) return;
    target_ = target;
    Q_EMIT changed();
}

void UseCurrentLocationModel::setTargetProperty(const QString& name) {
    if (name == targetProperty_) return;
    targetProperty_ = name;
    Q_EMIT changed();
}

void UseCurrentLocationModel::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Q_EMIT changed();
}

void UseCurrentLocationModel::setSalesperson(bool salesperson) {
    if (salesperson == salesperson_) return;
    salesperson_ = salesperson;
    Q_EMIT changed();
}

QString UseCurrentLocationModel::label() const {
    const AppLocalizations& t = this->t();
    return working() ? t.billingDiscovery().csLocating() : t.billingDiscovery().csUseCurrentLocation();
}

QString UseCurrentLocationModel::message() const {
    const BillingDiscoveryTexts& t = this->t().billingDiscovery();
    const bool seller = salesperson_;
    switch (phase_) {
        case Phase::unavailable: return seller ? t.csSellerLocationUnavailable() : t.csLocationUnavailable();
        case Phase::blocked:
        case Phase::denied: return seller ? t.csSellerLocationBlocked() : t.csLocationBlocked();
        case Phase::servicesOff: return seller ? t.csSellerLocationOff() : t.csLocationOff();
        case Phase::noFix: return seller ? t.csSellerLocationNoFix() : t.csLocationNoFix();
        case Phase::idle:
        case Phase::locating: break;
    }
    return {};
}

QString UseCurrentLocationModel::displayOf(const GeoPoint& point) {
    return QString::number(point.latitude, 'f', 6) + QStringLiteral(", ") + QString::number(point.longitude, 'f', 6);
}

void UseCurrentLocationModel::start() {
    if (!canStart()) return;
    phase_ = Phase::locating;
    Q_EMIT changed();
    Q_EMIT busy(true);
    QPointer<UseCurrentLocationModel> self(this);
    launchGuarded(readPosition(self, source_), [self] {
        if (self) self->finish(PositionFailure::unavailable);
    });
}

QCoro::Task<void> UseCurrentLocationModel::readPosition(QPointer<UseCurrentLocationModel> self,
                                                        std::shared_ptr<PrecisePositionSource> source) {
    const LocationAccess access = co_await source->access();
    if (!self) co_return;
    switch (access) {
        case LocationAccess::unavailable: self->finish(PositionFailure::unavailable); co_return;
        case LocationAccess::servicesOff: self->finish(PositionFailure::servicesOff); co_return;
        case LocationAccess::blocked: self->finish(PositionFailure::blocked); co_return;
        case LocationAccess::granted:
        case LocationAccess::askable: break;
    }
    const PositionRead position = co_await source->current();
    if (!self) co_return;
    // Refused right after the platform could still ask: the user said no.
    if (access == LocationAccess::askable && position == PositionRead(PositionFailure::blocked)) {
        self->phase_ = Phase::denied;
        Q_EMIT self->changed();
        Q_EMIT self->busy(false);
        co_return;
    }
    self->finish(position);
}

void UseCurrentLocationModel::finish(const PositionRead& read) {
    std::visit(overloaded{
                   [this](const GeoPoint& point) {
                       phase_ = Phase::idle;
                       if (target_) target_->setProperty(targetProperty_.toUtf8().constData(), displayOf(point));
                   },
                   [this](PositionFailure failure) {
                       switch (failure) {
                           case PositionFailure::unavailable: phase_ = Phase::unavailable; break;
                           case PositionFailure::blocked: phase_ = Phase::blocked; break;
                           case PositionFailure::servicesOff: phase_ = Phase::servicesOff; break;
                           case PositionFailure::noFix: phase_ = Phase::noFix; break;
                       }
                   },
               },
               read);
    QPointer<UseCurrentLocationModel> self(this);
    Q_EMIT changed();
    Q_EMIT busy(false);
    if (self && std::holds_alternative<GeoPoint>(read)) Q_EMIT filled();
}

void UseCurrentLocationModel::recheckAccess() {
    if (phase_ != Phase::blocked && phase_ != Phase::servicesOff && phase_ != Phase::denied) return;
    QPointer<UseCurrentLocationModel> self(this);
    auto source = source_;
    launchDetachedFn([self, source]() -> QCoro::Task<void> {
        const LocationAccess access = co_await source->access();
        if (!self || access != LocationAccess::granted) co_return;
        const Phase p = self->phase_;
        if (p != Phase::blocked && p != Phase::servicesOff && p != Phase::denied) co_return;
        self->phase_ = Phase::idle;
        Q_EMIT self->changed();
    });
}

}  // namespace tavelko
