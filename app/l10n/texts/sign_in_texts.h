/*
 * Defines the wording of one group of screens as an interface: a screen holds a SignInTexts and
 * asks for a sentence by method, and the object behind it decides the language. The sentences are
 * pure virtual, so a language class that leaves one out stays abstract and cannot be created. A
 * sentence with a live value takes it as an argument, so each language can place it where its
 * grammar wants it. The one choice made here is which other-shop sentence to show, and that calls
 * back into the language's own wording. The class adds no fields, so the calls need no order.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The session gate, the sign-in screens, pairing a computer and creating a shop.
class SignInTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Session gate, sign-in screens and creating a shop.
    Q_INVOKABLE virtual QString finishHeading() const = 0;
    // Other sentences quote this label word for word, such as pcsOfflineApproved() and
    // pcsUnavailableApproved(), so within one language the label and those sentences have to
    // change together.
    Q_INVOKABLE virtual QString tryAgain() const = 0;
    Q_INVOKABLE virtual QString useDifferentNumber() const = 0;
    Q_INVOKABLE virtual QString spInvalidPhone() const = 0;
    Q_INVOKABLE virtual QString spWrongCode() const = 0;
    Q_INVOKABLE virtual QString spCodeExpired() const = 0;
    Q_INVOKABLE virtual QString spOffline() const = 0;
    Q_INVOKABLE virtual QString spUnavailable() const = 0;
    Q_INVOKABLE virtual QString spDeviceLimit() const = 0;
    Q_INVOKABLE virtual QString spTooManyWrong() const = 0;
    // The desktop's keyring did not take the session in time.
    Q_INVOKABLE virtual QString spKeyringClosed() const = 0;
    Q_INVOKABLE virtual QString soSignInAgain() const = 0;
    Q_INVOKABLE virtual QString soCannotSignIn() const = 0;
    Q_INVOKABLE virtual QString soPairAgain() const = 0;
    Q_INVOKABLE virtual QString soKeepData() const = 0;
    Q_INVOKABLE virtual QString soOtherShop() const = 0;
    Q_INVOKABLE virtual QString welcomeHeading() const = 0;
    Q_INVOKABLE virtual QString welcomeShopkeeperTitle() const = 0;
    Q_INVOKABLE virtual QString welcomeShopkeeperBody() const = 0;
    Q_INVOKABLE virtual QString welcomeSellerTitle() const = 0;
    Q_INVOKABLE virtual QString welcomeSellerBody() const = 0;
    Q_INVOKABLE virtual QString welcomeLastUsed() const = 0;
    Q_INVOKABLE virtual QString welcomePairDevice() const = 0;
    Q_INVOKABLE virtual QString back() const = 0;
    Q_INVOKABLE virtual QString signInPhoneTitle() const = 0;
    Q_INVOKABLE virtual QString signInCodeTitle() const = 0;
    Q_INVOKABLE virtual QString signInHelp() const = 0;
    Q_INVOKABLE virtual QString signInPhoneLabel() const = 0;
    Q_INVOKABLE virtual QString signInSendCode() const = 0;
    Q_INVOKABLE virtual QString signInSending() const = 0;
    // Takes the number without its country code: the English and Hindi sentences put +91 in front
    // of it themselves.
    Q_INVOKABLE virtual QString signInCodeSentTo(const QString& number) const = 0;
    Q_INVOKABLE virtual QString signInChange() const = 0;
    Q_INVOKABLE virtual QString signInCodeLabel() const = 0;
    Q_INVOKABLE virtual QString signInSigningIn() const = 0;
    Q_INVOKABLE virtual QString signInChecking() const = 0;
    Q_INVOKABLE virtual QString signInVerify() const = 0;
    // Only formats the count it is given. The caller runs the timer and asks again for each new
    // value.
    Q_INVOKABLE virtual QString signInResendWait(qint64 seconds) const = 0;
    Q_INVOKABLE virtual QString signInResend() const = 0;
    Q_INVOKABLE virtual QString landSellerOnlyTitle() const = 0;
    Q_INVOKABLE virtual QString landSellerOnlyBody() const = 0;
    Q_INVOKABLE virtual QString landContinueSeller() const = 0;
    Q_INVOKABLE virtual QString landCreateShop() const = 0;
    Q_INVOKABLE virtual QString landNoSellerTitle() const = 0;
    Q_INVOKABLE virtual QString landShopOnlyBody() const = 0;
    Q_INVOKABLE virtual QString landContinueShop() const = 0;
    Q_INVOKABLE virtual QString landAddSeller() const = 0;
    Q_INVOKABLE virtual QString landNoSellerBody() const = 0;
    Q_INVOKABLE virtual QString landCreateSeller() const = 0;
    Q_INVOKABLE virtual QString landCannotTitle() const = 0;
    Q_INVOKABLE virtual QString landCannotBody() const = 0;
    Q_INVOKABLE virtual QString pcsTitle() const = 0;
    Q_INVOKABLE virtual QString pcsQrLabel() const = 0;
    // The time arrives as finished text, such as "2:30", and goes into the sentence without a
    // unit.
    Q_INVOKABLE virtual QString pcsCountdown(const QString& time) const = 0;
    Q_INVOKABLE virtual QString pcsWaiting() const = 0;
    Q_INVOKABLE virtual QString pcsFinishing() const = 0;
    Q_INVOKABLE virtual QString pcsDenied() const = 0;
    Q_INVOKABLE virtual QString pcsNewCode() const = 0;
    Q_INVOKABLE virtual QString pcsUseCode() const = 0;
    // Step 1 depends on the role, so a screen shows this or pcsStep1Owner(); steps 2 and 3 read
    // the same for both.
    Q_INVOKABLE virtual QString pcsStep1Seller() const = 0;
    Q_INVOKABLE virtual QString pcsStep1Owner() const = 0;
    Q_INVOKABLE virtual QString pcsStep2() const = 0;
    Q_INVOKABLE virtual QString pcsStep3() const = 0;
    Q_INVOKABLE virtual QString pcsRememberDevice() const = 0;
    Q_INVOKABLE virtual QString pcsRememberShared() const = 0;
    Q_INVOKABLE virtual QString pcsDeviceLimit() const = 0;
    Q_INVOKABLE virtual QString pcsApproverGone() const = 0;
    // The other-shop sentence names the build's support contact, or the app's support team
    // when the build names none.
    Q_INVOKABLE QString pcsOtherShop() const { return pcsOtherShopFor(buildSupportContact()); }
    // Takes the contact as an argument so that the choice does not depend on the build. It is not
    // Q_INVOKABLE, so QML gets the sentence through pcsOtherShop().
    QString pcsOtherShopFor(const QString& supportContact) const {
        // Trimming comes before the empty test, so a contact of three spaces counts as none and "
        // help desk " is shown as "help desk". A null QString is empty as well.
        const QString contact = supportContact.trimmed();
        return contact.isEmpty() ? pcsOtherShopAskSupportTeam() : pcsOtherShopAsk(contact);
    }
    // Needs a contact with visible text, because the sentence is built around it and an empty one
    // would leave a gap. pcsOtherShopFor() makes sure of that before it calls.
    Q_INVOKABLE virtual QString pcsOtherShopAsk(const QString& contact) const = 0;
    // A whole sentence of its own, not a spare word passed to pcsOtherShopAsk(), so each language
    // can phrase it freely.
    Q_INVOKABLE virtual QString pcsOtherShopAskSupportTeam() const = 0;
    Q_INVOKABLE virtual QString pcsSessionEnded() const = 0;
    Q_INVOKABLE virtual QString pcsCannotOpen() const = 0;
    Q_INVOKABLE virtual QString pcsOfflineApproved() const = 0;
    Q_INVOKABLE virtual QString pcsUnavailableApproved() const = 0;
    Q_INVOKABLE virtual QString csTitle() const = 0;
    // Steps count from 1. The total is part of each language's wording, so adding or removing a
    // step means editing every set.
    Q_INVOKABLE virtual QString csProgress(qint64 step) const = 0;
    Q_INVOKABLE virtual QString csHeadingAbout() const = 0;
    Q_INVOKABLE virtual QString csHeadingWhere() const = 0;
    Q_INVOKABLE virtual QString csHeadingPhotos() const = 0;
    Q_INVOKABLE virtual QString csHeadingWho() const = 0;
    Q_INVOKABLE virtual QString csNext() const = 0;
    Q_INVOKABLE virtual QString csCreate() const = 0;
    Q_INVOKABLE virtual QString csCreating() const = 0;
    Q_INVOKABLE virtual QString csShopName() const = 0;
    Q_INVOKABLE virtual QString csUpi() const = 0;
    Q_INVOKABLE virtual QString csUpiHelp() const = 0;
    Q_INVOKABLE virtual QString csLocation() const = 0;
    Q_INVOKABLE virtual QString csLocationHelp() const = 0;
    Q_INVOKABLE virtual QString csArea() const = 0;
    Q_INVOKABLE virtual QString csAreaHelp() const = 0;
    Q_INVOKABLE virtual QString csAddress() const = 0;
    Q_INVOKABLE virtual QString csAddressHelp() const = 0;
    Q_INVOKABLE virtual QString csNoCamera() const = 0;
    Q_INVOKABLE virtual QString csVisibilityNotice() const = 0;
    Q_INVOKABLE virtual QString csVisibleSwitch() const = 0;
    Q_INVOKABLE virtual QString csSellersNotice() const = 0;
    Q_INVOKABLE virtual QString csSellersSwitch() const = 0;
    Q_INVOKABLE virtual QString csNameEmpty() const = 0;
    // The limit is the largest length still accepted, not the first one refused.
    Q_INVOKABLE virtual QString csTooLong(qint64 limit) const = 0;
    Q_INVOKABLE virtual QString csPlainChars() const = 0;
    Q_INVOKABLE virtual QString cpInvalid() const = 0;
    Q_INVOKABLE virtual QString cpNotAllowed() const = 0;
    Q_INVOKABLE virtual QString cpSessionEnded() const = 0;
    Q_INVOKABLE virtual QString cpPhotoRejected() const = 0;
    Q_INVOKABLE virtual QString cpAlreadyHasShop() const = 0;
    Q_INVOKABLE virtual QString sellerSignupTitle() const = 0;
};

// The set of each language, one file each.
SignInTexts* newSignInTextsEn();
// Each call makes a new object and gives it no parent here, so its lifetime is up to the caller.
SignInTexts* newSignInTextsHi();
SignInTexts* newSignInTextsKn();

}  // namespace tavelko
