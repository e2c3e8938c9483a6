// LanTexts in English.
#include "l10n/texts/lan_texts.h"

namespace tavelko {
namespace {

// Leaving out Q_OBJECT is enough here because the invokable methods belong to the meta-object of
// LanTexts; a call by name still lands in these overrides.
class LanTextsEn final : public LanTexts {
public:
    // Uses the constructor that LanTexts inherits from TextArea and marks the set as English.
    LanTextsEn() : LanTexts(AppLanguage::En) {}

    // reason continues the sentence after "but ", so it starts in lower case and has no full stop.
    // Cart 17 with lanReasonOtherCounter gives "Cart 17: this counter took payment, but another
    // counter was billing it too. The server will accept…".
    QString lanCartPaidBut(const QString& cart, const QString& reason) const override {
        return QStringLiteral("Cart ") + cart + QStringLiteral(": this counter took payment, but ") + reason +
               QStringLiteral(
                   ". The server will accept only one sale for it. Check that the customer was not charged twice.");
    }
    // why follows a colon and is closed by the full stop of the next piece: "… about cart 17 was
    // dropped: the cart could not be read again to hand it in. The counters may not agree…".
    QString lanMessageDropped(const QString& cart, const QString& why) const override {
        return QStringLiteral("A message to the shop's Wi-Fi hub about cart ") + cart +
               QStringLiteral(" was dropped: ") + why + QStringLiteral(". The counters may not agree on that cart.");
    }
    // The 24 hours are fixed words, not an argument. If the delivery limit changes, this text must
    // change in each language, and so must the two expiry texts below.
    QString lanMessageUndelivered(const QString& cart, const QString& what) const override {
        return QStringLiteral("A message to the shop's Wi-Fi hub about cart ") + cart + QStringLiteral(" (") + what +
               QStringLiteral(
                   ") could not be delivered in 24 hours and was dropped. The counters may not agree on that cart.");
    }
    // counter is used twice, once for where the cart came from and once for whom to ask, so it
    // must read well in both places.
    QString lanCartExpired(const QString& bill, const QString& counter, const QString& token,
                           const QString& amount) const override {
        // With B12, Counter 2, 5 and 80 this starts "Cart B12 from Counter 2 (Token #5, 80) came
        // over the shop's Wi-Fi" and ends "Check with Counter 2 that the customer was served."
        return QStringLiteral("Cart ") + bill + QStringLiteral(" from ") + counter + QStringLiteral(" (Token #") +
               token + QStringLiteral(", ") + amount +
               QStringLiteral(
                   ") came over the shop's Wi-Fi and was not finished in 24 hours, so it was taken off this counter's list. Check with ") +
               counter + QStringLiteral(" that the customer was served.");
    }
    // Here the word counter is part of the text, so C2 gives "A sale at counter C2 (…)", while an
    // argument that already says "Counter 2" would double the word.
    QString lanStockExpired(const QString& counter, const QString& items) const override {
        return QStringLiteral("A sale at counter ") + counter + QStringLiteral(" (") + items +
               QStringLiteral(
                   ") that this counter heard of over the shop's Wi-Fi never reached the server in 24 hours. The stock it took off here was put back. Check that counter's sales.");
    }
    // "too" leans on the frame of lanCartPaidBut, which has just said that this counter took
    // payment.
    QString lanReasonOtherCounter() const override { return QStringLiteral("another counter was billing it too"); }
    // Covers two outcomes in one phrase, billed or turned down, so the reader has to look up which
    // one it was.
    QString lanReasonAlreadyBilled() const override {
        return QStringLiteral("it was already billed or turned down elsewhere");
    }
    // The code stays visible in brackets so it can be quoted when asking for help: X1 gives "the
    // hub refused (X1)".
    QString lanReasonHubRefused(const QString& code) const override {
        return QStringLiteral("the hub refused (") + code + QStringLiteral(")");
    }
    QString lanWhyUnreadable() const override {
        return QStringLiteral("the cart could not be read again to hand it in");
    }
    // "it" is the hub, which lanMessageDropped names before the colon. Used without that sentence,
    // the phrase loses its subject.
    QString lanWhyCartRefused(const QString& code) const override {
        return QStringLiteral("it refused the cart (") + code + QStringLiteral(")");
    }
    // Names the hub in full because "it" stands for the cart here, unlike in the phrase above.
    QString lanWhyCancelRefused(const QString& code) const override {
        return QStringLiteral("the hub refused to cancel it (") + code + QStringLiteral(")");
    }
    // The four what phrases are "-ing" forms because they sit in brackets after the cart: "about
    // cart 17 (handing the cart in) could not be delivered".
    QString lanWhatSubmit() const override { return QStringLiteral("handing the cart in"); }
    QString lanWhatClaim() const override { return QStringLiteral("taking hold of the cart to bill it"); }
    QString lanWhatComplete() const override { return QStringLiteral("finishing its sale"); }
    QString lanWhatCancel() const override { return QStringLiteral("taking the cart back or turning it down"); }
    QString lnHubNotOwner() const override { return QStringLiteral("Only the owner's device can be the shop's hub."); }
    // Says "once" because the internet is needed to turn the hub on, not to keep it running.
    QString lnHubOffline() const override {
        return QStringLiteral("No internet connection. Turning the hub on needs the internet once.");
    }
    QString lnSessionEnded() const override {
        return QStringLiteral("Your sign-in ended. Sign in again, then try once more.");
    }
    QString lnHubNotAllowed() const override { return QStringLiteral("This device is not allowed to be the hub."); }
    // Says nothing about the cause and asks for another try, so it suits a failure that may pass
    // by itself.
    QString lnUnavailable() const override {
        return QStringLiteral("We could not reach the service. Please try again in a moment.");
    }
    // Tells the owner to be online, since turning the hub on again needs the internet.
    QString lnHubNoKey() const override {
        return QStringLiteral("This device lost the hub's key. Turn the hub on again while it is online.");
    }
    QString lnHubCannotListen() const override {
        return QStringLiteral(
            "This device could not start listening on the Wi-Fi. Check that it is connected to the shop's Wi-Fi.");
    }
    // Promises nothing about the hub running, unlike lnKeyStoreFailed, which says how long the key
    // still works.
    QString lnHubStoreFailed() const override {
        return QStringLiteral("This device could not save the hub's key safely. Try again later.");
    }
    QString lnKeyOffline() const override {
        return QStringLiteral("No internet connection. The Wi-Fi key is fetched once while this device is online.");
    }
    QString lnKeyNotAllowed() const override {
        return QStringLiteral("This device is no longer part of the shop, so it cannot use the shop's Wi-Fi hub.");
    }
    // "Nothing was saved" is a promise to the user: show this text only where the answer was
    // thrown away before the key was stored.
    QString lnKeyWrongDevice() const override {
        return QStringLiteral("The service answered for a different device. Nothing was saved.");
    }
    // The key is still held in memory, so the text gives the limit, until the app closes, and not
    // a plain failure.
    QString lnKeyStoreFailed() const override {
        return QStringLiteral(
            "This device could not save the key safely. The hub works until the app closes; try again later.");
    }
    QString lnReachNoKey() const override {
        return QStringLiteral("This device has no Wi-Fi key yet. Connect to the internet once, then try again.");
    }
    // For silence at one given address; when a search finds no hub at all, lnReachNoneFound fits
    // instead.
    QString lnReachUnreachable() const override {
        return QStringLiteral(
            "Nothing answered at that address. Check that the owner's phone is on the same Wi-Fi and the hub is on.");
    }
    // Gives two possible causes because a refusal alone does not tell another shop's hub from a
    // wrong address.
    QString lnReachUnauthorized() const override {
        return QStringLiteral(
            "Something answered but did not accept this device. It may be another shop's hub, or the address is wrong.");
    }
    // The remedy is the internet and not the hub, because a newer key is fetched from the service.
    QString lnReachKeyOutOfDate() const override {
        return QStringLiteral("The hub uses a newer key. Connect to the internet once so this device can fetch it.");
    }
    // Asks for both clocks to be set, since the difference does not show which of the two is
    // wrong.
    QString lnReachClockOff() const override {
        return QStringLiteral("This device's clock is too far from the hub's. Set both to automatic time.");
    }
    QString lnReachUntrusted() const override {
        return QStringLiteral("Something answered but it is not the shop's hub, so it was ignored.");
    }
    QString lnReachNoneFound() const override {
        return QStringLiteral(
            "No hub of this shop was found on the Wi-Fi. Ask the owner to turn the hub on, or type its address.");
    }
    // The sample address is fixed text and not the address of a real hub. It shows the port after
    // a colon.
    QString lnAddressEmpty() const override {
        return QStringLiteral("Type the hub's address, for example 192.168.1.20:47831.");
    }
    // Shows the form with and without a port, so the parser that this text belongs to has to
    // accept both.
    QString lnAddressUnreadable() const override {
        return QStringLiteral("That is not an address. Use the form 192.168.1.20 or 192.168.1.20:47831.");
    }
    // 65535 is the largest 16-bit port number, and 0 is left out, so the range starts at 1.
    QString lnAddressBadPort() const override { return QStringLiteral("The port must be a number from 1 to 65535."); }
    // Quotes the screen name "Local hub", as lcTypeIntro does; if that screen is renamed, both
    // texts must follow.
    QString lnAddressNotLocal() const override {
        return QStringLiteral(
            "That address is not on the shop's own network. Use the address shown on the owner's Local hub screen.");
    }
    QString lhIntro() const override {
        return QStringLiteral(
            "When the internet is down, the counters in your shop can still hand carts to this phone and tell each other about stock over the shop's Wi-Fi. Billing never waits for it.");
    }
    QString lhSwitchTitle() const override { return QStringLiteral("Use this device as the shop's hub"); }
    QString lhStatusOff() const override { return QStringLiteral("The hub is off."); }
    // Ends in the single ellipsis character, not three dots, so the file has to stay UTF-8.
    QString lhStatusStarting() const override { return QStringLiteral("Starting…"); }
    QString lhStatusOn() const override { return QStringLiteral("The hub is on."); }
    QString lhKeyChecked() const override { return QStringLiteral("Checked the shop's Wi-Fi key with the service."); }
    // Tells the owner that the hub lives as long as the app is open and awake. If it ever runs in
    // the background, this text must change.
    QString lhFootnote() const override {
        return QStringLiteral(
            "Keep this app open on the shop's Wi-Fi. Closing it, or letting the phone sleep, stops the hub. Everything the counters do reaches the cloud as usual when the internet is back.");
    }
    QString lhAnnounced() const override {
        return QStringLiteral("Counters on the same Wi-Fi find the hub by themselves.");
    }
    // The hub can still be on in this case; what fails is being found, so typing the address is
    // the way left.
    QString lhNotAnnounced() const override {
        return QStringLiteral("The hub could not announce itself on this Wi-Fi. Counters need to type its address.");
    }
    // Counters that find the hub by themselves are not affected, so the text speaks to those that
    // typed an address.
    QString lhPortChanged() const override {
        return QStringLiteral(
            "The usual port was in use, so another one was chosen. Counters that typed the old address need the new one.");
    }
    // Ends in a colon because the addresses are shown after it.
    QString lhAddressesIntro() const override {
        return QStringLiteral("If a counter cannot find the hub, type one of these addresses there:");
    }
    QString lhNoAddress() const override { return QStringLiteral("This device is not on a Wi-Fi network right now."); }
    QString lhCopy() const override { return QStringLiteral("Copy"); }
    QString lhCheckKey() const override { return QStringLiteral("Check the Wi-Fi key with the service"); }
    // The counter's side of lhIntro: there the carts come to "this phone", here they go through
    // "the owner's phone".
    QString lcIntro() const override {
        return QStringLiteral(
            "When the internet is down, this device can hand over carts and share stock with the other counters through the owner's phone, over the shop's Wi-Fi. Billing never waits for it.");
    }
    QString lcHasKey() const override { return QStringLiteral("This device has the Wi-Fi key."); }
    QString lcNoKey() const override { return QStringLiteral("This device has no Wi-Fi key yet."); }
    QString lcGetKey() const override { return QStringLiteral("Get the key"); }
    QString lcFind() const override { return QStringLiteral("Find the hub"); }
    // The label brings the colon and space, so an empty address would leave "Last hub: " with
    // nothing behind it.
    QString lcLastHub(const QString& address) const override { return QStringLiteral("Last hub: ") + address; }
    QString lcForget() const override { return QStringLiteral("Forget"); }
    QString lcTypeIntro() const override {
        return QStringLiteral("If it cannot be found, type the address shown on the owner's Local hub screen:");
    }
    QString lcAddressLabel() const override { return QStringLiteral("Hub address"); }
    QString lcTry() const override { return QStringLiteral("Try this address"); }
    QString lcFound(const QString& address) const override {
        return QStringLiteral("Found the shop's hub at ") + address + QStringLiteral(".");
    }
};

}  // namespace

// Returns the base type, so callers need no knowledge of the class; deleting through that pointer
// works because QObject has a virtual destructor.
LanTexts* newLanTextsEn() { return new LanTextsEn; }

}  // namespace tavelko
