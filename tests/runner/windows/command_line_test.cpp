/*
 * Checks the conversion of Windows' UTF-16 text to UTF-8 and the splitting of a command line into
 * arguments, at the edges: null, empty, malformed and very long input. The first tests call the
 * functions directly; the last starts this program again to see real arguments arrive.
 */
#include "windows/command_line.h"

#include "runner/windows/self_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavelko::win32 {
namespace {

// The same five characters as the wide literals below, at three UTF-8 bytes each.
const std::string kKannada = "\xE0\xB2\x95\xE0\xB2\xA8\xE0\xB3\x8D\xE0\xB2\xA8\xE0\xB2\xA1";

TEST(WideToUtf8Test, ConvertsValidTextAndGivesEmptyForNoneAndInvalidUtf16) {
    // One unpaired surrogate empties the whole result, not just its own place. Some literals are
    // split in two because a hex escape would otherwise swallow a following a or b as another
    // digit.
    const struct {
        const wchar_t* in;
        std::string out;
    } cases[] = {
        {nullptr, ""},
        {L"", ""},
        {L"Tavelko", "Tavelko"},
        {L"\x0C95\x0CA8\x0CCD\x0CA8\x0CA1", kKannada},
        {L"\xD83D\xDE00", "\xF0\x9F\x98\x80"},  // a surrogate pair
        {L"ab\xD800", ""},                      // a high surrogate alone
        {L"\xDC00"
         L"ab",
         ""},  // a low surrogate alone
        {L"a\xD800"
         L"b",
         ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WideToUtf8(c.in), c.out) << (c.in ? "" : "(none)");
}

TEST(WideToUtf8Test, ConvertsOnlyTheFirst32767Units) {
    EXPECT_EQ(WideToUtf8(std::wstring(40000, L'x').c_str()), std::string(32767, 'x'));
    EXPECT_EQ(WideToUtf8(std::wstring(32767, L'x').c_str()), std::string(32767, 'x'));
    // Units, not bytes: three UTF-8 bytes each.
    std::string expected;
    // 32,768 units go in and 32,767 come out, which makes 98,301 bytes.
    for (int i = 0; i < 32767; ++i) expected += "\xE0\xB2\x95";
    EXPECT_EQ(WideToUtf8(std::wstring(32768, L'\x0C95').c_str()), expected);
}

TEST(ArgumentsFromCommandLineTest, SplitsAsWindowsDoesWithoutTheProgramAndKeepsABadArgumentsPlace) {
    // An argument that cannot be converted becomes an empty string rather than vanishing, so good
    // stays second after the bad one.
    const struct {
        const wchar_t* line;
        std::vector<std::string> arguments;
    } cases[] = {
        {L"\"C:\\Program Files\\Tavelko\\Tavelko.exe\"", {}},
        {L"\"C:\\Program Files\\Tavelko\\Tavelko.exe\" first \"second with blank\"", {"first", "second with blank"}},
        {L"Tavelko.exe a \"\" b", {"a", "", "b"}},
        {L"Tavelko.exe \"say \\\"hi\\\"\"", {"say \"hi\""}},
        {L"Tavelko.exe \x0C95\x0CA8\x0CCD\x0CA8\x0CA1", {kKannada}},
        {L"Tavelko.exe bad\xD800 good", {"", "good"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ArgumentsFromCommandLine(c.line), c.arguments);
    EXPECT_TRUE(ArgumentsFromCommandLine(nullptr).empty());
}

TEST(ArgumentsFromCommandLineTest, CutsEachLongArgumentOnItsOwn) {
    // The limit applies to each argument, not to the line: 33,000 letters are cut to 32,767 and
    // short still follows whole.
    const std::wstring line = L"Tavelko.exe " + std::wstring(33000, L'y') + L" short";
    EXPECT_EQ(ArgumentsFromCommandLine(line.c_str()), (std::vector<std::string>{std::string(32767, 'y'), "short"}));
}

TEST(CollectCommandLineArgumentsTest, AStartedProcessGetsItsArgumentsInOrderAsUtf8) {
    // The child compares what it collects with the list it expects (see test_main.cpp).
    const std::wstring arguments =
        std::wstring(test::kExpectArguments) + L" first \"second with blank\" \x0C95\x0CA8\x0CCD\x0CA8\x0CA1 \"\"";
    EXPECT_EQ(test::runSelf(arguments, 0), 0u);
}

}  // namespace
}  // namespace tavelko::win32
