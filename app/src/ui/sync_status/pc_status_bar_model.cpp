/*
 * Gathers sync, identity and phone state into the texts of a bar and works out how its parts share
 * the width. A change in an observed source leads to rebuild(), which reads the sources afresh,
 * lets pcStatusSegments() word the sync and counter parts, and refills the phone list. Phones take
 * a detour: phonesMaybeChanged() keeps the last seen sessions in sessions_, and rebuild() reads
 * that copy, not the host.
 */
#include "ui/sync_status/pc_status_bar_model.h"

#include "l10n/app_localizations.h"
#include "l10n/device_text.h"
#include "l10n/texts/sync_status_texts.h"
#include "providers/session_state_providers.h"
#include "providers/shop_network_ports.h"
#include "providers/sync_providers.h"
#include "providers/ui_container.h"
#include "ui/theme/theme.h"

#include <algorithm>

namespace tavelko {

QHash<int, QByteArray> PcPhoneListModel::roleNames() const {
    return {{SessionIdRole, "sessionId"}, {TextRole, "text"}, {LostRole, "lost"}};
}

QVariant PcPhoneListModel::roleData(const PcPhoneEntry& row, int role) const {
    switch (role) {
        case SessionIdRole: return row.sessionId;
        case Qt::DisplayRole:
        case TextRole: return row.text;
        case LostRole: return row.lost;
        default: return {};
    }
}

PcStatusSegments pcStatusSegments(const PcStatusInputs& in, const AppLocalizations& texts) {
    const SyncStatusTexts& t = texts.syncStatus();
    PcStatusSegments s;
    // A single unsent event or setting, an entry to review or an expired session hides the
    // segment, and then online stays false and syncText empty.
    s.syncShown = in.unsentEvents + in.unsentSettings == 0 && !in.toReview && in.phase != SyncPhase::sessionExpired;
    if (s.syncShown) {
        s.online = in.phase != SyncPhase::offline && in.phase != SyncPhase::serverProblem;
        s.syncText = s.online ? t.pcOnlineAllSent() : t.pcOfflineNothingWaiting();
    }
    if (in.identity) s.counterText = t.pcCounter(in.identity->counterCode, roleLabel(in.identity->role, texts));
    return s;
}

QString PcStatusBarModel::phoneLine(const PhoneSessionView& session, const AppLocalizations& texts) {
    const SyncStatusTexts& t = texts.syncStatus();
    if (!session.job) return session.lost ? t.pcPhoneLost(session.name) : t.pcChoosing(session.name);
    switch (*session.job) {
        case PhoneJob::scanner: return session.lost ? t.pcScannerLost(session.name) : t.pcScanner(session.name);
        // Leaves the switch for the return below, which words the display job.
        case PhoneJob::display: break;
    }
    return session.lost ? t.pcDisplayLost(session.name) : t.pcDisplay(session.name);
}

PcStatusBarModel::PcStatusBarModel(QObject* parent) : PcStatusBarModel(uiContainer(), parent) {}

PcStatusBarModel::PcStatusBarModel(Container& c, QObject* parent)
    : ViewModel(c, parent),
      phones_(new PcPhoneListModel(this)),
      phase_(c.readShared(syncPhaseProvider)),
      identity_(c.readShared(deviceIdentityProvider)),
      host_(c.readShared(phoneHostControllerProvider)),
      review_(watchLive(c, needsAttentionProvider)),
      unsent_(watchLive(c, unsentCountProvider)),
      unsentSettings_(watchLive(c, unsentSettingsCountProvider)) {
    auto again = [this](const auto&) { rebuild(); };
    subs_.push_back(phase_->subscribe(again));
    subs_.push_back(identity_->subscribe(again));
    subs_.push_back(review_->subscribe(again));
    subs_.push_back(unsent_->subscribe(again));
    subs_.push_back(unsentSettings_->subscribe(again));
    // Only a change of the joined phones matters of the host's state (its offer ticks too).
    connect(host_.get(), &PhoneHostController::stateChanged, this, &PcStatusBarModel::phonesMaybeChanged);
    // Filled before the first rebuild(), so phones already joined show at once and the next
    // stateChanged is compared with them.
    sessions_ = host_->state().sessions;
    rebuild();
}

PcStatusBarModel::~PcStatusBarModel() = default;

// The texts are stored ready-made in segments_ and the phone entries, so a language change has to
// build them again.
void PcStatusBarModel::textsSet() { rebuild(); }

void PcStatusBarModel::setTextScale(qreal scale) {
    if (scale == textScale_) return;
    textScale_ = scale;
    Q_EMIT changed();
}

qreal PcStatusBarModel::barTextScale() const { return std::min<qreal>(textScale_, 1.2); }

// With 600 available and wants of 50, 200 and 500, the first pass settles the sync text at 50, as
// its part is 100. The 550 left is then split one to four, giving the counter 110 and the phones
// 440.
QList<qreal> PcStatusBarModel::shareWidths(qreal available, qreal sync, qreal counter, qreal phones) {
    const qreal want[3] = {std::max<qreal>(0, sync), std::max<qreal>(0, counter), std::max<qreal>(0, phones)};
    const qreal shares[3] = {1, 1, 4};
    qreal out[3] = {0, 0, 0};
    // A segment that wants nothing is settled from the start, so its share does not reduce the
    // others' parts.
    bool settled[3] = {want[0] == 0, want[1] == 0, want[2] == 0};
    qreal room = std::max<qreal>(0, available);
    // Whoever wants less than its part takes what it wants; the rest share what is left.
    for (bool again = true; again;) {
        again = false;
        qreal open = 0;
        for (int i = 0; i < 3; ++i) {
            if (!settled[i]) open += shares[i];
        }
        // Everything is settled, and going on would divide by zero.
        if (open == 0) break;
        for (int i = 0; i < 3; ++i) {
            // room shrinks within a pass while open stays, which only makes the test stricter; a
            // segment passed over is tried again with fresh parts. Each repeat has settled at
            // least one segment, so the loop ends.
            if (!settled[i] && want[i] <= room * shares[i] / open) {
                out[i] = want[i];
                room -= want[i];
                settled[i] = true;
                again = true;
            }
        }
        if (!again) {
            for (int i = 0; i < 3; ++i) {
                if (!settled[i]) out[i] = room * shares[i] / open;
            }
        }
    }
    return {out[0], out[1], out[2]};
}

QFont PcStatusBarModel::textFont() const {
    QFont font = Theme::bodySmall();
    // A 12 pixel font at a system scale of 1.5 is held to 1.2, giving 14.4 and so 14. The theme
    // font has to be sized in pixels, as Qt reports a pixelSize of -1 for one sized in points.
    font.setPixelSize(qRound(font.pixelSize() * barTextScale()));
    return font;
}

void PcStatusBarModel::phonesMaybeChanged() {
    if (host_->state().sessions == sessions_) return;
    sessions_ = host_->state().sessions;
    rebuild();
}

void PcStatusBarModel::rebuild() {
    PcStatusInputs in;
    in.identity = identity_->get();
    // A live value that has not arrived yet counts as 0, or as an empty list for the review
    // entries.
    in.unsentEvents = unsent_->valueOr(0);
    in.unsentSettings = unsentSettings_->valueOr(0);
    in.toReview = !review_->valueOr({}).empty();
    in.phase = phase_->get();
    segments_ = pcStatusSegments(in, t());
    std::vector<PcPhoneEntry> entries;
    entries.reserve(sessions_.size());
    for (const auto& s : sessions_) entries.push_back({s.sessionId, phoneLine(s, t()), s.lost});
    phones_->setEntries(std::move(entries));
    // Comes after the phone list is filled, because phonesShown reads its rows.
    Q_EMIT changed();
}

}  // namespace tavelko
