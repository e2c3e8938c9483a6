#include "ui/lan/lan_screen_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/lan_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

const QStringList kTwo{QStringLiteral("192.168.1.20"), QStringLiteral("10.0.0.7")};

TEST(LanHubLook, EachPhaseSetsTheSwitchTheStatusLineAndTheRunningCard) {
    struct Case {
        const char* name;
        LanHubStatus status;
        bool busy;
        bool switchOn;
        bool switchEnabled;
        LanHubStatusLine line;
        bool runningCard;
    };
    const Case cases[] = {
        {"off", LanHubStatus::off(), false, false, true, LanHubStatusLine::off, false},
        {"starting", LanHubStatus::starting(), false, true, false, LanHubStatusLine::starting, false},
        {"running", LanHubStatus::running(47831, true, kTwo, false), false, true, true, LanHubStatusLine::on, true},
        {"failed", LanHubStatus::failed(LanHubProblem::cannotListen), false, false, true, LanHubStatusLine::off, false},
        {"busy and off", LanHubStatus::off(), true, false, false, LanHubStatusLine::off, false},
        {"busy and running", LanHubStatus::running(47831, true, kTwo, false), true, true, false, LanHubStatusLine::on,
         true},
    };
    for (const Case& c : cases) {
        const LanHubLook look = lanHubLook(c.status, c.busy, false);
        EXPECT_EQ(look.switchOn, c.switchOn) << c.name;
        EXPECT_EQ(look.switchEnabled, c.switchEnabled) << c.name;
        EXPECT_EQ(look.line, c.line) << c.name;
        EXPECT_EQ(look.runningCard, c.runningCard) << c.name;
        EXPECT_EQ(look.checkKeyEnabled, !c.busy) << c.name;
        EXPECT_EQ(look.problem, c.status.problem) << c.name;
    }
}

TEST(LanHubLook, ARunningHubListsAddressColonPortInOrderAndSaysWhenThereIsNone) {
    const LanHubLook two = lanHubLook(LanHubStatus::running(50123, false, kTwo, true), false, false);
    EXPECT_EQ(two.addressRows, (QStringList{"192.168.1.20:50123", "10.0.0.7:50123"}));
    EXPECT_FALSE(two.noAddress);
    EXPECT_FALSE(two.announced);
    EXPECT_TRUE(two.portMoved);

    const LanHubLook none = lanHubLook(LanHubStatus::running(47831, true, {}, false), false, false);
    EXPECT_TRUE(none.addressRows.isEmpty());
    EXPECT_TRUE(none.noAddress);
    EXPECT_TRUE(none.announced);

    // Addresses that a stopped hub still carried are not offered.
    const LanHubLook off = lanHubLook(LanHubStatus::off().withAddresses(kTwo), false, false);
    EXPECT_TRUE(off.addressRows.isEmpty());
    EXPECT_FALSE(off.noAddress);
}

TEST(LanHubLook, TheKeyCheckNoteStandsInTheRunningCardOrUnderTheHubCard) {
    const LanHubLook running = lanHubLook(LanHubStatus::running(47831, true, kTwo, false), false, true);
    EXPECT_TRUE(running.noteInRunningCard);
    EXPECT_FALSE(running.noteUnderHubCard);
    const LanHubLook off = lanHubLook(LanHubStatus::off(), false, true);
    EXPECT_FALSE(off.noteInRunningCard);
    EXPECT_TRUE(off.noteUnderHubCard);
    const LanHubLook hidden = lanHubLook(LanHubStatus::off(), false, false);
    EXPECT_FALSE(hidden.noteInRunningCard || hidden.noteUnderHubCard);
}

TEST(LanHubLook, StatusLinesReadInEachLanguage) {
    const auto& en = lookupAppLocalizations(AppLanguage::En);
    EXPECT_EQ(lanHubStatusLineText(LanHubStatusLine::off, en), "The hub is off.");
    EXPECT_EQ(lanHubStatusLineText(LanHubStatusLine::starting, en), QString::fromUtf8("Starting…"));
    EXPECT_EQ(lanHubStatusLineText(LanHubStatusLine::on, en), "The hub is on.");
    for (AppLanguage language : {AppLanguage::Hi, AppLanguage::Kn}) {
        const auto& t = lookupAppLocalizations(language);
        for (LanHubStatusLine line : {LanHubStatusLine::off, LanHubStatusLine::starting, LanHubStatusLine::on}) {
            EXPECT_NE(lanHubStatusLineText(line, t), lanHubStatusLineText(line, en));
            EXPECT_FALSE(lanHubStatusLineText(line, t).isEmpty());
        }
    }
}

TEST(LanResultLine, EachResultHasItsSentenceAndColour) {
    const auto& en = lookupAppLocalizations(AppLanguage::En);
    EXPECT_EQ(lanResultLine(std::nullopt, en), std::nullopt);
    struct Case {
        LanLocateResult result;
        const char* text;
        bool error;
    };
    const Case cases[] = {
        {LanHubReached{LanHubAddress{QStringLiteral("192.168.1.20"), 47831}},
         "Found the shop's hub at 192.168.1.20:47831.", false},
        {LanHubNotReached{LanReach::noneFound},
         "No hub of this shop was found on the Wi-Fi. Ask the owner to turn the hub on, or type its address.", true},
        {LanHubNotReached{LanReach::unreachable},
         "Nothing answered at that address. Check that the owner's phone is on the same Wi-Fi and the hub is on.",
         true},
        {LanBadAddress{LanAddressProblem::badPort}, "The port must be a number from 1 to 65535.", true},
    };
    for (const Case& c : cases) {
        const auto line = lanResultLine(c.result, en);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->text, QString::fromUtf8(c.text));
        EXPECT_EQ(line->error, c.error) << c.text;
    }
}

TEST(LanResultLine, ATypedAddressReadsAsItsProblemOrItsAddress) {
    const auto& en = lookupAppLocalizations(AppLanguage::En);
    struct Case {
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {"   ", "Type the hub's address, for example 192.168.1.20:47831."},
        {"192.168.1.20/hub", "That is not an address. Use the form 192.168.1.20 or 192.168.1.20:47831."},
        {"192.168.1.20:70000", "The port must be a number from 1 to 65535."},
        {"8.8.8.8",
         "That address is not on the shop's own network. Use the address shown on the owner's Local hub screen."},
    };
    for (const Case& c : cases) {
        const LanAddressParse parse = parseLanHubAddress(QString::fromUtf8(c.typed));
        ASSERT_TRUE(std::holds_alternative<LanAddressProblem>(parse)) << c.typed;
        const auto line = lanResultLine(LanBadAddress{std::get<LanAddressProblem>(parse)}, en);
        EXPECT_EQ(line->text, QString::fromUtf8(c.text)) << c.typed;
        EXPECT_TRUE(line->error);
    }
    // Without a port the default one is shown.
    const LanAddressParse good = parseLanHubAddress(QStringLiteral(" 192.168.1.20 "));
    ASSERT_TRUE(std::holds_alternative<LanHubAddress>(good));
    EXPECT_EQ(lanResultLine(LanHubReached{std::get<LanHubAddress>(good)}, en)->text,
              "Found the shop's hub at 192.168.1.20:47831.");
}

}  // namespace
}  // namespace tavelko
