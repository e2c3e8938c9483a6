/*
 * Checks the functions that turn handover rows into the words on screen, with no window or
 * database. Rows are built by hand and passed straight in with a set of texts, English for most
 * checks and Hindi for a few. The helper's side covers token labels, list tiles and summaries; the
 * counter's side covers cart lines and cards. Tables of cases hold the input beside the exact text
 * expected.
 */
#include "ui/handover/handover_rules.h"
#include "l10n/app_localizations.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko::test {
namespace {

const AppLocalizations& en() { return lookupAppLocalizations(AppLanguage::En); }
const AppLocalizations& hi() { return lookupAppLocalizations(AppLanguage::Hi); }

// The fixed parts show up in the expected texts: C3-0007 as the title when no token is used, 3 as
// "3 items", and 25000 paise as ₹250.00.
db::HandoverCartRow sent(const char* state, std::optional<qint64> token, std::optional<qint64> lanToken) {
    return {QStringLiteral("b-1"), QStringLiteral("C3-0007"), 3, 25000, 0, token, lanToken, QString::fromLatin1(state)};
}

TEST(SentCartTokenLabel, PrefersTheServersTokenUnlessTheHubGaveAnother) {
    struct Case {
        std::optional<qint64> token, lanToken;
        // Nothing here means the function has to return no label at all, which is different from
        // an empty one.
        std::optional<const char*> label;
    };
    // Equal numbers count as one token, so 7 and 7 give the plain label. With 7 and 4 the hub's 4
    // wins and is marked as Wi-Fi.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {7, std::nullopt, "Token #7"},
        {std::nullopt, 4, "Wi-Fi Token #4"},
        {7, 7, "Token #7"},
        {7, 4, "Wi-Fi Token #4"},
    };
    for (const Case& c : cases) {
        const auto label = sentCartTokenLabel(sent("SENT", c.token, c.lanToken));
        ASSERT_EQ(label.has_value(), c.label.has_value());
        if (label) EXPECT_EQ(*label, *c.label);
    }
    EXPECT_EQ(sentCartTokenLabel(sent("SENT", std::nullopt, 4), &hi()), QStringLiteral("वाई-फ़ाई टोकन #4"));
}

TEST(SentTileRow, TitlesStatusesAndTakeBackFollowTheState) {
    struct Case {
        const char* state;
        std::optional<qint64> token, lanToken;
        const char* title;
        const char* status;
        bool takeBack;
    };
    // The state decides before the token does: a refused cart goes by its bill number although it
    // has token 7. For a waiting cart the hub's token changes both title and status, while taking
    // back stays possible.
    const Case cases[] = {
        {"SENT", 7, std::nullopt, "Token #7", "Sent", true},
        {"SENT", std::nullopt, std::nullopt, "C3-0007", "Sent", true},
        {"TAKEN_BACK", 7, std::nullopt, "Token #7", "Taken back", false},
        {"COLLECTED", 7, 2, "Wi-Fi Token #2", "Billed at the cash counter", false},
        {"REFUSED", 7, std::nullopt, "C3-0007", "Refused by the server", false},
        {"WAITING", std::nullopt, std::nullopt, "C3-0007", "Waiting to be sent", true},
        {"WAITING", std::nullopt, 2, "Wi-Fi Token #2", "Sent over the shop's Wi-Fi", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const SentTileRow row = sentTileRow(sent(c.state, c.token, c.lanToken), en());
        EXPECT_EQ(row.title, c.title);
        // Only the start is compared because the time sent comes after it.
        EXPECT_TRUE(row.detail.startsWith(QString::fromUtf8(c.status) + QStringLiteral(" · 3 items · ₹250.00 · ")))
            << row.detail.toStdString();
        EXPECT_EQ(row.canTakeBack, c.takeBack);
    }
}

TEST(SentCartSummary, CountsOneItemAsOneInEveryLanguage) {
    db::HandoverCartRow row = sent("SENT", 7, std::nullopt);
    row.itemCount = 1;
    EXPECT_EQ(sentCartSummary(row, en()), QStringLiteral("1 item · ₹250.00 · C3-0007"));
    row.itemCount = 3;
    EXPECT_EQ(sentCartSummary(row, en()), QStringLiteral("3 items · ₹250.00 · C3-0007"));
    // Zero takes the plural form, so the singular is for exactly one.
    row.itemCount = 0;
    EXPECT_EQ(sentCartSummary(row, en()), QStringLiteral("0 items · ₹250.00 · C3-0007"));
}

TEST(CartLineText, WritesTheQuantityWithoutTrailingZerosAndItsUnit) {
    struct Case {
        const char* unit;
        qint64 qty;
        const char* text;
    };
    // Quantities are in thousandths of the unit: 1005 is 1.005 and 250 is 0.25. Only zeros after
    // the decimal point are dropped, so 10000 stays 10. One piece is "pc" and two are "pcs".
    const Case cases[] = {
        {"KG", 1500, "1.5 kg Dal · ₹1.00"},   {"PCS", 1000, "1 pc Dal · ₹1.00"},  {"PCS", 2000, "2 pcs Dal · ₹1.00"},
        {"GM", 250, "0.25 g Dal · ₹1.00"},    {"LTR", 10000, "10 L Dal · ₹1.00"}, {"KG", 1005, "1.005 kg Dal · ₹1.00"},
        {"PACK", 3000, "3 pack Dal · ₹1.00"},
    };
    for (const Case& c : cases) {
        const CartLine line{QStringLiteral("p"), QStringLiteral("Dal"), QString::fromLatin1(c.unit), c.qty, 100, 100};
        EXPECT_EQ(cartLineText(line), QString::fromUtf8(c.text));
    }
}

TEST(CartCardRow, TokenByRoadClaimByAnotherCounterAndUnreadableLines) {
    db::IncomingHandoverRow row;
    row.billId = QStringLiteral("b-1");
    row.token = 5;
    row.fromCounterCode = QStringLiteral("C3");
    row.grossPaise = 12345;
    row.source = QStringLiteral("CLOUD");
    // Lines that can't be parsed leave the card without lines, but its token, sender and amount
    // must still come through.
    row.linesJson = QStringLiteral("not json");
    CartCardRow card = cartCardRow(row, QStringLiteral("C1"), en());
    EXPECT_EQ(card.tokenLabel, QStringLiteral("Token #5"));
    EXPECT_EQ(card.fromText, QStringLiteral("from C3"));
    EXPECT_EQ(card.grossText, QStringLiteral("₹123.45"));
    EXPECT_TRUE(card.claimedText.isEmpty());
    EXPECT_TRUE(card.lines.isEmpty());

    row.source = QStringLiteral("LAN");
    // The claim is compared with the counter passed in, C1. Its own claim gives no text, and the
    // same row claimed by C2 names that counter.
    row.claimedBy = QStringLiteral("C1");
    card = cartCardRow(row, QStringLiteral("C1"), en());
    EXPECT_EQ(card.tokenLabel, QStringLiteral("Wi-Fi Token #5"));
    EXPECT_TRUE(card.claimedText.isEmpty()) << "held by this counter";

    row.claimedBy = QStringLiteral("C2");
    EXPECT_EQ(cartCardRow(row, QStringLiteral("C1"), en()).claimedText, QStringLiteral("Being billed at C2"));
    EXPECT_EQ(cartCardRow(row, QStringLiteral("C1"), hi()).fromText, QStringLiteral("C3 से"));
}

}  // namespace
}  // namespace tavelko::test
