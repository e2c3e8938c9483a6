#pragma once

#include "l10n/text_area.h"

#include <QString>

namespace tavelko {

// What the background work is doing and what needs the user: the banners of the sync status
// bar and the PC status bar.
class SyncStatusTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Banners of the sync status bar. A counted text takes its one-form for exactly 1 and its
    // other form for every other count, 0 included, in every language.
    Q_INVOKABLE virtual QString ssRefused(qint64 count) const = 0;
    Q_INVOKABLE virtual QString ssNeedAttention(qint64 count) const = 0;
    Q_INVOKABLE virtual QString ssLanNotes(qint64 count) const = 0;
    Q_INVOKABLE virtual QString ssSettingsRefused() const = 0;
    Q_INVOKABLE virtual QString ssUnlinked() const = 0;
    Q_INVOKABLE virtual QString ssUnlinkedWaiting(qint64 count) const = 0;
    Q_INVOKABLE virtual QString ssExpired(qint64 count) const = 0;
    Q_INVOKABLE virtual QString ssBlocked(qint64 count) const = 0;
    Q_INVOKABLE virtual QString ssWaitingOffline(qint64 count) const = 0;
    Q_INVOKABLE virtual QString ssWaitingServer(qint64 count) const = 0;
    Q_INVOKABLE virtual QString ssWaiting(qint64 count) const = 0;
    Q_INVOKABLE virtual QString ssLanConnected() const = 0;
    Q_INVOKABLE virtual QString ssLanSearching() const = 0;
    Q_INVOKABLE virtual QString ssLanUnreachable() const = 0;
    Q_INVOKABLE virtual QString ssPulling(qint64 received) const = 0;
    Q_INVOKABLE virtual QString ssRelabel(qint64 count) const = 0;
    // The banners' action labels.
    Q_INVOKABLE virtual QString ssReview() const = 0;
    Q_INVOKABLE virtual QString ssPairAgain() const = 0;
    Q_INVOKABLE virtual QString ssSignInAgain() const = 0;
    Q_INVOKABLE virtual QString ssTryAgain() const = 0;
    Q_INVOKABLE virtual QString ssSee() const = 0;
    // The PC status bar: the sync segment, the counter, one text per joined phone.
    Q_INVOKABLE virtual QString pcOnlineAllSent() const = 0;
    Q_INVOKABLE virtual QString pcOfflineNothingWaiting() const = 0;
    Q_INVOKABLE virtual QString pcCounter(const QString& counterCode, const QString& role) const = 0;
    Q_INVOKABLE virtual QString pcScanner(const QString& name) const = 0;
    Q_INVOKABLE virtual QString pcScannerLost(const QString& name) const = 0;
    Q_INVOKABLE virtual QString pcDisplay(const QString& name) const = 0;
    Q_INVOKABLE virtual QString pcDisplayLost(const QString& name) const = 0;
    Q_INVOKABLE virtual QString pcChoosing(const QString& name) const = 0;
    Q_INVOKABLE virtual QString pcPhoneLost(const QString& name) const = 0;
};

// The set of each language, one file each.
SyncStatusTexts* newSyncStatusTextsEn();
SyncStatusTexts* newSyncStatusTextsHi();
SyncStatusTexts* newSyncStatusTextsKn();

}  // namespace tavelko
