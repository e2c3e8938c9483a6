#include "app/fixture_tree.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tavelko {
namespace {

namespace fs = std::filesystem;

// The layers, lowest first; data and platform are one layer and may include each other.
struct LayerDir {
    const char* prefix;  // folder under app/
    const char* name;
    int rank;
};
constexpr LayerDir kLayers[] = {
    {"src/core/", "core", 0},
    {"src/domain/", "domain", 1},
    {"l10n/", "l10n", 2},
    {"src/data/", "data", 3},
    {"src/platform/", "platform", 3},
    {"src/providers/", "providers", 4},
    {"src/ui/", "ui", 5},
    {"main/", "main", 6},
};

// Inside data/, these folders in order, lowest first: a folder includes only folders of a
// lower rank, and folders of one rank do not include each other. Other data folders stand
// outside this order.
constexpr LayerDir kDataFolders[] = {
    {"src/data/db/", "data/db", 0},
    {"src/data/net/", "data/net", 0},
    {"src/data/api/", "data/api", 1},
    {"src/data/repositories/", "data/repositories", 2},
    {"src/data/lan/", "data/lan", 3},
    {"src/data/sync/", "data/sync", 3},
    {"src/data/restock/", "data/restock", 4},
};

// Only the container's entry files may include these.
const std::set<std::string> kContainerHeaders{"src/providers/container.h", "src/providers/app_container.h"};

template <std::size_t N>
const LayerDir* dirOf(const LayerDir (&dirs)[N], const std::string& path) {
    for (const auto& l : dirs)
        if (path.rfind(l.prefix, 0) == 0) return &l;
    return nullptr;
}
const LayerDir* layerOf(const std::string& path) { return dirOf(kLayers, path); }
const LayerDir* dataFolderOf(const std::string& path) { return dirOf(kDataFolders, path); }

// One broken rule: `file` (relative to app/) includes `target` on `line`.
struct Finding {
    std::string file;
    int line = 0;
    std::string target;
    std::string rule;  // "domain includes l10n", "ui includes the container", …
    bool operator==(const Finding&) const = default;
};

void PrintTo(const Finding& f, std::ostream* os) {
    *os << f.file << ':' << f.line << ": " << f.rule << " (" << f.target << ')';
}

struct Scan {
    std::vector<Finding> findings;
    int resolvedIncludes = 0;
};

bool isSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

std::string relativeTo(const fs::path& root, const fs::path& p) { return p.lexically_relative(root).generic_string(); }

// Reads every `#include "…"` of the .h and .cpp files under `root` (an app/ tree) and reports
// the includes that point up a layer or reach the container from outside providers/. A path
// resolves as the compiler finds it: beside the including file, then against src/ and the
// root (the app's include directories), then, by bare file name, against the folders of
// src/ui/ (where the generated QML type registration looks). Includes that resolve to no file
// of the tree (generated files, moc output) are not edges.
Scan scanIncludes(const fs::path& tree) {
    const fs::path root = fs::canonical(tree);
    std::vector<std::string> files;
    std::map<std::string, std::vector<std::string>> uiByName;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || !isSource(e.path())) continue;
        const std::string rel = relativeTo(root, e.path());
        files.push_back(rel);
        if (rel.rfind("src/ui/", 0) == 0) uiByName[e.path().filename().string()].push_back(rel);
    }
    std::sort(files.begin(), files.end());
    for (auto& [name, paths] : uiByName) std::sort(paths.begin(), paths.end());

    const auto inTree = [&](const fs::path& candidate) -> std::optional<std::string> {
        const fs::path normal = candidate.lexically_normal();
        const std::string rel = relativeTo(root, normal);
        if (rel.empty() || rel.rfind("..", 0) == 0 || !fs::is_regular_file(normal)) return std::nullopt;
        return rel;
    };
    const auto resolve = [&](const std::string& from, const std::string& inc) -> std::optional<std::string> {
        for (const fs::path& base : {(root / from).parent_path(), root / "src", root})
            if (auto hit = inTree(base / inc)) return hit;
        if (inc.find('/') == std::string::npos) {
            const auto it = uiByName.find(inc);
            if (it != uiByName.end()) return it->second.front();
        }
        return std::nullopt;
    };

    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    Scan scan;
    for (const auto& file : files) {
        const LayerDir* from = layerOf(file);
        if (!from) {
            scan.findings.push_back({file, 0, {}, "outside every layer"});
            continue;
        }
        std::ifstream in(root / file);
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) {
            std::smatch m;
            if (!std::regex_search(text, m, includeLine)) continue;
            const auto target = resolve(file, m[1].str());
            if (!target) continue;
            ++scan.resolvedIncludes;
            const LayerDir* to = layerOf(*target);
            if (to && to->rank > from->rank)
                scan.findings.push_back({file, line, *target, std::string(from->name) + " includes " + to->name});
            const LayerDir* fromFolder = dataFolderOf(file);
            const LayerDir* toFolder = dataFolderOf(*target);
            if (fromFolder && toFolder && fromFolder != toFolder && toFolder->rank >= fromFolder->rank)
                scan.findings.push_back(
                    {file, line, *target, std::string(fromFolder->name) + " includes " + toFolder->name});
            if (kContainerHeaders.count(*target) && std::string(from->prefix) != "src/providers/")
                scan.findings.push_back({file, line, *target, std::string(from->name) + " includes the container"});
        }
    }
    return scan;
}

// Known upward includes that other changes remove; matched by file and included file. Each
// must still exist: when one goes, its line goes too, until the list is empty.
struct KnownEdge {
    const char* file;
    const char* target;
};
const std::vector<KnownEdge> kKnownExceptions{};

bool isKnown(const Finding& f) {
    return std::any_of(std::begin(kKnownExceptions), std::end(kKnownExceptions),
                       [&](const KnownEdge& k) { return f.file == k.file && f.target == k.target; });
}

TEST(IncludeLayers, AppIncludesPointOnlyDownAndOnlyProvidersReachTheContainer) {
    const fs::path root(TAVELKO_APP_SOURCE_DIR);
    ASSERT_TRUE(fs::is_directory(root / "src" / "core")) << root;
    const Scan scan = scanIncludes(root);
    ASSERT_GT(scan.resolvedIncludes, 0);

    for (const auto& f : scan.findings)
        if (!isKnown(f)) ADD_FAILURE() << ::testing::PrintToString(f);

    for (const auto& k : kKnownExceptions) {
        const bool stillThere = std::any_of(scan.findings.begin(), scan.findings.end(),
                                            [&](const Finding& f) { return f.file == k.file && f.target == k.target; });
        EXPECT_TRUE(stillThere) << k.file << " no longer includes " << k.target
                                << ": remove it from the known exceptions";
    }
}

TEST(IncludeLayers, CheckerReportsTheOneUpwardIncludeOfAFixtureTree) {
    const FixtureTree tree({
        {"src/core/clock.h", "#pragma once\n"},
        {"src/domain/money.h", "#pragma once\n#include \"core/clock.h\"\n"},
        {"src/domain/bill.cpp", "#include \"domain/money.h\"\n#include <QString>\n#include \"l10n/texts.h\"\n"},
        {"l10n/texts.h", "#pragma once\n#include \"domain/money.h\"\n"},
        {"src/platform/folder.h", "#pragma once\n#include \"data/repo.h\"\n"},
        {"src/data/repo.h", "#pragma once\n#include \"l10n/texts.h\"\n"},
        {"src/data/repo.cpp", "#include \"data/repo.h\"\n#include \"platform/folder.h\"\n"},
        {"src/providers/container.h", "#pragma once\n"},
        {"src/providers/shell_providers.h",
         "#pragma once\n#include \"providers/container.h\"\n#include \"data/repo.h\"\n"},
        {"src/ui/shell/shell_model.h", "#pragma once\n#include \"providers/shell_providers.h\"\n"},
        {"src/ui/shell/shell_model.cpp", "#include \"shell_model.h\"\n#include \"shell_model.moc\"\n"},
        {"main/entry.cpp", "#include \"shell_model.h\"\n#include \"providers/shell_providers.h\"\n"},
    });
    const Scan scan = scanIncludes(tree.root());
    EXPECT_EQ(scan.findings,
              (std::vector<Finding>{{"src/domain/bill.cpp", 3, "l10n/texts.h", "domain includes l10n"}}));
    EXPECT_EQ(scan.resolvedIncludes, 14);  // the allowed ones were read and resolved too
}

TEST(IncludeLayers, ResolvesIncludesAsTheCompilerFindsThemAndReportsEachBrokenRule) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        std::vector<Finding> want;
    };
    const std::vector<Case> cases{
        {"bare name of a view-model header",
         {{"src/ui/pos/pos_model.h", ""}, {"src/domain/rule.h", "#include \"pos_model.h\"\n"}},
         {{"src/domain/rule.h", 1, "src/ui/pos/pos_model.h", "domain includes ui"}}},
        {"path beside the including file",
         {{"src/data/db/row.h", ""}, {"l10n/words.cpp", "\n#include \"../src/data/db/row.h\"\n"}},
         {{"l10n/words.cpp", 2, "src/data/db/row.h", "l10n includes data"}}},
        {"path against the app folder",
         {{"main/entry.h", ""}, {"src/ui/view.cpp", "  #  include \"main/entry.h\"\n"}},
         {{"src/ui/view.cpp", 1, "main/entry.h", "ui includes main"}}},
        {"platform above its layer",
         {{"src/providers/p.h", ""}, {"src/platform/lock.cpp", "#include \"providers/p.h\"\n"}},
         {{"src/platform/lock.cpp", 1, "src/providers/p.h", "platform includes providers"}}},
        {"container outside providers",
         {{"src/providers/container.h", ""},
          {"src/providers/app_container.h", "#include \"providers/container.h\"\n"},
          {"src/ui/ui_container.h", "#include \"providers/container.h\"\n"},
          {"main/entry.cpp", "#include \"providers/app_container.h\"\n"}},
         {{"main/entry.cpp", 1, "src/providers/app_container.h", "main includes the container"},
          {"src/ui/ui_container.h", 1, "src/providers/container.h", "ui includes the container"}}},
        {"data folder above the one it includes",
         {{"src/data/db/db.h", ""},
          {"src/data/api/reply.h", "#include \"data/db/db.h\"\n"},
          {"src/data/repositories/queue.h",
           "#include \"data/db/db.h\"\n#include \"data/lan/wire.h\"\n#include \"data/api/reply.h\"\n"},
          {"src/data/lan/wire.h", "#include \"data/repositories/queue.h\"\n#include \"data/api/reply.h\"\n"},
          {"src/data/restock/puller.h", "#include \"data/sync/ports.h\"\n#include \"data/lan/wire.h\"\n"},
          {"src/data/sync/ports.h", "#include \"data/repositories/queue.h\"\n"},
          {"src/data/phone/host.h", "#include \"data/lan/wire.h\"\n#include \"data/restock/puller.h\"\n"}},
         {{"src/data/repositories/queue.h", 2, "src/data/lan/wire.h", "data/repositories includes data/lan"}}},
        {"data folders of one rank",
         {{"src/data/sync/reply.h", ""},
          {"src/data/lan/settler.cpp", "#include \"data/sync/reply.h\"\n"},
          {"src/data/net/server.h", ""},
          {"src/data/db/db.cpp", "#include \"../net/server.h\"\n"}},
         {{"src/data/db/db.cpp", 1, "src/data/net/server.h", "data/db includes data/net"},
          {"src/data/lan/settler.cpp", 1, "src/data/sync/reply.h", "data/lan includes data/sync"}}},
        {"file outside every layer",
         {{"tools/gen.cpp", "#include \"core/x.h\"\n"}},
         {{"tools/gen.cpp", 0, "", "outside every layer"}}},
    };
    for (const auto& c : cases) {
        const FixtureTree tree(c.files);
        EXPECT_EQ(scanIncludes(tree.root()).findings, c.want) << c.name;
    }
}

}  // namespace
}  // namespace tavelko
