#include "app/fixture_tree.h"
#include "app/source_finding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

// Text follows the app's text scale held to its screen's cap (ui/theme/text_scale.h) only
// when its font comes from TextScale: a font from Theme's styles or a bare pixel size is
// drawn at the design size whatever the desktop asks. These tests read every QML file of
// the app's module and fail on either.

namespace tavelko {
namespace {

namespace fs = std::filesystem;

// The icon view sizes its symbols by the icon size, which no text scale changes; a line
// that draws a symbol in place of an icon says so.
constexpr const char* kIconView = "src/ui/theme/MaterialIcon.qml";
constexpr const char* kSymbolNote = "// a symbol";

std::vector<SourceFinding> unscaledFonts(const fs::path& appRoot) {
    static const std::regex themeStyle(
        R"(\bTheme\.(displaySmall|headline(Large|Medium|Small)|title(Large|Medium|Small)|body(Large|Medium|Small)|label(Large|Medium|Small))\b)");
    static const std::regex barePixels(R"(\bfont\.pixelSize\s*:\s*[0-9])");
    std::vector<SourceFinding> out;
    for (const char* dir : {"src", "main"}) {
        if (!fs::exists(appRoot / dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(appRoot / dir)) {
            if (!e.is_regular_file() || e.path().extension() != ".qml") continue;
            const std::string file = fs::relative(e.path(), appRoot).generic_string();
            const std::string text = readSource(e.path());
            std::size_t start = 0;
            for (int line = 1; start <= text.size(); ++line) {
                const std::size_t end = std::min(text.find('\n', start), text.size());
                const std::string l = text.substr(start, end - start);
                const std::string code = l.substr(0, l.find("//"));
                if (std::regex_search(code, themeStyle)) {
                    out.push_back({file, line, "a Theme text style: take it from TextScale"});
                } else if (std::regex_search(code, barePixels) && file != kIconView &&
                           l.find(kSymbolNote) == std::string::npos) {
                    out.push_back({file, line, "a bare pixel size: scale it by TextScale.factor"});
                }
                start = end + 1;
            }
        }
    }
    return out;
}

TEST(QmlModule, EveryTextTakesItsFontFromTheTextScale) {
    EXPECT_EQ(unscaledFonts(fs::path(TAVELKO_APP_SOURCE_DIR)), std::vector<SourceFinding>{});
}

TEST(QmlModule, TheFontCheckerFindsThemeStylesAndBarePixelSizesAndNothingElse) {
    const FixtureTree tree({
        {"src/ui/a/Bad.qml",
         "Text {\n"
         "    font: Theme.bodyMedium\n"
         "    font.pixelSize: 13\n"
         "    font.family: Theme.titleLarge.family\n"
         "}\n"},
        {"src/ui/a/Good.qml",
         "Text {\n"
         "    font: TextScale.bodyMedium\n"
         "    font.pixelSize: Math.round(13 * TextScale.factor)\n"
         "    // font: Theme.bodyMedium in a comment\n"
         "    font.pixelSize: 40  // a symbol, drawn as the icon would be\n"
         "    color: Theme.text\n"
         "}\n"},
        {"src/ui/theme/MaterialIcon.qml", "Text { font.pixelSize: 24 }\n"},
        {"main/Root.qml", "Text { font: Theme.labelSmall }\n"},
    });
    const std::vector<SourceFinding> expected{
        {"src/ui/a/Bad.qml", 2, "a Theme text style: take it from TextScale"},
        {"src/ui/a/Bad.qml", 3, "a bare pixel size: scale it by TextScale.factor"},
        {"src/ui/a/Bad.qml", 4, "a Theme text style: take it from TextScale"},
        {"main/Root.qml", 1, "a Theme text style: take it from TextScale"},
    };
    auto found = unscaledFonts(tree.root());
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    auto want = expected;
    std::sort(want.begin(), want.end(),
              [](const auto& a, const auto& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    EXPECT_EQ(found, want);
}

}  // namespace
}  // namespace tavelko
