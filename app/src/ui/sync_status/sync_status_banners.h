#pragma once

#include "data/api/reply_verdict.h"
#include "data/db/tables/lan_tables.h"
#include "data/db/tables/outbox_tables.h"
#include "data/lan/lan_coordinator.h"

#include <QString>

#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;

// What the sync status bar is built from; every input that has no value yet counts as
// empty, zero, false or nothing.
struct SyncStatusInputs {
    // Unreviewed events the server refused or took only in part, in device order.
    std::vector<db::OutboxEvent> toReview;
    std::vector<db::LanAttentionRow> lanNotes;
    qint64 unsentEvents = 0;
    int unsentSettings = 0;
    bool settingsRefused = false;
    SyncPhase phase = SyncPhase::idle;
    LanLink link = LanLink::idle;
    // Products the first product pull received so far, while it runs.
    std::optional<qint64> pullProgress;
    qint64 relabelNotices = 0;
    // A counter paired with the shop (cashier or helper), not the owner's device.
    bool paired = false;

    // The changes that wait to be sent: events and shop settings.
    qint64 waiting() const { return unsentEvents + unsentSettings; }
};

// A banner's colours by role; the theme names them by these words.
enum class SyncBannerTone { error, secondary, tertiary, neutral };
QString syncBannerToneName(SyncBannerTone tone);

// What a banner's button does.
enum class SyncBannerAction { none, reviewRefused, reviewLanNotes, pairAgain, signInAgain, retry, relabel };

struct SyncBanner {
    QString key;
    SyncBannerTone tone = SyncBannerTone::neutral;
    QString icon;  // a Material icon name
    QString message;
    // At most two lines, ended with an ellipsis; a full banner wraps without a limit.
    bool compact = false;
    SyncBannerAction action = SyncBannerAction::none;
    QString actionLabel;
    QString actionKey;
    bool operator==(const SyncBanner&) const = default;
};

// The stack of banners, top first: every banner whose condition holds, in a fixed order;
// only the four about sending exclude one another. Empty when nothing needs saying.
std::vector<SyncBanner> syncStatusBanners(const SyncStatusInputs& in, const AppLocalizations& t);

// A banner's text scale: the system's, held to at most 1.3.
qreal syncBannerTextScale(qreal systemScale);
// Whether the action button goes on a line of its own under the message: when 14-point text
// at the banner's scale would be larger than 16 points.
bool syncBannerActionBelow(qreal systemScale);

}  // namespace tavelko
