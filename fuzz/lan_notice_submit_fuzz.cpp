/*
 * Checks an accepted notice submission: its event id, its 1 to 200 items and each item's values,
 * before the round trip compares the whole.
 */
#include "fuzz_support.h"

#include "domain/uuid7_generator.h"

using namespace tavelko;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto body = fuzz::bodyOf(data, size);
    if (!body) return 0;
    if (const auto submit = LanNoticeSubmit::fromJson(*body)) {
        fuzz::require(isUuidV7(submit->eventId));
        fuzz::require(!submit->items.empty() && submit->items.size() <= 200);
        for (const auto& item : submit->items) {
            fuzz::require(isLanIdText(item.shopProductId));
            // Both signs and both ends pass: -1'000'000'000 is accepted, 0 and 1'000'000'001
            // abort.
            fuzz::require(item.deltaMilli != 0 && item.deltaMilli >= -1'000'000'000 && item.deltaMilli <= 1'000'000'000);
        }
        fuzz::requireRoundTrip(*submit, &LanNoticeSubmit::fromJson, [](const LanNoticeSubmit& s) { return s.toJson(); });
    }
    return 0;
}
