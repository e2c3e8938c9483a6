// MirrorsTexts in English.
#include "l10n/texts/mirrors_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording for last-seen times and for the sheet where an owner shares low
// stock with salespeople. Most methods return one fixed sentence; the three that take a count
// choose between a singular literal and a number joined to a plural ending. The object adds no
// state of its own, so calls can come in any order. Every text in the base interface is pure
// virtual, so a new one needs an override here before the factory at the end compiles again.
class MirrorsTextsEn final : public MirrorsTexts {
public:
    MirrorsTextsEn() : MirrorsTexts(AppLanguage::En) {}

    QString mrSeenNever() const override { return QStringLiteral("never"); }
    QString mrSeenJustNow() const override { return QStringLiteral("just now"); }
    // The count is used as given, with no conversion to larger units: 1 gives "1 minute ago", 0
    // gives "0 minutes ago" and 90 gives "90 minutes ago". Choosing between minutes, hours and
    // days is therefore the caller's task, as is using mrSeenJustNow for very short times.
    QString mrSeenMinutesAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 minute ago") : QString::number(n) + QStringLiteral(" minutes ago");
    }
    QString mrSeenHoursAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 hour ago") : QString::number(n) + QStringLiteral(" hours ago");
    }
    QString mrSeenDaysAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 day ago") : QString::number(n) + QStringLiteral(" days ago");
    }
    QString mrSharingTitle() const override { return QStringLiteral("Share low stock with salespeople"); }
    // Ends in a colon because mrSeeShop and mrSeeProducts complete it as the things that can be
    // seen.
    QString mrSeeIntro() const override {
        return QStringLiteral("When this is on, salespeople who cover your area can see:");
    }
    QString mrSeeShop() const override {
        return QStringLiteral("Your shop's name and exact location, and how far it is from them.");
    }
    QString mrSeeProducts() const override {
        return QStringLiteral(
            "Which of your products are running low: the name, the category, the unit, how many are left, your alert level and since when.");
    }
    // The 15 minutes are part of the sentence and not read from a setting, so a new interval means
    // editing this text in each language.
    QString mrSharingAlerts() const override {
        return QStringLiteral(
            "They may also be told when your products run low: shops they follow closely straight away, every other shop in a summary about every 15 minutes.");
    }
    QString mrSharingNever() const override {
        return QStringLiteral("They never see your prices, costs, sales, profit or phone number.");
    }
    QString mrSharingOffers() const override {
        return QStringLiteral("They can send you restock offers. Nothing is added to your stock until you accept one.");
    }
    QString mrSharingFooter() const override {
        return QStringLiteral("Off by default. A change applies at once. Offers already sent stay open.");
    }
    QString mrSwitchTitle() const override { return QStringLiteral("Share my low stock with salespeople"); }
    QString mrSwitchOn() const override {
        return QStringLiteral("On: salespeople in your area can see your low stock.");
    }
    QString mrSwitchOff() const override { return QStringLiteral("Off: salespeople cannot see your shop."); }
    // Explains why a shop can stay hidden even with sharing on. It quotes the menu entry "Customer
    // search", so renaming that entry means changing this sentence too.
    QString mrNoLocation() const override {
        return QStringLiteral(
            "Your shop has no location yet, so salespeople cannot see it. Add it in the menu under Customer search. It is the same location.");
    }
    QString mrSharingSaved() const override { return QStringLiteral("Saved. It applies at once."); }
    // Differs from mrSharingSaved in that no new setting took effect, so it must not be shown
    // after a successful save.
    QString mrNothingChanged() const override { return QStringLiteral("Nothing was changed."); }
    QString mrSharingSessionEnded() const override {
        return QStringLiteral("Your sign-in ended. Sign in again to change this.");
    }
    QString mrSharingNotAllowed() const override { return QStringLiteral("Only the shop owner can change this."); }
    QString mrSharingNotFound() const override { return QStringLiteral("We could not find your shop on the server."); }
    QString mrSharingOffline() const override {
        return QStringLiteral("No internet connection. This can only be changed while this device is online.");
    }
    QString mrSharingUnavailable() const override {
        return QStringLiteral("We could not reach the service. Please try again in a moment.");
    }
};

}  // namespace

// The caller receives a plain pointer to the base type, and no reference to the object stays
// behind here.
MirrorsTexts* newMirrorsTextsEn() { return new MirrorsTextsEn; }

}  // namespace tavelko
