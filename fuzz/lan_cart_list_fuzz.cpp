/*
 * Reads the input as a cart list and, if the reader accepts it, requires that writing and
 * rereading give an equal list.
 */
#include "fuzz_support.h"

using namespace tavelko;

namespace {
// Array order is kept, so the reread carts can match one by one.
LanJson listJson(const std::vector<LanCartView>& carts) {
    LanJson list = LanJson::array();
    for (const auto& c : carts) list.push_back(c.toJson());
    LanJson out = LanJson::object();
    out["carts"] = std::move(list);
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto body = fuzz::bodyOf(data, size);
    if (!body) return 0;
    if (const auto carts = parseLanCartList(*body)) fuzz::requireRoundTrip(*carts, &parseLanCartList, &listJson);
    return 0;
}
