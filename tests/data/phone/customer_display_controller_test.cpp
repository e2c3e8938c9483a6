/*
 * Checks which screen a customer display shows and how its revision number moves, using a clock
 * that only the tests advance. Bill, UPI part, paid notice and sample are set separately, and the
 * controller composes one snapshot from them: paid goes before the sample, the sample before UPI,
 * and UPI before the plain bill. The revision rises only when the composed content differs, so
 * most tests compare state and revision together. The end of a timed screen shows at the next call
 * after it is due, which makes the order of clock steps and reads matter.
 */
#include "data/phone/customer_display_controller.h"

#include "support/fake_clock.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavelko::test {
namespace {

// Quantities are in thousandths and prices in paise per whole unit: 2000 at 6000 makes 12000, and
// 1000 at 4000 makes 4000, which gives the 16000 in the totals below.
const std::vector<DisplayBillLine> kTwoLines{{QStringLiteral("Rice"), 2000, QStringLiteral("KG"), 6000},
                                             {QStringLiteral("Soap"), 1000, QStringLiteral("PCS"), 4000}};
const BillTotals kTwoLinesTotals{16000, 0, 16000, std::nullopt};

DisplayUpi upiFor(qint64 net) { return DisplayUpi{QStringLiteral("upi://pay?am=") + QString::number(net), net, net, {}}; }

class CustomerDisplay : public ::testing::Test {
protected:
    FakeClock clock;
    // Must stay after the clock, since members are initialised in the order they are declared and
    // this one takes its time function from it.
    CustomerDisplayController display{clock.function()};

    // The state and revision a phone would see now.
    std::pair<DisplayState, qint64> seen() {
        // Reading is not passive: current() composes whatever has become due, so this call can
        // itself raise the revision.
        const DisplaySnapshot s = display.current();
        return {s.state, s.rev};
    }
};

TEST_F(CustomerDisplay, StartsAtRevisionOneIdleWithoutHeaderAndComposingAgainChangesNothing) {
    EXPECT_EQ(display.current(), DisplaySnapshot{});
    EXPECT_EQ(display.current().rev, 1);
    display.setBill({}, kTwoLinesTotals);  // no lines: no totals, still idle
    EXPECT_EQ(display.current(), DisplaySnapshot{});
}

TEST_F(CustomerDisplay, TheHeaderRaisesTheRevisionOnlyWhenItChanges) {
    display.setHeader(QStringLiteral("C1"), QStringLiteral("Asha Stores"));
    EXPECT_EQ(display.current().rev, 2);
    display.setHeader(QStringLiteral("C1"), QStringLiteral("Asha Stores"));
    EXPECT_EQ(display.current().rev, 2);
    display.setHeader(QStringLiteral("C2"), QStringLiteral("Asha Stores"));
    EXPECT_EQ(display.current().rev, 3);
    EXPECT_EQ(display.current().counter, QStringLiteral("C2"));
    // Removing the shop name is a change of content like any other and takes a revision of its
    // own.
    display.setHeader(QStringLiteral("C2"), std::nullopt);
    EXPECT_EQ(display.current().rev, 4);
    EXPECT_EQ(display.current().shopName, std::nullopt);
}

TEST_F(CustomerDisplay, ABillShowsItsLinesAndABillThatEmptiesShowsIdleOnce) {
    display.setBill(kTwoLines, kTwoLinesTotals);
    DisplaySnapshot s = display.current();
    EXPECT_EQ(s.state, DisplayState::bill);
    EXPECT_EQ(s.rev, 2);
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].linePaise, 12000);
    EXPECT_EQ(s.netPaise, 16000);

    display.setBill(kTwoLines, kTwoLinesTotals);  // the same bill again
    EXPECT_EQ(display.current().rev, 2);
    // Without lines the totals passed along are ignored, so the display goes idle once, and the
    // different totals in the next call change nothing.
    display.setBill({}, kTwoLinesTotals);
    EXPECT_EQ(seen(), std::make_pair(DisplayState::idle, qint64{3}));
    display.setBill({}, BillTotals{});
    EXPECT_EQ(display.current().rev, 3);
}

TEST_F(CustomerDisplay, TheUpiScreenShowsOnlyWhileItsAmountIsTheBillTotal) {
    display.setBill(kTwoLines, kTwoLinesTotals);
    // The bill total is 16000, so the part for 9999 is held but not shown, and the revision stays
    // at 2.
    display.showUpi(upiFor(9999));
    EXPECT_EQ(seen(), std::make_pair(DisplayState::bill, qint64{2}));

    // 16000 less 6001 is 9999, the amount of the held UPI part. The new bill and the UPI screen
    // therefore come in one step, at revision 3.
    const BillTotals discounted{16000, 6001, 9999, std::nullopt};
    display.setBill(kTwoLines, discounted);
    DisplaySnapshot s = display.current();
    EXPECT_EQ(s.state, DisplayState::upi);
    EXPECT_EQ(s.rev, 3);
    EXPECT_EQ(s.upi, upiFor(9999));
    EXPECT_EQ(s.discountPaise, 6001);

    display.clearUpi();
    EXPECT_EQ(seen(), std::make_pair(DisplayState::bill, qint64{4}));
    display.clearUpi();  // nothing held: nothing composed
    EXPECT_EQ(display.current().rev, 4);

    // Without a bill there is nothing to pay: the UPI part waits.
    display.setBill({}, BillTotals{});
    // The amount 0 equals the empty bill's total, yet the state stays idle: matching amounts are
    // not enough without lines.
    display.showUpi(upiFor(0));
    EXPECT_EQ(display.current().state, DisplayState::idle);
}

TEST_F(CustomerDisplay, PaidLastsTwoSecondsFromTheSaleThenTheNextRequestShowsTheBill) {
    display.setBill(kTwoLines, kTwoLinesTotals);
    // The UPI amount equals the bill total, so if the sale did not drop it, this screen would come
    // back once paid ends.
    display.showUpi(upiFor(16000));
    EXPECT_EQ(seen(), std::make_pair(DisplayState::upi, qint64{3}));
    display.showPaid(16000);
    DisplaySnapshot paid = display.current();
    EXPECT_EQ(paid.state, DisplayState::paid);
    EXPECT_EQ(paid.rev, 4);
    EXPECT_EQ(paid.netPaise, 16000);
    EXPECT_TRUE(paid.lines.empty());
    EXPECT_EQ(paid.upi, std::nullopt);

    // At 1999 ms paid still holds; the next millisecond makes 2000 and ends it.
    clock.advance(1999);
    EXPECT_EQ(seen(), std::make_pair(DisplayState::paid, qint64{4}));
    clock.advance(1);
    // The UPI part went with the sale: the bill that is still there shows without it.
    EXPECT_EQ(seen(), std::make_pair(DisplayState::bill, qint64{5}));
}

TEST_F(CustomerDisplay, PaidOverAnEmptiedBillEndsInIdle) {
    display.setBill(kTwoLines, kTwoLinesTotals);
    display.showPaid(16000);
    // The change beneath is kept but not visible, so the revision stays at 3 until paid ends.
    display.setBill({}, BillTotals{});  // the sale cleared the cart: still paid
    EXPECT_EQ(seen(), std::make_pair(DisplayState::paid, qint64{3}));
    clock.advance(2000);
    EXPECT_EQ(seen(), std::make_pair(DisplayState::idle, qint64{4}));
}

TEST_F(CustomerDisplay, TheSampleInterruptsTheUpiScreenForFiveSecondsButNotPaid) {
    display.setBill(kTwoLines, kTwoLinesTotals);
    display.showUpi(upiFor(16000));
    EXPECT_EQ(seen(), std::make_pair(DisplayState::upi, qint64{3}));

    display.showSample(QStringLiteral("Namoona"));
    DisplaySnapshot sample = display.current();
    EXPECT_EQ(sample.state, DisplayState::bill);
    EXPECT_EQ(sample.rev, 4);
    ASSERT_EQ(sample.lines.size(), 2u);
    EXPECT_EQ(sample.lines[0], (DisplayLine{QStringLiteral("Namoona"), 1000, std::nullopt, 5000, 5000}));
    EXPECT_EQ(sample.lines[1], (DisplayLine{QStringLiteral("Namoona"), 2000, std::nullopt, 5000, 10000}));
    // The sample lines are 1000 and 2000 thousandths at 5000 paise, making 5000 + 10000 = 15000.
    EXPECT_EQ(sample.grossPaise, 15000);
    EXPECT_EQ(sample.netPaise, 15000);

    clock.advance(4999);
    EXPECT_EQ(display.current().rev, 4);
    clock.advance(1);
    EXPECT_EQ(seen(), std::make_pair(DisplayState::upi, qint64{5}));

    display.showPaid(16000);
    // Both start at the same moment: paid covers the first 2000 ms and the sample is left with the
    // remaining 3000.
    display.showSample(QStringLiteral("Namoona"));
    EXPECT_EQ(seen(), std::make_pair(DisplayState::paid, qint64{6}));
    clock.advance(2000);  // paid ends while the sample still runs
    // This read composes the sample as revision 7. Without it the display would go straight from
    // paid to the real bill, and the check for 8 below would fail.
    EXPECT_EQ(display.current().state, DisplayState::bill);
    EXPECT_EQ(display.current().lines[0].name, QStringLiteral("Namoona"));
    clock.advance(3000);
    EXPECT_EQ(seen(), std::make_pair(DisplayState::bill, qint64{8}));
    EXPECT_EQ(display.current().lines[0].name, QStringLiteral("Rice"));
}

TEST_F(CustomerDisplay, EveryChangeOfContentRaisesTheRevisionByExactlyOne) {
    std::vector<qint64> revisions;
    Subscription watch = display.subscribe([&](const DisplaySnapshot& s) { revisions.push_back(s.rev); });
    display.setHeader(QStringLiteral("C1"), QStringLiteral("Asha"));
    display.setBill(kTwoLines, kTwoLinesTotals);
    display.showUpi(upiFor(16000));
    display.showUpi(upiFor(16000));
    display.showPaid(16000);
    // Advancing the clock notifies nobody. Paid has run out by the time the bill is emptied, so
    // the next call composes idle at once as revision 6, and the bill in between is never
    // published.
    clock.advance(2000);
    display.setBill({}, BillTotals{});
    display.current();
    // The list begins at 2 because subscribing does not deliver the current snapshot, and the
    // repeated UPI call adds nothing.
    EXPECT_EQ(revisions, (std::vector<qint64>{2, 3, 4, 5, 6}));
}

TEST_F(CustomerDisplay, RestartBeginsAgainAtRevisionOneAndDisposedComposesNothing) {
    display.setHeader(QStringLiteral("C1"), QStringLiteral("Asha"));
    display.setBill(kTwoLines, kTwoLinesTotals);
    display.showSample(QStringLiteral("x"));
    ASSERT_EQ(display.current().rev, 4);
    // Clears the header, the bill and the running sample along with the revision, so the next bill
    // is revision 2 and has no counter.
    display.restart();
    EXPECT_EQ(display.current(), DisplaySnapshot{});
    display.setBill(kTwoLines, kTwoLinesTotals);
    EXPECT_EQ(display.current().rev, 2);
    EXPECT_EQ(display.current().counter, std::nullopt);

    // After this the setters have no effect, but the last snapshot can still be read.
    display.dispose();
    display.setBill({}, BillTotals{});
    display.showPaid(100);
    EXPECT_EQ(seen(), std::make_pair(DisplayState::bill, qint64{2}));
}

}  // namespace
}  // namespace tavelko::test
