#include "ui/sync_status/sync_status_bar_model.h"

#include "core/async.h"
#include "providers/lan_providers.h"
#include "providers/pull_providers.h"
#include "providers/session_providers.h"
#include "providers/session_state_providers.h"
#include "providers/sync_providers.h"
#include "providers/sync_sheets.h"
#include "providers/ui_container.h"
#include "ui/theme/theme.h"

#include <algorithm>

namespace tavelko {

namespace {

// A theme style at a capped text scale.
QFont scaledFont(QFont font, qreal scale) {
    font.setPixelSize(qRound(font.pixelSize() * scale));
    return font;
}

bool isPaired(const std::optional<DeviceIdentity>& identity) { return identity && identity->isPaired(); }

}  // namespace

SyncStatusBarModel::SyncStatusBarModel(QObject* parent) : SyncStatusBarModel(uiContainer(), parent) {}

SyncStatusBarModel::SyncStatusBarModel(Container& c, QObject* parent)
    : ViewModel(c, parent),
      banners_(new SyncBannerListModel(this)),
      phase_(c.readShared(syncPhaseProvider)),
      link_(c.readShared(lanLinkProvider)),
      pull_(c.readShared(pullProgressProvider)),
      identity_(c.readShared(deviceIdentityProvider)),
      review_(watchLive(c, needsAttentionProvider)),
      notes_(watchLive(c, lanAttentionProvider)),
      unsent_(watchLive(c, unsentCountProvider)),
      unsentSettings_(watchLive(c, unsentSettingsCountProvider)),
      refused_(watchLive(c, settingsRefusedProvider)),
      relabel_(watchLive(c, relabelNoticesProvider)) {
    paired_ = isPaired(identity_->get());
    auto again = [this](const auto&) { rebuild(); };
    subs_.push_back(phase_->subscribe(again));
    subs_.push_back(link_->subscribe(again));
    subs_.push_back(pull_->subscribe(again));
    // Only whether the device is a paired counter matters here.
    subs_.push_back(identity_->subscribe([this](const std::optional<DeviceIdentity>& identity) {
        const bool paired = isPaired(identity);
        if (paired == paired_) return;
        paired_ = paired;
        rebuild();
    }));
    subs_.push_back(review_->subscribe(again));
    subs_.push_back(notes_->subscribe(again));
    subs_.push_back(unsent_->subscribe(again));
    subs_.push_back(unsentSettings_->subscribe(again));
    subs_.push_back(refused_->subscribe(again));
    subs_.push_back(relabel_->subscribe(again));
    rebuild();
}

SyncStatusBarModel::~SyncStatusBarModel() = default;

void SyncStatusBarModel::textsSet() { rebuild(); }

void SyncStatusBarModel::setTextScale(qreal scale) {
    if (scale == textScale_) return;
    textScale_ = scale;
    Q_EMIT changed();
}

qreal SyncStatusBarModel::bannerTextScale() const { return syncBannerTextScale(textScale_); }

bool SyncStatusBarModel::actionBelow() const { return syncBannerActionBelow(textScale_); }

QFont SyncStatusBarModel::messageFont() const { return scaledFont(Theme::labelMedium(), bannerTextScale()); }

QFont SyncStatusBarModel::actionFont() const { return scaledFont(Theme::labelLarge(), bannerTextScale()); }

void SyncStatusBarModel::rebuild() {
    SyncStatusInputs in;
    in.toReview = review_->valueOr({});
    in.lanNotes = notes_->valueOr({});
    in.unsentEvents = unsent_->valueOr(0);
    in.unsentSettings = unsentSettings_->valueOr(0);
    in.settingsRefused = refused_->valueOr(false);
    in.phase = phase_->get();
    in.link = link_->get();
    in.pullProgress = pull_->get();
    in.relabelNotices = static_cast<qint64>(relabel_->valueOr({}).size());
    in.paired = paired_;
    auto next = syncStatusBanners(in, t());
    shownReview_ = std::move(in.toReview);
    shownNotes_ = std::move(in.lanNotes);
    shownWaiting_ = in.waiting();
    const bool wasEmpty = empty();
    banners_->setBanners(std::move(next));
    // The rows tell the view what changed in them; only emptiness is the model's own.
    if (wasEmpty != empty()) Q_EMIT changed();
}

void SyncStatusBarModel::act(const QString& bannerKey) {
    const auto& rows = shown();
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const SyncBanner& b) { return b.key == bannerKey; });
    if (it == rows.end()) return;
    Container& c = container();
    switch (it->action) {
        case SyncBannerAction::reviewRefused:
            launchDetached(c.read(syncSheetsProvider).showRefusedSheet(shownReview_));
            return;
        case SyncBannerAction::reviewLanNotes:
            launchDetached(c.read(syncSheetsProvider).showLanAttentionSheet(shownNotes_));
            return;
        case SyncBannerAction::pairAgain:
            launchDetached(c.read(syncSheetsProvider).confirmPairAgain(shownWaiting_));
            return;
        case SyncBannerAction::relabel: launchDetached(c.read(syncSheetsProvider).showRelabelSheet()); return;
        case SyncBannerAction::signInAgain: launchDetached(c.read(sessionControllerProvider).beginReSignIn()); return;
        case SyncBannerAction::retry: launchDetached(c.read(syncWorkerProvider).resume()); return;
        case SyncBannerAction::none: return;
    }
}

}  // namespace tavelko
