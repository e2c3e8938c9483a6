/*
 * Pins down the connect dialog's and guide's texts and tables without loading a screen. The
 * functions under test get their time, language and state as arguments, so each test is a table of
 * inputs and exact results with a fixed now. Most tables put two inputs on either side of a limit,
 * one millisecond or one pixel apart. When a rule changes, its row here has to change with it,
 * since the strings are compared whole.
 */
#include "ui/connect/connect_text.h"

#include "l10n/app_localizations.h"
#include "support/qstring_printer.h"
#include "ui/connect/connect_guide_model.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace tavelko {
namespace {

const AppLocalizations& en() { return englishTexts(); }

TEST(ConnectCountdown, RoundsUpToWholeSecondsHeldBetweenZeroAndTheCap) {
    struct Case {
        qint64 expiresAt;
        qint64 now;
        const char* text;
    };
    const qint64 t0 = 1'700'000'000'000;
    // Part of a second counts as a whole one: 299001 ms left is 299.001 s, which rounds up to 300
    // and reads 5:00, while 299000 is exactly 299 and reads 4:59. The cap is 99999 seconds, and
    // 1666 × 60 + 39 gives 1666:39; minutes never turn into hours.
    const std::vector<Case> cases = {
        {t0 + 300000, t0, "5:00"},
        {t0 + 299001, t0, "5:00"},
        {t0 + 299000, t0, "4:59"},
        {t0 + 298001, t0, "4:59"},
        {t0 + 6001, t0, "0:07"},
        {t0 + 1, t0, "0:01"},
        {t0, t0, "0:00"},
        {t0 - 5000, t0, "0:00"},  // expired, before the renewal shows
        {t0 + 60000, t0, "1:00"},
        {t0 + 59999, t0, "1:00"},
        {t0 + 99999000, t0, "1666:39"},   // the cap exactly
        {t0 + 500000000, t0, "1666:39"},  // beyond it
        {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), "1666:39"},
        {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(), "0:00"},
    };
    // The last two rows take the largest and smallest qint64, whose difference does not fit in a
    // qint64. The text must still land on the cap or on zero, so the limits have to hold before an
    // overflow can turn the sign around.
    for (const Case& c : cases) {
        EXPECT_EQ(connectCountdownText(c.expiresAt, c.now), QString::fromLatin1(c.text))
            << "expires " << c.expiresAt << " now " << c.now;
    }
}

TEST(ConnectAddressLine, PortOnlyOffTheUsualOneCodeInTwoGroupsAllBoldAndEscaped) {
    struct Case {
        QStringList addresses;
        std::optional<quint16> port;
        QString code;
        QString line;
    };
    // Port 47832 leaves the addresses bare, while 50123 is added to each of them, not just to the
    // last. Codes are strings, so leading zeros survive: 012345 becomes 012 345. The code <b> has
    // three characters, so it is not split, and it is escaped so that it shows as text instead of
    // opening a bold tag.
    const std::vector<Case> cases = {
        {{"192.168.1.20"},
         47832,
         "482913",
         "No camera? Type the address <b>192.168.1.20</b> and the code <b>482 913</b>."},
        {{"192.168.1.20", "10.0.0.5"},
         47832,
         "012345",
         "No camera? Type the address <b>192.168.1.20 / 10.0.0.5</b> and the code <b>012 345</b>."},
        {{"192.168.1.20", "10.0.0.5"},
         50123,
         "000001",
         "No camera? Type the address <b>192.168.1.20:50123 / 10.0.0.5:50123</b> and the code <b>000 001</b>."},
        // A code of another length is shown as it is.
        {{"10.0.0.5"}, 47832, "1234567", "No camera? Type the address <b>10.0.0.5</b> and the code <b>1234567</b>."},
        {{"10.0.0.5"}, 47832, "<b>", "No camera? Type the address <b>10.0.0.5</b> and the code <b>&lt;b&gt;</b>."},
    };
    for (const Case& c : cases) {
        // A new state for each row, so nothing from an earlier row can carry over.
        PhoneHostState state;
        state.addresses = c.addresses;
        state.port = c.port;
        state.code = c.code;
        EXPECT_EQ(connectAddressLine(state, en()), c.line);
    }
    // No code yet: no line.
    EXPECT_EQ(connectAddressLine(PhoneHostState{}, en()), QString());
}

TEST(ConnectScanAge, SecondsUnderAMinuteThenWholeMinutesOneFormOnlyForOne) {
    struct Case {
        qint64 agoMs;
        const char* text;
    };
    // Ages round down, the opposite of the countdown: 1999 ms is still 1 second and 119999 ms
    // still 1 minute. A negative age is held at zero. Minutes are the largest unit, so an hour
    // reads 60 minutes.
    const std::vector<Case> cases = {
        {-3000, "0 seconds ago"},  // a clock that went back
        {0, "0 seconds ago"},      {999, "0 seconds ago"},      {1000, "1 second ago"},  {1999, "1 second ago"},
        {2000, "2 seconds ago"},   {59999, "59 seconds ago"},   {60000, "1 minute ago"}, {119999, "1 minute ago"},
        {120000, "2 minutes ago"}, {3600000, "60 minutes ago"},
    };
    const qint64 now = 1'700'000'000'000;
    for (const Case& c : cases) {
        // The function takes the moment of the scan, not its age, so the age is taken off now;
        // -3000 puts the scan three seconds into the future.
        EXPECT_EQ(scanAgeText(now - c.agoMs, now, en()), QString::fromLatin1(c.text)) << c.agoMs;
    }
    // Hindi and Kannada keep the one-form for 1 alone, 0 included in the other form.
    const auto& hi = lookupAppLocalizations(AppLanguage::Hi);
    const auto& kn = lookupAppLocalizations(AppLanguage::Kn);
    EXPECT_EQ(scanAgeText(now - 60000, now, hi), QString::fromUtf8("1 मिनट पहले"));
    EXPECT_EQ(scanAgeText(now, now, kn), QString::fromUtf8("0 ಸೆಕೆಂಡ್‌ಗಳ ಹಿಂದೆ"));
    EXPECT_EQ(scanAgeText(now - 1000, now, kn), QString::fromUtf8("1 ಸೆಕೆಂಡ್ ಹಿಂದೆ"));
}

TEST(ConnectPhoneDetail, FirstRuleThatAppliesWithRedOnlyForALostPhone) {
    const qint64 now = 1'700'000'000'000;
    // Builds a session with just the fields the rules look at. Leaving out scanAt means no scan
    // yet; giving scanAt without scanName means a scan whose barcode matched no item.
    auto phone = [](std::optional<PhoneJob> job, bool lost, std::optional<qint64> scanAt = std::nullopt,
                    std::optional<QString> scanName = std::nullopt) {
        PhoneSessionView v;
        v.sessionId = QStringLiteral("0123456789abcdef0123456789abcdef");
        v.name = QStringLiteral("Redmi 9");
        v.job = job;
        v.lost = lost;
        v.lastScanAtMs = scanAt;
        v.lastScanName = scanName;
        return v;
    };
    struct Case {
        PhoneSessionView phone;
        DisplayState display;
        const char* text;
        bool red;
    };
    // The rows follow the order of the rules. Lost wins over everything, even over a scan five
    // seconds old. A phone without a job comes next, and the bill on display does not matter to
    // it. A scanner is then described by its last scan, and a display by what the customer screen
    // shows.
    const std::vector<Case> cases = {
        {phone(PhoneJob::scanner, true, now - 5000, QStringLiteral("Sugar")), DisplayState::idle, "Not answering",
         true},
        {phone(std::nullopt, true), DisplayState::idle, "Not answering", true},
        {phone(std::nullopt, false), DisplayState::bill, "Connected · the phone is choosing what it does", false},
        {phone(PhoneJob::scanner, false), DisplayState::idle, "Connected · no scan yet", false},
        {phone(PhoneJob::scanner, false, now - 59000, QStringLiteral("Sugar 1kg")), DisplayState::idle,
         "Connected · last scan 59 seconds ago: Sugar 1kg", false},
        {phone(PhoneJob::scanner, false, now - 60000, QStringLiteral("Sugar 1kg")), DisplayState::idle,
         "Connected · last scan 1 minute ago: Sugar 1kg", false},
        {phone(PhoneJob::scanner, false, now - 1000), DisplayState::idle,
         "Connected · last scan 1 second ago: a barcode this shop does not have", false},
        {phone(PhoneJob::display, false), DisplayState::idle, "Connected · showing the welcome screen", false},
        {phone(PhoneJob::display, false), DisplayState::bill, "Connected · showing the current bill", false},
        {phone(PhoneJob::display, false), DisplayState::upi, "Connected · showing the UPI QR", false},
        {phone(PhoneJob::display, false), DisplayState::paid, "Connected · showing Payment received", false},
    };
    for (const Case& c : cases) {
        // The expected texts are read as UTF-8 because of the middle dot, which Latin-1 decoding
        // would turn into two characters.
        const PhoneDetail d = phoneDetail(c.phone, c.display, now, en());
        EXPECT_EQ(d.text, QString::fromUtf8(c.text));
        EXPECT_EQ(d.red, c.red) << c.text;
    }
    EXPECT_EQ(phoneJobText(std::nullopt, en()), QStringLiteral("Choosing a job"));
    EXPECT_EQ(phoneJobText(PhoneJob::scanner, en()), QStringLiteral("Barcode scanner"));
    EXPECT_EQ(phoneJobText(PhoneJob::display, en()), QStringLiteral("Customer screen"));
}

TEST(ConnectGuideLayoutTable, BreakpointsAt600And900) {
    struct Case {
        qreal width;
        ConnectGuideLayout layout;
    };
    // Crossing 900 changes all five fields, while crossing 600 changes only the last, the fixes
    // per row. Width 0, which an item can have before it is laid out, still gives one fix per row,
    // so filling up rows never divides by zero columns.
    const std::vector<Case> cases = {
        {1366, {30, true, true, 16, 3}},  {900, {30, true, true, 16, 3}},   {899, {16, false, false, 12, 2}},
        {600, {16, false, false, 12, 2}}, {599, {16, false, false, 12, 1}}, {0, {16, false, false, 12, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(connectGuideLayout(c.width), c.layout) << c.width;
}

TEST(ConnectGuideFixes, KeepTheirOwnNumbersAndFillTheLastRowWithEmptyCells) {
    // Reduces the cells to pairs of own number and shown place, so order, numbering and padding
    // are compared in one go.
    auto numbers = [](int perRow) {
        std::vector<std::pair<int, int>> out;
        for (const ConnectFixCell& c : connectFixCells(perRow)) out.emplace_back(c.ownNumber, c.shown);
        return out;
    };
    using V = std::vector<std::pair<int, int>>;
    // Own numbers jump from 2 to 5 while the shown places run 1 to 4. Four cells fill rows of one
    // or two exactly; with three per row they are padded up to six, and 0 in both numbers marks an
    // empty cell.
    EXPECT_EQ(numbers(1), (V{{1, 1}, {2, 2}, {5, 3}, {6, 4}}));
    EXPECT_EQ(numbers(2), (V{{1, 1}, {2, 2}, {5, 3}, {6, 4}}));
    // The second row holds the fourth fix and two empty cells.
    EXPECT_EQ(numbers(3), (V{{1, 1}, {2, 2}, {5, 3}, {6, 4}, {0, 0}, {0, 0}}));

    // The text's own angle brackets come out escaped while the asterisk pairs become real tags.
    // Escaping therefore has to come before the tags are put in, or the tags would be escaped as
    // well.
    EXPECT_EQ(ConnectGuideModel::fixText(4, QStringLiteral("Still stuck?"),
                                         QStringLiteral("On the PC tap **Disconnect all**, then **Test** <now>.")),
              QStringLiteral("<b>4. Still stuck?</b><br>On the PC tap <b>Disconnect all</b>, then <b>Test</b> "
                             "&lt;now&gt;."));
}

}  // namespace
}  // namespace tavelko
