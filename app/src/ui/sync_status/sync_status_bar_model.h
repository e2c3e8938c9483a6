#pragma once

#include "core/observable.h"
#include "data/api/reply_verdict.h"
#include "data/db/tables/lan_tables.h"
#include "data/db/tables/outbox_tables.h"
#include "data/db/tables/product_tables.h"
#include "data/lan/lan_coordinator.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"
#include "ui/sync_status/sync_banner_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QFont>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// The strip of status banners under the current tab: what the background work is doing and
// what needs the user. It holds nothing of its own; every change of an input rebuilds the
// stack at once. A banner's button acts on what that banner showed when it was pressed.
class SyncStatusBarModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* banners READ banners CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    // The system's text scale as the view is given it (1 until then).
    Q_PROPERTY(qreal textScale READ textScale WRITE setTextScale NOTIFY changed)
    Q_PROPERTY(qreal bannerTextScale READ bannerTextScale NOTIFY changed)
    Q_PROPERTY(bool actionBelow READ actionBelow NOTIFY changed)
    // The banners' message and button type at the banner's scale.
    Q_PROPERTY(QFont messageFont READ messageFont NOTIFY changed)
    Q_PROPERTY(QFont actionFont READ actionFont NOTIFY changed)

public:
    explicit SyncStatusBarModel(QObject* parent = nullptr);
    SyncStatusBarModel(Container& container, QObject* parent = nullptr);
    ~SyncStatusBarModel() override;

    SyncBannerListModel* banners() const { return banners_; }
    const std::vector<SyncBanner>& shown() const { return banners_->rows(); }
    bool empty() const { return banners_->rows().empty(); }
    qreal textScale() const { return textScale_; }
    void setTextScale(qreal scale);
    qreal bannerTextScale() const;
    bool actionBelow() const;
    QFont messageFont() const;
    QFont actionFont() const;

    // The button of the banner keyed `bannerKey`; nothing when that banner is gone or has none.
    Q_INVOKABLE void act(const QString& bannerKey);

protected:
    void textsSet() override;

private:
    void rebuild();

    qreal textScale_ = 1.0;
    SyncBannerListModel* banners_;
    // What the shown banners were built from: the lists a review button hands on.
    std::vector<db::OutboxEvent> shownReview_;
    std::vector<db::LanAttentionRow> shownNotes_;
    qint64 shownWaiting_ = 0;
    bool paired_ = false;

    std::shared_ptr<Observable<SyncPhase>> phase_;
    std::shared_ptr<Observable<LanLink>> link_;
    std::shared_ptr<Observable<std::optional<qint64>>> pull_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<std::vector<db::OutboxEvent>>> review_;
    std::shared_ptr<Live<std::vector<db::LanAttentionRow>>> notes_;
    std::shared_ptr<Live<qint64>> unsent_;
    std::shared_ptr<Live<int>> unsentSettings_;
    std::shared_ptr<Live<bool>> refused_;
    std::shared_ptr<Live<std::vector<db::RelabelNotice>>> relabel_;
    // After the entries: they end before them.
    std::vector<Subscription> subs_;
};

}  // namespace tavelko
