#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/db/tables/restock_tables.h"
#include "data/repositories/shop_payment_settings_repository.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"
#include "ui/restock/restock_offer_list_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;
class Container;

// The owner's list of restock offers, newest first; an entry opens its offer page. It
// follows the stored offers, so every pull, answer and settlement shows at once.
class RestockInboxModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(QString shopLine READ shopLine NOTIFY changed)
    Q_PROPERTY(tavelko::RestockOfferListModel* offers READ offers CONSTANT)

public:
    explicit RestockInboxModel(QObject* parent = nullptr);
    RestockInboxModel(Container& container, QObject* parent = nullptr);
    ~RestockInboxModel() override;

    bool empty() const { return offers_->rowCount() == 0; }
    QString shopLine() const;
    RestockOfferListModel* offers() const { return offers_; }

    // Opens the offer page of an entry as a new page.
    Q_INVOKABLE void open(const QString& quoteId);

private:
    void textsSet() override;
    void follow();
    void refresh();

    NowMillis clock_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<std::vector<db::RestockQuoteRow>>> rows_;
    std::shared_ptr<Live<ShopPaymentSettings>> shop_;
    std::vector<Subscription> subs_;
    Subscription identitySub_;
    RestockOfferListModel* offers_;
};

// The owner's banner of restock offers: how many wait for an answer, or a way to the past
// ones; nothing on any other device or with no offer at all.
class RestockBannerModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)

public:
    explicit RestockBannerModel(QObject* parent = nullptr);
    RestockBannerModel(Container& container, QObject* parent = nullptr);
    ~RestockBannerModel() override;

    bool owner() const;
    bool shown() const;
    bool waiting() const { return count() > 0; }
    int count() const;
    QString title() const;
    QString subtitle() const;

    Q_INVOKABLE void open();

private:
    void follow();

    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<int>> count_;
    std::shared_ptr<Live<std::vector<db::RestockQuoteRow>>> rows_;
    std::vector<Subscription> subs_;
    Subscription identitySub_;
};

// The number of offers that await the owner's answer, for the restock tab's badge; 0 and
// not watched on any other device.
class RestockWaitingCountModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit RestockWaitingCountModel(QObject* parent = nullptr);
    RestockWaitingCountModel(Container& container, QObject* parent = nullptr);
    ~RestockWaitingCountModel() override;
    int count() const;

Q_SIGNALS:
    void countChanged();

private:
    void follow();

    Container& container_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<int>> count_;
    Subscription countSub_;
    Subscription identitySub_;
    int last_ = 0;
};

}  // namespace tavelko
