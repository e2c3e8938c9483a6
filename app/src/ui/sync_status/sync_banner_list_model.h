#pragma once

#include "ui/common/keyed_list_model.h"
#include "ui/sync_status/sync_status_banners.h"

#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tavelko {

// The banners of the sync status bar, one row each, keyed by the banner's key.
class SyncBannerListModel : public KeyedListModel<SyncBanner> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by SyncStatusBarModel")

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        ToneRole,
        IconRole,
        MessageRole,
        CompactRole,
        ActionLabelRole,
        ActionKeyRole
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;
    void setBanners(std::vector<SyncBanner> banners) { setRows(std::move(banners)); }

protected:
    QString keyOf(const SyncBanner& row) const override { return row.key; }
    QVariant roleData(const SyncBanner& row, int role) const override;
};

}  // namespace tavelko
