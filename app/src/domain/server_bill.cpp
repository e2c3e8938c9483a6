#include "domain/server_bill.h"

#include "domain/iso_instant.h"
#include "domain/json_read.h"
#include "domain/money.h"

namespace tavelko {

namespace {
using Json = nlohmann::ordered_json;

std::optional<QString> nonEmptyText(const Json& o, const char* key) {
    auto t = json_read::text(o, key);
    if (!t || t->isEmpty()) return std::nullopt;
    return t;
}

std::optional<qint64> amount(const Json& o, const char* key) {
    const auto t = json_read::text(o, key);
    return t ? parsePaise(*t) : std::nullopt;
}

// Absent and null both mean "none"; `ok` turns false for a value of another kind.
const Json* optionalMember(const Json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end() || it->is_null()) return nullptr;
    return &*it;
}

std::optional<std::vector<PaymentPart>> readPayments(const Json& list, bool& ok) {
    ok = false;
    if (!list.is_array() || list.size() != 2) return std::nullopt;
    std::vector<PaymentPart> parts;
    for (const auto& e : list) {
        if (!e.is_object()) return std::nullopt;
        const auto methodText = json_read::text(e, "method");
        const auto method = methodText ? splitPartMethod(*methodText) : std::nullopt;
        const auto paise = amount(e, "amount");
        if (!method || !paise || *paise < 1) return std::nullopt;
        parts.push_back({*method, *paise});
    }
    if (parts[0].method == parts[1].method) return std::nullopt;
    ok = true;
    return parts;
}

std::optional<ServerBill> readBill(const Json& o) {
    if (!o.is_object()) return std::nullopt;
    ServerBill b;
    const auto id = nonEmptyText(o, "billId");
    const auto number = nonEmptyText(o, "billNumber");
    const auto created = o.contains("createdAt") ? parseAnswerTimestamp(o.at("createdAt")) : std::nullopt;
    const auto status = json_read::text(o, "status");
    const auto counter = nonEmptyText(o, "counterCode");
    const auto items = json_read::integer(o, "itemCount");
    const auto gross = amount(o, "grossAmount");
    const auto discount = amount(o, "discountAmount");
    const auto net = amount(o, "netPayable");
    if (!id || !number || !created || !status || !counter || !items || *items < 0 || !gross || !discount || !net)
        return std::nullopt;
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
    if (const Json* method = optionalMember(o, "paymentMethod")) {
        if (!method->is_string()) return std::nullopt;
        b.paymentMethod = QString::fromStdString(method->get<std::string>());
    }
    if (const Json* payments = optionalMember(o, "payments")) {
        bool ok = false;
        b.payments = readPayments(*payments, ok);
        if (!ok) return std::nullopt;
    }
    return b;
}
}  // namespace

std::optional<qint64> parseAnswerTimestamp(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const QString text = QString::fromStdString(value.get<std::string>());
    if (!text.contains(QLatin1Char('T'))) return std::nullopt;
    return parseIsoInstant(text);
}

std::optional<ServerBillsPage> parseServerBillsPage(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    const auto items = body.find("items");
    if (items == body.end() || !items->is_array()) return std::nullopt;
    ServerBillsPage page;
    if (const Json* cursor = optionalMember(body, "nextCursor")) {
        if (!cursor->is_string() || cursor->get_ref<const std::string&>().empty()) return std::nullopt;
        page.nextCursor = QString::fromStdString(cursor->get<std::string>());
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
    const Json j = Json::parse(text->toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_array() || j.size() != 2) return std::nullopt;
    std::vector<PaymentPart> parts;
    for (const auto& e : j) {
        auto p = PaymentPart::fromJson(e);
        if (!p) return std::nullopt;
        parts.push_back(*p);
    }
    return parts;
}

QString encodePaymentParts(const std::vector<PaymentPart>& parts) {
    Json arr = Json::array();
    for (const auto& p : parts) arr.push_back(p.toJson());
    return QString::fromStdString(arr.dump());
}

}  // namespace tavelko
