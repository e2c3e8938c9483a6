/*
 * Tests that an accepted cart view has values in range and survives its own writer.
 */
#include "fuzz_support.h"

using namespace tavelko;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto body = fuzz::bodyOf(data, size);
    if (!body) return 0;
    if (const auto view = LanCartView::fromJson(*body)) {
        fuzz::require(view->token > 0 && view->grossPaise >= 0 && LanCartState::isKnown(view->state));
        // An unclaimed cart passes with no code; a claimed one needs a well-formed code.
        fuzz::require(!view->claimedByCounterCode || isLanCounterCode(*view->claimedByCounterCode));
        fuzz::requireRoundTrip(*view, &LanCartView::fromJson, [](const LanCartView& v) { return v.toJson(); });
    }
    return 0;
}
