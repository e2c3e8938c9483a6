#include "platform/windows/data_protection.h"

#ifdef _WIN32

#include "platform/windows/system_library.h"

#include <windows.h>

#include <dpapi.h>
#include <wincrypt.h>

#include <limits>

namespace tavelko::win32 {

namespace {

using ProtectFn = BOOL WINAPI(DATA_BLOB*, LPCWSTR, DATA_BLOB*, PVOID, CRYPTPROTECT_PROMPTSTRUCT*, DWORD, DATA_BLOB*);
using UnprotectFn = BOOL WINAPI(DATA_BLOB*, LPWSTR*, DATA_BLOB*, PVOID, CRYPTPROTECT_PROMPTSTRUCT*, DWORD, DATA_BLOB*);

// Tells this program's seals from those of other programs of the same user.
constexpr char kEntropy[] = "in.tavelko.SecureStore";

DATA_BLOB blobOf(std::span<const std::uint8_t> bytes) {
    // The API takes non-const pointers but only reads its input.
    return {static_cast<DWORD>(bytes.size()), const_cast<BYTE*>(bytes.data())};
}

DATA_BLOB entropy() {
    return {static_cast<DWORD>(sizeof(kEntropy) - 1), reinterpret_cast<BYTE*>(const_cast<char*>(kEntropy))};
}

// Copies the system's output and frees it; `secret` output is wiped first.
Bytes takeOutput(DATA_BLOB& out, bool secret) {
    Bytes copy(out.pbData, out.pbData + out.cbData);
    if (secret) SecureZeroMemory(out.pbData, out.cbData);
    LocalFree(out.pbData);
    return copy;
}

bool fits(std::span<const std::uint8_t> bytes) { return bytes.size() <= std::numeric_limits<DWORD>::max(); }

}  // namespace

std::optional<Bytes> protectForCurrentUser(std::span<const std::uint8_t> plain) {
    static auto* const protect = systemFunction<ProtectFn>(L"crypt32.dll", "CryptProtectData");
    if (!protect || !fits(plain)) return std::nullopt;
    DATA_BLOB in = blobOf(plain);
    DATA_BLOB extra = entropy();
    DATA_BLOB out{};
    if (!protect(&in, L"Tavelko secure storage", &extra, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        return std::nullopt;
    }
    return takeOutput(out, false);
}

std::optional<Bytes> unprotectForCurrentUser(std::span<const std::uint8_t> sealed) {
    static auto* const unprotect = systemFunction<UnprotectFn>(L"crypt32.dll", "CryptUnprotectData");
    if (!unprotect || !fits(sealed)) return std::nullopt;
    DATA_BLOB in = blobOf(sealed);
    DATA_BLOB extra = entropy();
    DATA_BLOB out{};
    if (!unprotect(&in, nullptr, &extra, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return std::nullopt;
    return takeOutput(out, true);
}

}  // namespace tavelko::win32

#endif  // _WIN32
