// SyncStatusTexts in English.
#include "l10n/texts/sync_status_texts.h"

namespace tavelko {
namespace {

// Produces the English banner texts, button labels and PC status bar segments that report on
// syncing. The caller decides which situation applies and passes the count or names; the methods
// only choose a grammatical form and fill the %1 and %2 places. Singular sentences have the 1
// typed in and return early, while the others go through arg(). The object holds no data of its
// own, and the factory at the end creates it.
class SyncStatusTextsEn final : public SyncStatusTexts {
public:
    SyncStatusTextsEn() : SyncStatusTexts(AppLanguage::En) {}

    // The pronoun and verb follow the noun, "It needs" against "They need", so the second sentence
    // differs too.
    QString ssRefused(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 change was refused by the server. It needs your attention.");
        // A plain %1 writes the number without grouping, so 1200 appears as "1200 changes".
        return QStringLiteral("%1 changes were refused by the server. They need your attention.").arg(count);
    }
    QString ssNeedAttention(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 change needs your attention.");
        return QStringLiteral("%1 changes need your attention.").arg(count);
    }
    QString ssLanNotes(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 note from the shop's Wi-Fi needs a look.");
        return QStringLiteral("%1 notes from the shop's Wi-Fi need a look.").arg(count);
    }
    // The three settings are named in the text itself. If the set of settings that can be refused
    // changes, this list has to be edited by hand.
    QString ssSettingsRefused() const override {
        return QStringLiteral(
            "The server refused a setting you changed (UPI ID, customer search or location). It is kept on this device only. Open that setting, change it and save to try again.");
    }
    // This form suits a device with nothing left to send, and it tells the user how to get linked
    // again.
    QString ssUnlinked() const override {
        return QStringLiteral(
            "This device is no longer linked to the shop (the owner may have removed it). Ask the owner for a new pairing code.");
    }
    // Replaces the advice about a new pairing code with the number of changes that cannot be sent.
    QString ssUnlinkedWaiting(qint64 count) const override {
        if (count == 1)
            return QStringLiteral(
                "This device is no longer linked to the shop (the owner may have removed it). 1 change on it cannot be sent.");
        return QStringLiteral(
                   "This device is no longer linked to the shop (the owner may have removed it). %1 changes on it cannot be sent.")
            .arg(count);
    }
    // Promises that nothing is lost, so it fits only while the waiting changes are still kept.
    QString ssExpired(qint64 count) const override {
        if (count == 1) return QStringLiteral("Your sign-in ended. 1 change is waiting. Nothing is lost.");
        return QStringLiteral("Your sign-in ended. %1 changes are waiting. Nothing is lost.").arg(count);
    }
    // Used for a refused device: the changes are "on hold", not "waiting to send" as in the three
    // texts below.
    QString ssBlocked(qint64 count) const override {
        if (count == 1)
            return QStringLiteral("The server refused this device, so nothing is being sent. 1 change is on hold.");
        return QStringLiteral("The server refused this device, so nothing is being sent. %1 changes are on hold.")
            .arg(count);
    }
    // This text and the next two share the same opening and differ in the cause: no connection, a
    // silent server, or none stated.
    QString ssWaitingOffline(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 change waiting to send. No connection.");
        return QStringLiteral("%1 changes waiting to send. No connection.").arg(count);
    }
    QString ssWaitingServer(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 change waiting to send. The server is not answering.");
        return QStringLiteral("%1 changes waiting to send. The server is not answering.").arg(count);
    }
    QString ssWaiting(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 change waiting to send.");
        return QStringLiteral("%1 changes waiting to send.").arg(count);
    }
    QString ssLanConnected() const override { return QStringLiteral("Shop's Wi-Fi hub: connected."); }
    QString ssLanSearching() const override { return QStringLiteral("Looking for the shop's Wi-Fi hub..."); }
    QString ssLanUnreachable() const override {
        return QStringLiteral("The shop's Wi-Fi hub was not reached. Trying again.");
    }
    // The number stands alone in the brackets with no noun to agree with, so one form serves 0, 1
    // and 250 alike.
    QString ssPulling(qint64 received) const override {
        return QStringLiteral("Getting your items from the server (%1 so far)...").arg(received);
    }
    // Item, number and sack all change together: 3 gives "3 items have new numbers. Relabel their
    // sacks."
    QString ssRelabel(qint64 count) const override {
        if (count == 1) return QStringLiteral("1 item has a new number. Relabel its sack.");
        return QStringLiteral("%1 items have new numbers. Relabel their sacks.").arg(count);
    }
    QString ssReview() const override { return QStringLiteral("Review"); }
    QString ssPairAgain() const override { return QStringLiteral("Pair again"); }
    QString ssSignInAgain() const override { return QStringLiteral("Sign in again"); }
    QString ssTryAgain() const override { return QStringLiteral("Try again"); }
    QString ssSee() const override { return QStringLiteral("See"); }
    // Claims both a connection and an empty queue, so it must be chosen only when both are true.
    QString pcOnlineAllSent() const override { return QStringLiteral("Online, all bills sent"); }
    QString pcOfflineNothingWaiting() const override { return QStringLiteral("Offline, nothing waiting to send"); }
    // Both values are filled in one pass, so a "%2" inside the counter code is not replaced by the
    // role. The role is inserted as given and must already be in English: "C1" and "Cashier" give
    // "Counter C1, Cashier".
    QString pcCounter(const QString& counterCode, const QString& role) const override {
        return QStringLiteral("Counter %1, %2").arg(counterCode, role);
    }
    QString pcScanner(const QString& name) const override {
        return QStringLiteral("Phone scanner: %1, connected").arg(name);
    }
    QString pcScannerLost(const QString& name) const override {
        return QStringLiteral("Phone scanner: %1, not answering").arg(name);
    }
    QString pcDisplay(const QString& name) const override {
        return QStringLiteral("Customer screen: %1, connected").arg(name);
    }
    QString pcDisplayLost(const QString& name) const override {
        return QStringLiteral("Customer screen: %1, not answering").arg(name);
    }
    // For a phone that has joined but has no job yet, hence the general word "Phone" instead of
    // scanner or customer screen.
    QString pcChoosing(const QString& name) const override {
        return QStringLiteral("Phone: %1, choosing a job").arg(name);
    }
    // Names no job, unlike pcScannerLost and pcDisplayLost, so it also fits a phone that stopped
    // answering before choosing one.
    QString pcPhoneLost(const QString& name) const override {
        return QStringLiteral("Phone: %1, not answering").arg(name);
    }
};

}  // namespace

// Returns a new object on every call and keeps no pointer to it, so the caller must hold on to it.
SyncStatusTexts* newSyncStatusTextsEn() { return new SyncStatusTextsEn; }

}  // namespace tavelko
