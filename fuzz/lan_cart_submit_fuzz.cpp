/*
 * Checks each submitted cart that the reader accepts: first its identifiers and sums, then its
 * stored text form, last the full round trip. A body that is refused at either step ends the run
 * without a finding.
 */
#include "fuzz_support.h"

#include "domain/money.h"
#include "domain/uuid7_generator.h"

using namespace tavelko;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto body = fuzz::bodyOf(data, size);
    if (!body) return 0;
    if (const auto submit = LanCartSubmit::fromJson(*body)) {
        fuzz::require(isUuidV7(submit->billId) && isLanBillNumber(submit->billNumber));
        fuzz::require(!submit->lines.empty() && submit->lines.size() <= 200);
        // Added up separately from grossPaise(), so the two totals check each other.
        qint64 gross = 0;
        for (const auto& line : submit->lines) {
            fuzz::require(line.lineTotalPaise == lineTotalPaise(line.qtyMilli, line.unitPricePaise));
            gross += line.lineTotalPaise;
        }
        // An empty cart never gets here, so zero lines need no case.
        fuzz::require(submit->grossPaise() == gross);
        // The hub stores and compares the lines as this text; it must read back as the same lines.
        const auto stored = parseCartLinesJson(lanLinesText(submit->lines));
        fuzz::require(stored && *stored == submit->lines);
        fuzz::requireRoundTrip(*submit, &LanCartSubmit::fromJson, [](const LanCartSubmit& s) { return s.toJson(); });
    }
    return 0;
}
