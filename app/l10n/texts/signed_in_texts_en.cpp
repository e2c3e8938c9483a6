// SignedInTexts in English.
#include "l10n/texts/signed_in_texts.h"

namespace tavelko {
namespace {

// Writes plain decimal digits with no grouping, so 1500 becomes "1500". The overrides below call
// their count v although the header calls it n: a parameter named n would hide this function and
// n(v) would not compile.
QString n(qint64 v) { return QString::number(v); }

// The English wording of the signed-in devices screen. Every text in SignedInTexts is pure
// virtual, so leaving one out here makes the class abstract and breaks newSignedInTextsEn at
// compile time. The class needs no Q_OBJECT of its own: the invokable methods are declared on the
// base, and calls through it reach these overrides.
class SignedInTextsEn final : public SignedInTexts {
public:
    SignedInTextsEn() : SignedInTexts(AppLanguage::En) {}

    QString sdRefresh() const override { return QStringLiteral("Refresh"); }
    QString sdSessionEnded() const override {
        return QStringLiteral("Your sign-in has ended. Sign in again to see and manage your devices.");
    }
    QString sdSignInAgain() const override { return QStringLiteral("Sign in again"); }
    QString sdTryAgain() const override { return QStringLiteral("Try again"); }
    QString sdThisDevice() const override { return QStringLiteral("This device"); }
    QString sdOtherDevices() const override { return QStringLiteral("Your other devices"); }
    QString sdNoOthers() const override { return QStringLiteral("You are not signed in on any other device."); }
    QString sdCountersTitle() const override { return QStringLiteral("Counters"); }
    // "There" means the counters page that the row leads to, not this screen, so the sentence
    // depends on standing beside sdCountersTitle.
    QString sdCountersLine() const override {
        return QStringLiteral("Cashier and helper counters of your shop. Add or remove them there.");
    }
    QString sdSignOutAllLine() const override {
        return QStringLiteral("Ends every sign-in of this account, including this phone.");
    }
    QString sdSignOutAll() const override { return QStringLiteral("Sign out from all devices"); }
    QString sdLimitNote() const override {
        // Neighbouring pieces are joined into one literal with nothing added between them. The
        // space before the closing quote is part of the text; without it this would read
        // "andthere".
        return QStringLiteral(
            "Signing a device out only stops it from syncing. Shop data already on a lost phone stays on it, and "
            "there is no app lock yet. After a sign-out that device can still work for up to 15 minutes.");
    }
    // Stands in for a device that has no label. Passed on as the name, it gives "Sign out Phone?"
    // in sdSignOutOneTitle.
    QString sdPhone() const override { return QStringLiteral("Phone"); }
    QString sdShopkeeper() const override { return QStringLiteral("Shopkeeper"); }
    QString sdSalesperson() const override { return QStringLiteral("Salesperson"); }
    QString sdCounter(const QString& code) const override { return QStringLiteral("Counter ") + code; }
    QString sdSeenJustNow() const override { return QStringLiteral("Last seen just now"); }
    // The caller has already worked out the unit and nothing is converted here: 5 gives "Last seen
    // 5 minutes ago" and 90 stays 90 minutes. Zero would take the plural, so sdSeenJustNow is the
    // better text for it.
    QString sdSeenMinutes(qint64 v) const override {
        return v == 1 ? QStringLiteral("Last seen 1 minute ago")
                      : QStringLiteral("Last seen ") + n(v) + QStringLiteral(" minutes ago");
    }
    QString sdSeenHours(qint64 v) const override {
        return v == 1 ? QStringLiteral("Last seen 1 hour ago")
                      : QStringLiteral("Last seen ") + n(v) + QStringLiteral(" hours ago");
    }
    QString sdSeenDays(qint64 v) const override {
        return v == 1 ? QStringLiteral("Last seen 1 day ago")
                      : QStringLiteral("Last seen ") + n(v) + QStringLiteral(" days ago");
    }
    QString sdSignOut() const override { return QStringLiteral("Sign out"); }
    QString sdSignOutOneTitle(const QString& name) const override {
        return QStringLiteral("Sign out ") + name + QStringLiteral("?");
    }
    // "See the note below" refers to sdLimitNote, so that note has to stay visible beneath this
    // text for the pointer to make sense.
    QString sdSignOutOneBody() const override {
        return QStringLiteral(
            "This device stops syncing with your shop and must sign in again with a code. Shop data already on it "
            "stays on it (see the note below).");
    }
    QString sdCancel() const override { return QStringLiteral("Cancel"); }
    QString sdSignedOut(const QString& name) const override { return name + QStringLiteral(" was signed out."); }
    // The version for a salesperson leaves out the counters and the removal of shop data, which
    // sdAllBody adds for a shop.
    QString sdAllBodySeller() const override {
        return QStringLiteral(
            "You will be signed out on this phone and on every other phone or computer where you are signed in. To "
            "sign in again you need a new one-time code.");
    }
    // Its line about counters that keep working holds as long as the sdRemoveCounters option is
    // not chosen; sdRemoveWarning describes what happens when it is.
    QString sdAllBody() const override {
        return QStringLiteral(
            "You will be signed out on this phone and on every other phone or computer where you are signed in. "
            "Cashier and helper counters keep working. To sign in again you need a new one-time code. As with Sign "
            "out, the shop's data is removed from this phone.");
    }
    QString sdRemoveCounters() const override { return QStringLiteral("Also remove all cashier and helper counters"); }
    QString sdRemoveWarning() const override {
        return QStringLiteral("Removing a counter deletes its data on that device, including sales not yet sent.");
    }
    QString sdAllConfirm() const override { return QStringLiteral("Sign out everywhere"); }
    QString sdUnsent(qint64 v) const override {
        // The two forms are separate full texts because more than the noun changes: "has" and "it"
        // become "have" and "them". A count of 3 starts "3 changes have not been sent".
        if (v == 1)
            return QStringLiteral(
                "1 change has not been sent to the server yet. Signing out now would lose it. Try again once it has "
                "been sent.");
        return n(v) + QStringLiteral(
                          " changes have not been sent to the server yet. Signing out now would lose them. Try again "
                          "once they have been sent.");
    }
    // Unlike sdUnsent, where waiting is enough, these items need the user to look at them first.
    // Zero would read "0 items need your attention", so the text suits a count of at least one.
    QString sdAttention(qint64 v) const override {
        if (v == 1)
            return QStringLiteral(
                "1 item needs your attention (a change the server refused, or something the shop's Wi-Fi dropped) "
                "and has not been looked at. Review it first (the red bar at the bottom), then sign out.");
        return n(v) + QStringLiteral(
                          " items need your attention (a change the server refused, or something the shop's Wi-Fi "
                          "dropped) and have not been looked at. Review them first (the red bar at the bottom), then "
                          "sign out.");
    }
    QString sdStillSignedIn() const override { return QStringLiteral("You are still signed in on this phone."); }
    // Tells the user that a failed attempt still had an effect: counters removed before the
    // failure stay removed, even if sdStillSignedIn is true of the phone.
    QString sdCountersRemoved(qint64 v) const override {
        return v == 1 ? QStringLiteral("1 counter was removed before the problem.")
                      : n(v) + QStringLiteral(" counters were removed before the problem.");
    }
    QString sdNotAllowed() const override { return QStringLiteral("This device is not allowed to do that."); }
    QString sdNotAccepted() const override {
        return QStringLiteral("The server did not accept that. Please try again.");
    }
    QString sdTooManyUnknown() const override {
        return QStringLiteral("Too many tries. Please wait a little and try again.");
    }
    QString sdTooManySeconds(qint64 v) const override {
        // The parentheses around the choice are required, because + binds tighter than ?: and the
        // condition would otherwise swallow the opening text. With 30 the result is "Too many
        // tries. Please wait 30 seconds and try again."
        return QStringLiteral("Too many tries. Please wait ") +
               (v == 1 ? QStringLiteral("1 second") : n(v) + QStringLiteral(" seconds")) +
               QStringLiteral(" and try again.");
    }
    // Expects whole minutes from the caller, who also chooses between this, sdTooManySeconds and,
    // when the wait is not known, sdTooManyUnknown.
    QString sdTooManyMinutes(qint64 v) const override {
        return QStringLiteral("Too many tries. Please wait ") +
               (v == 1 ? QStringLiteral("1 minute") : n(v) + QStringLiteral(" minutes")) +
               QStringLiteral(" and try again.");
    }
    QString sdOffline() const override {
        return QStringLiteral("No internet connection. This screen needs the internet. Billing is not affected.");
    }
    QString sdUnavailable() const override {
        return QStringLiteral("We could not reach the service. Please try again in a moment.");
    }
};

}  // namespace

// Returns a fresh object each time as the base type. Nothing here stores or deletes it, so the
// caller has to see to its lifetime.
SignedInTexts* newSignedInTextsEn() { return new SignedInTextsEn; }

}  // namespace tavelko
