// ConnectTexts in English.
#include "l10n/texts/connect_texts.h"

namespace tavelko {
namespace {

// Returns the English wording used when a phone or tablet is connected to the PC: the cn methods
// give short labels, steps and live status lines, and the cg methods give a longer guide. Callers
// get the object from newConnectTextsEn and see it only as a ConnectTexts. The class adds no
// fields, and each method builds its string from literals and its own arguments, so the calls need
// no order and do not affect one another. The guide quotes labels by repeating their words, so a
// renamed label must be changed there as well.
class ConnectTextsEn final : public ConnectTexts {
public:
    // The language tag goes to the base class here and has to match the wording below, because
    // nothing compares the two.
    ConnectTextsEn() : ConnectTexts(AppLanguage::En) {}

    QString cnTitle() const override { return QStringLiteral("Connect devices"); }
    // The compiler joins neighbouring literals with nothing between them, so the space that ends a
    // broken line is needed: without it this would read "mustbe".
    QString cnIntro() const override {
        return QStringLiteral(
            "Use a phone or tablet you already have as a barcode scanner or as a screen for the customer. Both must "
            "be on the same Wi-Fi as this PC. Nothing to buy.");
    }
    QString cnClose() const override { return QStringLiteral("Close"); }
    QString cnAddTitle() const override { return QStringLiteral("Add a phone or tablet"); }
    QString cnStep1() const override { return QStringLiteral("On the phone open Tavelko."); }
    // The ** pairs are part of the returned string and mark the words to stress. Nothing here
    // removes them, so the code that displays the text has to interpret them.
    QString cnStep2() const override {
        return QStringLiteral("Tap **Connect to a PC** (on the first screen, no login needed).");
    }
    QString cnStep3() const override { return QStringLiteral("Scan this code, then choose what the phone does."); }
    // Each null character holds a place, the first for the address and the second for the code.
    // Splitting the text there gives three parts: "No camera? Type the address ", " and the code "
    // and ".". A QString keeps its length separately, so the nulls survive, but code that treats
    // the text as a C string would stop at the first one.
    QString cnTypeAddress() const override {
        return QStringLiteral("No camera? Type the address ") + QChar(u'\0') + QStringLiteral(" and the code ") +
               QChar(u'\0') + QStringLiteral(".");
    }
    // The 5 minutes are plain words, not taken from a timer. If the lifetime of a code changes,
    // this sentence must change in each language.
    QString cnCodeLasts() const override {
        return QStringLiteral("This code works for 5 minutes, then a new one appears.");
    }
    // The countdown arrives already formatted and is only appended: "4:59" gives "New code in
    // 4:59". Passing it in lets each language choose its place in the phrase.
    QString cnNewCodeIn(const QString& countdown) const override { return QStringLiteral("New code in ") + countdown; }
    QString cnConnectedNow() const override { return QStringLiteral("Connected now"); }
    QString cnNone() const override { return QStringLiteral("No phone is connected yet"); }
    QString cnJobScanner() const override { return QStringLiteral("Barcode scanner"); }
    QString cnJobDisplay() const override { return QStringLiteral("Customer screen"); }
    QString cnJobChoosing() const override { return QStringLiteral("Choosing a job"); }
    QString cnDisconnect() const override { return QStringLiteral("Disconnect"); }
    QString cnUsbTitle() const override { return QStringLiteral("USB scanner"); }
    QString cnUsbChip() const override { return QStringLiteral("Keyboard mode"); }
    QString cnUsbDetail() const override {
        return QStringLiteral("Ready, nothing to connect · it types into the search box");
    }
    QString cnMonitorTitle() const override { return QStringLiteral("Second monitor or TV"); }
    QString cnMonitorChip() const override { return QStringLiteral("Web page"); }
    QString cnMonitorDetail() const override {
        return QStringLiteral("Later · open the customer screen in a browser window");
    }
    QString cnOpen() const override { return QStringLiteral("Open"); }
    // cgFix6Text quotes this label in full, together with the first word of cnTest, so the reader
    // can find both. Keep the wording in step.
    QString cnDisconnectAll() const override { return QStringLiteral("Disconnect all"); }
    QString cnTest() const override { return QStringLiteral("Test: send a sample bill to the screen"); }
    QString cnTestSent() const override {
        return QStringLiteral(
            "Test sent. A scanner phone buzzes. A customer screen shows a sample bill for 5 seconds.");
    }
    QString cnNote() const override {
        return QStringLiteral(
            "Connections end when this app closes. The phone shows a red bar if the Wi-Fi drops, and a scan is never "
            "queued, so a late scan cannot land on the wrong bill.");
    }
    QString cnGuideLink() const override { return QStringLiteral("Not connecting? See how"); }
    QString cnSampleItem() const override { return QStringLiteral("Sample item"); }
    // This line leaves out the "Connected · " that opens the other status lines, because a silent
    // phone should not be described as connected.
    QString cnLost() const override { return QStringLiteral("Not answering"); }
    QString cnChoosing() const override { return QStringLiteral("Connected · the phone is choosing what it does"); }
    QString cnNoScanYet() const override { return QStringLiteral("Connected · no scan yet"); }
    // The age must be a finished phrase, such as the result of cnSecondsAgo. With "5 seconds ago"
    // and "Soap" the result is "Connected · last scan 5 seconds ago: Soap". Plain joining, rather
    // than numbered placeholders, means a product name containing "%1" is shown unchanged.
    QString cnLastScan(const QString& age, const QString& product) const override {
        return QStringLiteral("Connected · last scan ") + age + QStringLiteral(": ") + product;
    }
    QString cnLastScanUnknown(const QString& age) const override {
        return QStringLiteral("Connected · last scan ") + age + QStringLiteral(": a barcode this shop does not have");
    }
    // Only exactly 1 takes the singular; 0 gives "0 seconds ago". Nothing is converted to a larger
    // unit, so 90 gives "90 seconds ago" and the caller decides when to switch to cnMinutesAgo.
    QString cnSecondsAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 second ago") : QString::number(n) + QStringLiteral(" seconds ago");
    }
    // There is no step up to hours in this method: 60 gives "60 minutes ago".
    QString cnMinutesAgo(qint64 n) const override {
        return n == 1 ? QStringLiteral("1 minute ago") : QString::number(n) + QStringLiteral(" minutes ago");
    }
    QString cnShowingWelcome() const override { return QStringLiteral("Connected · showing the welcome screen"); }
    QString cnShowingBill() const override { return QStringLiteral("Connected · showing the current bill"); }
    QString cnShowingUpi() const override { return QStringLiteral("Connected · showing the UPI QR"); }
    QString cnShowingPaid() const override { return QStringLiteral("Connected · showing Payment received"); }

    QString cgTitle() const override { return QStringLiteral("Connect a phone to your PC"); }
    QString cgIntro() const override {
        return QStringLiteral(
            "A phone or tablet can read product barcodes for the PC, or show the customer the bill and the UPI QR. "
            "Both devices must be on the **same network**. Pick the way that fits your shop.");
    }
    QString cgBefore() const override {
        return QStringLiteral(
            "**Before you start:** Tavelko is on the phone (latest version) and open on the PC. Plug the phone in, "
            "because the camera and the screen use a lot of battery. Mobile data alone will not work: the phone must "
            "be on the same Wi-Fi or hotspot as the PC.");
    }
    QString cgWay1Title() const override { return QStringLiteral("Shop Wi-Fi"); }
    QString cgWay1Tag() const override { return QStringLiteral("Easiest. Use this if you have a router"); }
    QString cgWay1Step1() const override {
        return QStringLiteral(
            "Connect the phone and the PC to the **same Wi-Fi name**. A PC with a LAN cable on the same router is "
            "also fine.");
    }
    // The stressed words repeat cnTitle, so the guide names the screen as the screen names itself.
    // cgWay2Step3 does the same.
    QString cgWay1Step2() const override { return QStringLiteral("On the PC: menu, **Connect devices**."); }
    QString cgWay1Step3() const override {
        return QStringLiteral("On the phone: open Tavelko, tap **Connect to a PC**, scan the code on the PC.");
    }
    // Both choices are copies of cnJobScanner and cnJobDisplay. If one of those is reworded, this
    // step would send the reader to a name that is no longer shown.
    QString cgWay1Step4() const override {
        return QStringLiteral("Choose **Barcode scanner** or **Customer screen**.");
    }
    QString cgWay1Foot() const override {
        return QStringLiteral(
            "Do not use the router's **Guest Wi-Fi**: it usually stops devices from seeing each other.");
    }
    QString cgWay2Title() const override { return QStringLiteral("Phone hotspot"); }
    QString cgWay2Tag() const override { return QStringLiteral("No Wi-Fi in the shop, or the Wi-Fi blocks devices"); }
    QString cgWay2Step1() const override {
        return QStringLiteral("On the phone: Settings, **Hotspot**, turn it on. Note its name and password.");
    }
    QString cgWay2Step2() const override { return QStringLiteral("On the PC: join that Wi-Fi name."); }
    // This step depends on the previous one: the PC has to be on the hotspot before it can show an
    // address the phone can reach, which is why the reader is told to wait.
    QString cgWay2Step3() const override {
        return QStringLiteral("On the PC: menu, **Connect devices**. Wait until it shows an address.");
    }
    QString cgWay2Step4() const override {
        return QStringLiteral(
            "On the phone (the one with the hotspot): open Tavelko, tap **Connect to a PC**, scan the code.");
    }
    QString cgWay2Foot() const override {
        return QStringLiteral(
            "The PC then uses this phone's mobile data for syncing. Bills are still saved on the PC first. Keep the "
            "phone plugged in. A second phone can join the same hotspot, but some phones stop hotspot users from "
            "seeing each other.");
    }
    QString cgFixesTitle() const override { return QStringLiteral("If it does not connect"); }
    QString cgFix1Title() const override { return QStringLiteral("Same name?"); }
    QString cgFix1Text() const override {
        return QStringLiteral("Open Wi-Fi settings on both. The name must be exactly the same.");
    }
    QString cgFix2Title() const override { return QStringLiteral("Turn off VPN"); }
    QString cgFix2Text() const override {
        return QStringLiteral("A VPN on the phone sends traffic away from the shop network.");
    }
    QString cgFix5Title() const override { return QStringLiteral("Guest or office Wi-Fi?"); }
    // The hotspot method is called by its number, although cgWay2Title holds only its name.
    // Changing the order of the two ways makes this sentence point to the wrong one.
    QString cgFix5Text() const override { return QStringLiteral("Switch to Way 2 (phone hotspot). It usually works."); }
    QString cgFix6Title() const override { return QStringLiteral("Still stuck?"); }
    QString cgFix6Text() const override {
        return QStringLiteral("On the PC tap **Disconnect all**, then **Test**, and scan a fresh code.");
    }
    QString cgLast() const override {
        return QStringLiteral(
            "Typing the code instead of scanning the QR is a little less safe: someone watching your Wi-Fi at that "
            "moment could copy the connection. Prefer the QR.");
    }
};

}  // namespace

// The class is hidden in an unnamed namespace, so other files can create it only through this
// function. Each call allocates a new object and gives it no parent, which leaves its lifetime to
// the caller. The new expression compiles only while no pure virtual method of the base is left
// without an override.
ConnectTexts* newConnectTextsEn() { return new ConnectTextsEn; }

}  // namespace tavelko
