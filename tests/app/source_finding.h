#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace tavelko {

// One broken rule of a source check: `file` relative to app/, its line, the rule.
struct SourceFinding {
    std::string file;
    int line = 0;
    std::string rule;
    bool operator==(const SourceFinding&) const = default;
};

inline void PrintTo(const SourceFinding& f, std::ostream* os) { *os << f.file << ':' << f.line << ": " << f.rule; }

// The line of `text` that holds position `pos`, counted from 1.
inline int lineAt(const std::string& text, std::size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

inline std::string readSource(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tavelko
