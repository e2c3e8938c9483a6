/*
 * Declares the words shown about a hub on the shop's Wi-Fi: notes on carts and stock, error texts,
 * and the labels of the screens that run the hub or look for it. Each language fills in the pure
 * virtual methods in a class of its own, which a factory below creates. Some notes take two steps:
 * a short phrase is fetched first and then passed into the sentence that frames it, both from the
 * same set. Q_INVOKABLE lets the texts be called by name through Qt's meta-object system.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the shop network: the hub switch, the LAN key set, finding a hub and a typed
// hub address.
class LanTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Shop-network notes; the phrase arguments are already in the language of the set.
    Q_INVOKABLE virtual QString lanCartPaidBut(const QString& cart, const QString& reason) const = 0;
    // why takes a clause such as lanWhyUnreadable. It stands after a colon and the sentence adds
    // the full stop, so the clause must not end in one.
    Q_INVOKABLE virtual QString lanMessageDropped(const QString& cart, const QString& why) const = 0;
    // what names the step the message was for, such as lanWhatClaim, and is shown in brackets.
    Q_INVOKABLE virtual QString lanMessageUndelivered(const QString& cart, const QString& what) const = 0;
    // The four strings can be swapped without a compile error, so mind the order. The token comes
    // without its #, and the amount is shown exactly as given.
    Q_INVOKABLE virtual QString lanCartExpired(const QString& bill, const QString& counter, const QString& token,
                                               const QString& amount) const = 0;
    // The word for counter is added in front, so pass just the code or name; lanCartExpired shows
    // its counter argument without that word.
    Q_INVOKABLE virtual QString lanStockExpired(const QString& counter, const QString& items) const = 0;
    // The reason phrases complete the "but …" part of lanCartPaidBut.
    Q_INVOKABLE virtual QString lanReasonOtherCounter() const = 0;
    Q_INVOKABLE virtual QString lanReasonAlreadyBilled() const = 0;
    // code is shown as given, in brackets and untranslated.
    Q_INVOKABLE virtual QString lanReasonHubRefused(const QString& code) const = 0;
    Q_INVOKABLE virtual QString lanWhyUnreadable() const = 0;
    Q_INVOKABLE virtual QString lanWhyCartRefused(const QString& code) const = 0;
    Q_INVOKABLE virtual QString lanWhyCancelRefused(const QString& code) const = 0;
    Q_INVOKABLE virtual QString lanWhatSubmit() const = 0;
    Q_INVOKABLE virtual QString lanWhatClaim() const = 0;
    Q_INVOKABLE virtual QString lanWhatComplete() const = 0;
    Q_INVOKABLE virtual QString lanWhatCancel() const = 0;
    // The shop network: hub switch, LAN keys, finding a hub, a typed hub address.
    Q_INVOKABLE virtual QString lnHubNotOwner() const = 0;
    Q_INVOKABLE virtual QString lnHubOffline() const = 0;
    Q_INVOKABLE virtual QString lnSessionEnded() const = 0;
    Q_INVOKABLE virtual QString lnHubNotAllowed() const = 0;
    Q_INVOKABLE virtual QString lnUnavailable() const = 0;
    Q_INVOKABLE virtual QString lnHubNoKey() const = 0;
    Q_INVOKABLE virtual QString lnHubCannotListen() const = 0;
    Q_INVOKABLE virtual QString lnHubStoreFailed() const = 0;
    Q_INVOKABLE virtual QString lnKeyOffline() const = 0;
    Q_INVOKABLE virtual QString lnKeyNotAllowed() const = 0;
    Q_INVOKABLE virtual QString lnKeyWrongDevice() const = 0;
    // Differs from lnHubStoreFailed: here the key stays usable until the app closes.
    Q_INVOKABLE virtual QString lnKeyStoreFailed() const = 0;
    Q_INVOKABLE virtual QString lnReachNoKey() const = 0;
    Q_INVOKABLE virtual QString lnReachUnreachable() const = 0;
    Q_INVOKABLE virtual QString lnReachUnauthorized() const = 0;
    Q_INVOKABLE virtual QString lnReachKeyOutOfDate() const = 0;
    Q_INVOKABLE virtual QString lnReachClockOff() const = 0;
    // The reverse of lnReachUnauthorized: here this device turns down what answered, there the
    // other side turns down this device.
    Q_INVOKABLE virtual QString lnReachUntrusted() const = 0;
    Q_INVOKABLE virtual QString lnReachNoneFound() const = 0;
    // The four address texts run from nothing typed to a readable address outside the shop's
    // network.
    Q_INVOKABLE virtual QString lnAddressEmpty() const = 0;
    Q_INVOKABLE virtual QString lnAddressUnreadable() const = 0;
    Q_INVOKABLE virtual QString lnAddressBadPort() const = 0;
    Q_INVOKABLE virtual QString lnAddressNotLocal() const = 0;
    // The local hub screen.
    Q_INVOKABLE virtual QString lhIntro() const = 0;
    Q_INVOKABLE virtual QString lhSwitchTitle() const = 0;
    Q_INVOKABLE virtual QString lhStatusOff() const = 0;
    Q_INVOKABLE virtual QString lhStatusStarting() const = 0;
    Q_INVOKABLE virtual QString lhStatusOn() const = 0;
    Q_INVOKABLE virtual QString lhKeyChecked() const = 0;
    Q_INVOKABLE virtual QString lhFootnote() const = 0;
    Q_INVOKABLE virtual QString lhAnnounced() const = 0;
    Q_INVOKABLE virtual QString lhNotAnnounced() const = 0;
    Q_INVOKABLE virtual QString lhPortChanged() const = 0;
    Q_INVOKABLE virtual QString lhAddressesIntro() const = 0;
    Q_INVOKABLE virtual QString lhNoAddress() const = 0;
    Q_INVOKABLE virtual QString lhCopy() const = 0;
    Q_INVOKABLE virtual QString lhCheckKey() const = 0;
    // The shop Wi-Fi screen of a counter or helper.
    Q_INVOKABLE virtual QString lcIntro() const = 0;
    Q_INVOKABLE virtual QString lcHasKey() const = 0;
    Q_INVOKABLE virtual QString lcNoKey() const = 0;
    Q_INVOKABLE virtual QString lcGetKey() const = 0;
    Q_INVOKABLE virtual QString lcFind() const = 0;
    // address is joined in as it is, so a port is shown only if the string has one.
    Q_INVOKABLE virtual QString lcLastHub(const QString& address) const = 0;
    Q_INVOKABLE virtual QString lcForget() const = 0;
    Q_INVOKABLE virtual QString lcTypeIntro() const = 0;
    Q_INVOKABLE virtual QString lcAddressLabel() const = 0;
    Q_INVOKABLE virtual QString lcTry() const = 0;
    Q_INVOKABLE virtual QString lcFound(const QString& address) const = 0;
};

// The set of each language, one file each.
LanTexts* newLanTextsEn();
// Each set has the same interface, so callers can switch language by switching the factory.
LanTexts* newLanTextsHi();
LanTexts* newLanTextsKn();

}  // namespace tavelko
