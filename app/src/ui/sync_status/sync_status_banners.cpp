#include "ui/sync_status/sync_status_banners.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/sync_status_texts.h"

#include <algorithm>

namespace tavelko {

namespace {

const QString kRejected = QStringLiteral("REJECTED");

SyncBanner banner(const char* key, SyncBannerTone tone, const char* icon, QString message, bool compact = false) {
    SyncBanner b;
    b.key = QString::fromLatin1(key);
    b.tone = tone;
    b.icon = QString::fromLatin1(icon);
    b.message = std::move(message);
    b.compact = compact;
    return b;
}

SyncBanner withAction(SyncBanner b, SyncBannerAction action, QString label, const char* key) {
    b.action = action;
    b.actionLabel = std::move(label);
    b.actionKey = QString::fromLatin1(key);
    return b;
}

std::optional<SyncBanner> sendingBanner(const SyncStatusInputs& in, const SyncStatusTexts& t) {
    const qint64 waiting = in.waiting();
    if (in.paired && in.phase == SyncPhase::sessionExpired) {
        auto b = banner("sync-unlinked", SyncBannerTone::error, "link_off",
                        waiting >= 1 ? t.ssUnlinkedWaiting(waiting) : t.ssUnlinked());
        return withAction(std::move(b), SyncBannerAction::pairAgain, t.ssPairAgain(), "sync-pair-again");
    }
    if (waiting < 1) return std::nullopt;
    switch (in.phase) {
        case SyncPhase::sessionExpired:
            return withAction(banner("sync-expired", SyncBannerTone::secondary, "lock", t.ssExpired(waiting)),
                              SyncBannerAction::signInAgain, t.ssSignInAgain(), "sync-resign");
        case SyncPhase::blocked:
            return withAction(banner("sync-blocked", SyncBannerTone::secondary, "block", t.ssBlocked(waiting)),
                              SyncBannerAction::retry, t.ssTryAgain(), "sync-retry");
        case SyncPhase::offline:
            return banner("sync-waiting", SyncBannerTone::neutral, "cloud_off", t.ssWaitingOffline(waiting), true);
        case SyncPhase::serverProblem:
            return banner("sync-waiting", SyncBannerTone::neutral, "cloud_off", t.ssWaitingServer(waiting), true);
        case SyncPhase::sending:
            return banner("sync-waiting", SyncBannerTone::neutral, "sync", t.ssWaiting(waiting), true);
        case SyncPhase::idle: break;
    }
    return banner("sync-waiting", SyncBannerTone::neutral, "cloud_off", t.ssWaiting(waiting), true);
}

std::optional<SyncBanner> linkBanner(LanLink link, const SyncStatusTexts& t) {
    switch (link) {
        case LanLink::connected:
            return banner("sync-lan-link", SyncBannerTone::neutral, "wifi", t.ssLanConnected(), true);
        case LanLink::searching:
            return banner("sync-lan-link", SyncBannerTone::neutral, "wifi", t.ssLanSearching(), true);
        case LanLink::unreachable:
            return banner("sync-lan-link", SyncBannerTone::neutral, "wifi_off", t.ssLanUnreachable(), true);
        case LanLink::idle: break;
    }
    return std::nullopt;
}

}  // namespace

QString syncBannerToneName(SyncBannerTone tone) {
    switch (tone) {
        case SyncBannerTone::error: return QStringLiteral("error");
        case SyncBannerTone::secondary: return QStringLiteral("secondary");
        case SyncBannerTone::tertiary: return QStringLiteral("tertiary");
        case SyncBannerTone::neutral: break;
    }
    return QStringLiteral("neutral");
}

std::vector<SyncBanner> syncStatusBanners(const SyncStatusInputs& in, const AppLocalizations& texts) {
    const SyncStatusTexts& t = texts.syncStatus();
    std::vector<SyncBanner> out;
    if (!in.toReview.empty()) {
        const auto n = static_cast<qint64>(in.toReview.size());
        const bool allRefused = std::all_of(in.toReview.begin(), in.toReview.end(),
                                            [](const db::OutboxEvent& e) { return e.status == kRejected; });
        out.push_back(withAction(banner("sync-attention", SyncBannerTone::error, "error",
                                        allRefused ? t.ssRefused(n) : t.ssNeedAttention(n)),
                                 SyncBannerAction::reviewRefused, t.ssReview(), "sync-attention-review"));
    }
    if (!in.lanNotes.empty()) {
        const auto n = static_cast<qint64>(in.lanNotes.size());
        out.push_back(withAction(banner("sync-lan-attention", SyncBannerTone::error, "wifi_off", t.ssLanNotes(n)),
                                 SyncBannerAction::reviewLanNotes, t.ssReview(), "sync-lan-attention-review"));
    }
    if (in.settingsRefused) {
        out.push_back(banner("sync-settings-refused", SyncBannerTone::error, "error", t.ssSettingsRefused()));
    }
    if (auto b = sendingBanner(in, t)) out.push_back(std::move(*b));
    if (auto b = linkBanner(in.link, t)) out.push_back(std::move(*b));
    if (in.pullProgress) {
        out.push_back(
            banner("sync-pulling", SyncBannerTone::neutral, "file_download", t.ssPulling(*in.pullProgress), true));
    }
    if (in.relabelNotices > 0) {
        out.push_back(
            withAction(banner("sync-relabel", SyncBannerTone::tertiary, "label", t.ssRelabel(in.relabelNotices)),
                       SyncBannerAction::relabel, t.ssSee(), "sync-relabel-open"));
    }
    return out;
}

qreal syncBannerTextScale(qreal systemScale) { return std::min<qreal>(systemScale, 1.3); }

bool syncBannerActionBelow(qreal systemScale) { return 14.0 * syncBannerTextScale(systemScale) > 16.0; }

}  // namespace tavelko
