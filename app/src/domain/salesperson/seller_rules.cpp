/*
 * Checks the texts a salesperson types, reads the coverage and card answers, and lists the groups
 * to choose from. Text checks walk code points rather than UTF-16 units, so limits do not depend
 * on how a character is stored. The parsers build a record member by member and give nothing at
 * the first one of the wrong kind.
 */
#include "domain/salesperson/seller_rules.h"

#include "domain/catalog.h"
#include "domain/json_read.h"

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

// Covers both control ranges and delete, so tab and line feed count as well.
bool isControl(char32_t c) { return c <= 31 || (c >= 127 && c <= 159); }

// Walks UTF-16 units: a surrogate pair is one code point, a lone surrogate one of its own.
template <class F>
void eachCodePoint(const QString& text, F f) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        // The bound on i + 1 comes first, so a high surrogate at the very end is passed on alone
        // instead of reading past the text.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            f(QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
        } else {
            f(static_cast<char32_t>(u));
        }
    }
}

qsizetype codePointCount(const QString& text) {
    qsizetype count = 0;
    eachCodePoint(text, [&](char32_t) { ++count; });
    return count;
}

// Whole numbers are accepted and widened to double; a number written as a text is not.
std::optional<double> numberOf(const Json& object, const char* key) {
    const Json* v = json_read::member(object, key);
    if (!v || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

// Absent, null or a text; anything else refuses the answer.
bool optionalText(const Json& object, const char* key, std::optional<QString>& out) {
    const Json* v = json_read::present(object, key);
    // Leaves out untouched, so the caller's field stays empty, and still reports success.
    if (!v) return true;
    out = json_read::asText(*v);
    return out.has_value();
}

}  // namespace

std::optional<SellerTextProblem> sellerTextProblem(const QString& text, int limit, bool required) {
    bool control = false;
    // Must look at the text as typed: the clean-up turns a tab into a space, which would hide it.
    // A lone tab is therefore badCharacters, not empty.
    eachCodePoint(text, [&](char32_t c) { control = control || isControl(c); });
    if (control) return SellerTextProblem::badCharacters;
    const QString clean = cleanSellerLine(text);
    if (clean.isEmpty()) return required ? std::optional(SellerTextProblem::empty) : std::nullopt;
    if (clean.contains(QLatin1Char('<')) || clean.contains(QLatin1Char('>'))) return SellerTextProblem::badCharacters;
    // The limit itself is allowed: with a limit of 80, 80 code points pass and 81 are tooLong.
    if (codePointCount(clean) > limit) return SellerTextProblem::tooLong;
    return std::nullopt;
}

QString cleanSellerLine(const QString& text) { return text.simplified(); }

std::optional<SellerCoverageData> SellerCoverageData::parse(const std::optional<Json>& value) {
    if (!value || !value->is_object()) return std::nullopt;
    const Json& o = *value;
    const auto radius = json_read::integer(o, "radiusKm");
    const Json* categories = json_read::member(o, "categories");
    // locationChangesLeft has to be an integer for the answer to count, though its value is not
    // kept.
    if (!radius || !categories || !categories->is_array() || !json_read::integer(o, "locationChangesLeft"))
        return std::nullopt;
    SellerCoverageData out;
    out.radiusKm = *radius;
    // A missing or null location means none is set; one that is there but lacks a numeric lat or
    // lng refuses the whole coverage.
    if (const Json* location = json_read::present(o, "location")) {
        if (!location->is_object()) return std::nullopt;
        const auto lat = numberOf(*location, "lat");
        const auto lng = numberOf(*location, "lng");
        if (!lat || !lng) return std::nullopt;
        out.location = SellerPoint{*lat, *lng};
    }
    for (const Json& c : *categories) {
        const auto code = json_read::asText(c);
        if (!code) return std::nullopt;
        // Repeats are skipped, not refused: a, b, a becomes a, b.
        if (!out.categories.contains(*code)) out.categories.append(*code);
    }
    return out;
}

std::optional<SellerCardData> SellerCardData::parse(const std::optional<Json>& value) {
    if (!value || !value->is_object()) return std::nullopt;
    SellerCardData out;
    // Every member may be missing, so an empty object is a valid card with nothing filled in.
    if (!optionalText(*value, "name", out.name) || !optionalText(*value, "company", out.company) ||
        !optionalText(*value, "selfieFileId", out.selfieFileId))
        return std::nullopt;
    return out;
}

const std::vector<SellerCategoryGroup>& sellerCategoryGroups() {
    // Built once on first use; the returned reference stays valid for later callers.
    static const std::vector<SellerCategoryGroup> groups = [] {
        std::vector<SellerCategoryGroup> out;
        for (const ProductCategory& c : topLevelCategories())
            if (c.code != QLatin1String("others")) out.push_back({c.code, c.englishLabel});
        return out;
    }();
    return groups;
}

}  // namespace tavelko
