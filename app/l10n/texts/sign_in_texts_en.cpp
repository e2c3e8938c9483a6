// English: The session gate, the sign-in screens, pairing a computer and creating a shop.
#include "l10n/app_localizations.h"

namespace tavelko {

// Session gate, sign-in screens and creating a shop.
QString AppLocalizations::finishHeading() const {
    return QStringLiteral("You are signed in, but we could not finish setting up.");
}
QString AppLocalizations::tryAgain() const { return QStringLiteral("Try again"); }
QString AppLocalizations::useDifferentNumber() const { return QStringLiteral("Use a different number"); }
QString AppLocalizations::spInvalidPhone() const {
    return QStringLiteral("That number was not accepted. Check it and try again.");
}
QString AppLocalizations::spWrongCode() const {
    return QStringLiteral("That code is not right. Check it and try again.");
}
QString AppLocalizations::spCodeExpired() const { return QStringLiteral("This code has expired. Send a new code."); }
QString AppLocalizations::spOffline() const { return QStringLiteral("No internet connection. Connect and try again."); }
QString AppLocalizations::spUnavailable() const {
    return QStringLiteral("We could not reach the service. Please try again in a moment.");
}
QString AppLocalizations::spDeviceLimit() const {
    return QStringLiteral(
        "This shop already has the most devices it can have, so this phone cannot be added. On your other phone open Counters, remove a cashier or helper counter you no longer use, then ask for a new code and sign in here again.");
}
QString AppLocalizations::spTooManyWrong() const { return QStringLiteral("Too many wrong tries. Send a new code."); }
QString AppLocalizations::spKeyringClosed() const {
    return QStringLiteral(
        "Your computer's keyring must be open to keep you signed in. Open it, or create it when the computer asks, then send a new code and sign in again.");
}
QString AppLocalizations::soSignInAgain() const { return QStringLiteral("Please sign in again."); }
QString AppLocalizations::soCannotSignIn() const {
    return QStringLiteral("This account cannot sign in on this device.");
}
QString AppLocalizations::soPairAgain() const { return QStringLiteral("Ask the shop owner for a new pairing code."); }
QString AppLocalizations::soKeepData() const {
    return QStringLiteral("Sign in again to send what is waiting. Everything on this device is kept.");
}
QString AppLocalizations::soOtherShop() const {
    return QStringLiteral("This device holds another shop's data. Sign in with the phone number that owns that shop.");
}
QString AppLocalizations::welcomeHeading() const { return QStringLiteral("How will you use Tavelko?"); }
QString AppLocalizations::welcomeShopkeeperTitle() const { return QStringLiteral("Shopkeeper"); }
QString AppLocalizations::welcomeShopkeeperBody() const {
    return QStringLiteral("Bill, stock and profit for your shop");
}
QString AppLocalizations::welcomeSellerTitle() const { return QStringLiteral("Salesperson / Bulk seller"); }
QString AppLocalizations::welcomeSellerBody() const { return QStringLiteral("Find shops running low and send quotes"); }
QString AppLocalizations::welcomeLastUsed() const { return QStringLiteral("Last used"); }
QString AppLocalizations::welcomePairDevice() const {
    return QStringLiteral("Cashier or helper? Pair this device with a shop");
}
QString AppLocalizations::pairLaterTitle() const { return QStringLiteral("Pair this device"); }
QString AppLocalizations::pairLaterText() const {
    return QStringLiteral("Pairing this device with a shop comes with a later version of the app.");
}
QString AppLocalizations::back() const { return QStringLiteral("Back"); }
QString AppLocalizations::signInPhoneTitle() const { return QStringLiteral("Enter your mobile number"); }
QString AppLocalizations::signInCodeTitle() const { return QStringLiteral("Enter the 6-digit code"); }
QString AppLocalizations::signInHelp() const { return QStringLiteral("We will send a 6-digit code by SMS."); }
QString AppLocalizations::signInPhoneLabel() const { return QStringLiteral("Mobile number"); }
QString AppLocalizations::signInSendCode() const { return QStringLiteral("Send code"); }
QString AppLocalizations::signInSending() const { return QStringLiteral("Sending…"); }
QString AppLocalizations::signInCodeSentTo(const QString& number) const {
    return QStringLiteral("Sent by SMS to +91 ") + number;
}
QString AppLocalizations::signInChange() const { return QStringLiteral("Change"); }
QString AppLocalizations::signInCodeLabel() const { return QStringLiteral("6-digit code"); }
QString AppLocalizations::signInSigningIn() const { return QStringLiteral("Signing you in…"); }
QString AppLocalizations::signInChecking() const { return QStringLiteral("Checking the code…"); }
QString AppLocalizations::signInVerify() const { return QStringLiteral("Sign in"); }
QString AppLocalizations::signInResendWait(qint64 seconds) const {
    return QStringLiteral("Send the code again in ") + QString::number(seconds) + QStringLiteral(" s");
}
QString AppLocalizations::signInResend() const { return QStringLiteral("Send the code again"); }
QString AppLocalizations::landSellerOnlyTitle() const { return QStringLiteral("No shop on this number yet"); }
QString AppLocalizations::landSellerOnlyBody() const {
    return QStringLiteral("This number has a salesperson account, but no shop. You can continue as a salesperson.");
}
QString AppLocalizations::landContinueSeller() const { return QStringLiteral("Continue as salesperson"); }
QString AppLocalizations::landCreateShop() const { return QStringLiteral("Create my shop"); }
QString AppLocalizations::landNoSellerTitle() const {
    return QStringLiteral("No salesperson account on this number yet");
}
QString AppLocalizations::landShopOnlyBody() const {
    return QStringLiteral("This number has a shop. Your shop stays exactly as it is.");
}
QString AppLocalizations::landContinueShop() const { return QStringLiteral("Continue to my shop"); }
QString AppLocalizations::landAddSeller() const { return QStringLiteral("Add salesperson account"); }
QString AppLocalizations::landNoSellerBody() const {
    return QStringLiteral("You can create one now. It takes five short steps.");
}
QString AppLocalizations::landCreateSeller() const { return QStringLiteral("Create salesperson account"); }
QString AppLocalizations::landCannotTitle() const { return QStringLiteral("This account cannot sign in"); }
QString AppLocalizations::landCannotBody() const {
    return QStringLiteral("This shop or salesperson account is not active right now.");
}
QString AppLocalizations::pcsTitle() const { return QStringLiteral("Sign in with your phone"); }
QString AppLocalizations::pcsQrLabel() const { return QStringLiteral("Sign-in code for this computer"); }
QString AppLocalizations::pcsCountdown(const QString& time) const {
    return QStringLiteral("This code works for ") + time;
}
QString AppLocalizations::pcsWaiting() const { return QStringLiteral("Waiting for your phone to approve…"); }
QString AppLocalizations::pcsFinishing() const { return QStringLiteral("Approved. Signing in…"); }
QString AppLocalizations::pcsDenied() const { return QStringLiteral("The sign-in was refused on your phone."); }
QString AppLocalizations::pcsNewCode() const { return QStringLiteral("Show a new code"); }
QString AppLocalizations::pcsUseCode() const { return QStringLiteral("Use a phone number and code instead"); }
QString AppLocalizations::pcsStep1Seller() const {
    return QStringLiteral("Open Tavelko on your phone and sign in as a salesperson.");
}
QString AppLocalizations::pcsStep1Owner() const {
    return QStringLiteral("Open Tavelko on your phone and sign in as the shop owner.");
}
QString AppLocalizations::pcsStep2() const { return QStringLiteral("Tap the menu and choose Sign in on a computer."); }
QString AppLocalizations::pcsStep3() const {
    return QStringLiteral("Point the camera at this code, then tap Approve.");
}
QString AppLocalizations::pcsRememberDevice() const { return QStringLiteral("My PC: stay signed in for 30 days"); }
QString AppLocalizations::pcsRememberShared() const { return QStringLiteral("Shared PC: sign out after 12 hours"); }
QString AppLocalizations::pcsDeviceLimit() const {
    return QStringLiteral(
        "This shop already has the most devices it can have, so this computer cannot be added. On your phone open Counters, remove a counter you no longer use, then try again.");
}
QString AppLocalizations::pcsApproverGone() const {
    return QStringLiteral(
        "The account that approved this no longer has that role. Tap Show a new code, then approve from a phone that does.");
}
QString AppLocalizations::pcsOtherShopFor(const QString& supportContact) const {
    const QString contact = supportContact.trimmed();
    return contact.isEmpty() ? pcsOtherShopAskSupportTeam() : pcsOtherShopAsk(contact);
}
QString AppLocalizations::pcsOtherShopAsk(const QString& contact) const {
    return QStringLiteral(
               "This computer already holds another shop's data, so it cannot open this one. Nothing was deleted. Ask ") +
           contact + QStringLiteral(" for help.");
}
QString AppLocalizations::pcsOtherShopAskSupportTeam() const {
    return QStringLiteral(
        "This computer already holds another shop's data, so it cannot open this one. Nothing was deleted. Ask your app's support team for help.");
}
QString AppLocalizations::pcsSessionEnded() const {
    return QStringLiteral(
        "The phone's sign-in ended before this computer could finish. Tap Show a new code and approve again.");
}
QString AppLocalizations::pcsCannotOpen() const {
    return QStringLiteral(
        "This account cannot sign in on this computer in that role. Check the role on your phone, then tap Show a new code.");
}
QString AppLocalizations::pcsOfflineApproved() const {
    return QStringLiteral("Approved, but this computer is not online. Connect it to the internet, then tap Try again.");
}
QString AppLocalizations::pcsUnavailableApproved() const {
    return QStringLiteral("Approved, but the service did not answer. Wait a moment, then tap Try again.");
}
QString AppLocalizations::csTitle() const { return QStringLiteral("Create your shop"); }
QString AppLocalizations::csProgress(qint64 step) const {
    return QStringLiteral("Step ") + QString::number(step) + QStringLiteral(" of 4");
}
QString AppLocalizations::csHeadingAbout() const { return QStringLiteral("About your shop"); }
QString AppLocalizations::csHeadingWhere() const { return QStringLiteral("Where is your shop?"); }
QString AppLocalizations::csHeadingPhotos() const { return QStringLiteral("Two photos"); }
QString AppLocalizations::csHeadingWho() const { return QStringLiteral("Who can see your shop?"); }
QString AppLocalizations::csNext() const { return QStringLiteral("Next"); }
QString AppLocalizations::csCreate() const { return QStringLiteral("Create shop"); }
QString AppLocalizations::csCreating() const { return QStringLiteral("Creating…"); }
QString AppLocalizations::csShopName() const { return QStringLiteral("Shop name"); }
QString AppLocalizations::csUpi() const { return QStringLiteral("Shop UPI ID (optional)"); }
QString AppLocalizations::csUpiHelp() const {
    return QStringLiteral("Customers pay straight to this UPI ID. You can add or change it later.");
}
QString AppLocalizations::csLocation() const { return QStringLiteral("Shop location (optional)"); }
QString AppLocalizations::csLocationHelp() const {
    return QStringLiteral(
        "GPS not working? Type or paste the coordinates here, latitude first. In a map app, press and hold on your shop and copy the numbers. They are saved as typed.");
}
QString AppLocalizations::csArea() const { return QStringLiteral("Area (optional)"); }
QString AppLocalizations::csAreaHelp() const {
    return QStringLiteral("Filled in from your phone's map service when it knows the place. You can change it.");
}
QString AppLocalizations::csAddress() const { return QStringLiteral("Address (optional)"); }
QString AppLocalizations::csAddressHelp() const {
    return QStringLiteral("Sellers see the address only after you accept their quote.");
}
QString AppLocalizations::csNoCamera() const {
    return QStringLiteral(
        "This device has no camera. You can create the shop now and add the photos later from your phone.");
}
QString AppLocalizations::csVisibilityNotice() const {
    return QStringLiteral(
        "Your shop will be shown in customer search from its first day. Customers near you can search for a product and see whether your shop has it in stock: yes or no only. They never see your prices or how many you have. You can turn this off now, or at any time later in the menu under Customer search.");
}
QString AppLocalizations::csVisibleSwitch() const { return QStringLiteral("Show my shop in customer search"); }
QString AppLocalizations::csSellersNotice() const {
    return QStringLiteral(
        "Sellers see your shop name, area, map point and what is low. Your photo, address and phone number only after you accept their quote. You can change this any time in the menu.");
}
QString AppLocalizations::csSellersSwitch() const {
    return QStringLiteral("Let nearby sellers see my low-stock items");
}
QString AppLocalizations::csNameEmpty() const { return QStringLiteral("Enter the name of your shop"); }
QString AppLocalizations::csTooLong(qint64 limit) const {
    return QStringLiteral("Use ") + QString::number(limit) + QStringLiteral(" characters or fewer");
}
QString AppLocalizations::csPlainChars() const {
    return QStringLiteral("Use letters, numbers and common punctuation only");
}
QString AppLocalizations::cpInvalid() const {
    return QStringLiteral("Some details were not accepted. Check them and try again.");
}
QString AppLocalizations::cpNotAllowed() const { return QStringLiteral("This account cannot create a shop."); }
QString AppLocalizations::cpSessionEnded() const {
    return QStringLiteral("Your sign-in has ended. Use a different number to sign in again.");
}
QString AppLocalizations::cpPhotoRejected() const {
    return QStringLiteral("The server did not accept a photo. Take the photos again.");
}
QString AppLocalizations::cpAlreadyHasShop() const {
    return QStringLiteral("This number already has a shop. Use Switch to Shopkeeper.");
}
QString AppLocalizations::sellerSignupTitle() const { return QStringLiteral("Salesperson sign-up"); }

}  // namespace tavelko
