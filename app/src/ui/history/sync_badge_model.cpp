/*
 * Derives the label, icon name and colour of a badge from one number, state_, at each read, so
 * setState only has to signal the change.
 */
#include "ui/history/sync_badge_model.h"

#include "l10n/sale_summary_text.h"
#include "ui/theme/theme.h"

namespace tavelko {

SyncBadgeModel::SyncBadgeModel(QObject* parent) : ViewModel(parent) {}

void SyncBadgeModel::setState(int state) {
    // An equal state ends here, so a repeated write from a binding redraws nothing.
    if (state == state_) return;
    state_ = state;
    Q_EMIT changed();
}

QString SyncBadgeModel::label() const { return saleSyncLabel(saleSyncStateOf(state_), t()); }

QString SyncBadgeModel::icon() const {
    switch (saleSyncStateOf(state_)) {
        case SaleSyncState::waiting: return QStringLiteral("schedule");
        case SaleSyncState::sentToHub: return QStringLiteral("wifi_tethering");
        case SaleSyncState::synced: return QStringLiteral("cloud_done");
        case SaleSyncState::rejected: return QStringLiteral("error_outline");
    }
    // saleSyncStateOf has already turned unknown numbers into waiting, so the switch above covers
    // each state that gets here.
    return {};
}

QColor SyncBadgeModel::color() const {
    switch (saleSyncStateOf(state_)) {
        case SaleSyncState::waiting: return Theme::textSecondary();
        case SaleSyncState::sentToHub: return Theme::tertiary();
        case SaleSyncState::synced: return Theme::brandDark();
        case SaleSyncState::rejected: return Theme::error();
    }
    return Theme::textSecondary();
}

}  // namespace tavelko
