/*
 * Reads pages of bills from the server and converts split payments to and from a stored text.
 * parseServerBillsPage hands each element to readBill, which passes any payments to readPayments;
 * a failure at any depth drops the whole page, so callers never get a partial list.
 * decodePaymentParts and encodePaymentParts work apart from that path, through PaymentPart's own
 * JSON form.
 */
#include "domain/server_bill.h"

#include "domain/iso_instant.h"
#include "domain/json_read.h"
#include "domain/money.h"

namespace tavelko {

namespace {
using Json = nlohmann::ordered_json;

std::optional<std::vector<PaymentPart>> readPayments(const Json& list, bool& ok) {
    // Stays false through every early return and turns true only once both parts have passed.
    ok = false;
    if (!list.is_array() || list.size() != 2) return std::nullopt;
    std::vector<PaymentPart> parts;
    for (const auto& e : list) {
        if (!e.is_object()) return std::nullopt;
        const auto methodText = json_read::text(e, "method");
        const auto method = methodText ? splitPartMethod(*methodText) : std::nullopt;
        const auto paise = json_read::paise(e, "amount");
        // Each part must carry at least 1 paisa, so a split with a zero share is refused.
        if (!method || !paise || *paise < 1) return std::nullopt;
        parts.push_back({*method, *paise});
    }
    // Two parts of the same method are not a split. Indexing is sound because the size was held to
    // 2 above.
    if (parts[0].method == parts[1].method) return std::nullopt;
    ok = true;
    return parts;
}

std::optional<ServerBill> readBill(const Json& o) {
    if (!o.is_object()) return std::nullopt;
    ServerBill b;
    const auto id = json_read::nonEmptyText(o, "billId");
    const auto number = json_read::nonEmptyText(o, "billNumber");
    // The contains test is needed because at() throws on a missing key; this way a missing
    // timestamp is refused like a malformed one.
    const auto created = o.contains("createdAt") ? parseAnswerTimestamp(o.at("createdAt")) : std::nullopt;
    const auto status = json_read::text(o, "status");
    const auto counter = json_read::nonEmptyText(o, "counterCode");
    const auto items = json_read::integer(o, "itemCount");
    const auto gross = json_read::paise(o, "grossAmount");
    const auto discount = json_read::paise(o, "discountAmount");
    const auto net = json_read::paise(o, "netPayable");
    // All of these are required. An itemCount of 0 is accepted, a negative one is not.
    if (!id || !number || !created || !status || !counter || !items || *items < 0 || !gross || !discount || !net)
        return std::nullopt;
    // The status is kept as text, so this is where it is held to the two known words, case
    // included.
    if (*status != QLatin1String("COMPLETED") && *status != QLatin1String("CANCELLED")) return std::nullopt;
    b.billId = *id;
    b.billNumber = *number;
    b.createdAtMs = *created;
    b.status = *status;
    b.counterCode = *counter;
    b.itemCount = *items;
    b.grossPaise = *gross;
    b.discountPaise = *discount;
    b.netPaise = *net;
    // Absent and null both mean "none"; a value of another kind is no bill.
    if (const Json* method = json_read::present(o, "paymentMethod")) {
        b.paymentMethod = json_read::asText(*method);
        if (!b.paymentMethod) return std::nullopt;
    }
    if (const Json* payments = json_read::present(o, "payments")) {
        bool ok = false;
        b.payments = readPayments(*payments, ok);
        // Without this test, refused payments would look the same as a bill that has none.
        if (!ok) return std::nullopt;
    }
    return b;
}
}  // namespace

std::optional<qint64> parseAnswerTimestamp(const Json& value) {
    const auto text = json_read::asText(value);
    // The time separator is demanded before parsing, so a day without a time is no timestamp.
    if (!text || !text->contains(QLatin1Char('T'))) return std::nullopt;
    return parseIsoInstant(*text);
}

std::optional<ServerBillsPage> parseServerBillsPage(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    const auto items = body.find("items");
    if (items == body.end() || !items->is_array()) return std::nullopt;
    ServerBillsPage page;
    // Absent or null marks the last page. A cursor that is present but empty or not a text refuses
    // the page, so it cannot pass for the end of the list.
    if (json_read::present(body, "nextCursor")) {
        page.nextCursor = json_read::nonEmptyText(body, "nextCursor");
        if (!page.nextCursor) return std::nullopt;
    }
    page.items.reserve(items->size());
    for (const auto& item : *items) {
        auto bill = readBill(item);
        if (!bill) return std::nullopt;
        page.items.push_back(std::move(*bill));
    }
    return page;
}

std::optional<std::vector<PaymentPart>> decodePaymentParts(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // turns into nothing.
    const Json j = Json::parse(text->toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_array() || j.size() != 2) return std::nullopt;
    std::vector<PaymentPart> parts;
    for (const auto& e : j) {
        auto p = PaymentPart::fromJson(e);
        // One unreadable part voids both, since half a split would misstate the payment.
        if (!p) return std::nullopt;
        parts.push_back(*p);
    }
    return parts;
}

// Does not check the count, but decodePaymentParts accepts exactly two parts: an empty list is
// written as [] and reads back as nothing.
QString encodePaymentParts(const std::vector<PaymentPart>& parts) {
    Json arr = Json::array();
    for (const auto& p : parts) arr.push_back(p.toJson());
    return QString::fromStdString(arr.dump());
}

}  // namespace tavelko
