// SyncSheetsTexts in English.
#include "l10n/texts/sync_sheets_texts.h"

namespace tavelko {
namespace {

// Builds the English wording for the relabel sheet, the Wi-Fi notes, the refused changes and the
// pair-again dialog. Fixed texts come back as they are, and the others join names and numbers to
// literals, with n() turning numbers into plain digits. The class holds no data of its own, and
// the factory at the end is the way in for other code.
QString n(qint64 v) { return QString::number(v); }

class SyncSheetsTextsEn final : public SyncSheetsTexts {
public:
    SyncSheetsTextsEn() : SyncSheetsTexts(AppLanguage::En) {}

    QString rlTitle() const override { return QStringLiteral("Relabel these sacks"); }
    QString rlIntro() const override {
        return QStringLiteral(
            "The server numbers items so that two phones never use the same number. Write the new number on the sack.");
    }
    QString rlNothing() const override { return QStringLiteral("Nothing to relabel."); }
    // The name is joined on rather than filled into a template, so a product name containing "%1"
    // stays as typed.
    QString rlNumbers(const QString& name, qint64 oldCode, qint64 newCode) const override {
        return name + QStringLiteral(": #") + n(oldCode) + QStringLiteral(" is now #") + n(newCode);
    }
    // The number shown is this item's old one, now held by the other item: 12 ends the sentence
    // with "#12."
    QString rlMovedForOther(qint64 oldCode) const override {
        return QStringLiteral("Moved to make room for another item that the server numbered #") + n(oldCode) +
               QStringLiteral(".");
    }
    QString rlServerCode() const override { return QStringLiteral("The server gave it this number."); }
    QString rlDone() const override { return QStringLiteral("Done"); }
    QString lnTitle() const override { return QStringLiteral("From the shop's Wi-Fi"); }
    QString rfTitleRefused() const override { return QStringLiteral("Refused by the server"); }
    QString rfTitleAttention() const override { return QStringLiteral("Needs your attention"); }
    QString seenThis() const override { return QStringLiteral("I have seen this"); }
    QString paTitle() const override { return QStringLiteral("Pair this device again?"); }
    QString paWiped() const override {
        return QStringLiteral(
            "The data on this device is removed so you can pair it again with a new code from the owner.");
    }
    QString paLost(qint64 waiting) const override {
        // Only the noun depends on the count, giving "The 1 change" or "The 3 changes"; the rest
        // of the sentence fits both.
        const QString changes = waiting == 1 ? QStringLiteral("1 change") : n(waiting) + QStringLiteral(" changes");
        // Ends with paWiped(), so an edit to that text changes this warning too. The space after
        // "counter." separates the two.
        return QStringLiteral("The ") + changes +
               QStringLiteral(
                   " on this device that the shop has not received will be lost. The shop no longer accepts this "
                   "counter. ") +
               paWiped();
    }
    QString paCancel() const override { return QStringLiteral("Cancel"); }
    QString paConfirm() const override { return QStringLiteral("Remove and pair again"); }
};

}  // namespace

SyncSheetsTexts* newSyncSheetsTextsEn() { return new SyncSheetsTextsEn; }

}  // namespace tavelko
