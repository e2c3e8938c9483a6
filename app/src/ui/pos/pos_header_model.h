#pragma once

#include "core/observable.h"
#include "core/timer_service.h"
#include "data/db/tables/handover_tables.h"
#include "data/repositories/shop_discovery_settings_repository.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;
class Container;

// The top of the billing screen: who this device is (title, counter line, which controls
// its role gets), what waits for it (the bell's counts) and the popup about carts that
// just arrived at the counter, which hides itself after 15 seconds.
class PosHeaderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by PosScreenModel")
    Q_PROPERTY(bool owner READ owner NOTIFY identityChanged)
    Q_PROPERTY(bool paired READ paired NOTIFY identityChanged)
    Q_PROPERTY(bool canTakePayment READ canTakePayment NOTIFY identityChanged)
    Q_PROPERTY(QString counterCode READ counterCode NOTIFY identityChanged)
    Q_PROPERTY(QString title READ title NOTIFY headerChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY headerChanged)
    Q_PROPERTY(bool bellShown READ bellShown NOTIFY identityChanged)
    Q_PROPERTY(int cartsCount READ cartsCount NOTIFY bellChanged)
    Q_PROPERTY(int offersCount READ offersCount NOTIFY bellChanged)
    Q_PROPERTY(bool bellDot READ bellDot NOTIFY bellChanged)
    Q_PROPERTY(QString bellTitle READ bellTitle NOTIFY bellChanged)
    Q_PROPERTY(bool discoveryDot READ discoveryDot NOTIFY discoveryDotChanged)
    Q_PROPERTY(bool popupShown READ popupShown NOTIFY popupChanged)
    Q_PROPERTY(QString popupText READ popupText NOTIFY popupChanged)
    // The app's text scale (textScaleProvider), and the top bar's, held to at most 1.2.
    Q_PROPERTY(qreal textScale READ textScale NOTIFY textScaleChanged)
    Q_PROPERTY(qreal topBarTextScale READ topBarTextScale NOTIFY textScaleChanged)

public:
    static constexpr qint64 kPopupMs = 15000;

    explicit PosHeaderModel(Container& c, QObject* parent = nullptr);
    ~PosHeaderModel() override;

    void setTexts(AppLocalizations* texts);
    // Follows the shop's entries while a shop is signed in; lets them go otherwise.
    void follow(bool shop);

    bool owner() const;
    bool paired() const;
    bool canTakePayment() const;
    QString counterCode() const;
    QString title() const;
    QString subtitle() const;
    bool bellShown() const { return canTakePayment() || owner(); }
    int cartsCount() const;
    int offersCount() const;
    bool bellDot() const { return cartsCount() + offersCount() > 0; }
    QString bellTitle() const;
    bool discoveryDot() const;
    bool popupShown() const { return !popupCarts_.empty(); }
    QString popupText() const;
    qreal textScale() const { return textScale_->get(); }
    qreal topBarTextScale() const;
    bool popupTimerRunning() const { return popupTimer_.active(); }

    // Whether the wide top bar of this width drops its labels at this system text scale.
    Q_INVOKABLE static bool topBarCompact(qreal width, qreal textScale);

    // The bell's two rows: the counter's sheet of waiting carts, the owner's restock offers.
    Q_INVOKABLE void inbox();
    Q_INVOKABLE void offers();
    Q_INVOKABLE void chooseBell(const QString& value);
    Q_INVOKABLE void hidePopup();
    // Shows the popup for carts that just arrived and marks them seen, so they are told once.
    void announce(const std::vector<db::IncomingHandoverRow>& unseen);

Q_SIGNALS:
    void identityChanged();
    void headerChanged();
    void bellChanged();
    void discoveryDotChanged();
    void popupChanged();
    void textScaleChanged();

private:
    const AppLocalizations& t() const;
    void failed();

    Container& c_;
    AppLocalizations* texts_ = nullptr;
    std::shared_ptr<Observable<qreal>> textScale_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<TimerService> timers_;
    std::vector<db::IncomingHandoverRow> popupCarts_;
    TimerHandle popupTimer_;
    std::vector<Subscription> identitySubs_;
    Subscription textScaleSub_;

    std::shared_ptr<Live<std::vector<db::IncomingHandoverRow>>> waiting_;
    std::shared_ptr<Live<int>> offers_;
    std::shared_ptr<Live<qint64>> nextBill_;
    std::shared_ptr<Live<ShopPaymentSettings>> payment_;
    std::shared_ptr<Live<ShopDiscoverySettings>> discovery_;
    // After the entries: they end before them.
    std::vector<Subscription> shopSubs_;
};

}  // namespace tavelko
