/*
 * Turns the server's quote answers into records, and a typed draft into the body that sends it. On
 * the way in, readQuote and readLine gather members through a Members reader and look at its bad
 * flag after the reads, so one refusal travels up through eachOf to the whole page. On the way
 * out, startingDraft proposes lines, checkDraft judges them, and buildSendBody runs that check
 * itself and builds nothing unless draftIsComplete agrees. Draft and check are read by the same
 * index, so their lines must stay in step.
 */
#include "domain/salesperson/quote_records.h"

#include "domain/money.h"
#include "domain/salesperson/answer_members.h"

#include <algorithm>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;
using salesperson_read::eachOf;
using salesperson_read::Members;

struct StatusWord {
    SentQuoteStatus status;
    const char* wire;
};
constexpr StatusWord kStatusWords[] = {
    {SentQuoteStatus::sent, "SENT"},         {SentQuoteStatus::accepted, "ACCEPTED"},
    {SentQuoteStatus::declined, "DECLINED"}, {SentQuoteStatus::cancelled, "CANCELLED"},
    {SentQuoteStatus::expired, "EXPIRED"},
};

// The match is exact, case included; an unknown word gives nothing, which makes readQuote refuse
// the quote.
std::optional<SentQuoteStatus> statusOf(const QString& word) {
    for (const StatusWord& s : kStatusWords)
        if (word == QLatin1String(s.wire)) return s.status;
    return std::nullopt;
}

std::optional<SentQuoteLine> readLine(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    SentQuoteLine l;
    l.shopProductId = m.text("shopProductId");
    l.productName = m.text("productName");
    l.categoryCode = m.text("categoryCode");
    l.unitType = m.text("unitType");
    l.quantityMilli = m.milli("quantity");
    l.unitPricePaise = m.paise("quotedUnitPrice");
    l.lineTotalPaise = m.paise("lineTotal");
    // Zero or negative quantities and prices are refused; the line total gets no such bound here.
    if (m.bad || l.quantityMilli <= 0 || l.unitPricePaise <= 0) return std::nullopt;
    return l;
}

std::optional<SentQuote> readQuote(const Json& v, bool withReplayed) {
    if (!v.is_object()) return std::nullopt;
    Members m(v);
    SentQuote q;
    q.quoteId = m.text("quoteId");
    // Read for its shape alone: the value is dropped, but a bad one still counts through m.bad.
    // The same goes for decidedAt and replayed below.
    m.text("shopId");
    q.shopName = m.text("shopName");
    const auto status = statusOf(m.text("status"));
    q.createdAt = m.instant("createdAt");
    q.expiresAt = m.instant("expiresAt");
    m.instantOrNull("decidedAt");
    q.totalPaise = m.paise("totalAmount");
    const Json& lines = m.list("lines");
    if (withReplayed) m.flag("replayed");
    // A quote without lines is refused too. The status is dereferenced only after this check.
    if (m.bad || !status || lines.empty()) return std::nullopt;
    q.status = *status;
    auto read = eachOf<SentQuoteLine>(lines, readLine);
    if (!read) return std::nullopt;
    q.lines = std::move(*read);
    return q;
}

// A typed field read by `parse` and held to 1..max.
template <class Parse>
std::pair<std::optional<qint64>, std::optional<FieldIssue>> readField(const QString& typed, Parse parse, qint64 max) {
    const QString t = typed.trimmed();
    // Blank input is told apart from input that does not parse: "  " is empty, while "0" parses
    // but falls below 1 and is invalid.
    if (t.isEmpty()) return {std::nullopt, FieldIssue::empty};
    const auto v = parse(t);
    if (!v || *v < 1) return {std::nullopt, FieldIssue::invalid};
    if (*v > max) return {std::nullopt, FieldIssue::tooBig};
    return {v, std::nullopt};
}

}  // namespace

QString sentQuoteStatusWire(SentQuoteStatus status) {
    for (const StatusWord& s : kStatusWords)
        if (s.status == status) return QString::fromLatin1(s.wire);
    return QStringLiteral("SENT");
}

SentQuoteStatus SentQuote::statusAt(const QDateTime& now) const {
    // Only an open quote can lapse, and the expiry instant itself already counts as expired; an
    // accepted quote stays accepted however late it is.
    if (status == SentQuoteStatus::sent && now >= expiresAt) return SentQuoteStatus::expired;
    return status;
}

std::optional<SentQuotePage> parseSentQuotePage(const std::optional<Json>& value) {
    if (!value || !value->is_object()) return std::nullopt;
    Members m(*value);
    const Json& quotes = m.list("quotes");
    SentQuotePage page;
    page.nextCursor = m.textOrNull("nextCursor");
    if (m.bad) return std::nullopt;
    auto read = eachOf<SentQuote>(quotes, [](const Json& q) { return readQuote(q, false); });
    if (!read) return std::nullopt;
    page.quotes = std::move(*read);
    return page;
}

std::optional<SentQuote> parseSentQuote(const std::optional<Json>& value, bool withReplayed) {
    if (!value) return std::nullopt;
    return readQuote(*value, withReplayed);
}

DraftLine DraftLine::copyWith(std::optional<bool> newSelected, std::optional<QString> newQuantityText,
                              std::optional<QString> newPriceText) const {
    // nullopt keeps the present value, while an empty text is a value and clears the field.
    return DraftLine{item, newSelected.value_or(selected), newQuantityText.value_or(quantityText),
                     newPriceText.value_or(priceText)};
}

std::vector<DraftLine> startingDraft(const std::vector<LowStockItem>& items) {
    std::vector<DraftLine> draft;
    draft.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const LowStockItem& item = items[i];
        // Enough to reach twice the threshold, in whole units; the threshold when the shop
        // already holds that much. The figures come from the server: worked in 128 bits.
        __int128 need = 2 * static_cast<__int128>(item.thresholdMilli) - item.availableMilli;
        // With a threshold of 2500 and 6000 in stock, need is 5000 - 6000 = -1000, so the
        // threshold of 2500 is used instead.
        if (need <= 0) need = item.thresholdMilli;
        // Rounds up to whole units: a threshold of 5000 with 3200 available needs 6800, and (6800
        // + 999) / 1000 gives 7 units, so 7000.
        const __int128 units = (need + 999) / 1000;
        // The lower bound turns a zero threshold into one unit, and the upper one keeps the
        // suggestion within what checkLine accepts and makes the narrowing to 64 bits lossless.
        const qint64 quantity = static_cast<qint64>(std::clamp<__int128>(units * 1000, 1000, kMaxLineQuantityMilli));
        // Items past the limit stay in the draft unticked, so a fresh draft does not start out
        // with tooManyLines.
        draft.push_back(DraftLine{item, static_cast<int>(i) < kMaxQuoteLines, formatQuantity(quantity), QString()});
    }
    return draft;
}

LineCheck checkLine(const DraftLine& line) {
    LineCheck c;
    std::tie(c.quantityMilli, c.quantityIssue) = readField(
        line.quantityText, [](const QString& t) { return parseMilli(t); }, kMaxLineQuantityMilli);
    std::tie(c.pricePaise, c.priceIssue) = readField(
        line.priceText, [](const QString& t) { return parsePaise(t); }, kMaxUnitPricePaise);
    // Needs both values, so a half-filled line has no total and adds 0 to the draft's sum.
    if (c.quantityMilli && c.pricePaise) c.lineTotalPaise = lineTotalPaise(*c.quantityMilli, *c.pricePaise);
    return c;
}

DraftCheck checkDraft(const std::vector<DraftLine>& draft) {
    DraftCheck check;
    check.lines.reserve(draft.size());
    for (const DraftLine& line : draft) {
        if (!line.selected) {
            // An empty check holds the place of an unticked line and keeps later positions aligned
            // with the draft.
            check.lines.emplace_back();
            continue;
        }
        LineCheck c = checkLine(line);
        ++check.selectedCount;
        check.totalPaise += c.lineTotalPaise.value_or(0);
        check.lines.push_back(std::move(c));
    }
    // Only one issue is reported, the first that applies in this order. Field issues are not
    // raised here; they stay on their lines.
    if (check.selectedCount == 0) {
        check.issue = DraftIssue::nothingSelected;
    } else if (check.selectedCount > kMaxQuoteLines) {
        check.issue = DraftIssue::tooManyLines;
    } else if (check.totalPaise > kMaxQuoteTotalPaise) {
        check.issue = DraftIssue::totalTooBig;
    }
    return check;
}

bool draftIsComplete(const std::vector<DraftLine>& draft, const DraftCheck& check) {
    // The size test comes before the indexing below, so a check made for a draft of another length
    // is refused rather than read out of bounds.
    if (check.issue || check.lines.size() != draft.size()) return false;
    // A draft without an issue can still be unfinished, for instance one ticked line with no price
    // yet.
    for (size_t i = 0; i < draft.size(); ++i)
        if (draft[i].selected && (!check.lines[i].quantityMilli || !check.lines[i].pricePaise)) return false;
    return true;
}

std::optional<Json> buildSendBody(const std::vector<DraftLine>& draft, const QString& quoteId, const QString& shopId) {
    const DraftCheck check = checkDraft(draft);
    if (!draftIsComplete(draft, check)) return std::nullopt;
    Json lines = Json::array();
    for (size_t i = 0; i < draft.size(); ++i) {
        if (!draft[i].selected) continue;
        // The dereferences rely on draftIsComplete having found both values on every ticked line.
        // Amounts go out as decimal texts, scaled by 3 places for milli-units and 2 for paise.
        lines.push_back(Json{{"shopProductId", draft[i].item.shopProductId.toStdString()},
                             {"quantity", formatDecimal(*check.lines[i].quantityMilli, 3).toStdString()},
                             {"quotedUnitPrice", formatDecimal(*check.lines[i].pricePaise, 2).toStdString()}});
    }
    return Json{{"quoteId", quoteId.toStdString()}, {"shopId", shopId.toStdString()}, {"lines", std::move(lines)}};
}

}  // namespace tavelko
