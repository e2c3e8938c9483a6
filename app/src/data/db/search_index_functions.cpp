/*
 * Turns a product name into the numbers and hex-coded words that the search cache's tables hold,
 * and offers the same results to C++ callers and to SQL. The QString overloads take code points
 * from toUcs4 and the SQL callbacks decode UTF-8 themselves, but both end in the same helpers, so
 * words built for a query match words built by a trigger. searchOrderKey is the gate for trigram
 * work: a name of key 0 yields no trigrams, repeats or tallies, while its one- and two-character
 * grams are still written. Stored rows depend on these exact outputs, so changing a format here
 * calls for a new kFormat in search_cache.cpp.
 */
#include "data/db/search_index_functions.h"

#include <QList>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace tavelko::db {

// ASCII is the one range with letters that change case, and asciiLower covers it. A range with
// other cased letters must stay out, since their trigrams would be keyed unfolded here while the
// trigram tokenizer folds them.
bool foldsPlainly(char32_t c) {
    // ASCII; the Indic blocks (Devanagari to Sinhala); general punctuation, super- and
    // subscripts and currency signs; the byte-order mark. None of these has a case.
    return c < 128 || (c >= 0x0900 && c <= 0x0DFF) || (c >= 0x2000 && c <= 0x20CF) || c == 0xFEFF;
}

// Gives 0 when one character is NUL or does not fold plainly, so "café" gets 0 whatever its
// length. The triggers multiply the key by 4294967296 and add search_rowid, which puts names of
// key 0 below that bound, where they are counted as unplaced.
qint64 searchOrderKey(const char32_t* cp, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (cp[i] == 0 || !foldsPlainly(cp[i])) return 0;
    }
    // One more than the number of trigrams, so that a placed name never gets 0: "milk" has two
    // trigrams and key 3, while an empty name or "ab" has none and key 1.
    return n < 3 ? 1 : static_cast<qint64>(n) - 1;
}

namespace {
char32_t asciiLower(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// The name's trigrams, ASCII lower-cased, sorted; empty for a name of key 0.
std::vector<std::uint64_t> sortedTrigrams(const char32_t* cp, std::size_t n) {
    if (n < 3 || searchOrderKey(cp, n) == 0) return {};
    std::vector<std::uint64_t> grams;
    for (std::size_t i = 0; i + 2 < n; ++i) {
        // A code point is at most 0x10FFFF and fits in 21 bits, so three of them take 63 bits and
        // the key stays positive as a signed SQLite integer.
        grams.push_back(std::uint64_t(asciiLower(cp[i])) << 42 | std::uint64_t(asciiLower(cp[i + 1])) << 21 |
                        asciiLower(cp[i + 2]));
    }
    std::sort(grams.begin(), grams.end());
    return grams;
}

// The distinct trigram keys of a name, sorted; empty for a name of key 0.
std::vector<std::uint64_t> distinctTrigrams(const char32_t* cp, std::size_t n) {
    auto grams = sortedTrigrams(cp, n);
    grams.erase(std::unique(grams.begin(), grams.end()), grams.end());
    return grams;
}

// Finds the longest run of equal neighbours, which works only because the trigrams are sorted.
// "banana" has ana, ana, ban, nan, so most is 2.
qint64 repeatsKeyOf(const char32_t* cp, std::size_t n) {
    const auto grams = sortedTrigrams(cp, n);
    qint64 most = 1, run = 1;
    for (std::size_t i = 1; i < grams.size(); ++i) {
        run = grams[i] == grams[i - 1] ? run + 1 : 1;
        most = std::max(most, run);
    }
    if (most < 2) return 0;
    // The repeat count leads and the order key breaks ties. Capping the order key at
    // kRepeatsKeyUnit - 1 keeps a long name from spilling into the next count.
    return std::min(most, kRepeatsCountCap) * kRepeatsKeyUnit + std::min(searchOrderKey(cp, n), kRepeatsKeyUnit - 1);
}

// Writes one "t" word for each trigram that occurs at least twice, and with withPresence also one
// "u" word for each distinct trigram. Without a repeat the result is empty in both cases, and the
// triggers then store no row.
std::string repeatsOf(const char32_t* cp, std::size_t n, bool withPresence = false) {
    const auto grams = sortedTrigrams(cp, n);
    std::string out;
    char buf[32];
    for (std::size_t i = 0; i + 1 < grams.size(); ++i) {
        // Passes only at the first element of a run of two or more, so a trigram held three times
        // still gives one word.
        if (grams[i] != grams[i + 1] || (i > 0 && grams[i - 1] == grams[i])) continue;
        std::snprintf(buf, sizeof buf, "t%06x%06x%06x ", unsigned(grams[i] >> 42), unsigned((grams[i] >> 21) & 0x1FFFFF),
                      unsigned(grams[i] & 0x1FFFFF));
        out += buf;
    }
    // For "banana" this follows the "t" word of ana with "u" words for ana, ban and nan.
    if (withPresence && !out.empty()) {
        for (std::size_t i = 0; i < grams.size(); ++i) {
            if (i > 0 && grams[i - 1] == grams[i]) continue;
            std::snprintf(buf, sizeof buf, "u%06x%06x%06x ", unsigned(grams[i] >> 42),
                          unsigned((grams[i] >> 21) & 0x1FFFFF), unsigned(grams[i] & 0x1FFFFF));
            out += buf;
        }
    }
    if (!out.empty()) out.pop_back();
    return out;
}
}  // namespace

QString searchRepeats(const QString& name) {
    const auto cps = name.toUcs4();
    const std::vector<char32_t> v(cps.begin(), cps.end());
    return QString::fromStdString(repeatsOf(v.data(), v.size()));
}

// Gives the same words as the SQL function tavelko_search_repeats, presence words included;
// searchRepeats leaves those out.
QString searchRepeatsIndexWords(const QString& name) {
    const auto cps = name.toUcs4();
    const std::vector<char32_t> v(cps.begin(), cps.end());
    return QString::fromStdString(repeatsOf(v.data(), v.size(), true));
}

// Swaps only the leading letter, so the digits stay those of the matching "t" word.
QString searchPresenceWord(char32_t a, char32_t b, char32_t c) {
    return QLatin1Char('u') + searchTrigramWord(a, b, c).mid(1);
}

// Must keep the layout repeatsOf prints, six lower-case hex digits per code point, or a query word
// would match nothing in the index.
QString searchTrigramWord(char32_t a, char32_t b, char32_t c) {
    return QStringLiteral("t%1%2%3")
        .arg(uint(asciiLower(a)), 6, 16, QLatin1Char('0'))
        .arg(uint(asciiLower(b)), 6, 16, QLatin1Char('0'))
        .arg(uint(asciiLower(c)), 6, 16, QLatin1Char('0'));
}

qint64 searchRepeatsKey(const QString& name) {
    const auto cps = name.toUcs4();
    const std::vector<char32_t> v(cps.begin(), cps.end());
    return repeatsKeyOf(v.data(), v.size());
}

// Same packing as sortedTrigrams, so the result can be looked up directly in
// product_search_trigram_names.
qint64 searchTrigramKey(char32_t a, char32_t b, char32_t c) {
    return qint64(std::uint64_t(asciiLower(a)) << 42 | std::uint64_t(asciiLower(b)) << 21 | asciiLower(c));
}

qint64 searchOrderKey(const QString& name) {
    const auto cps = name.toUcs4();
    std::vector<char32_t> v(cps.begin(), cps.end());
    return searchOrderKey(v.data(), v.size());
}

// Takes the character as given, while gramsOf lower-cases ASCII: passing 'A' gives a000041, a word
// gramsOf never writes. The same holds for searchGramOfTwo.
QString searchGramOfOne(char32_t c) { return QStringLiteral("a%1").arg(uint(c), 6, 16, QLatin1Char('0')); }

QString searchGramOfTwo(char32_t a, char32_t b) {
    return QStringLiteral("b%1%2").arg(uint(a), 6, 16, QLatin1Char('0')).arg(uint(b), 6, 16, QLatin1Char('0'));
}

namespace {

// Needs no order key, so names that cannot be placed are covered too. "Aba" gives a000061 a000062
// b000061000062 b000062000061.
std::string gramsOf(const std::vector<char32_t>& cps) {
    std::vector<std::uint64_t> ones, twos;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        const std::uint64_t c = asciiLower(cps[i]);
        ones.push_back(c);
        if (i + 1 < cps.size()) twos.push_back(c << 21 | asciiLower(cps[i + 1]));
    }
    // The index is kept with detail = none and records only that a word is present, so duplicates
    // would add nothing.
    for (auto* v : {&ones, &twos}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    std::string out;
    // A one-character word takes 8 bytes with its space and a two-character word 14.
    out.reserve(ones.size() * 8 + twos.size() * 14);
    char buf[32];
    for (const auto c : ones) {
        std::snprintf(buf, sizeof buf, "a%06x ", unsigned(c));
        out += buf;
    }
    for (const auto p : twos) {
        std::snprintf(buf, sizeof buf, "b%06x%06x ", unsigned(p >> 21), unsigned(p & 0x1FFFFF));
        out += buf;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

// Decodes UTF-8 as SQLite stores text; a malformed byte makes the name one to weigh alone.
bool decode(const unsigned char* s, int len, std::vector<char32_t>& out) {
    for (int i = 0; i < len;) {
        const unsigned char b = s[i];
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F, extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F, extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07, extra = 3;
        } else {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            // Checks the bound before reading, so a sequence cut off at the end of the text is
            // rejected without reading past it.
            if (i + k >= len || (s[i + k] & 0xC0) != 0x80) return false;
            c = (c << 6) | (s[i + k] & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, surrogates and values past Unicode's end. The bytes C0 AF decode
        // to 0x2F, below the 0x80 that a two-byte form must reach. On failure out keeps the
        // characters decoded so far, so callers must drop them.
        if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        out.push_back(c);
        i += extra + 1;
    }
    return true;
}

// NULL and malformed text get key 0, like a name with a character that does not fold plainly.
void sqlKey(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_int64(ctx, 0);
        return;
    }
    const auto* text = sqlite3_value_text(argv[0]);
    // Asked for after the text, because sqlite3_value_text may convert the value and the length
    // must be that of the UTF-8 form.
    const int len = sqlite3_value_bytes(argv[0]);
    std::vector<char32_t> cps;
    cps.reserve(static_cast<std::size_t>(len));
    if (!decode(text, len, cps)) {
        sqlite3_result_int64(ctx, 0);
        return;
    }
    sqlite3_result_int64(ctx, searchOrderKey(cps.data(), cps.size()));
}

// Answers "x" for NULL or malformed text, a word that no gram can equal since those start with "a"
// or "b". An empty name gives an empty string instead. The delete trigger computes the words again
// from the old name, and a contentless FTS5 table needs exactly what was inserted.
void sqlGrams(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_text(ctx, "x", 1, SQLITE_STATIC);
        return;
    }
    const auto* text = sqlite3_value_text(argv[0]);
    const int len = sqlite3_value_bytes(argv[0]);
    std::vector<char32_t> cps;
    cps.reserve(static_cast<std::size_t>(len));
    if (!decode(text, len, cps)) {
        sqlite3_result_text(ctx, "x", 1, SQLITE_STATIC);
        return;
    }
    const std::string grams = gramsOf(cps);
    sqlite3_result_text(ctx, grams.data(), static_cast<int>(grams.size()), SQLITE_TRANSIENT);
}

void sqlRepeats(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::vector<char32_t> cps;
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) {
        const auto* text = sqlite3_value_text(argv[0]);
        const int len = sqlite3_value_bytes(argv[0]);
        cps.reserve(static_cast<std::size_t>(len));
        // Clears the partly decoded characters, so a malformed name has no repeats rather than
        // those of its valid beginning.
        if (!decode(text, len, cps)) cps.clear();
    }
    const std::string repeats = repeatsOf(cps.data(), cps.size(), true);
    sqlite3_result_text(ctx, repeats.data(), static_cast<int>(repeats.size()), SQLITE_TRANSIENT);
}

void sqlRepeatsKey(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::vector<char32_t> cps;
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL) {
        const auto* text = sqlite3_value_text(argv[0]);
        const int len = sqlite3_value_bytes(argv[0]);
        cps.reserve(static_cast<std::size_t>(len));
        if (!decode(text, len, cps)) cps.clear();
    }
    sqlite3_result_int64(ctx, repeatsKeyOf(cps.data(), cps.size()));
}

// The code points of a name argument; empty for NULL or bytes that are no UTF-8.
std::vector<char32_t> nameArgument(sqlite3_value* v) {
    std::vector<char32_t> cps;
    if (sqlite3_value_type(v) == SQLITE_NULL) return cps;
    const auto* text = sqlite3_value_text(v);
    const int len = sqlite3_value_bytes(v);
    cps.reserve(static_cast<std::size_t>(len));
    if (!decode(text, len, cps)) cps.clear();
    return cps;
}

// Writes a JSON array for json_each, "[]" when there are no trigrams. The keys are distinct, so
// the trigger counts a name once per trigram however often it repeats there.
void sqlTrigramKeys(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto cps = nameArgument(argv[0]);
    std::string out = "[";
    for (const std::uint64_t g : distinctTrigrams(cps.data(), cps.size())) {
        if (out.size() > 1) out += ',';
        out += std::to_string(g);
    }
    out += ']';
    sqlite3_result_text(ctx, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

using Tally = std::unordered_map<std::uint64_t, qint64>;

// SQLite hands out zeroed raw memory for the aggregate, so it holds just a pointer, and the map is
// created on the first row. Each name adds one per distinct trigram: "milk" and "silk" leave ilk
// at 2, mil and sil at 1.
void sqlTallyStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto** tally = static_cast<Tally**>(sqlite3_aggregate_context(ctx, sizeof(Tally*)));
    if (!tally) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (!*tally) *tally = new Tally;
    const auto cps = nameArgument(argv[0]);
    for (const std::uint64_t g : distinctTrigrams(cps.data(), cps.size())) ++(**tally)[g];
}

void sqlTallyFinal(sqlite3_context* ctx) {
    // A size of 0 allocates nothing, so an aggregate over no rows gets null here and the result is
    // "{}".
    auto** tally = static_cast<Tally**>(sqlite3_aggregate_context(ctx, 0));
    std::string out = "{";
    if (tally && *tally) {
        for (const auto& [gram, names] : **tally) {
            if (out.size() > 1) out += ',';
            // JSON object keys must be strings, which is why the fill statement casts them back to
            // INTEGER.
            out += '"' + std::to_string(gram) + "\":" + std::to_string(names);
        }
        // The map is owned through the aggregate's memory, which SQLite frees without running
        // destructors, so it is deleted here.
        delete *tally;
    }
    out += '}';
    sqlite3_result_text(ctx, out.data(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

}  // namespace

QString searchGrams(const QString& name) {
    const auto cps = name.toUcs4();
    return QString::fromStdString(gramsOf(std::vector<char32_t>(cps.begin(), cps.end())));
}

// Functions belong to one connection, so this must run on it before attachSearchCache, whose fills
// and triggers call them by name. The first failed registration throws, leaving the earlier ones
// in place.
void registerSearchIndexFunctions(sqlite3* handle) {
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    if (sqlite3_create_function_v2(handle, "tavelko_search_order_key", 1, flags, nullptr, sqlKey, nullptr, nullptr,
                                   nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(handle, "tavelko_search_grams", 1, flags, nullptr, sqlGrams, nullptr, nullptr,
                                   nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(handle, "tavelko_search_repeats", 1, flags, nullptr, sqlRepeats, nullptr, nullptr,
                                   nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(handle, "tavelko_search_repeats_key", 1, flags, nullptr, sqlRepeatsKey, nullptr,
                                   nullptr, nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(handle, "tavelko_search_trigram_keys", 1, flags, nullptr, sqlTrigramKeys, nullptr,
                                   nullptr, nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(handle, "tavelko_search_trigram_tally", 1, flags, nullptr, nullptr, sqlTallyStep,
                                   sqlTallyFinal, nullptr) != SQLITE_OK) {
        throw std::runtime_error("cannot register the search index functions");
    }
}

}  // namespace tavelko::db
