/*
 * Offers one body to two readers in turn, for a single notice and for a notice list. Neither
 * result affects the other, so a body that the first refuses still reaches the second.
 */
#include "fuzz_support.h"

using namespace tavelko;

namespace {
LanJson listJson(const LanNoticeList& list) {
    LanJson notices = LanJson::array();
    for (const auto& n : list.notices) notices.push_back(toJson(n));
    LanJson out = LanJson::object();
    out["latestSeq"] = list.latestSeq;
    out["notices"] = std::move(notices);
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto body = fuzz::bodyOf(data, size);
    if (!body) return 0;
    if (const auto notice = lanNoticeFromJson(*body)) {
        fuzz::require(notice->seq > 0 && isLanCounterCode(notice->fromCounterCode));
        fuzz::requireRoundTrip(*notice, &lanNoticeFromJson, [](const LanNotice& n) { return toJson(n); });
    }
    if (const auto list = parseLanNoticeList(*body)) {
        // Zero passes here, while a single notice needs a seq of at least 1.
        fuzz::require(list->latestSeq >= 0);
        fuzz::requireRoundTrip(*list, &parseLanNoticeList, &listJson);
    }
    return 0;
}
