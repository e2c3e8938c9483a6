/*
 * Draws the shift screen and the owner's tallies once for each entry of kLooks, checks that the
 * texts fit the window's width and keeps a picture of each state. A round builds its own
 * ShiftDevice, picks the language, stores its shifts through the repositories and then opens the
 * screen, so the screen starts on finished data. suffixOf ties a round to its failure trace and
 * its picture names.
 */
#include "l10n/app_language.h"
#include "l10n/language_controller.h"
#include "support/texts_fit.h"
#include "ui/shift/shift_fixture.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

constexpr qint64 kHour = 3600000;

struct Look {
    const char* layout;
    QSize size;
    AppLanguage language;
    const char* code;
};

const Look kLooks[] = {
    {"wide", {1366, 768}, AppLanguage::En, "en"}, {"narrow", {420, 800}, AppLanguage::En, "en"},
    {"wide", {1366, 768}, AppLanguage::Hi, "hi"}, {"narrow", {420, 800}, AppLanguage::Hi, "hi"},
    {"wide", {1366, 768}, AppLanguage::Kn, "kn"}, {"narrow", {420, 800}, AppLanguage::Kn, "kn"},
};

// Gives for example "narrow_hi". Layout and code together must stay unique in kLooks, or two
// rounds would share a picture name.
QString suffixOf(const Look& look) { return QString::fromLatin1(look.layout) + u'_' + QString::fromLatin1(look.code); }

// The open shift with both counts typed, the close question over it, in each language and
// width; TAVELKO_SCREENS_DIR keeps the pictures.
TEST(ShiftLook, TheCloseOfAShiftShowsWideAndNarrowInEachLanguage) {
    for (const Look& look : kLooks) {
        const QString suffix = suffixOf(look);
        SCOPED_TRACE(suffix.toStdString());
        ShiftDevice d;
        runTask(d.h.language().choose(look.language));
        // The clock goes back five hours for the opening and forward again after it, so the shift
        // began five hours before the time the screen is shown at. The opening cash is in paise:
        // 250000 is ₹2,500.
        d.clock.advance(-5 * kHour);
        runTask(d.container()
                    .read(shiftRepositoryProvider)
                    .open(*d.container().read(deviceIdentityProvider).get(), 250000));
        d.clock.advance(5 * kHour);
        ASSERT_TRUE(d.openShift(look.size));
        ASSERT_TRUE(d.waitShown("shift-cash"));
        d.retype("shift-cash", "14820.50");
        d.retype("shift-upi", "6310");
        d.h.settle(200);
        expectTextsFit(d.h.root(), look.size.width(), suffix.toStdString() + " screen");
        EXPECT_TRUE(d.keepScreen("shift_close_" + suffix));

        ASSERT_TRUE(d.press("shift-close"));
        ASSERT_TRUE(d.waitShown("shift-close-dialog"));
        d.h.settle(200);
        expectTextsFit(d.h.root(), look.size.width(), suffix.toStdString() + " question");
        EXPECT_TRUE(d.keepScreen("shift_close_confirm_" + suffix));
        // Back to English, which the wording compared in other tests relies on.
        runTask(d.h.language().choose(AppLanguage::En));
    }
}

// The figures agree with each other: opening 200000 plus cash sales 1845050 gives the expected
// 2045050. The variance is added to the declared cash, so -5000 means 2040050 was counted. The UPI
// side always matches.
ServerShift talliesShift(const char* id, const char* counter, const char* device, qint64 openedAtMs,
                         qint64 cashVariance, qint64 bills) {
    ServerShift s;
    s.id = QString::fromLatin1(id);
    s.counterCode = QString::fromLatin1(counter);
    s.deviceName = QString::fromUtf8(device);
    s.status = QStringLiteral("CLOSED");
    s.openedAtMs = openedAtMs;
    s.closedAtMs = openedAtMs + 9 * kHour;
    s.openingPaise = 200000;
    s.cashSalesPaise = 1845050;
    s.upiSalesPaise = 962000;
    s.billCount = bills;
    s.expectedCashPaise = 2045050;
    s.expectedUpiPaise = 962000;
    s.declaredCashPaise = 2045050 + cashVariance;
    s.declaredUpiPaise = 962000;
    s.cashVariancePaise = cashVariance;
    s.upiVariancePaise = 0;
    return s;
}

// The owner's tallies with an open shift and three closed ones (short, matching, over).
TEST(ShiftLook, TheTalliesShowWideAndNarrowInEachLanguage) {
    for (const Look& look : kLooks) {
        const QString suffix = suffixOf(look);
        SCOPED_TRACE(suffix.toStdString());
        ShiftDevice d(QStringLiteral("OWNER"));
        runTask(d.h.language().choose(look.language));
        const qint64 now = d.clock.now();
        ServerShift open;
        open.id = QStringLiteral("s-4");
        open.counterCode = QStringLiteral("C2");
        open.deviceName = QStringLiteral("Front desk");
        open.status = QStringLiteral("OPEN");
        open.openedAtMs = now - 2 * kHour;
        open.openingPaise = 300000;
        // The shifts open 24 hours apart and last nine, so even the newest closed one ended 17
        // hours ago. The bill counts include 1, which brings the singular wording into the
        // pictures.
        d.storeServerShifts(
            {open, talliesShift("s-3", "C3", "Billing counter near the door", now - 26 * kHour, -5000, 42),
             talliesShift("s-2", "C2", "Front desk", now - 50 * kHour, 0, 1),
             talliesShift("s-1", "C1", "Main counter", now - 74 * kHour, 12000, 57)},
            now - 600000);
        ASSERT_TRUE(d.openTallies(look.size));
        ASSERT_TRUE(d.waitShown("shift-s-3"));
        d.h.settle(200);
        expectTextsFit(d.h.root(), look.size.width(), suffix.toStdString());
        EXPECT_TRUE(d.keepScreen("tallies_" + suffix));
        runTask(d.h.language().choose(AppLanguage::En));
    }
}

}  // namespace
}  // namespace tavelko::test
