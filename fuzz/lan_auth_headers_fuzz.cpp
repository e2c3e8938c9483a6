#include "fuzz_support.h"

#include <QList>

#include <array>

using namespace tavelko;

// The input is the seven header values in wire order, one a line; a missing line is a
// missing header.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::array<QByteArray, 7> names{"x-zv-device", "x-zv-role",  "x-zv-counter",  "x-zv-key-version",
                                                 "x-zv-time",   "x-zv-nonce", "x-zv-signature"};
    const QList<QByteArray> values = fuzz::bytesOf(data, size).split('\n');
    const LanHeaderLookup lookup = [&](const QByteArray& name) -> std::optional<QString> {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                if (static_cast<qsizetype>(i) >= values.size()) return std::nullopt;
                return QString::fromUtf8(values[static_cast<qsizetype>(i)]);
            }
        }
        return std::nullopt;
    };
    const auto headers = LanAuthHeaders::parse(lookup);
    if (!headers) return 0;
    fuzz::require(headers->keyVersion >= 1 && headers->keyVersion <= 1'000'000 && headers->timeMs >= 0);
    fuzz::require(isLanIdText(headers->deviceId) && isLanRole(headers->role) && isLanCounterCode(headers->counterCode));
    fuzz::require(isLanNonce(headers->nonce) && isLanSignature(headers->signature));
    // What the sender writes is what the hub reads back, and the canonical texts agree.
    const auto sent = headers->toMap();
    const auto again = LanAuthHeaders::parse([&](const QByteArray& name) -> std::optional<QString> {
        for (const auto& [n, v] : sent)
            if (n == name) return QString::fromUtf8(v);
        return std::nullopt;
    });
    fuzz::require(again && *again == *headers);
    return 0;
}
