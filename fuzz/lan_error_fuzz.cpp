/*
 * Tests the length limits of an accepted error body, then its round trip.
 */
#include "fuzz_support.h"

using namespace tavelko;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto body = fuzz::bodyOf(data, size);
    if (!body) return 0;
    if (const auto error = LanError::fromJson(*body)) {
        fuzz::require(!error->error.isEmpty() && error->error.size() <= 40);
        // A missing reason passes, and so does an empty one, unlike error.
        fuzz::require(!error->reason || error->reason->size() <= 40);
        fuzz::requireRoundTrip(*error, &LanError::fromJson, [](const LanError& e) { return e.toJson(); });
    }
    return 0;
}
