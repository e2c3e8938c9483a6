#include "ui/sync_status/sync_banner_list_model.h"

namespace tavelko {

QHash<int, QByteArray> SyncBannerListModel::roleNames() const {
    // Named apart from the banner view's own properties, which a delegate would shadow.
    return {{KeyRole, "bannerKey"},
            {ToneRole, "bannerTone"},
            {IconRole, "bannerIcon"},
            {MessageRole, "bannerMessage"},
            {CompactRole, "bannerCompact"},
            {ActionLabelRole, "bannerActionLabel"},
            {ActionKeyRole, "bannerActionKey"}};
}

QVariant SyncBannerListModel::roleData(const SyncBanner& row, int role) const {
    switch (role) {
        case KeyRole: return row.key;
        case ToneRole: return syncBannerToneName(row.tone);
        case IconRole: return row.icon;
        case Qt::DisplayRole:
        case MessageRole: return row.message;
        case CompactRole: return row.compact;
        case ActionLabelRole: return row.actionLabel;
        case ActionKeyRole: return row.actionKey;
        default: return {};
    }
}

}  // namespace tavelko
