// CountersTexts in English.
#include "l10n/texts/counters_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording for managing a shop's counters and for pairing a new device with
// the shop. Each method returns one fixed literal or literals joined around the caller's text, and
// keeps no state, so calls can come in any order. The ct strings speak to the owner and the pd
// strings to whoever holds the device being paired. Some of them quote or echo each other and have
// to be edited together. The class sits in an unnamed namespace, so other files get it through
// newCountersTextsEn.
class CountersTextsEn final : public CountersTexts {
public:
    // The language tag goes to the base class and has to match the wording below.
    CountersTextsEn() : CountersTexts(AppLanguage::En) {}

    QString ctRefresh() const override { return QStringLiteral("Refresh"); }
    QString ctAddCashier() const override { return QStringLiteral("Add a cashier counter"); }
    QString ctAddHelper() const override { return QStringLiteral("Add a helper device"); }
    QString ctOwnerThisDevice() const override { return QStringLiteral("Owner · this device"); }
    // Both arguments are pasted in unchanged, so they must already be English display text:
    // "Cashier" and "5 min ago" give "Cashier · last seen 5 min ago".
    QString ctLastSeen(const QString& role, const QString& seen) const override {
        return role + QStringLiteral(" · last seen ") + seen;
    }
    QString ctRemovedRole(const QString& role) const override { return role + QStringLiteral(" · removed"); }
    QString ctRemoveTip(const QString& name) const override { return QStringLiteral("Remove ") + name; }
    // An empty name is not replaced: "Till 2" gives "Remove Till 2?", while "" gives "Remove ?".
    QString ctRemoveTitle(const QString& name) const override { return QStringLiteral("Remove ") + name + u'?'; }
    // Takes the counter's code, where the title takes its name. The second literal starts with a
    // space because nothing else separates it from the code. The text promises that unsent sales
    // are refused and the number is not reused, so it must change if either rule does.
    QString ctRemoveText(const QString& counterCode) const override {
        return QStringLiteral("Counter ") + counterCode +
               QStringLiteral(
                   " will stop working at once and cannot sell again. Bills it already sent stay in your records. "
                   "Anything it has not sent yet will not be accepted, so remove a counter only after it has sent its "
                   "sales. Its counter number is not used again.");
    }
    QString ctRemove() const override { return QStringLiteral("Remove"); }
    QString ctRemovedNotice(const QString& name) const override { return name + QStringLiteral(" was removed."); }
    QString ctCashierText() const override {
        return QStringLiteral(
            "A cashier counter bills and takes payment. It never sees your purchase prices or profit.");
    }
    // Differs from the cashier text on payment, which a helper cannot take. The string only
    // describes that limit and enforces nothing.
    QString ctHelperText() const override {
        return QStringLiteral(
            "A helper device packs items and sends the bill to your counter. It cannot take payment and never sees "
            "your purchase prices or profit.");
    }
    QString ctNameLabel() const override { return QStringLiteral("Name (optional)"); }
    QString ctCashierCounter() const override { return QStringLiteral("Cashier counter"); }
    QString ctHelperDevice() const override { return QStringLiteral("Helper device"); }
    QString ctShowCode() const override { return QStringLiteral("Show the code"); }
    // The quoted words are the exact text of pdTitle. Change both together, or the instruction
    // names something the new device does not show.
    QString ctQrInstruction() const override {
        return QStringLiteral("On the new device, open Tavelko, choose \"Pair this device\" and scan this code.");
    }
    QString ctQrLabel() const override { return QStringLiteral("QR code to pair a new device with the shop"); }
    // The clock is the time left, already formatted: "9:41" gives "Works once, and for 9:41 more."
    // The result is a snapshot, so a running countdown needs a new call for each value.
    QString ctQrTimeCashier(const QString& clock) const override {
        return QStringLiteral("Works once, and for ") + clock +
               QStringLiteral(
                   " more. Anyone who scans it before then can join your shop as a cashier, so show it only to that "
                   "device.");
    }
    // Same as ctQrTimeCashier except for the role word, so an edit to one belongs in the other
    // too.
    QString ctQrTimeHelper(const QString& clock) const override {
        return QStringLiteral("Works once, and for ") + clock +
               QStringLiteral(
                   " more. Anyone who scans it before then can join your shop as a helper, so show it only to that "
                   "device.");
    }
    QString ctCopyCode() const override { return QStringLiteral("Copy the code instead"); }
    QString ctDone() const override { return QStringLiteral("Done"); }
    QString ctExpired() const override { return QStringLiteral("This code has expired."); }
    QString ctExpiredHint() const override { return QStringLiteral("Make a new code to pair a device."); }
    QString ctNewCode() const override { return QStringLiteral("Make a new code"); }
    QString ctCopied() const override { return QStringLiteral("Code copied. Paste it on the new device."); }

    QString pdTitle() const override { return QStringLiteral("Pair this device"); }
    QString pdIntro() const override {
        return QStringLiteral(
            "On the owner's phone open the menu, choose Counters and add a cashier counter or a helper device. Then "
            "scan the code it shows.");
    }
    QString pdNote() const override {
        return QStringLiteral("This device needs the internet for this step only. After that it works without it.");
    }
    QString pdCodeLabel() const override { return QStringLiteral("Pairing code"); }
    QString pdPaste() const override { return QStringLiteral("Paste"); }
    QString pdPairing() const override { return QStringLiteral("Pairing…"); }
    // Covers a used code and an expired one in a single message. The 10 minutes are fixed text,
    // unlike the clock passed to ctQrTimeCashier, so a new lifetime means editing this line in
    // every language.
    QString pdInvalidCode() const override {
        return QStringLiteral(
            "That code did not work. It may have been used already, or it has expired (a code works once, for 10 "
            "minutes). Ask the owner to show a new one.");
    }
    QString pdDeviceLimit() const override {
        return QStringLiteral("The shop already has the most counters it can have. Ask the owner to remove one first.");
    }
    QString pdDeviceNotEmpty() const override {
        return QStringLiteral(
            "This device still holds a shop's data. Sign in as that shop's owner, or sign out first, then pair it.");
    }
    QString pdOffline() const override {
        return QStringLiteral("No internet connection. Connect and try again. (Pairing needs the internet once.)");
    }
};

}  // namespace

// Each call makes a separate object with no parent set. Nothing here keeps the pointer, so the
// caller has to take charge of it.
CountersTexts* newCountersTextsEn() { return new CountersTextsEn; }

}  // namespace tavelko
