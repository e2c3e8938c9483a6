#include "data/restock/restock_offer_reader.h"

#include "data/api/json_reader.h"

namespace tavelko {

namespace {
using Json = nlohmann::ordered_json;

const std::set<QString> kStatusCodes{QStringLiteral("SENT"), QStringLiteral("ACCEPTED"), QStringLiteral("DECLINED"),
                                     QStringLiteral("CANCELLED"), QStringLiteral("EXPIRED")};
const std::set<QString> kLineOutcomes{QStringLiteral("ADDED"), QStringLiteral("SKIPPED")};
const std::set<QString> kSkipReasons{QStringLiteral("PRODUCT_INACTIVE")};
const std::set<QString> kReplyReasons{QStringLiteral("EXPIRED"),  QStringLiteral("CANCELLED"),
                                      QStringLiteral("DECLINED"), QStringLiteral("ACCEPTED"),
                                      QStringLiteral("SALESPERSON_UNAVAILABLE"), QStringLiteral("NOTHING_TO_ADD")};
const std::set<QString> kAcceptOutcomes{QStringLiteral("ACCEPTED"), QStringLiteral("ALREADY_ACCEPTED"),
                                        QStringLiteral("NOT_ACCEPTED")};
const std::set<QString> kDeclineOutcomes{QStringLiteral("DECLINED"), QStringLiteral("ALREADY_DECLINED"),
                                         QStringLiteral("NOT_DECLINED")};

bool hasControlCharacter(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u <= 0x1F || u == 0x7F) return true;
    }
    return false;
}

// A seller text: at most `limit` UTF-16 code units and no control character.
bool fits(const QString& text, qsizetype limit) { return text.size() <= limit && !hasControlCharacter(text); }

// Every item of a list through `parse`; one that gives nothing drops the whole list.
template <class T, class Parse>
std::optional<std::vector<T>> parseAll(const Json& list, Parse parse) {
    std::vector<T> out;
    out.reserve(list.size());
    for (const auto& item : list) {
        auto parsed = parse(item);
        if (!parsed) return std::nullopt;
        out.push_back(std::move(*parsed));
    }
    return out;
}

bool readsReplyLine(const Json& value) {
    if (!value.is_object()) return false;
    JsonReader r(value);
    r.string("shopProductId");
    r.oneOf("outcome", kLineOutcomes);
    r.oneOfOrNull("skipReason", kSkipReasons);
    r.stringOrNull("quantityAdded");
    r.stringOrNull("totalAvailableQuantity");
    return !r.failed();
}
}  // namespace

std::optional<OfferSeller> parseOfferSeller(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    JsonReader r(value);
    OfferSeller seller;
    seller.name = r.stringOrNull("name");
    // Read for its shape only: the shop does not keep the company.
    r.stringOrNull("company");
    const auto phone = r.string("phone");
    seller.selfieFileId = r.stringOrNull("selfieFileId");
    if (r.failed() || !phone) return std::nullopt;
    seller.phone = *phone;
    if (seller.name && !fits(*seller.name, 80)) return std::nullopt;
    if (!fits(seller.phone, 20)) return std::nullopt;
    if (seller.selfieFileId && !OfferSeller::isFileId(*seller.selfieFileId)) return std::nullopt;
    return seller;
}

std::optional<OfferLine> parseLine(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    JsonReader r(value);
    OfferLine line;
    const auto productId = r.string("shopProductId");
    const auto name = r.string("productName");
    const auto category = r.string("categoryCode");
    const auto unit = r.string("unitType");
    const auto quantity = r.milli("quantity");
    const auto price = r.paise("quotedUnitPrice");
    const auto total = r.paise("lineTotal");
    line.outcome = r.oneOfOrNull("outcome", kLineOutcomes);
    line.skipReason = r.oneOfOrNull("skipReason", kSkipReasons);
    if (r.failed() || !productId || !name || !category || !unit || !quantity || !price || !total) return std::nullopt;
    if (*quantity <= 0 || *price <= 0) return std::nullopt;
    line.shopProductId = *productId;
    line.productName = *name;
    line.categoryCode = *category;
    line.unitType = *unit;
    line.quantityMilli = *quantity;
    line.unitPricePaise = *price;
    line.linePaise = *total;
    return line;
}

std::optional<Offer> parseOffer(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    JsonReader r(value);
    Offer offer;
    const auto quoteId = r.string("quoteId");
    offer.salespersonName = r.stringOrNull("salespersonName");
    const auto status = r.oneOf("status", kStatusCodes);
    const auto created = r.time("createdAt");
    const auto expires = r.time("expiresAt");
    const auto decided = r.timeOrNull("decidedAt");
    const auto total = r.paise("totalAmount");
    const auto lines = r.list("lines");
    if (r.failed() || !quoteId || !status || !created || !expires || !total || !lines) return std::nullopt;
    if (const auto it = value.find("seller"); it != value.end()) offer.seller = parseOfferSeller(*it);
    auto parsedLines = parseAll<OfferLine>(*lines, parseLine);
    if (!parsedLines || parsedLines->empty()) return std::nullopt;
    offer.quoteId = *quoteId;
    offer.status = *offerStatusFromCode(*status);
    offer.createdAtMs = created->toMSecsSinceEpoch();
    offer.expiresAtMs = expires->toMSecsSinceEpoch();
    if (decided) offer.decidedAtMs = decided->toMSecsSinceEpoch();
    offer.totalPaise = *total;
    offer.lines = std::move(*parsedLines);
    return offer;
}

std::optional<OfferPage> parseOfferPage(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    JsonReader r(body);
    const auto quotes = r.list("quotes");
    const auto cursor = r.stringOrNull("nextCursor");
    if (r.failed() || !quotes) return std::nullopt;
    auto offers = parseAll<Offer>(*quotes, parseOffer);
    if (!offers) return std::nullopt;
    return OfferPage{std::move(*offers), cursor};
}

std::optional<DecisionReply> parseDecisionReply(const Json& body, bool accepting) {
    if (!body.is_object()) return std::nullopt;
    JsonReader r(body);
    r.string("quoteId");
    const auto outcome = r.oneOf("outcome", accepting ? kAcceptOutcomes : kDeclineOutcomes);
    const auto reason = r.oneOfOrNull("reason", kReplyReasons);
    const auto status = r.oneOf("quoteStatus", kStatusCodes);
    r.boolean("replayed");
    if (accepting) {
        const auto lines = r.list("lines");
        if (lines) {
            for (const auto& line : *lines) {
                if (!readsReplyLine(line)) return std::nullopt;
            }
        }
    }
    if (r.failed() || !outcome || !status) return std::nullopt;
    return DecisionReply{*outcome, reason, *offerStatusFromCode(*status)};
}

}  // namespace tavelko
