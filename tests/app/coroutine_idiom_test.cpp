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

using Finding = SourceFinding;

// The text with its // comments blanked, so a word in a comment counts for nothing.
std::string withoutLineComments(const std::string& s) {
    static const std::regex comment(R"(//[^\n]*)");
    return std::regex_replace(s, comment, "");
}

// The expression that starts at `from`: up to the first ";", "," or closing bracket that
// is not inside brackets of its own.
std::string expressionAt(const std::string& s, size_t from) {
    int depth = 0;
    size_t i = from;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            for (++i; i < s.size() && s[i] != '"'; ++i)
                if (s[i] == '\\') ++i;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth == 0) break;
            --depth;
        } else if ((c == ';' || c == ',') && depth == 0) {
            break;
        }
    }
    return s.substr(from, i - from);
}

// A lambda expression or a braced list: the temporaries that must not live across the
// suspension of an awaited call.
bool holdsLambdaOrBracedList(const std::string& arguments) {
    static const std::regex lambda(R"(\[[^\[\]]*\]\s*(\(|\{|mutable|->))");
    return arguments.find('{') != std::string::npos || std::regex_search(arguments, lambda);
}

// Checks the two await forms in an app/ tree:
// - `co_await f(…)` whose arguments hold a lambda expression or a braced list: these take
//   the two-step form `auto t = f(…); co_await std::move(t);`;
// - the two-step form where the call holds neither, nor a lambda bound to a local: these
//   take `co_await f(…)`.
std::vector<Finding> scanAwaits(const fs::path& tree) {
    const fs::path root = fs::canonical(tree);
    std::vector<Finding> findings;
    std::vector<fs::path> paths;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && (e.path().extension() == ".h" || e.path().extension() == ".cpp"))
            paths.push_back(e.path());
    std::sort(paths.begin(), paths.end());

    static const std::regex await(R"(\bco_await\s+)");
    static const std::regex binding(R"(\bauto\s+(\w+)\s*=\s*)");
    for (const fs::path& path : paths) {
        const std::string text = withoutLineComments(readSource(path));
        if (text.find("co_await") == std::string::npos) continue;
        const std::string file = path.lexically_relative(root).generic_string();

        for (auto it = std::sregex_iterator(text.begin(), text.end(), await); it != std::sregex_iterator(); ++it) {
            const size_t at = static_cast<size_t>(it->position(0) + it->length(0));
            const std::string operand = expressionAt(text, at);
            const size_t call = operand.find('(');
            // An awaiter built in place (`co_await Join{run}`) is no call.
            if (call == std::string::npos || operand.find('{') < call || operand.rfind("std::move(", 0) == 0) continue;
            if (holdsLambdaOrBracedList(operand.substr(call)))
                findings.push_back({file, lineAt(text, static_cast<size_t>(it->position(0))),
                                    "a lambda or braced list in a direct co_await"});
        }

        std::set<std::string> lambdas;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), binding); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1].str();
            const size_t at = static_cast<size_t>(it->position(0) + it->length(0));
            const std::string value = expressionAt(text, at);
            const size_t end = at + value.size();
            if (end >= text.size() || text[end] != ';') continue;
            if (value.find_first_not_of(" \n") != std::string::npos && value[value.find_first_not_of(" \n")] == '[') {
                lambdas.insert(name);
                continue;
            }
            const size_t next = text.find(';', end + 1);
            const std::string following = text.substr(end + 1, next == std::string::npos ? std::string::npos : next - end);
            if (following.find("std::move(" + name + ")") == std::string::npos) continue;
            const std::regex awaitsIt(R"(co_await\s+(guarded\([^;]*,\s*)?std::move\()" + name + R"(\))");
            if (!std::regex_search(following, awaitsIt) || holdsLambdaOrBracedList(value)) continue;
            const bool passesALambda = std::any_of(lambdas.begin(), lambdas.end(), [&](const std::string& l) {
                return std::regex_search(value, std::regex("\\b" + l + "\\b"));
            });
            if (!passesALambda)
                findings.push_back({file, lineAt(text, static_cast<size_t>(it->position(0))),
                                    "a two-step co_await with no lambda or braced list"});
        }
    }
    return findings;
}

TEST(CoroutineIdiom, AppAwaitsDirectlyExceptWhereALambdaOrBracedListIsPassed) {
    const fs::path root(TAVELKO_APP_SOURCE_DIR);
    ASSERT_TRUE(fs::is_directory(root / "src" / "core")) << root;
    for (const Finding& f : scanAwaits(root)) ADD_FAILURE() << ::testing::PrintToString(f);
}

TEST(CoroutineIdiom, CheckerTellsRequiredTwoStepsFromHabitualOnes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<Finding> want;
    };
    const std::vector<Case> cases{
        {"each form where it belongs",
         "QCoro::Task<void> f() {\n"
         "    co_await kick();\n"
         "    const int n = co_await repo->count(shopId, QStringLiteral(\"a, b\"));\n"
         "    auto t = db_->transaction([n](Tx& tx) { write(tx, n); });\n"
         "    co_await std::move(t);\n"
         "    auto body = [n](Tx& tx) { write(tx, n); };\n"
         "    auto u = db_->transaction(std::move(body));\n"
         "    if (!co_await guarded(self, std::move(u))) co_return;\n"
         "    auto call = api->post(path, Json{{\"phone\", phone}});\n"
         "    const ApiResult r = co_await std::move(call);\n"
         "    co_await Join{run};\n"
         "    auto stockIn = stockInAction();\n"
         "    co_await add(std::move(stockIn));\n"
         "    // co_await show(path, {}) in a comment\n"
         "}\n",
         {}},
        {"a lambda awaited directly",
         "QCoro::Task<void> f() {\n    co_await db_.read([](Db& d) { touch(d); });\n}\n",
         {{"x.cpp", 2, "a lambda or braced list in a direct co_await"}}},
        {"a braced list awaited directly, inside the guard",
         "QCoro::Task<void> f() {\n    if (!co_await guarded(self,\n        pages->show(kSheet, {}, PageKind::sheet))) co_return;\n}\n",
         {{"x.cpp", 2, "a lambda or braced list in a direct co_await"}}},
        {"a habitual two-step",
         "QCoro::Task<void> f() {\n    auto k = kick();\n    co_await std::move(k);\n"
         "    auto t = settings->put(key, QString::number(n));\n    const bool ok = co_await guarded(self, std::move(t));\n}\n",
         {{"x.cpp", 2, "a two-step co_await with no lambda or braced list"},
          {"x.cpp", 4, "a two-step co_await with no lambda or braced list"}}},
    };
    for (const Case& c : cases) {
        const FixtureTree tree({{"x.cpp", c.text}});
        EXPECT_EQ(scanAwaits(tree.root()), c.want) << c.name;
    }
}

}  // namespace
}  // namespace tavelko
