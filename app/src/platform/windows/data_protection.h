#pragma once

#ifdef _WIN32

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavelko::win32 {

using Bytes = std::vector<std::uint8_t>;

// Seals `plain` for the current Windows user with the data-protection API
// (CryptProtectData): only this user, signed in on this machine, can open it again.
// Nothing when the system refuses. Never shows a prompt.
std::optional<Bytes> protectForCurrentUser(std::span<const std::uint8_t> plain);

// Opens what protectForCurrentUser sealed; nothing when the data was changed, was sealed
// for another user or by another program's seal, or the system refuses.
std::optional<Bytes> unprotectForCurrentUser(std::span<const std::uint8_t> sealed);

}  // namespace tavelko::win32

#endif  // _WIN32
