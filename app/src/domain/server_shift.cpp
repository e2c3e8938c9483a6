#include "domain/server_shift.h"

#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/server_bill.h"

namespace tavelko {

namespace {
using Json = nlohmann::ordered_json;

using json_read::asPaise;
using json_read::present;

std::optional<ServerShift> readShift(const Json& o) {
    if (!o.is_object()) return std::nullopt;
    const auto id = json_read::text(o, "id");
    const auto counter = json_read::text(o, "counterCode");
    const auto device = json_read::text(o, "deviceName");
    const auto status = json_read::text(o, "status");
    const Json* opened = present(o, "openedAt");
    const Json* opening = present(o, "openingCash");
    if (!id || id->isEmpty() || !counter || !device || !status || !opened || !opening) return std::nullopt;
    const bool closed = *status == QLatin1String("CLOSED");
    if (!closed && *status != QLatin1String("OPEN")) return std::nullopt;
    ServerShift s;
    s.id = *id;
    s.counterCode = *counter;
    s.deviceName = *device;
    s.status = *status;
    const auto openedAt = parseAnswerTimestamp(*opened);
    const auto openingPaise = asPaise(*opening, false);
    if (!openedAt || !openingPaise) return std::nullopt;
    s.openedAtMs = *openedAt;
    s.openingPaise = *openingPaise;

    // A closed shift carries every tally, an open one none of them.
    bool complete = true;
    bool any = false;
    const auto take = [&](const char* key, std::optional<qint64>& slot, bool allowNegative) {
        const Json* v = present(o, key);
        if (!v) {
            complete = false;
            return true;
        }
        any = true;
        slot = asPaise(*v, allowNegative);
        return slot.has_value();
    };
    if (const Json* v = present(o, "closedAt")) {
        any = true;
        s.closedAtMs = parseAnswerTimestamp(*v);
        if (!s.closedAtMs) return std::nullopt;
    } else {
        complete = false;
    }
    if (!take("cashSales", s.cashSalesPaise, false) || !take("upiSales", s.upiSalesPaise, false) ||
        !take("expectedCash", s.expectedCashPaise, false) || !take("expectedUpi", s.expectedUpiPaise, false) ||
        !take("declaredCash", s.declaredCashPaise, false) || !take("declaredUpi", s.declaredUpiPaise, false) ||
        !take("cashVariance", s.cashVariancePaise, true) || !take("upiVariance", s.upiVariancePaise, true)) {
        return std::nullopt;
    }
    if (present(o, "billCount")) {
        any = true;
        s.billCount = json_read::integer(o, "billCount");
        if (!s.billCount || *s.billCount < 0) return std::nullopt;
    } else {
        complete = false;
    }
    if (closed ? !complete : any) return std::nullopt;
    return s;
}
}  // namespace

std::optional<ServerShiftsPage> parseServerShiftsPage(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    const auto items = body.find("items");
    if (items == body.end() || !items->is_array()) return std::nullopt;
    ServerShiftsPage page;
    if (const Json* cursor = present(body, "nextCursor")) {
        const auto text = json_read::asText(*cursor);
        if (!text) return std::nullopt;
        // An empty cursor names no further page.
        if (!text->isEmpty()) page.nextCursor = text;
    }
    page.items.reserve(items->size());
    for (const auto& item : *items) {
        auto shift = readShift(item);
        if (!shift) return std::nullopt;
        page.items.push_back(std::move(*shift));
    }
    return page;
}

}  // namespace tavelko
