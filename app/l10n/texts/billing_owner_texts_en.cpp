// BillingOwnerTexts in English.
#include "l10n/texts/billing_owner_texts.h"

namespace tavelko {
namespace {

// Two kinds of method live here: fixed labels, and sentences built around the caller's values.
// Only the two that take a count choose between wordings, and they ask pluralIsOne instead of
// testing the number themselves.
class BillingOwnerTextsEn final : public BillingOwnerTexts {
public:
    BillingOwnerTextsEn() : BillingOwnerTexts(AppLanguage::En) {}

    QString oaUpiSettings() const override { return QStringLiteral("UPI settings"); }
    QString oaCustomerSearch() const override { return QStringLiteral("Customer search"); }
    QString oaSignOut() const override { return QStringLiteral("Sign out"); }
    QString oaUnpairDevice() const override { return QStringLiteral("Unpair this device"); }
    QString oaRoleOwner() const override { return QStringLiteral("Owner"); }
    QString oaRoleCashier() const override { return QStringLiteral("Cashier"); }
    QString oaRoleHelper() const override { return QStringLiteral("Helper"); }
    // The role is put in as it comes, so it should be a finished label like the one from
    // oaRoleOwner: "Counter C1 · Owner".
    QString oaDeviceInfo(const QString& counterCode, const QString& role) const override {
        return QStringLiteral("Counter ") + counterCode + QStringLiteral(" · ") + role;
    }
    // Adds the brackets and the number sign itself, so the item number must come without them:
    // "Rice" and "12" give "Added Rice (#12)".
    QString oaAdded(const QString& name, const QString& itemNumber) const override {
        return QStringLiteral("Added ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(")");
    }
    QString oaBroughtBack(const QString& name, const QString& itemNumber) const override {
        return QStringLiteral("Brought back ") + name + QStringLiteral(" (#") + itemNumber + QStringLiteral(")");
    }
    // The name, quantity and unit are joined without any check, so an empty unit would leave two
    // spaces before "in stock".
    QString oaInStock(const QString& name, const QString& qty, const QString& unit) const override {
        return name + QStringLiteral(": ") + qty + QStringLiteral(" ") + unit + QStringLiteral(" in stock");
    }
    QString oaSavedSending() const override { return QStringLiteral("Saved. Sending to the server…"); }
    QString oaSavedSent() const override { return QStringLiteral("Saved and sent to the server."); }
    // Sends the owner to the menu entry by name, so it must match oaCustomerSearch. The name is
    // split over two pieces of the literal, and a text search for it will miss this place.
    QString oaSavedRefused() const override {
        return QStringLiteral(
            "Saved on this device only: the server refused this choice, so customers do not see it. Open Customer "
            "search to change it.");
    }
    // The save on the device has worked and sending follows later, so this is worded as a delay.
    // oaSavedRefused is the case that needs the owner to act.
    QString oaSavedNotYet() const override {
        return QStringLiteral(
            "Saved on this device. Not sent to the server yet; it goes out as soon as this device can reach the "
            "server.");
    }
    QString oaUnpairTitle() const override { return QStringLiteral("Unpair this device?"); }
    QString oaSignOutTitle() const override { return QStringLiteral("Sign out?"); }
    // Goes further than oaSignOutText: besides the removal of data, the device stops being a
    // counter and needs a new pairing code to come back.
    QString oaUnpairText() const override {
        return QStringLiteral(
            "This device stops being a counter of the shop and its data is removed from it. Whatever was already "
            "sent to the server stays there. The owner still lists it under Counters until they remove it. To use it "
            "again, the owner must show a new pairing code.");
    }
    QString oaSignOutText() const override {
        return QStringLiteral(
            "This removes the shop's data from this device. Whatever was already sent to the server stays there.");
    }
    QString oaUnpair() const override { return QStringLiteral("Unpair"); }
    QString oaUnsentChanges(qint64 n) const override {
        // The noun, the verb and the later pronouns all depend on the count, so two full sentences
        // are kept instead of a swapped ending. The singular one reads "1 change has not been
        // sent"; with 3 it is "3 changes have not been sent".
        if (pluralIsOne(n)) {
            return QString::number(n) +
                   QStringLiteral(
                       " change has not been sent to the server yet. Signing out now would lose it. Try "
                       "again once it has been sent.");
        }
        return QString::number(n) +
               QStringLiteral(
                   " changes have not been sent to the server yet. Signing out now would lose them. Try "
                   "again once they have been sent.");
    }
    // One count covers two causes, a change the server refused and something the Wi-Fi dropped,
    // and so the text names both. It also points to the red bar at the bottom, so it relies on
    // that bar's colour and place.
    QString oaNeedsAttention(qint64 n) const override {
        if (pluralIsOne(n)) {
            return QString::number(n) +
                   QStringLiteral(
                       " item needs your attention (a change the server refused, or something the shop's "
                       "Wi-Fi dropped) and has not been looked at. Review it first (the red bar at the "
                       "bottom), then sign out.");
        }
        // Zero has no wording of its own here, so this message makes sense only when something is
        // waiting.
        return QString::number(n) +
               QStringLiteral(
                   " items need your attention (a change the server refused, or something the shop's Wi-Fi "
                   "dropped) and have not been looked at. Review them first (the red bar at the bottom), "
                   "then sign out.");
    }
    QString oaSettingsLine() const override { return QStringLiteral("Shop settings, devices and your account"); }
};

}  // namespace

BillingOwnerTexts* newBillingOwnerTextsEn() { return new BillingOwnerTextsEn; }

}  // namespace tavelko
