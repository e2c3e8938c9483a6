/*
 * Reads the app's .h and .cpp files as text and uses regular expressions to find refusals raised
 * outside the rules. scanRefusals drives it: it loads and blanks each source, picks out class
 * heads and bodies, grows the set of classes descending from Refusal, then checks names,
 * constructors and refusalText calls. Offsets are the common thread, since blanking keeps the text
 * length and a match position can therefore be turned into a line with lineAt. One test runs the
 * scan over the real app tree, the other over small fixture trees whose findings are known.
 */
#include "app/fixture_tree.h"
#include "app/source_finding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace tavelko {
namespace {

namespace fs = std::filesystem;

// Files that show texts arriving as English (server answers, shop-network notes) and so
// may put a sentence through refusalText, beside l10n's own. A refusal raised on this
// device is shown by its code (refusalCodeText), never by its sentence.
const std::set<std::string> kArrivingEnglishReaders{
    "l10n/refusal_text.h",
    "l10n/refusal_text.cpp",
    "src/ui/sync_status/lan_notes_sheet_model.cpp",
};

using Finding = SourceFinding;

// The text with its comments blanked (line breaks kept), so words in a comment count for
// nothing and positions keep their line numbers. String and character literals stay.
std::string withoutComments(const std::string& s) {
    // The copy is overwritten in place and never shortened, so index i means the same character in
    // both strings.
    std::string out = s;
    size_t i = 0;
    while (i < s.size()) {
        // The loop stops on the line break without touching it, so the break survives in the
        // output.
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') out[i++] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            // A block comment that is never closed blanks everything up to the end of the text.
            const size_t stop = end == std::string::npos ? s.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
        } else if (s[i] == '"' || s[i] == '\'') {
            // Literals are stepped over whole, so the slashes in "a//b" do not start a comment. A
            // backslash skips two characters, which keeps an escaped quote from ending the literal
            // early.
            const char quote = s[i++];
            while (i < s.size() && s[i] != quote && s[i] != '\n') i += s[i] == '\\' ? 2 : 1;
            // Steps past the closing quote, or past the line break that cut off an unclosed
            // literal.
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// The text between the bracket at `open` and its partner, or the rest when it has none.
std::string enclosed(const std::string& text, size_t open, char opening, char closing) {
    // Depth lets nested pairs pass: in "(a(b)c)" it runs 1, 2, 1, 0 and the result is "a(b)c",
    // without the outer brackets.
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == opening) ++depth;
        if (text[i] == closing && --depth == 0) return text.substr(open + 1, i - open - 1);
    }
    return text.substr(open + 1);
}

struct Source {
    std::string path;  // under app/
    std::string text;  // without comments
};

// One class with a public base, as found in the text: `base` is spelled as in the source, `line`
// is where the class or struct keyword stands, and `body` is what lies between the braces.
struct ClassDecl {
    std::string name;
    std::string base;
    std::string file;
    int line = 0;
    std::string body;
};

// Checks the refusals of an app/ tree:
// - every exception named "…Refused" or "…Refusal" is of the `Refusal` family;
// - every constructor of that family takes a refusal code and no sentence, so no refusal
//   can be raised without a code or with words of its own;
// - refusalText (for English that arrives from outside) is called only where such texts
//   are shown.
std::vector<Finding> scanRefusals(const fs::path& tree) {
    // lexically_relative compares path text only, so the root is made canonical before the walk
    // starts from it. canonical throws when the tree does not exist.
    const fs::path root = fs::canonical(tree);
    std::vector<Source> sources;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || (e.path().extension() != ".h" && e.path().extension() != ".cpp")) continue;
        sources.push_back({e.path().lexically_relative(root).generic_string(), withoutComments(readSource(e.path()))});
    }
    // Directory iteration has no fixed order. Sorting by path makes the findings come out in a
    // repeatable order, which the fixture test needs because it compares whole vectors.
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });

    // The pattern has to end at the opening brace: the code below takes the last character of the
    // match as the place where the body starts.
    static const std::regex classHead(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*public\s+([\w:]+)\s*\{)");
    std::vector<ClassDecl> classes;
    for (const Source& s : sources) {
        for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), classHead); it != std::sregex_iterator();
             ++it) {
            const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
            classes.push_back({(*it)[1].str(), (*it)[2].str(), s.path, lineAt(s.text, static_cast<size_t>(it->position(0))),
                               enclosed(s.text, open, '{', '}')});
        }
    }
    // Repeats until a pass adds no name, because a class may be listed before its base. If
    // ShiftRefused, based on SaleRefused, came first, pass one would add only SaleRefused and pass
    // two ShiftRefused. Inserting a known name does not count as growth, so the loop ends.
    std::set<std::string> family{"Refusal"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const ClassDecl& c : classes)
            if (family.count(c.base) && family.insert(c.name).second) grew = true;
    }

    std::vector<Finding> findings;
    // Used with regex_match, so the whole class name must end in Refused or Refusal.
    static const std::regex refusalName(R"(\w*(Refused|Refusal))");
    static const std::regex exceptionBase(R"(std::\w*(error|exception|argument))");
    static const std::regex sentenceType(R"(\b(QString|QStringView|QLatin1String|QByteArray|std::string)\b)");
    for (const ClassDecl& c : classes) {
        const bool isException = std::regex_match(c.base, exceptionBase) || family.count(c.base);
        if (isException && std::regex_match(c.name, refusalName) && !family.count(c.name))
            findings.push_back({c.file, c.line, c.name + " is a refusal outside the Refusal family"});
        // Refusal itself is seeded into the family, so its own constructor is checked as well when
        // its class is found.
        if (!family.count(c.name)) continue;
        // The leading group rejects a name preceded by a tilde, a word character or a colon, so
        // destructors and qualified names are passed over. A call such as `return
        // SaleRefused(RefusalCode::billEmpty)` does match, and passes because its argument names
        // RefusalCode.
        const std::regex constructor("(^|[^~\\w:])" + c.name + R"(\s*\()");
        for (auto it = std::sregex_iterator(c.body.begin(), c.body.end(), constructor); it != std::sregex_iterator();
             ++it) {
            const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
            const std::string params = enclosed(c.body, open, '(', ')');
            const int line = c.line + lineAt(c.body, open) - 1;
            if (params.find("RefusalCode") == std::string::npos)
                findings.push_back({c.file, line, c.name + " is built without a refusal code"});
            // Tested apart from the code, so one constructor can give two findings, the missing
            // code first.
            if (std::regex_search(params, sentenceType))
                findings.push_back({c.file, line, c.name + " is built with a sentence"});
        }
    }

    // A definition looks the same as a call to this pattern, which is why l10n's own files have to
    // be among the exempt readers.
    static const std::regex refusalTextCall(R"(\brefusalText\s*\()");
    for (const Source& s : sources) {
        if (kArrivingEnglishReaders.count(s.path)) continue;
        for (auto it = std::sregex_iterator(s.text.begin(), s.text.end(), refusalTextCall);
             it != std::sregex_iterator(); ++it)
            findings.push_back({s.path, lineAt(s.text, static_cast<size_t>(it->position(0))),
                                "refusalText outside the readers of arriving English"});
    }
    return findings;
}

TEST(RefusalCodes, EveryRefusalOfTheAppIsBuiltFromACodeAndOnlyArrivingEnglishGoesThroughRefusalText) {
    const fs::path root(TAVELKO_APP_SOURCE_DIR);
    // Without this check a wrong source directory that holds no refusals would give no findings
    // and pass.
    ASSERT_TRUE(fs::is_regular_file(root / "src" / "data" / "repositories" / "refusals.h")) << root;
    for (const Finding& f : scanRefusals(root)) ADD_FAILURE() << ::testing::PrintToString(f);
}

TEST(RefusalCodes, CheckerReportsRefusalsWithoutACodeAndDeviceSentencesThroughRefusalText) {
    const std::string base = R"(#pragma once
class Refusal : public std::runtime_error {
protected:
    Refusal(const char* kind, RefusalCode code, RefusalArgs args) : std::runtime_error(kind) {}
};
class SaleRefused : public Refusal {
public:
    explicit SaleRefused(RefusalCode code) : Refusal("SaleRefused", code, {}) {}
    static SaleRefused empty() { return SaleRefused(RefusalCode::billEmpty); }
    ~SaleRefused() override = default;
};
)";
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        std::vector<Finding> want;
    };
    // The expected findings are listed in scan order: class findings by path and position, then
    // refusalText calls.
    const std::vector<Case> cases{
        {"codes only, and refusalText in l10n",
         {{"src/data/refusals.h", base},
          {"l10n/refusal_text.cpp", "QString refusalText(const QString& m) { return m; }\n"},
          {"src/ui/note.cpp", "// refusalText(x) is for server answers\nQString t = refusalCodeText(c, l);\n"}},
         {}},
        {"a kind built from a sentence",
         {{"src/data/refusals.h",
           base + "class ShiftRefused : public SaleRefused {\npublic:\n    explicit ShiftRefused(QString sentence)\n"
                  "        : SaleRefused(RefusalCode::noShiftOpen) {}\n};\n"}},
         {{"src/data/refusals.h", 14, "ShiftRefused is built without a refusal code"},
          {"src/data/refusals.h", 14, "ShiftRefused is built with a sentence"}}},
        {"a code and a sentence",
         {{"src/data/refusals.h",
           base + "class CartRefused : public Refusal {\n    CartRefused(RefusalCode code, const QString& why)\n"
                  "        : Refusal(\"CartRefused\", code, {}) {}\n};\n"}},
         {{"src/data/refusals.h", 13, "CartRefused is built with a sentence"}}},
        {"a refusal of its own",
         {{"src/data/refusals.h", base},
          {"src/data/report_refusals.h",
           "class ProfitCacheRefused : public std::runtime_error {\n"
           "    explicit ProfitCacheRefused(QString s) : std::runtime_error(s.toStdString()) {}\n};\n"}},
         {{"src/data/report_refusals.h", 1, "ProfitCacheRefused is a refusal outside the Refusal family"}}},
        {"a device sentence through refusalText",
         {{"src/data/refusals.h", base},
          {"src/ui/pos/discount_editor_model.cpp",
           "QString t() {\n    return refusalText(englishTexts().rfEnterAmount(), l);\n}\n"}},
         {{"src/ui/pos/discount_editor_model.cpp", 2, "refusalText outside the readers of arriving English"}}},
    };
    // Each case gets a tree of its own, so no file of one case can affect the findings of another.
    for (const Case& c : cases) {
        const FixtureTree tree(c.files);
        EXPECT_EQ(scanRefusals(tree.root()), c.want) << c.name;
    }
}

}  // namespace
}  // namespace tavelko
