#pragma once

#include <QString>

#include <cstdint>

struct sqlite3;

namespace tavelko::db {

// Where a product name sits in product_search_ordered, whose row id is this key times 2^32
// plus the name's search_rowid. For a name whose characters the trigram index folds as plain
// ASCII lower-casing does, the key is its number of trigrams plus one; reading that index by
// row id then meets the names from the fewest trigrams up, which is the order of the
// full-text rank among names where each phrase of a query occurs once. 0 marks the other
// names (another script with letter case, a NUL, bytes that are no UTF-8): readers weigh
// those one by one. Stored files hold these keys, so the rule never changes.
qint64 searchOrderKey(const char32_t* codePoints, std::size_t count);
qint64 searchOrderKey(const QString& name);

// The trigrams that occur more than once in a name of a nonzero key, as words of
// product_search_repeats ("t" and three times six hex digits, ASCII lower-cased): a phrase
// can occur twice in a name only if each of its trigrams is among them.
QString searchRepeats(const QString& name);
QString searchTrigramWord(char32_t a, char32_t b, char32_t c);

// The words of a name with repeats in product_search_repeats: its searchRepeats, then each
// distinct trigram of the name as a presence word ("u" and three times six hex digits), so
// a query can ask for names where one phrase repeats and every phrase occurs. Empty for a
// name without repeats.
QString searchRepeatsIndexWords(const QString& name);
QString searchPresenceWord(char32_t a, char32_t b, char32_t c);

// Where a name with repeats sits in product_search_repeats, whose row id is this key times
// 2^32 plus the name's search_rowid: the most times any one trigram occurs in the name
// (capped at kRepeatsCountCap) times 2^24, plus its order key (capped below 2^24). Reading
// that index by row id meets the names by that count, then from the fewest trigrams up, so
// a phrase's best-ranked repeats come first and the rest can be bounded. 0 for no repeats.
constexpr qint64 kRepeatsCountCap = 127;
constexpr qint64 kRepeatsKeyUnit = qint64(1) << 24;
qint64 searchRepeatsKey(const QString& name);

// A trigram as one number (its code points, ASCII lower-cased, 21 bits each): the key of the
// cache's count of names per trigram, which counts names of a nonzero order key only.
qint64 searchTrigramKey(char32_t a, char32_t b, char32_t c);

// Whether the trigram index folds this code point to itself or, for A to Z, to its ASCII
// lower case, and no other code point folds onto it: the characters searchOrderKey trusts.
bool foldsPlainly(char32_t c);

// The one- and two-character pieces of a name for product_search_grams, as words of that
// index: each distinct code point (ASCII letters lower-cased) as "a" and six hex digits, each
// distinct pair as "b" and twelve; a name that is no valid UTF-8 gives the word "x" alone.
// Lower-cased like this, a name that LIKE finds holding a text holds that text's pieces.
// Stored files hold these words, so they never change.
QString searchGrams(const QString& name);
QString searchGramOfOne(char32_t c);
QString searchGramOfTwo(char32_t a, char32_t b);

// Registers the SQL functions tavelko_search_order_key, tavelko_search_grams,
// tavelko_search_repeats, tavelko_search_repeats_key and tavelko_search_trigram_keys (a JSON
// array of the distinct searchTrigramKeys of a name of a nonzero order key), each of a name,
// that the search-index triggers call, and the aggregate tavelko_search_trigram_tally (a JSON
// object of how many of the names hold each trigram key); every connection to an app file needs them before it writes
// products.
void registerSearchIndexFunctions(sqlite3* handle);

}  // namespace tavelko::db
