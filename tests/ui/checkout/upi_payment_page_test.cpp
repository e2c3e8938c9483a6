/*
 * Drives the UPI payment page through real QML, from the checkout form or straight through its
 * port, and checks what the cashier sees, what the customer display receives and what sale is
 * written. UpiPageFixture replaces the display, the timers and the phone host with fakes that the
 * tests read or steer. The usual path is startUpiDraft, loadHost, openFromCheckout, a click on
 * confirm and an answer to the completion prompt. The language is shared by the whole harness, so
 * tests that change it set it back to English. Amounts are in paise.
 */
#include "ui/checkout/upi_payment_page.h"
#include "ui/checkout/upi_payment_page_model.h"

#include "ui/checkout/checkout_fixture.h"

#include "core/async.h"
#include "data/db/tables/outbox_tables.h"
#include "l10n/texts/refusals_texts.h"
#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/scripted_phone_host.h"

#include <QImage>
#include <QTimer>
#include <QQuickItem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <zbar.h>

#include <cstring>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace tavelko {
namespace {

using test::CheckoutFixture;
using test::runTask;
using test::waitUntil;

// What the page puts on the customer-display phones.
struct FakeDisplay : CustomerDisplayController {
    // Calls are kept in order and not just flagged, so a test can tell one showUpi from a repeated
    // one after the page rebuilds.
    void showUpi(const DisplayUpi& upi) override { shown.push_back(upi); }
    void clearUpi() override { ++cleared; }
    void showPaid(qint64 netPaise) override { paid.push_back(netPaise); }
    std::vector<DisplayUpi> shown;
    int cleared = 0;
    std::vector<qint64> paid;
};

// The texts of every QR code found in the image.
std::vector<QString> decodeQr(const QImage& picture) {
    using namespace zbar;
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const int w = gray.width();
    const int h = gray.height();
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    // QImage pads each row to a multiple of four bytes, while the scanner expects rows packed
    // tightly. A picture 350 wide has rows of 352 bytes, so one copy of the whole block would
    // shift each following row by two pixels.
    for (int y = 0; y < h; ++y) std::memcpy(pixels.data() + static_cast<size_t>(y) * w, gray.constScanLine(y), w);
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    // ZBAR_NONE applies the setting to all code types, so this switches everything off before QR
    // alone is switched on. In the reverse order QR would end up disabled as well.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(w), static_cast<unsigned>(h));
    // The null handler means zbar does not free the pixels; the vector keeps them. It must
    // therefore live until the image is destroyed below.
    zbar_image_set_data(image, pixels.data(), pixels.size(), nullptr);
    std::vector<QString> found;
    // A negative result is a scan error and zero means no code; both leave the list empty. The
    // texts are copied into QStrings before the image that owns them is destroyed.
    if (zbar_scan_image(scanner, image) > 0) {
        for (const zbar_symbol_t* s = zbar_image_first_symbol(image); s; s = zbar_symbol_next(s)) {
            found.push_back(QString::fromUtf8(zbar_symbol_get_data(s)));
        }
    }
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return found;
}

// The checkout form inside the page host, as the billing screen has it, with a fake
// customer display and timers that move only when the test says.
class UpiPageFixture : public CheckoutFixture {
public:
    explicit UpiPageFixture(const QString& role = QStringLiteral("OWNER")) : CheckoutFixture(role) {
        // The fakes are put in place before any page is loaded, so the page picks them up. display
        // and timers already exist here because member initializers run before the constructor
        // body.
        h.container().overrideWithValue<CustomerDisplayController>(customerDisplayProvider, display);
        h.container().overrideWithValue<TimerService>(timerServiceProvider, timers);
        phones = test::ScriptedPhoneHost::install(h.container());
    }

    // Phones joined to this PC, each named, with its job (none: still choosing) and lost mark.
    void joinPhones(const std::vector<std::tuple<QString, std::optional<PhoneJob>, bool>>& joined) {
        PhoneHostState state;
        for (const auto& [name, job, lost] : joined) {
            PhoneSessionView view;
            // The id is the phone's position counted from 1 and padded with zeros to 32
            // characters, so ids are distinct within one call. The next call starts again from 1.
            view.sessionId = QStringLiteral("%1").arg(state.sessions.size() + 1, 32, 10, QLatin1Char('0'));
            view.name = name;
            view.job = job;
            view.lost = lost;
            state.sessions.push_back(std::move(view));
        }
        // This replaces the whole phone state: phones from an earlier call are gone unless they
        // are listed again, and an empty list disconnects them all.
        phones->setState(std::move(state));
    }

    bool loadHost(QSize size) {
        // The draft id is written into the QML text itself, so startDraft or startUpiDraft must
        // run before loadHost. The host counts the form's finished signals, which lets a test tell
        // one from two.
        const QByteArray qml = QByteArray(R"(
import QtQuick
import Tavelko.App
PageHost {
    id: host
    property int finishedCount: 0
    BillCheckoutForm {
        objectName: "checkout-form"
        width: Math.min(parent.width, 480)
        draftId: ")") + draftId.toUtf8() +
                               R"("
        onFinished: host.finishedCount += 1
    }
}
)";
        return h.loadSource(qml, size);
    }

    // A draft paid by UPI (with a cash part: a split) of one line of `totalPaise`.
    void startUpiDraft(qint64 totalPaise, std::optional<qint64> cashPaise = std::nullopt) {
        setUpi(true);
        startDraft(totalPaise);
        // The method is stored before the cash part, since the cash part belongs to a split.
        // Without cashPaise the whole total goes by UPI.
        runTask(drafts().setPaymentMethod(draftId, cashPaise ? QStringLiteral("SPLIT") : QStringLiteral("UPI_DIRECT")));
        if (cashPaise) runTask(drafts().setCashPart(draftId, *cashPaise));
    }

    // From the checkout form's "Show UPI QR" to the page with its code.
    bool openFromCheckout() {
        // The button becomes active only after the form has read the draft, so the click has to
        // wait for it. Each step returns false on failure, which lets the caller stop with
        // ASSERT_TRUE.
        if (!waitUntil([&] { return h.property("show-upi-qr", "active").toBool(); }, 5000)) return false;
        if (!h.click("show-upi-qr")) return false;
        return waitUntil([&] { return h.isShown("upi-qr"); }, 5000);
    }

    // Opens the page through the real port, as the checkout form does.
    void openDirectly(qint64 netPaise, std::optional<qint64> cashPaise = std::nullopt, bool asDialog = true) {
        auto port = h.container().readShared(upiPaymentPagePortProvider);
        // open() does not return until the page closes, so it runs detached and the test goes on
        // while the page is up. The task writes to this fixture, which therefore has to outlive
        // the page.
        launchDetachedFn([port, this, netPaise, cashPaise, asDialog]() -> QCoro::Task<void> {
            portAnswer = co_await port->open(draftId, netPaise, cashPaise, asDialog);
        });
        h.settle();
    }

    QString expectedLink(qint64 paise) const {
        // The reference is the draft id in lower case without its dashes, which ties the code to
        // one bill. The parts are joined with + because arg() would take the %20 in the shop name
        // for a place marker.
        QString ref = draftId;
        ref.remove(u'-');
        return QStringLiteral("upi://pay?pa=shop@bank&pn=Test%20Shop&am=") + formatPaiseText(paise) +
               QStringLiteral("&cu=INR&tr=") + ref.toLower();
    }
    static QString formatPaiseText(qint64 paise) {
        // The paise are padded to two digits: 30050 gives "300.50" and 30005 gives "300.05", not
        // "300.5". This holds for amounts of zero or more.
        return QStringLiteral("%1.%2").arg(paise / 100).arg(paise % 100, 2, 10, QLatin1Char('0'));
    }

    // The code as drawn in the window, read back with a decoder.
    std::vector<QString> decodeShownQr() {
        QQuickItem* qr = h.item("upi-qr");
        if (!qr) return {};
        const QImage window = h.grab();
        const qreal dpr = window.devicePixelRatio();
        const QPointF at = qr->mapToScene(QPointF(0, 0));
        // Item positions are in logical units and the grabbed image is in device pixels, hence the
        // factor. Eight units are added on each side so that the code keeps a light margin for the
        // decoder: a side of 260 at a ratio of 2 is cut as (260 + 16) * 2 = 552 pixels.
        const QRect area(qRound((at.x() - 8) * dpr), qRound((at.y() - 8) * dpr), qRound((qr->width() + 16) * dpr),
                         qRound((qr->height() + 16) * dpr));
        return decodeQr(window.copy(area));
    }

    int finishedCount() const { return h.root()->property("finishedCount").toInt(); }

    // The container and the test share these objects, so what the page does to them can be read
    // here directly.
    std::shared_ptr<FakeDisplay> display = std::make_shared<FakeDisplay>();
    std::shared_ptr<test::ScriptedPhoneHost> phones;
    std::shared_ptr<test::FakeTimerService> timers = std::make_shared<test::FakeTimerService>();
    // Empty while the page is open, then the port's answer. Empty and false must be kept apart:
    // false means that the page closed without a sale.
    std::optional<bool> portAnswer;
};

TEST(UpiQrSide, TheSideFollowsTheRoomWithinItsCapsAndFloor) {
    struct Case {
        double width;
        std::optional<double> height;
        bool dialog;
        int side;
    };
    // In the rows ruled by one dimension, 212 is the height 572 less 360, and 252 is the width 300
    // less 48. A width of 100 would leave 52 by the same sum, and the floor lifts it to 160.
    const Case cases[] = {
        {504, 752, true, 260},          // wide dialog: the cap
        {352, 732, false, 300},         // phone page: the page's cap
        {312, 572, false, 212},         // a short phone: the height rules
        {300, 900, false, 252},         // a narrow phone: the width rules
        {100, 900, false, 160},         // never under the floor
        {1000, std::nullopt, false, 300},  // unbounded height
        {500, 500, true, 160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << (c.height ? *c.height : -1) << " dialog " << c.dialog);
        EXPECT_EQ(upiQrSide(c.width, c.height, c.dialog), c.side);
    }
}

TEST(UpiPaymentPage, AUpiSaleFromTheCheckoutShowsACodeThatReadsAsTheExactLink) {
    struct Case {
        const char* name;
        QSize window;
        bool dialog;
        int side;
    };
    const Case cases[] = {
        {"wide: a dialog", {1280, 800}, true, 260},
        {"phone: a page", {400, 800}, false, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpiPageFixture f;
        f.startUpiDraft(30050);
        ASSERT_TRUE(f.loadHost(c.window)) << f.h.errors().toStdString();
        ASSERT_TRUE(f.openFromCheckout());
        const QString link = f.expectedLink(30050);
        // Exactly one of the two frames may be present: the wide window gets a dialog without an
        // app bar, the narrow one a page with it.
        EXPECT_EQ(f.h.isShown("upi-window"), c.dialog);
        EXPECT_EQ(f.h.isShown("green-app-bar"), !c.dialog);
        if (!c.dialog) EXPECT_EQ(f.h.property("green-app-bar", "title").toString(), "Pay by UPI");
        EXPECT_EQ(f.h.property("upi-qr", "text").toString(), link);
        EXPECT_EQ(f.h.property("upi-qr", "side").toInt(), c.side);
        EXPECT_EQ(f.h.text("upi-shop-name"), "Test Shop");
        EXPECT_EQ(f.h.text("upi-waiting"), "Waiting for UPI payment");
        EXPECT_EQ(f.h.text("upi-amount"), "₹300.50");
        EXPECT_FALSE(f.h.isShown("upi-split-note"));
        EXPECT_FALSE(f.h.isShown("upi-cannot"));
        EXPECT_EQ(f.h.text("upi-vpa"), "shop@bank · a new code is made for every bill");
        EXPECT_EQ(f.h.text("upi-confirm"), "I received ₹300.50 on UPI");
        EXPECT_TRUE(f.h.property("upi-confirm", "enabled").toBool());
        EXPECT_FALSE(f.h.isShown("upi-on-display"));
        f.h.settle(100);
        // The text property was compared above; this reads the drawn pixels, so a code that is
        // cropped, too small or badly coloured fails even when the property is right.
        const auto decoded = f.decodeShownQr();
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0], link);
        f.shot(QStringLiteral("upi-en-") + (c.dialog ? "dialog" : "page"));
        ASSERT_EQ(f.display->shown.size(), 1u);
        // The fields are the link, the amount asked by UPI, the bill's total and the cash part.
        // Without a split the two amounts are equal and there is no cash part.
        EXPECT_EQ(f.display->shown[0], (DisplayUpi{link, 30050, 30050, std::nullopt}));
    }
}

TEST(UpiPaymentPage, TheCustomerDisplayGetsTheLinkOnceAcrossRebuildsAndIsClearedWhenThePageEnds) {
    UpiPageFixture f;
    f.startUpiDraft(30000);
    ASSERT_TRUE(f.loadHost({1280, 800})) << f.h.errors().toStdString();
    ASSERT_TRUE(f.openFromCheckout());
    ASSERT_TRUE(waitUntil([&] { return f.display->shown.size() == 1u; }, 5000));

    // A language change, a resize, a phone that connects and the settings read again all
    // rebuild the page with the same link.
    runTask(test::QmlTestHarness::language().choose(AppLanguage::Hi));
    f.h.settle();
    runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
    f.h.resize(1100, 700);
    f.joinPhones({{QStringLiteral("Phone"), PhoneJob::display, false}});
    f.setUpi(true);
    f.h.settle(200);
    EXPECT_EQ(f.display->shown.size(), 1u);
    EXPECT_EQ(f.display->cleared, 0);

    ASSERT_TRUE(f.h.click("upi-go-back"));
    ASSERT_TRUE(waitUntil([&] { return !f.h.isShown("upi-window"); }, 5000));
    // The wait ends at the first clear, and the extra settle below gives a second one the chance
    // to arrive before the count is compared again.
    ASSERT_TRUE(waitUntil([&] { return f.display->cleared == 1; }, 5000));
    f.h.settle(100);
    EXPECT_EQ(f.display->cleared, 1);
    EXPECT_EQ(f.display->shown.size(), 1u);
    EXPECT_TRUE(f.display->paid.empty());
    // Back without a sale: the bill stays, the form is not finished.
    EXPECT_TRUE(f.draft().has_value());
    EXPECT_EQ(f.finishedCount(), 0);
    EXPECT_TRUE(f.events().empty());
}

TEST(UpiPaymentPage, ConfirmingCompletesTheSaleForTheShownAmountShowsItReceivedAndClosesTwoSecondsLater) {
    UpiPageFixture f;
    f.startUpiDraft(30000);
    runTask(f.drafts().setCustomerPhone(f.draftId, QStringLiteral("9876543210")));
    ASSERT_TRUE(f.loadHost({1280, 800})) << f.h.errors().toStdString();
    ASSERT_TRUE(f.openFromCheckout());

    ASSERT_TRUE(f.h.click("upi-confirm"));
    ASSERT_TRUE(waitUntil([&] { return f.completePrompt().isOpen(); }, 5000));
    EXPECT_EQ(f.completePrompt().payload().value("kind").toString(), "upi");
    EXPECT_EQ(f.completePrompt().payload().value("total").toLongLong(), 30000);
    // The click on confirm only opens the prompt; the sale goes ahead once it is answered with
    // true.
    f.completePrompt().answer(true);

    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("upi-received"); }, 5000));
    EXPECT_EQ(f.h.text("upi-received"), "Payment Received");
    EXPECT_EQ(f.h.text("upi-received-line"), "C1-0001 · ₹300");
    EXPECT_EQ(f.h.text("bill-link-notice"), "Number saved with this bill: 9876543210");
    EXPECT_FALSE(f.h.isShown("upi-go-back"));
    // The sale is already complete, so leaving by Back is blocked and the Go back button is
    // hidden. The page closes by its timer alone.
    EXPECT_TRUE(f.h.property("upi-window", "backBlocked").toBool());
    EXPECT_EQ(f.display->paid, std::vector<qint64>{30000});
    f.shot(QStringLiteral("upi-en-received"));

    // The sale is written with the confirmation.
    const auto all = f.events();
    ASSERT_EQ(all.size(), 1u);
    const auto body = nlohmann::ordered_json::parse(all[0].payloadJson.toStdString());
    EXPECT_EQ(body["paymentMethod"], "UPI_DIRECT");
    EXPECT_FALSE(f.draft().has_value());

    // Back does nothing now; the received view stays its two seconds.
    f.h.pressKey(Qt::Key_Escape);
    f.h.settle();
    EXPECT_TRUE(f.h.isShown("upi-received"));
    // The two steps stand on either side of the limit: at 1999 ms the view must still be there,
    // and one more millisecond makes 2000 and closes it.
    f.timers->advance(1999);
    f.h.settle();
    EXPECT_TRUE(f.h.isShown("upi-received"));
    EXPECT_EQ(f.finishedCount(), 0);
    // From the event loop, as a real timer fires: the host's views go once it is back there.
    QTimer::singleShot(0, [&f] { f.timers->advance(1); });
    ASSERT_TRUE(waitUntil([&] { return f.finishedCount() == 1; }, 5000));
    EXPECT_TRUE(waitUntil([&] { return !f.h.isShown("upi-window"); }, 5000));
    EXPECT_TRUE(waitUntil([&] { return f.display->cleared == 1; }, 5000));
    // Nothing was sent to the display after the sale.
    EXPECT_EQ(f.display->shown.size(), 1u);
}

TEST(UpiPaymentPage, ABillChangedBehindThePageIsRefusedWithTheSentenceAndNothingIsCompleted) {
    // What changes behind the page: the total, or the way of paying with the same total.
    using Change = std::function<void(UpiPageFixture&)>;
    const Change twoPieces = [](UpiPageFixture& f) {
        // Two pieces now: the bill is ₹600 while the code asks for what it did.
        runTask(f.drafts().setItemQty(f.draftId, QStringLiteral("p-1"), 2000));
    };
    // The total stays ₹300, but the UPI part falls to ₹200 while the shown code still asks for
    // ₹300. Comparing totals alone would let this through.
    const Change nowSplit = [](UpiPageFixture& f) {
        runTask(f.drafts().setPaymentMethod(f.draftId, QStringLiteral("SPLIT")));
        runTask(f.drafts().setCashPart(f.draftId, 10000));
    };
    // The opposite case: the code asks for ₹200, and now the whole ₹300 is due by UPI.
    const Change nowAllUpi = [](UpiPageFixture& f) {
        runTask(f.drafts().setPaymentMethod(f.draftId, QStringLiteral("UPI_DIRECT")));
    };
    struct Case {
        const char* name;
        std::optional<qint64> cash;
        AppLanguage language;
        Change change;
    };
    const Case cases[] = {
        {"UPI, English", std::nullopt, AppLanguage::En, twoPieces},
        {"split, Hindi", 10000, AppLanguage::Hi, twoPieces},
        {"UPI, now a split of the same total", std::nullopt, AppLanguage::En, nowSplit},
        {"split, now all by UPI, Kannada", 10000, AppLanguage::Kn, nowAllUpi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpiPageFixture f;
        f.startUpiDraft(30000, c.cash);
        ASSERT_TRUE(f.loadHost({1280, 800})) << f.h.errors().toStdString();
        ASSERT_TRUE(f.openFromCheckout());
        // The change is made after the code is on screen, so the page still confirms the amounts
        // it was opened with, and the stored bill no longer agrees with them.
        c.change(f);
        runTask(test::QmlTestHarness::language().choose(c.language));
        f.h.settle();
        ASSERT_TRUE(f.h.click("upi-confirm"));
        ASSERT_TRUE(waitUntil([&] { return f.completePrompt().isOpen(); }, 5000));
        f.completePrompt().answer(true);
        ASSERT_TRUE(waitUntil([&] { return f.h.isShown("upi-problem"); }, 5000));
        // Read after the language change, so this is the sentence in the case's own language. The
        // checks below also make sure that Hindi and Kannada do not fall back to the English text.
        const QString sentence = test::QmlTestHarness::language().texts()->refusals().rfBillChanged();
        EXPECT_EQ(f.h.text("upi-problem"), sentence);
        if (c.language == AppLanguage::En) EXPECT_EQ(sentence, "The bill changed. Show the QR again");
        if (c.language != AppLanguage::En) EXPECT_NE(sentence, "The bill changed. Show the QR again");
        EXPECT_TRUE(f.h.isShown("upi-qr"));
        EXPECT_FALSE(f.h.isShown("upi-received"));
        // The refusal must not leave the page stuck: the button comes back, the code stays up and
        // the draft is kept.
        EXPECT_TRUE(waitUntil([&] { return f.h.property("upi-confirm", "enabled").toBool(); }, 5000));
        EXPECT_TRUE(f.events().empty());
        ASSERT_TRUE(f.draft().has_value());
        EXPECT_TRUE(f.display->paid.empty());
        EXPECT_EQ(f.finishedCount(), 0);
        runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
    }
}

TEST(UpiPaymentPage, ASplitBillShowsTheUpiPartAndTheNoteAndCompletesForIt) {
    UpiPageFixture f;
    // ₹500 less ₹200 in cash leaves ₹300, so the link and the button carry 30000, while the
    // prompt, the received line and the paid call carry the full 50000.
    f.startUpiDraft(50000, 20000);
    ASSERT_TRUE(f.loadHost({1280, 800})) << f.h.errors().toStdString();
    ASSERT_TRUE(f.openFromCheckout());
    const QString link = f.expectedLink(30000);
    EXPECT_EQ(f.h.text("upi-amount"), "₹300");
    EXPECT_EQ(f.h.text("upi-split-note"), "UPI part of the ₹500 bill. Cash ₹200 already taken.");
    EXPECT_EQ(f.h.text("upi-confirm"), "I received ₹300 on UPI");
    EXPECT_EQ(f.decodeShownQr(), std::vector<QString>{link});
    ASSERT_TRUE(waitUntil([&] { return f.display->shown.size() == 1u; }, 5000));
    EXPECT_EQ(f.display->shown[0], (DisplayUpi{link, 30000, 50000, 20000}));

    // In Hindi and Kannada the note begins with the bill's total.
    for (const AppLanguage language : {AppLanguage::Hi, AppLanguage::Kn}) {
        runTask(test::QmlTestHarness::language().choose(language));
        f.h.settle();
        EXPECT_TRUE(f.h.text("upi-split-note").startsWith("₹500")) << f.h.text("upi-split-note").toStdString();
        EXPECT_TRUE(f.h.text("upi-split-note").contains("₹200"));
        if (language == AppLanguage::Hi) f.shot(QStringLiteral("upi-hi-split-dialog"));
    }
    runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
    f.h.settle();

    ASSERT_TRUE(f.h.click("upi-confirm"));
    ASSERT_TRUE(waitUntil([&] { return f.completePrompt().isOpen(); }, 5000));
    const QVariantMap asked = f.completePrompt().payload();
    EXPECT_EQ(asked.value("kind").toString(), "split");
    EXPECT_EQ(asked.value("total").toLongLong(), 50000);
    EXPECT_EQ(asked.value("cash").toLongLong(), 20000);
    EXPECT_EQ(asked.value("upi").toLongLong(), 30000);
    f.completePrompt().answer(true);
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("upi-received"); }, 5000));
    EXPECT_EQ(f.h.text("upi-received-line"), "C1-0001 · ₹500");
    // The customer sees the whole bill as paid, cash included, and not just the UPI part.
    EXPECT_EQ(f.display->paid, std::vector<qint64>{50000});
    const auto all = f.events();
    ASSERT_EQ(all.size(), 1u);
    const auto body = nlohmann::ordered_json::parse(all[0].payloadJson.toStdString());
    EXPECT_EQ(body["paymentMethod"], "SPLIT");
    // ordered_json keeps the keys as they were written, so comparing the dump also checks their
    // order, that cash comes before UPI, and that amounts are texts with two decimals.
    EXPECT_EQ(body["payments"].dump(), R"([{"method":"CASH","amount":"200.00"},{"method":"UPI_DIRECT","amount":"300.00"}])");
    f.timers->advance(2000);
    EXPECT_TRUE(waitUntil([&] { return f.finishedCount() == 1; }, 5000));
}

TEST(UpiPaymentPage, WithoutALinkThePageSaysWhyAndCannotConfirm) {
    struct Case {
        const char* name;
        QString role;
        bool upiReady;
        qint64 net;
        QString reason;
    };
    // The first net is one paisa above ₹1,00,000, or 10000000. It is handed to the port and
    // differs from the draft's 30000, so the reason follows the amount passed to open().
    const Case cases[] = {
        {"over the UPI limit", "OWNER", true, 10000001, "This amount cannot be paid by UPI"},
        {"nothing to pay", "CASHIER", true, 0, "This amount cannot be paid by UPI"},
        {"a helper device", "HELPER", true, 30000, "This device cannot collect payment"},
        {"no device identity", "", true, 30000, "This device cannot collect payment"},
        {"no UPI ID", "OWNER", false, 30000, "The shop's UPI ID is not set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UpiPageFixture f;
        f.setUpi(c.upiReady);
        f.startDraft(30000);
        // The draft is made under the fixture's default OWNER role and the role changes
        // afterwards, so just the page meets the restricted device.
        f.setRole(c.role);
        ASSERT_TRUE(f.loadHost({1280, 800})) << f.h.errors().toStdString();
        f.openDirectly(c.net);
        ASSERT_TRUE(waitUntil([&] { return f.h.isShown("upi-cannot") && f.h.text("upi-cannot") == c.reason; }, 5000))
            << f.h.text("upi-cannot").toStdString();
        EXPECT_FALSE(f.h.isShown("upi-qr"));
        EXPECT_FALSE(f.h.isShown("upi-vpa"));
        EXPECT_FALSE(f.h.property("upi-confirm", "enabled").toBool());
        EXPECT_TRUE(f.h.property("upi-go-back", "enabled").toBool());
        f.h.settle(100);
        EXPECT_TRUE(f.display->shown.empty());
        ASSERT_TRUE(f.h.click("upi-go-back"));
        ASSERT_TRUE(waitUntil([&] { return f.portAnswer.has_value(); }, 5000));
        // Going back still completes the port's task, and its answer is false because no sale was
        // made.
        EXPECT_FALSE(*f.portAnswer);
    }
}

TEST(UpiPaymentPage, WhileTheSettingsLoadThePageSaysTheIdIsNotSetThenShowsTheCodeOnce) {
    UpiPageFixture f;
    f.startDraft(30000);
    // The settings entry, held here so that it answers only when told.
    auto settings = detail::watchLiveEntry<ShopPaymentSettings>(f.h.container(), &shopPaymentSettingsProvider, QString(),
                                                                 LiveLifetime::dropped, [](Live<ShopPaymentSettings>&) {});
    ASSERT_TRUE(f.loadHost({1280, 800})) << f.h.errors().toStdString();
    f.openDirectly(30000);
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("upi-cannot"); }, 5000));
    EXPECT_EQ(f.h.text("upi-cannot"), "The shop's UPI ID is not set");
    EXPECT_EQ(f.h.text("upi-shop-name"), "");
    EXPECT_FALSE(f.h.isShown("upi-qr"));
    f.h.settle(100);
    EXPECT_TRUE(f.display->shown.empty());

    ShopPaymentSettings ready;
    ready.upiVpa = QStringLiteral("shop@bank");
    ready.payeeName = QStringLiteral("Test Shop");
    settings->emit(ready);
    ASSERT_TRUE(waitUntil([&] { return f.h.isShown("upi-qr"); }, 5000));
    EXPECT_FALSE(f.h.isShown("upi-cannot"));
    EXPECT_EQ(f.h.text("upi-shop-name"), "Test Shop");
    // The settings value differs but the VPA, the name and the amount do not, so the display must
    // not be sent the same link a second time.
    ready.upiPending = true;  // read again, the same link
    settings->emit(ready);
    f.h.settle(100);
    ASSERT_EQ(f.display->shown.size(), 1u);
    EXPECT_EQ(f.display->shown[0].link, f.expectedLink(30000));
}

TEST(UpiPaymentPage, TheDisplayNoteShowsOnlyWhileADisplayPhoneIsConnected) {
    struct Case {
        const char* name;
        std::vector<std::tuple<QString, std::optional<PhoneJob>, bool>> phones;
        bool note;
    };
    const Case cases[] = {
        {"no phone", {}, false},
        {"a lost display phone", {{QStringLiteral("A"), PhoneJob::display, true}}, false},
        {"a scanner phone", {{QStringLiteral("A"), PhoneJob::scanner, false}}, false},
        {"a phone still choosing", {{QStringLiteral("A"), std::nullopt, false}}, false},
        {"a display phone among others",
         {{QStringLiteral("A"), PhoneJob::display, true}, {QStringLiteral("B"), PhoneJob::display, false}},
         true},
    };
    UpiPageFixture f;
    f.startUpiDraft(30000);
    ASSERT_TRUE(f.loadHost({1280, 800})) << f.h.errors().toStdString();
    ASSERT_TRUE(f.openFromCheckout());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same page stays open for all the cases, so the note has to follow the phone list as
        // it changes. In the last case a lost display phone must not hide the connected one.
        f.joinPhones(c.phones);
        f.h.settle();
        EXPECT_EQ(f.h.isShown("upi-on-display"), c.note);
    }
    runTask(test::QmlTestHarness::language().choose(AppLanguage::Hi));
    f.shot(QStringLiteral("upi-hi-dialog"));
    runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
}

TEST(UpiPaymentPage, ThePhonePageInHindiAndKannadaKeepsEverythingInside) {
    for (const AppLanguage language : {AppLanguage::Hi, AppLanguage::Kn}) {
        UpiPageFixture f;
        // A long total with the smallest cash part: 9999999 less 1 leaves 9999998 paise, just
        // under the UPI limit of 10000000, so the code is shown and both amounts need all their
        // digits.
        f.startUpiDraft(9999999, 1);
        ASSERT_TRUE(f.loadHost({360, 640})) << f.h.errors().toStdString();
        runTask(test::QmlTestHarness::language().choose(language));
        ASSERT_TRUE(f.openFromCheckout());
        f.joinPhones({{QStringLiteral("Phone"), PhoneJob::display, false}});
        f.h.settle(100);
        // Every line lies inside the page's width.
        for (const char* key : {"upi-amount", "upi-split-note", "upi-vpa", "upi-on-display", "upi-go-back", "upi-confirm",
                                "upi-nothing-tells"}) {
            SCOPED_TRACE(key);
            QQuickItem* item = f.h.item(QString::fromUtf8(key));
            ASSERT_NE(item, nullptr);
            const QPointF left = item->mapToScene(QPointF(0, 0));
            EXPECT_GE(left.x(), 0);
            // The window is 360 wide; the extra half unit allows for fractional positions and
            // widths in the layout.
            EXPECT_LE(left.x() + item->width(), 360.5);
        }
        // The confirm label is not cut short.
        QQuickItem* confirm = f.h.item(QStringLiteral("upi-confirm"));
        // The button draws its text through its contentItem, and the truncated flag belongs to
        // that text item. A button that fits the page can still have a shortened label, which the
        // width checks above would miss.
        auto* label = confirm->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->property("truncated").toBool());
        f.shot(language == AppLanguage::Hi ? QStringLiteral("upi-hi-page") : QStringLiteral("upi-kn-page"));
        runTask(test::QmlTestHarness::language().choose(AppLanguage::En));
    }
}

}  // namespace
}  // namespace tavelko
