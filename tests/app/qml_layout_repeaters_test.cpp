#include "app/fixture_tree.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// A Repeater placed straight in a Qt Quick layout (RowLayout, ColumnLayout, GridLayout, …)
// crashes Qt 6.4 on a real X server when its model changes (a language switch is enough):
// repeated rows sit in a plain Column, Row, Flow or a list view instead. These tests read
// every QML file of the app's module and fail on that shape.

namespace tavelko {
namespace {

namespace fs = std::filesystem;

// One Repeater that is a child of a layout: `file` relative to app/, its line, the layout.
struct Finding {
    std::string file;
    int line = 0;
    std::string layout;
    bool operator==(const Finding&) const = default;
};

void PrintTo(const Finding& f, std::ostream* os) {
    *os << f.file << ':' << f.line << ": a Repeater directly in " << f.layout;
}

// The QML text with comments and string literals blanked out (newlines kept, so lines
// still count), leaving only the object structure and code.
std::string withoutCommentsAndStrings(const std::string& in) {
    std::string out = in;
    size_t i = 0;
    const auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    while (i < in.size()) {
        if (in.compare(i, 2, "//") == 0) {
            const size_t end = in.find('\n', i);
            blank(i, end == std::string::npos ? in.size() : end);
            i = end == std::string::npos ? in.size() : end;
        } else if (in.compare(i, 2, "/*") == 0) {
            const size_t end = in.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? in.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (in[i] == '"' || in[i] == '\'' || in[i] == '`') {
            const char quote = in[i];
            size_t k = i + 1;
            while (k < in.size() && in[k] != quote) k += in[k] == '\\' ? 2 : 1;
            blank(i, k + 1);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }

struct Token {
    std::string text;  // an identifier (dots kept), or one punctuation character
    int line = 0;
};

std::vector<Token> tokens(const std::string& text) {
    std::vector<Token> out;
    int line = 1;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\n') ++line;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (isIdentChar(c)) {
            size_t k = i;
            while (k < text.size() && isIdentChar(text[k])) ++k;
            out.push_back({text.substr(i, k - i), line});
            i = k;
            continue;
        }
        out.push_back({std::string(1, c), line});
        ++i;
    }
    return out;
}

// The last part of a qualified type name ("QtQuick.Layouts.RowLayout" -> "RowLayout").
std::string bareType(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

bool isTypeName(const std::string& t) {
    return !t.empty() && std::isupper(static_cast<unsigned char>(bareType(t)[0])) && t.back() != '.';
}

// One QML file read as a tree of object declarations.
struct Declared {
    std::string type;
    int line = 0;
    bool child = false;  // in its parent's default property (not a property's value)
    int parent = -1;     // index of the enclosing object, -1 at the top
};

struct Parsed {
    std::vector<Declared> objects;
    std::map<std::string, std::string> inlineComponents;  // name -> its root type
};

// Walks the braces: `Type {` (also `Type on property {`) opens an object; any other brace
// opens a block of code or an object literal. An object is a child of the object around it
// unless it is a property's value (`name: Type {`) or sits in a list (`name: [ … ]`) or code.
Parsed parse(const std::string& qml) {
    const std::vector<Token> toks = tokens(withoutCommentsAndStrings(qml));
    Parsed p;
    struct Frame {
        bool object;
        int index;  // into p.objects when `object`
    };
    std::vector<Frame> frames;
    int brackets = 0;
    const auto enclosingObject = [&]() -> int {
        return !frames.empty() && frames.back().object ? frames.back().index : -1;
    };
    for (size_t i = 0; i < toks.size(); ++i) {
        const std::string& t = toks[i].text;
        if (t == "[") ++brackets;
        if (t == "]") brackets = std::max(0, brackets - 1);
        if (t == "}") {
            if (!frames.empty()) frames.pop_back();
            continue;
        }
        if (t != "{") continue;
        // The type is just before the brace, or before `on property`.
        size_t at = i;
        if (at >= 3 && toks[at - 2].text == "on" && isTypeName(toks[at - 3].text)) at -= 2;
        const bool object = at >= 1 && isTypeName(toks[at - 1].text) && (frames.empty() || frames.back().object) &&
                            (at < 2 || toks[at - 2].text != "new");
        if (!object) {
            frames.push_back({false, -1});
            continue;
        }
        const std::string before = at >= 2 ? toks[at - 2].text : "";
        Declared d;
        d.type = toks[at - 1].text;
        d.line = toks[at - 1].line;
        d.parent = enclosingObject();
        d.child = d.parent >= 0 && before != ":" && brackets == 0;
        // `component Name: Type {`
        if (before == ":" && at >= 4 && toks[at - 4].text == "component")
            p.inlineComponents[toks[at - 3].text] = d.type;
        p.objects.push_back(d);
        frames.push_back({true, static_cast<int>(p.objects.size()) - 1});
    }
    return p;
}

// Finds every Repeater declared as a child of a layout in the QML files under `root` (an
// app/ tree): of a type whose name ends in "Layout", or of a type of the module (a file or
// an inline component) whose root is one.
std::vector<Finding> scanQml(const fs::path& tree) {
    const fs::path root = fs::canonical(tree);
    std::vector<fs::path> files;
    for (const char* dir : {"main", "src"}) {
        if (!fs::is_directory(root / dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(root / dir))
            if (e.is_regular_file() && e.path().extension() == ".qml") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());

    std::map<fs::path, Parsed> parsed;
    std::map<std::string, std::string> rootTypes;  // the module's types by file name
    for (const auto& f : files) {
        std::ifstream in(f);
        std::stringstream text;
        text << in.rdbuf();
        Parsed p = parse(text.str());
        if (!p.objects.empty()) rootTypes[f.stem().string()] = p.objects.front().type;
        parsed.emplace(f, std::move(p));
    }
    const auto isLayout = [&](std::string type, const Parsed& in) {
        std::set<std::string> seen;
        while (seen.insert(type).second) {
            type = bareType(type);
            if (type.size() >= 6 && type.compare(type.size() - 6, 6, "Layout") == 0) return true;
            if (auto it = in.inlineComponents.find(type); it != in.inlineComponents.end()) {
                type = it->second;
            } else if (auto it2 = rootTypes.find(type); it2 != rootTypes.end()) {
                type = it2->second;
            } else {
                return false;
            }
        }
        return false;
    };

    std::vector<Finding> findings;
    for (const auto& f : files) {
        const Parsed& p = parsed.at(f);
        for (const Declared& d : p.objects) {
            if (bareType(d.type) != "Repeater" || !d.child) continue;
            const Declared& parent = p.objects[static_cast<size_t>(d.parent)];
            if (isLayout(parent.type, p))
                findings.push_back({f.lexically_relative(root).generic_string(), d.line, bareType(parent.type)});
        }
    }
    return findings;
}

TEST(QmlModule, NoRepeaterSitsDirectlyInAQtQuickLayout) {
    const fs::path root(TAVELKO_APP_SOURCE_DIR);
    ASSERT_TRUE(fs::is_directory(root / "src" / "ui")) << root;
    for (const auto& f : scanQml(root)) ADD_FAILURE() << ::testing::PrintToString(f);
}

TEST(QmlModule, TheCheckerFindsARepeaterInALayoutInEveryFormAndNothingElse) {
    struct Case {
        const char* name;
        std::string qml;
        std::vector<Finding> want;
    };
    const std::string head = "import QtQuick\nimport QtQuick.Layouts\n";
    const std::vector<Case> cases{
        {"child of a column layout",
         head + "ColumnLayout {\n    Text {}\n    Repeater { model: 3; Text {} }\n}\n",
         {{"src/ui/a/View.qml", 5, "ColumnLayout"}}},
        {"qualified names, nested in an item",
         head + "Item {\n  QtQuick.Layouts.GridLayout {\n    Item {}\n    QtQuick.Repeater {}\n  }\n}\n",
         {{"src/ui/a/View.qml", 6, "GridLayout"}}},
        {"a layout's delegate holding a row layout",
         head + "Column {\n  Repeater {\n    delegate: RowLayout {\n      Repeater {}\n    }\n  }\n}\n",
         {{"src/ui/a/View.qml", 6, "RowLayout"}}},
        {"an inline component that is a layout",
         head + "Item {\n  component Band: RowLayout {}\n  Band {\n    Repeater {}\n  }\n}\n",
         {{"src/ui/a/View.qml", 6, "Band"}}},
        {"in a Column, a Flow or a list view",
         head + "ColumnLayout {\n  Column { Repeater {} }\n  Flow { Repeater {} }\n"
                "  ListView { delegate: Text {} }\n}\n",
         {}},
        {"a property's value, a list, code, comments and strings",
         head + "RowLayout {\n  property Component c: Repeater {}\n  data: [ Repeater {} ]\n"
                "  // Repeater {}\n  property string s: \"Repeater { }\"\n"
                "  function f() { if (x) { return { a: 1 } } }\n  Behavior on opacity { NumberAnimation {} }\n}\n",
         {}},
    };
    for (const Case& c : cases) {
        const FixtureTree tree({{"src/ui/a/View.qml", c.qml}});
        EXPECT_EQ(scanQml(tree.root()), c.want) << c.name;
    }
    // A file of the module whose root is a layout counts as one where it is used.
    const FixtureTree tree({{"src/ui/a/Band.qml", head + "RowLayout {}\n"},
                            {"main/Root.qml", head + "Item {\n  Band {\n    Repeater {}\n  }\n}\n"}});
    EXPECT_EQ(scanQml(tree.root()), (std::vector<Finding>{{"main/Root.qml", 5, "Band"}}));
}

}  // namespace
}  // namespace tavelko
