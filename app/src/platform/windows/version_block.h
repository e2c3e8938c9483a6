#pragma once

#ifdef _WIN32

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavelko::win32 {

// The version resource of an executable or DLL, read from its file.
class VersionBlock {
public:
    struct Translation {
        std::uint16_t language = 0;
        std::uint16_t codePage = 0;
        bool operator==(const Translation&) const = default;
    };
    // Four parts, highest first (0.1.0.7).
    struct Version {
        std::uint16_t parts[4] = {};
        bool operator==(const Version&) const = default;
    };

    // The block of the module file at `path`; nothing when it has none or cannot be read.
    static std::optional<VersionBlock> ofFile(const std::wstring& path);
    // The block of the running program's executable.
    static std::optional<VersionBlock> ofProgram();

    std::vector<Translation> translations() const;
    // A text of the block ("CompanyName") in its first translation; nothing when missing.
    std::optional<std::wstring> text(const wchar_t* name) const;
    std::optional<Version> fileVersion() const;
    std::optional<Version> productVersion() const;

private:
    explicit VersionBlock(std::vector<std::uint8_t> data) : data_(std::move(data)) {}
    std::optional<VS_FIXEDFILEINFO> fixed() const;

    std::vector<std::uint8_t> data_;
};

// The running program's executable file, or empty.
std::wstring programPath();

}  // namespace tavelko::win32

#endif  // _WIN32
