// SignInTexts in English.
#include "l10n/texts/sign_in_texts.h"

namespace tavelko {
namespace {

// Sits in the unnamed namespace, so newSignInTextsEn() is the way to get one. It has no Q_OBJECT
// of its own: QML finds the methods through the meta-object of SignInTexts, and the virtual call
// then lands here. A method added only to this class would therefore not be visible to QML.
class SignInTextsEn final : public SignInTexts {
public:
    // Uses the constructor SignInTexts inherits from TextArea. The language tag has to match the
    // language of the sentences below, since nothing compares the two.
    SignInTextsEn() : SignInTexts(AppLanguage::En) {}

    // Session gate, sign-in screens and creating a shop.
    QString finishHeading() const override {
        // Says first that the sign-in itself worked, so the user does not start over with a new
        // code when only the setup after it failed.
        return QStringLiteral("You are signed in, but we could not finish setting up.");
    }
    QString tryAgain() const override { return QStringLiteral("Try again"); }
    QString useDifferentNumber() const override { return QStringLiteral("Use a different number"); }
    QString spInvalidPhone() const override {
        return QStringLiteral("That number was not accepted. Check it and try again.");
    }
    // A wrong code can be typed again, so this one asks for a check. spCodeExpired() and
    // spTooManyWrong() ask for a new code instead, because there the old one is of no more use.
    QString spWrongCode() const override { return QStringLiteral("That code is not right. Check it and try again."); }
    QString spCodeExpired() const override { return QStringLiteral("This code has expired. Send a new code."); }
    QString spOffline() const override { return QStringLiteral("No internet connection. Connect and try again."); }
    // Kept apart from spOffline(): here the device may well be online, so the advice is to wait,
    // not to look at the connection.
    QString spUnavailable() const override {
        return QStringLiteral("We could not reach the service. Please try again in a moment.");
    }
    // Speaks of "this phone" and ends with asking for a new code, because the phone sign-in has to
    // be done again once a place is free. pcsDeviceLimit() is the same case worded for a computer.
    QString spDeviceLimit() const override {
        return QStringLiteral(
            "This shop already has the most devices it can have, so this phone cannot be added. On your other phone open Counters, remove a cashier or helper counter you no longer use, then ask for a new code and sign in here again.");
    }
    QString spTooManyWrong() const override { return QStringLiteral("Too many wrong tries. Send a new code."); }
    // Opening the keyring does not revive the failed sign-in, so the steps go on to a new code. It
    // covers both a locked keyring and one that does not exist yet.
    QString spKeyringClosed() const override {
        return QStringLiteral(
            "Your computer's keyring must be open to keep you signed in. Open it, or create it when the computer asks, then send a new code and sign in again.");
    }
    QString soSignInAgain() const override { return QStringLiteral("Please sign in again."); }
    QString soCannotSignIn() const override { return QStringLiteral("This account cannot sign in on this device."); }
    QString soPairAgain() const override { return QStringLiteral("Ask the shop owner for a new pairing code."); }
    // Promises that the data on the device is kept, so show it only where signing out has left
    // unsent work in place.
    QString soKeepData() const override {
        return QStringLiteral("Sign in again to send what is waiting. Everything on this device is kept.");
    }
    // Asks for the number that owns the shop already on the device, not for the one just tried.
    QString soOtherShop() const override {
        return QStringLiteral(
            "This device holds another shop's data. Sign in with the phone number that owns that shop.");
    }
    QString welcomeHeading() const override { return QStringLiteral("How will you use Tavelko?"); }
    QString welcomeShopkeeperTitle() const override { return QStringLiteral("Shopkeeper"); }
    QString welcomeShopkeeperBody() const override { return QStringLiteral("Bill, stock and profit for your shop"); }
    QString welcomeSellerTitle() const override { return QStringLiteral("Salesperson / Bulk seller"); }
    QString welcomeSellerBody() const override { return QStringLiteral("Find shops running low and send quotes"); }
    QString welcomeLastUsed() const override { return QStringLiteral("Last used"); }
    QString welcomePairDevice() const override {
        return QStringLiteral("Cashier or helper? Pair this device with a shop");
    }
    QString back() const override { return QStringLiteral("Back"); }
    QString signInPhoneTitle() const override { return QStringLiteral("Enter your mobile number"); }
    // The code length is spelled out here, in signInHelp() and in signInCodeLabel(). A change of
    // length has to reach all three.
    QString signInCodeTitle() const override { return QStringLiteral("Enter the 6-digit code"); }
    QString signInHelp() const override { return QStringLiteral("We will send a 6-digit code by SMS."); }
    QString signInPhoneLabel() const override { return QStringLiteral("Mobile number"); }
    QString signInSendCode() const override { return QStringLiteral("Send code"); }
    QString signInSending() const override { return QStringLiteral("Sending…"); }
    // The number is appended exactly as given: 12345 gives "Sent by SMS to +91 12345". One that
    // already starts with +91 would show the prefix twice.
    QString signInCodeSentTo(const QString& number) const override {
        return QStringLiteral("Sent by SMS to +91 ") + number;
    }
    QString signInChange() const override { return QStringLiteral("Change"); }
    QString signInCodeLabel() const override { return QStringLiteral("6-digit code"); }
    QString signInSigningIn() const override { return QStringLiteral("Signing you in…"); }
    QString signInChecking() const override { return QStringLiteral("Checking the code…"); }
    QString signInVerify() const override { return QStringLiteral("Sign in"); }
    // A value of 30 gives "Send the code again in 30 s". QString::number() writes plain digits
    // without group separators, whatever the system locale. Zero still gives a waiting text, so
    // the caller has to switch to signInResend() when the wait is over.
    QString signInResendWait(qint64 seconds) const override {
        return QStringLiteral("Send the code again in ") + QString::number(seconds) + QStringLiteral(" s");
    }
    QString signInResend() const override { return QStringLiteral("Send the code again"); }
    QString landSellerOnlyTitle() const override { return QStringLiteral("No shop on this number yet"); }
    QString landSellerOnlyBody() const override {
        return QStringLiteral("This number has a salesperson account, but no shop. You can continue as a salesperson.");
    }
    QString landContinueSeller() const override { return QStringLiteral("Continue as salesperson"); }
    QString landCreateShop() const override { return QStringLiteral("Create my shop"); }
    QString landNoSellerTitle() const override { return QStringLiteral("No salesperson account on this number yet"); }
    // Reads under landNoSellerTitle() when the number does have a shop, and reassures the owner
    // that adding a salesperson account leaves it alone. landNoSellerBody() fits the same title
    // without mentioning a shop.
    QString landShopOnlyBody() const override {
        return QStringLiteral("This number has a shop. Your shop stays exactly as it is.");
    }
    QString landContinueShop() const override { return QStringLiteral("Continue to my shop"); }
    QString landAddSeller() const override { return QStringLiteral("Add salesperson account"); }
    // The count of five belongs to the salesperson sign-up, not to the four steps in csProgress(),
    // and is fixed text.
    QString landNoSellerBody() const override {
        return QStringLiteral("You can create one now. It takes five short steps.");
    }
    QString landCreateSeller() const override { return QStringLiteral("Create salesperson account"); }
    QString landCannotTitle() const override { return QStringLiteral("This account cannot sign in"); }
    QString landCannotBody() const override {
        return QStringLiteral("This shop or salesperson account is not active right now.");
    }
    QString pcsTitle() const override { return QStringLiteral("Sign in with your phone"); }
    QString pcsQrLabel() const override { return QStringLiteral("Sign-in code for this computer"); }
    // The time goes last, so it is simply appended: "2:30" gives "This code works for 2:30".
    QString pcsCountdown(const QString& time) const override { return QStringLiteral("This code works for ") + time; }
    QString pcsWaiting() const override { return QStringLiteral("Waiting for your phone to approve…"); }
    QString pcsFinishing() const override { return QStringLiteral("Approved. Signing in…"); }
    QString pcsDenied() const override { return QStringLiteral("The sign-in was refused on your phone."); }
    // pcsApproverGone(), pcsSessionEnded() and pcsCannotOpen() tell the user to tap this label by
    // name, so new wording here has to be copied into them.
    QString pcsNewCode() const override { return QStringLiteral("Show a new code"); }
    QString pcsUseCode() const override { return QStringLiteral("Use a phone number and code instead"); }
    QString pcsStep1Seller() const override {
        return QStringLiteral("Open Tavelko on your phone and sign in as a salesperson.");
    }
    QString pcsStep1Owner() const override {
        return QStringLiteral("Open Tavelko on your phone and sign in as the shop owner.");
    }
    // "Sign in on a computer" is what the user looks for in the phone's menu, so it has to stay
    // equal to the entry there. The same goes for Approve in the next step.
    QString pcsStep2() const override { return QStringLiteral("Tap the menu and choose Sign in on a computer."); }
    QString pcsStep3() const override { return QStringLiteral("Point the camera at this code, then tap Approve."); }
    // The 30 days here and the 12 hours in pcsRememberShared() are only words. They must agree
    // with how long a session really lasts, and changing the text changes no session.
    QString pcsRememberDevice() const override { return QStringLiteral("My PC: stay signed in for 30 days"); }
    QString pcsRememberShared() const override { return QStringLiteral("Shared PC: sign out after 12 hours"); }
    QString pcsDeviceLimit() const override {
        return QStringLiteral(
            "This shop already has the most devices it can have, so this computer cannot be added. On your phone open Counters, remove a counter you no longer use, then try again.");
    }
    // The way out is a phone whose account still has the role, since approving again from the same
    // one would end here again.
    QString pcsApproverGone() const override {
        return QStringLiteral(
            "The account that approved this no longer has that role. Tap Show a new code, then approve from a phone that does.");
    }
    QString pcsOtherShopFor(const QString& supportContact) const {
        const QString contact = supportContact.trimmed();
        return contact.isEmpty() ? pcsOtherShopAskSupportTeam() : pcsOtherShopAsk(contact);
    }
    QString pcsOtherShopAsk(const QString& contact) const override {
        // The space that ends the first part and the one that opens the last keep the contact
        // apart from the words around it: "help desk" gives "Ask help desk for help." Joining the
        // parts also leaves a percent sign in the contact untouched, which a placeholder pattern
        // with several arguments might not.
        return QStringLiteral(
                   "This computer already holds another shop's data, so it cannot open this one. Nothing was deleted. Ask ") +
               contact + QStringLiteral(" for help.");
    }
    // Has the same opening as pcsOtherShopAsk(), so a change to the explanation, above all to the
    // promise that nothing was deleted, belongs in both.
    QString pcsOtherShopAskSupportTeam() const override {
        return QStringLiteral(
            "This computer already holds another shop's data, so it cannot open this one. Nothing was deleted. Ask your app's support team for help.");
    }
    QString pcsSessionEnded() const override {
        return QStringLiteral(
            "The phone's sign-in ended before this computer could finish. Tap Show a new code and approve again.");
    }
    QString pcsCannotOpen() const override {
        return QStringLiteral(
            "This account cannot sign in on this computer in that role. Check the role on your phone, then tap Show a new code.");
    }
    // The phone has already approved at this point, so the user is sent to Try again and not to a
    // new code. pcsUnavailableApproved() follows the same rule.
    QString pcsOfflineApproved() const override {
        return QStringLiteral(
            "Approved, but this computer is not online. Connect it to the internet, then tap Try again.");
    }
    QString pcsUnavailableApproved() const override {
        return QStringLiteral("Approved, but the service did not answer. Wait a moment, then tap Try again.");
    }
    QString csTitle() const override { return QStringLiteral("Create your shop"); }
    // Step 2 gives "Step 2 of 4". The number is not checked against the total, so 5 would give
    // "Step 5 of 4". The four csHeading texts below match that total.
    QString csProgress(qint64 step) const override {
        return QStringLiteral("Step ") + QString::number(step) + QStringLiteral(" of 4");
    }
    QString csHeadingAbout() const override { return QStringLiteral("About your shop"); }
    QString csHeadingWhere() const override { return QStringLiteral("Where is your shop?"); }
    QString csHeadingPhotos() const override { return QStringLiteral("Two photos"); }
    QString csHeadingWho() const override { return QStringLiteral("Who can see your shop?"); }
    QString csNext() const override { return QStringLiteral("Next"); }
    QString csCreate() const override { return QStringLiteral("Create shop"); }
    QString csCreating() const override { return QStringLiteral("Creating…"); }
    QString csShopName() const override { return QStringLiteral("Shop name"); }
    QString csUpi() const override { return QStringLiteral("Shop UPI ID (optional)"); }
    QString csUpiHelp() const override {
        return QStringLiteral("Customers pay straight to this UPI ID. You can add or change it later.");
    }
    QString csLocation() const override { return QStringLiteral("Shop location (optional)"); }
    // Latitude first is a rule for the user, because two bare numbers do not show which is which.
    // "Saved as typed" tells them not to expect a correction.
    QString csLocationHelp() const override {
        return QStringLiteral(
            "GPS not working? Type or paste the coordinates here, latitude first. In a map app, press and hold on your shop and copy the numbers. They are saved as typed.");
    }
    QString csArea() const override { return QStringLiteral("Area (optional)"); }
    // Says "when it knows the place" because the field can stay empty, and the user may overwrite
    // what was filled in.
    QString csAreaHelp() const override {
        return QStringLiteral("Filled in from your phone's map service when it knows the place. You can change it.");
    }
    QString csAddress() const override { return QStringLiteral("Address (optional)"); }
    // Makes the same promise about the address as csSellersNotice(). If the moment at which
    // sellers see it changes, both texts have to follow.
    QString csAddressHelp() const override {
        return QStringLiteral("Sellers see the address only after you accept their quote.");
    }
    // Lets the user go on without the two photos, so it fits only where the shop can be created
    // without them.
    QString csNoCamera() const override {
        return QStringLiteral(
            "This device has no camera. You can create the shop now and add the photos later from your phone.");
    }
    // States what customers can and cannot see: yes or no for stock, no prices, no quantities.
    // These are promises about how search behaves, so a change there has to be reflected here.
    // "From its first day" tells the owner that the shop is shown unless they turn it off.
    QString csVisibilityNotice() const override {
        return QStringLiteral(
            "Your shop will be shown in customer search from its first day. Customers near you can search for a product and see whether your shop has it in stock: yes or no only. They never see your prices or how many you have. You can turn this off now, or at any time later in the menu under Customer search.");
    }
    QString csVisibleSwitch() const override { return QStringLiteral("Show my shop in customer search"); }
    // Splits the details into what sellers see at once and what waits for an accepted quote.
    // Moving a detail from one group to the other means editing this sentence.
    QString csSellersNotice() const override {
        return QStringLiteral(
            "Sellers see your shop name, area, map point and what is low. Your photo, address and phone number only after you accept their quote. You can change this any time in the menu.");
    }
    QString csSellersSwitch() const override { return QStringLiteral("Let nearby sellers see my low-stock items"); }
    QString csNameEmpty() const override { return QStringLiteral("Enter the name of your shop"); }
    // A limit of 40 gives "Use 40 characters or fewer", so a name of exactly 40 has to pass the
    // check that leads here.
    QString csTooLong(qint64 limit) const override {
        return QStringLiteral("Use ") + QString::number(limit) + QStringLiteral(" characters or fewer");
    }
    QString csPlainChars() const override { return QStringLiteral("Use letters, numbers and common punctuation only"); }
    QString cpInvalid() const override {
        return QStringLiteral("Some details were not accepted. Check them and try again.");
    }
    QString cpNotAllowed() const override { return QStringLiteral("This account cannot create a shop."); }
    // Quotes the label from useDifferentNumber(), which is the button the user has to find next.
    QString cpSessionEnded() const override {
        return QStringLiteral("Your sign-in has ended. Use a different number to sign in again.");
    }
    QString cpPhotoRejected() const override {
        return QStringLiteral("The server did not accept a photo. Take the photos again.");
    }
    // Points to the switch and not to an error, since the shop the user wants is already there.
    // The quoted words have to match that menu entry.
    QString cpAlreadyHasShop() const override {
        return QStringLiteral("This number already has a shop. Use Switch to Shopkeeper.");
    }
    QString sellerSignupTitle() const override { return QStringLiteral("Salesperson sign-up"); }
};

}  // namespace

// Returns the base type, so callers depend on SignInTexts alone and the language can be swapped
// without touching them.
SignInTexts* newSignInTextsEn() { return new SignInTextsEn; }

}  // namespace tavelko
