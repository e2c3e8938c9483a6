#include "data/repositories/product_search_repository.h"

#include "core/overloaded.h"
#include "data/db/search_index_functions.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numeric>
#include <set>

namespace tavelko {

namespace {
const QString kFullText = QStringLiteral(
    "SELECT p.* FROM product_search\n"
    "  JOIN product_search_map m ON m.search_rowid = product_search.rowid\n"
    "  JOIN shop_products p ON p.id = m.product_id\n"
    "WHERE product_search MATCH ?1 AND p.shop_id = ?2 AND p.is_active = 1\n"
    "ORDER BY product_search.rank\n"
    "LIMIT ?3");
const QString kLike = QStringLiteral(
    "SELECT * FROM shop_products NOT INDEXED\n"
    "WHERE shop_id = ?1 AND is_active = 1 AND product_name LIKE ?2 ESCAPE '\\'\n"
    "LIMIT ?3");
// The same names indexed by row id, whose high half is the name's order key: names the
// key cannot place (key 0) come first, the others in order of their trigram count and then
// of search_rowid, which is the order of the rank when each phrase occurs once in a name.
const QString kUnplacedCount = QStringLiteral("SELECT unplaced FROM search_cache_state WHERE id = 1");
const QString kUnplaced = QStringLiteral(
    "SELECT o.rowid FROM product_search_ordered o\n"
    "  CROSS JOIN product_search_map m ON m.search_rowid = o.rowid\n"
    "  CROSS JOIN shop_products p ON p.id = m.product_id\n"
    "WHERE product_search_ordered MATCH ?1 AND o.rowid < 4294967296 AND p.shop_id = ?2 AND p.is_active = 1\n"
    "LIMIT 1");
// The next placed names by order key after the row id ?2: row ids only, every shop.
const QString kByLength = QStringLiteral(
    "SELECT rowid FROM product_search_ordered WHERE product_search_ordered MATCH ?1 AND rowid > ?2\n"
    "ORDER BY rowid LIMIT ?3");
// Names in which some trigram repeats, the only ones where a phrase may occur twice: by the
// most times a trigram occurs in them, then by order key; row ids only, from the row id ?2.
const QString kRepeating = QStringLiteral(
    "SELECT rowid FROM product_search_repeats WHERE product_search_repeats MATCH ?1 AND rowid >= ?2\n"
    "ORDER BY rowid LIMIT ?3");
// The names of the search_rowids in the JSON array ?1, from the cache alone.
const QString kNamesById = QStringLiteral(
    "SELECT o.search_rowid AS search_rowid, o.product_name AS product_name FROM json_each(?1) j\n"
    "  CROSS JOIN product_search_order o ON o.search_rowid = j.value");
// The rows of the search_rowids in the JSON array ?1 that are active products of the shop ?2.
const QString kRowsById = QStringLiteral(
    "SELECT m.search_rowid AS search_rowid, p.* FROM json_each(?1) j\n"
    "  CROSS JOIN product_search_map m ON m.search_rowid = j.value\n"
    "  CROSS JOIN shop_products p ON p.id = m.product_id\n"
    "WHERE p.shop_id = ?2 AND p.is_active = 1");
// How many names of a nonzero order key hold each trigram of the JSON array ?1 of keys.
const QString kTrigramNames = QStringLiteral(
    "SELECT t.trigram AS trigram, t.names AS names FROM json_each(?1) j\n"
    "  CROSS JOIN product_search_trigram_names t ON t.trigram = j.value");
// How many names hold a phrase (every shop, active or not), as the rank weighs phrases.
const QString kPhraseCount = QStringLiteral("SELECT count(*) AS n FROM product_search WHERE product_search MATCH ?1");
// The short-text scan's candidates from the index of one- and two-character pieces: names
// holding every piece of the text, checked with the scan's own condition.
const QString kByGrams = QStringLiteral(
    "SELECT p.rowid AS scan_rowid, p.* FROM product_search_grams g\n"
    "  CROSS JOIN product_search_map m ON m.search_rowid = g.rowid\n"
    "  CROSS JOIN shop_products p ON p.id = m.product_id\n"
    "WHERE product_search_grams MATCH ?1 AND p.shop_id = ?2 AND p.is_active = 1 AND p.product_name LIKE ?3 ESCAPE '\\'\n"
    "LIMIT ?4");
// How many names hold the pieces, counted no further than the limit ?2 (all shops, active
// or not); cheap, as it reads only the index's row ids.
const QString kGramCount = QStringLiteral(
    "SELECT count(*) AS n FROM (SELECT rowid FROM product_search_grams WHERE product_search_grams MATCH ?1 LIMIT ?2)");
// Up to this many names with the pieces are taken whole from the pieces index; more, and
// the scan meets its 20 soon.
constexpr qint64 kGramMatchesTakenWhole = 1000;
constexpr qint64 kCandidates = 40;
constexpr size_t kMaxRows = 20;
constexpr int kMaxTrigrams = 24;
constexpr double kMinScore = 0.5;

qsizetype codePoints(const QString& s) { return s.toUcs4().size(); }

// The code points of a text as the trigram index folds them, or nothing when a character
// may fold otherwise than plain ASCII lower-casing.
std::optional<std::vector<char32_t>> plainlyFolded(const QString& text) {
    std::vector<char32_t> out;
    for (const char32_t c : text.toUcs4()) {
        if (c == 0 || !db::foldsPlainly(c)) return std::nullopt;
        out.push_back(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
    return out;
}

// How often `phrase` occurs in `name`, overlapping occurrences included, as the index counts
// a phrase's instances.
int occurrences(const std::vector<char32_t>& name, const std::vector<char32_t>& phrase) {
    if (phrase.empty() || phrase.size() > name.size()) return 0;
    int n = 0;
    for (size_t i = 0; i + phrase.size() <= name.size(); ++i) {
        if (std::equal(phrase.begin(), phrase.end(), name.begin() + static_cast<std::ptrdiff_t>(i))) ++n;
    }
    return n;
}

// The index's row count and average name length in trigrams, from its averages record (a
// varint row count, then a varint token total per column), as the rank computes them;
// nothing when unreadable.
struct Averages {
    qint64 rows;
    double trigrams;
};
std::optional<Averages> averages(db::Db& d) {
    const auto rows = d.rawSelect(QStringLiteral("SELECT block FROM product_search_data WHERE id = 1"));
    if (rows.empty()) return std::nullopt;
    const auto* block = std::get_if<QByteArray>(&rows.front().at(0));
    if (!block) return std::nullopt;
    const auto* b = reinterpret_cast<const unsigned char*>(block->constData());
    const qsizetype n = block->size();
    qsizetype at = 0;
    auto varint = [&]() -> std::optional<quint64> {
        quint64 v = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= n) return std::nullopt;
            const unsigned char c = b[at++];
            if (i == 8) return (v << 8) | c;
            v = (v << 7) | (c & 0x7F);
            if (!(c & 0x80)) return v;
        }
        return std::nullopt;
    };
    const auto rowCount = varint();
    const auto tokens = varint();
    if (!rowCount || !tokens || *rowCount == 0) return std::nullopt;
    return Averages{qint64(*rowCount), double(*tokens) / double(*rowCount)};
}

// One phrase's part of the rank, written as the rank writes it, without its weight.
double phraseScore(double occurrences, double trigramCount, double average) {
    const double k1 = 1.2, b = 0.75;
    return (occurrences * (k1 + 1.0)) / (occurrences + k1 * (1 - b + b * trigramCount / average));
}

// A phrase's weight in the rank, from the number of names holding it.
double phraseWeight(qint64 rows, qint64 holding) {
    const double w = std::log((double(rows - holding) + 0.5) / (double(holding) + 0.5));
    return w <= 0.0 ? 1e-6 : w;
}

QString jsonArray(const std::vector<qint64>& ids) {
    QString out = QStringLiteral("[");
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) out += u',';
        out += QString::number(ids[i]);
    }
    return out + u']';
}

constexpr qint64 kLowHalf = (qint64(1) << 32) - 1;

std::vector<db::ShopProductRow> firstRows(std::vector<db::ShopProductRow> rows, size_t n) {
    if (rows.size() > n) rows.resize(n);
    return rows;
}
}  // namespace

QString ftsPhrase(const QString& text) {
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QCoro::Task<SearchOutcome> ProductSearchRepository::search(QString shopId, QString raw) {
    auto task = db_->read([shopId, raw](db::Db& d) { return search(d, shopId, raw); });
    co_return co_await std::move(task);
}

QCoro::Task<SearchOutcome> ProductSearchRepository::lookupScannedBarcode(QString shopId, QString code) {
    auto task = db_->read([shopId, code](db::Db& d) { return lookupScannedBarcode(d, shopId, code); });
    co_return co_await std::move(task);
}

SearchOutcome ProductSearchRepository::search(db::Db& d, const QString& shopId, const QString& raw) {
    return std::visit(
        overloaded{
            [](const InvalidCalcQuery& q) -> SearchOutcome {
                return SearchRejected{{q.problem, {}}};
            },
            [&](const CalcQuery& q) -> SearchOutcome {
                auto row = byPlu(d, shopId, q.plu);
                if (!row) return SearchRejected{{RefusalCode::itemNotFound, {.itemNumber = q.plu}}};
                return AddToBill{std::move(*row), q.qtyMilli};
            },
            [&](const TextQuery& q) -> SearchOutcome { return SearchResults{fuzzyByName(d, shopId, q.text), std::nullopt}; },
            [&](const BarcodeQuery& q) -> SearchOutcome {
                if (auto row = byBarcode(d, shopId, q)) return SearchResults{{*row}, row};
                if (q.text.size() < 8) return SearchResults{nameContains(d, shopId, q.text), std::nullopt};
                return BarcodeNotFound{q.text};
            },
            [&](const PluQuery& q) -> SearchOutcome {
                const auto exact = byPlu(d, shopId, q.plu);
                Rows products;
                if (exact) products.push_back(*exact);
                for (auto& r : nameContains(d, shopId, q.text)) {
                    if (!exact || r.id != exact->id) products.push_back(std::move(r));
                }
                return SearchResults{firstRows(std::move(products), kMaxRows), exact};
            },
            [](const EmptyQuery&) -> SearchOutcome { return SearchResults{}; },
        },
        parseOmniQuery(raw));
}

SearchOutcome ProductSearchRepository::lookupScannedBarcode(db::Db& d, const QString& shopId, const QString& code) {
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty()) return SearchResults{};
    if (auto row = byBarcode(d, shopId, BarcodeQuery{trimmed})) return SearchResults{{*row}, row};
    return BarcodeNotFound{trimmed};
}

std::optional<db::ShopProductRow> ProductSearchRepository::byPlu(db::Db& d, const QString& shopId, qint64 plu) {
    auto rows = select(d,
                       QStringLiteral("SELECT * FROM shop_products WHERE shop_id = ?1 AND shop_item_code = ?2 AND "
                                      "is_active = 1 LIMIT 1"),
                       {shopId, plu});
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

std::optional<db::ShopProductRow> ProductSearchRepository::byBarcode(db::Db& d, const QString& shopId,
                                                                     const BarcodeQuery& query) {
    const QString& code = query.text;
    QStringList candidates{code};
    if (query.allowsLeadingZeroRetry() && code.size() < 14) candidates << QLatin1Char('0') + code;
    if (query.allowsLeadingZeroRetry() && code.startsWith(QLatin1Char('0')) && code.size() > 8) {
        candidates << code.mid(1);
    }
    QStringList padded = candidates;
    while (padded.size() < 3) padded << code;
    const auto rows = select(d,
                             QStringLiteral("SELECT * FROM shop_products WHERE shop_id = ?1 AND barcode_ean IN (?2, "
                                            "?3, ?4) AND is_active = 1"),
                             {shopId, padded[0], padded[1], padded[2]});
    for (const QString& c : candidates) {
        for (const auto& r : rows) {
            if (r.barcodeEan && *r.barcodeEan == c) return r;
        }
    }
    return std::nullopt;
}

ProductSearchRepository::Rows ProductSearchRepository::nameContains(db::Db& d, const QString& shopId,
                                                                    const QString& text) {
    if (codePoints(text) < 3) return like(d, shopId, text);
    auto rows = bestByRank(d, shopId, ftsPhrase(text), {text});
    sortByPlu(rows);
    return firstRows(std::move(rows), kMaxRows);
}

ProductSearchRepository::Rows ProductSearchRepository::fuzzyByName(db::Db& d, const QString& shopId,
                                                                   const QString& text) {
    const NameMatcher matcher(text);
    if (matcher.words().isEmpty()) return {};
    QStringList longWords;
    for (const QString& w : matcher.words()) {
        if (codePoints(w) >= 3) longWords << w;
    }
    if (longWords.isEmpty()) return like(d, shopId, matcher.joined());

    QStringList phrases;
    for (const QString& w : longWords) phrases << ftsPhrase(w);
    auto r = ranked(d, shopId, matcher, phrases.join(QStringLiteral(" AND ")), longWords);
    if (!r.empty()) return r;

    QStringList grams;
    QStringList gramTexts;
    std::set<QString> taken;
    for (const QString& w : longWords) {
        for (const QString& g : trigrams(w)) {
            if (grams.size() >= kMaxTrigrams) break;
            if (taken.insert(g).second) grams << ftsPhrase(g), gramTexts << g;
        }
    }
    return ranked(d, shopId, matcher, grams.join(QStringLiteral(" OR ")), gramTexts, true);
}

ProductSearchRepository::Rows ProductSearchRepository::ranked(db::Db& d, const QString& shopId,
                                                              const NameMatcher& matcher, const QString& query,
                                                              const QStringList& phrases, bool anyPhrase) {
    const auto rows = bestByRank(d, shopId, query, phrases, anyPhrase);
    std::vector<std::pair<double, const db::ShopProductRow*>> scored;
    for (const auto& r : rows) {
        const double s = matcher.score(r.productName);
        if (s >= kMinScore) scored.emplace_back(s, &r);
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.second->shopItemCode < b.second->shopItemCode;
    });
    Rows out;
    for (size_t i = 0; i < scored.size() && i < kMaxRows; ++i) out.push_back(*scored[i].second);
    return out;
}

ProductSearchRepository::Rows ProductSearchRepository::like(db::Db& d, const QString& shopId, const QString& text) {
    const QString lowered = text.toLower();
    QString escaped;
    for (const QChar c : lowered) {
        // The escape character itself is escaped too, so a typed backslash stays literal.
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\')) escaped += QLatin1Char('\\');
        escaped += c;
    }
    const QString pattern = QLatin1Char('%') + escaped + QLatin1Char('%');
    auto rows = likeByGrams(d, shopId, lowered, pattern);
    if (!rows) rows = select(d, kLike, {shopId, pattern, qint64(kMaxRows)});
    std::stable_sort(rows->begin(), rows->end(), [&](const auto& a, const auto& b) {
        const bool pa = a.productName.toLower().startsWith(lowered);
        const bool pb = b.productName.toLower().startsWith(lowered);
        if (pa != pb) return pa;
        return a.shopItemCode < b.shopItemCode;
    });
    return std::move(*rows);
}

// The scan answers the first 20 matches in table order, and the sort after it orders them
// wholly (item numbers are unique in a shop). So when the pieces index holds few matches,
// all of them sorted by table row id give the scan's rows without reading the table.
std::optional<ProductSearchRepository::Rows> ProductSearchRepository::likeByGrams(db::Db& d, const QString& shopId,
                                                                                  const QString& lowered,
                                                                                  const QString& pattern) {
    const auto cps = lowered.toUcs4();
    if (cps.isEmpty()) return std::nullopt;
    QStringList pieces;
    if (cps.size() == 1) pieces << db::searchGramOfOne(cps[0]);
    for (qsizetype i = 0; i + 1 < cps.size(); ++i) pieces << db::searchGramOfTwo(cps[i], cps[i + 1]);
    // Names that are no valid UTF-8 carry only "x"; they are checked like the others.
    const QString query = QLatin1Char('(') + pieces.join(QStringLiteral(" AND ")) + QStringLiteral(") OR x");
    struct Match {
        qint64 scanRowid;
        db::ShopProductRow row;
    };
    if (d.rawSelect(kGramCount, {query, kGramMatchesTakenWhole + 1}).front().integer(QStringLiteral("n")) >
        kGramMatchesTakenWhole) {
        return std::nullopt;
    }
    std::vector<Match> matches;
    for (const auto& r : d.rawSelect(kByGrams, {query, shopId, pattern, kGramMatchesTakenWhole + 1})) {
        matches.push_back({r.integer(QStringLiteral("scan_rowid")), db::ShopProductsTable::readRow(r)});
    }
    if (qint64(matches.size()) > kGramMatchesTakenWhole) return std::nullopt;
    std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) { return a.scanRowid < b.scanRowid; });
    Rows out;
    for (size_t i = 0; i < matches.size() && i < kMaxRows; ++i) out.push_back(std::move(matches[i].row));
    return out;
}

ProductSearchRepository::Rows ProductSearchRepository::bestByRank(db::Db& d, const QString& shopId,
                                                                  const QString& query, const QStringList& phrases,
                                                                  bool anyPhrase) {
    if (auto rows = inRankOrder(d, shopId, query, phrases, anyPhrase)) return std::move(*rows);
    return select(d, kFullText, {query, shopId, kCandidates});
}

// The rank (bm25) of a name where each phrase of the query occurs at most once is the sum
// of the weights of the phrases it holds times one term that falls as its trigram count
// grows; equal ranks the index breaks by row id. So for each phrase (for an AND query, for
// the query as a whole) the index by order key gives those names from the best down, and a
// name not read yet can score no more than the sum over the phrases of their term at the
// length read so far. Names where a phrase occurs more than once come from the repeats
// index, by their most repeated trigram and then by length, each scored as the rank scores
// it; a run of them ends once its best possible score falls below the 40th best found.
// Names are scored from the cache; only the rows that may be shown are read. Whatever breaks
// the premise (a matching name the key cannot place, scores too close to order) answers
// nothing, and the caller ranks every match.
std::optional<ProductSearchRepository::Rows> ProductSearchRepository::inRankOrder(db::Db& d, const QString& shopId,
                                                                                  const QString& query,
                                                                                  const QStringList& phraseTexts,
                                                                                  bool anyPhrase) {
    if (phraseTexts.isEmpty()) return std::nullopt;
    std::vector<std::vector<char32_t>> phrases;
    QStringList repeatQuery, presence;
    std::vector<qint64> gramKeys;
    for (const QString& p : phraseTexts) {
        auto folded = plainlyFolded(p);
        if (!folded || folded->size() < 3) return std::nullopt;
        QStringList words;
        for (size_t i = 0; i + 2 < folded->size(); ++i) {
            words << db::searchTrigramWord((*folded)[i], (*folded)[i + 1], (*folded)[i + 2]);
            presence << db::searchPresenceWord((*folded)[i], (*folded)[i + 1], (*folded)[i + 2]);
            gramKeys.push_back(db::searchTrigramKey((*folded)[i], (*folded)[i + 1], (*folded)[i + 2]));
        }
        repeatQuery << QLatin1Char('(') + words.join(QStringLiteral(" AND ")) + QLatin1Char(')');
        phrases.push_back(std::move(*folded));
    }
    const auto unplaced = d.rawSelect(kUnplacedCount);
    const bool allPlaced = !unplaced.empty() && unplaced.front().integer(QStringLiteral("unplaced")) == 0;
    if (!allPlaced && !d.rawSelect(kUnplaced, {query, shopId}).empty()) return std::nullopt;
    const auto avg = averages(d);
    if (!avg) return std::nullopt;
    // Names per trigram of the phrases; absent: held by none.
    std::map<qint64, qint64> namesOfGram;
    for (const auto& r : d.rawSelect(kTrigramNames, {jsonArray(gramKeys)})) {
        namesOfGram[r.integer(QStringLiteral("trigram"))] = r.integer(QStringLiteral("names"));
    }
    auto gramNames = [&](const std::vector<char32_t>& p, size_t at) {
        const auto n = namesOfGram.find(db::searchTrigramKey(p[at], p[at + 1], p[at + 2]));
        return n == namesOfGram.end() ? qint64(0) : n->second;
    };

    struct Candidate {
        qint64 searchRowid;
        std::vector<int> counts;  // occurrences of each phrase
        double trigrams;
        double score = 0;
        db::ShopProductRow row;
    };
    // Weights matter only when some phrase occurs more often than another in a name, or
    // when a name may lack a phrase.
    std::vector<double> weights(phrases.size(), 1.0);
    bool weighted = phrases.size() == 1;
    auto scoreOf = [&](const std::vector<int>& counts, double trigrams) {
        double score = 0;
        for (size_t i = 0; i < counts.size(); ++i) {
            score += weights[i] * phraseScore(counts[i], trigrams, avg->trigrams);
        }
        return score;
    };
    // Whether a name with these occurrences matches the query.
    auto matches = [&](const std::vector<int>& counts) {
        return anyPhrase ? std::any_of(counts.begin(), counts.end(), [](int n) { return n > 0; })
                         : std::find(counts.begin(), counts.end(), 0) == counts.end();
    };
    // The occurrences of each phrase in a name; nothing when the name cannot be read so.
    auto countsIn = [&](const QString& name) -> std::optional<std::vector<int>> {
        const auto folded = plainlyFolded(name);
        if (!folded) return std::nullopt;
        std::vector<int> counts;
        for (const auto& p : phrases) counts.push_back(occurrences(*folded, p));
        return counts;
    };
    auto trigramsOf = [](const QString& name) { return double(qMax<qint64>(0, qint64(name.toUcs4().size()) - 2)); };
    auto better = [](const Candidate& a, const Candidate& b) {
        return a.score != b.score ? a.score > b.score : a.searchRowid < b.searchRowid;
    };
    std::vector<Candidate> found;  // rows that may be shown, scored
    std::set<qint64> seen;
    // The score and search_rowid of the 40th best row found: nothing ranking after it can be
    // shown. A score of -1 while fewer rows were found.
    auto fortieth = [&]() -> std::pair<double, qint64> {
        if (found.size() < size_t(kCandidates)) return {-1.0, 0};
        std::vector<std::pair<double, qint64>> keys;
        for (const auto& c : found) keys.emplace_back(c.score, c.searchRowid);
        std::nth_element(keys.begin(), keys.begin() + (kCandidates - 1), keys.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        return keys[size_t(kCandidates - 1)];
    };
    auto threshold = [&] { return fortieth().first; };
    auto weighAll = [&] {
        for (qsizetype i = 0; i < phraseTexts.size(); ++i) {
            // A phrase that is one trigram is held by as many names as the cache counts for it
            // when every name has a nonzero key.
            const auto& p = phrases[size_t(i)];
            const auto n =
                allPlaced && p.size() == 3
                    ? gramNames(p, 0)
                    : d.rawSelect(kPhraseCount, {ftsPhrase(phraseTexts[i])}).front().integer(QStringLiteral("n"));
            weights[size_t(i)] = phraseWeight(avg->rows, n);
        }
        weighted = true;
        for (auto& c : found) c.score = scoreOf(c.counts, c.trigrams);
    };
    auto weigh = [&](const std::vector<int>& counts) {
        if (!weighted && std::any_of(counts.begin(), counts.end(), [&](int n) { return n != counts.front(); })) {
            weighAll();
        }
    };
    if (anyPhrase) weighAll();
    bool premiseBroken = false;
    // Reads the rows of `ids` that are active products of the shop, and scores them.
    auto take = [&](const std::vector<qint64>& ids) {
        if (ids.empty()) return;
        for (const auto& r : d.rawSelect(kRowsById, {jsonArray(ids), shopId})) {
            Candidate c{r.integer(QStringLiteral("search_rowid")), {}, 0, 0, db::ShopProductsTable::readRow(r)};
            const auto counts = countsIn(c.row.productName);
            if (!counts || !matches(*counts)) {
                premiseBroken = true;  // the index and the name disagree: let the rank decide
                return;
            }
            c.counts = *counts;
            c.trigrams = trigramsOf(c.row.productName);
            weigh(c.counts);
            c.score = scoreOf(c.counts, c.trigrams);
            found.push_back(std::move(c));
        }
    };
    // Scores the names of `ids` from the cache and reads the rows of those that may be
    // shown. `onceToo`: names where no phrase occurs twice count as well.
    auto takeWorth = [&](const std::vector<qint64>& ids, bool onceToo) -> bool {
        std::vector<qint64> worth;
        for (const auto& r : d.rawSelect(kNamesById, {jsonArray(ids)})) {
            const QString name = r.text(QStringLiteral("product_name"));
            const auto counts = countsIn(name);
            if (!counts) return false;
            if (!matches(*counts)) continue;
            if (!onceToo && std::all_of(counts->begin(), counts->end(), [](int n) { return n <= 1; })) continue;
            weigh(*counts);
            const double score = scoreOf(*counts, trigramsOf(name));
            const qint64 searchRowid = r.integer(QStringLiteral("search_rowid"));
            // Equal scores rank by search_rowid; scores merely close are weighed by the check below.
            const auto [least, lastRowid] = fortieth();
            if (least < 0 || score > least || (score == least && searchRowid < lastRowid) ||
                (score != least && score >= least * (1 - 1e-9))) {
                worth.push_back(searchRowid);
            }
        }
        take(worth);
        return !premiseBroken;
    };

    // Names where no phrase occurs more than once, by length: for an AND query the first 40
    // rows that may be shown are the best of them; for an OR query, reading goes on until no
    // name left can score as much as the 40th best.
    struct Stream {
        QString match;
        qint64 after = kLowHalf;
        double trigrams = 0;  // of the last name read
        bool ended = false;
        // For an AND query of longer phrases: the rarest trigram of each phrase, which the
        // index finds without checking positions; the names it gives are checked here. Left
        // for `match` once most names it gives fail the check.
        QString rarest;
    };
    std::vector<Stream> streams;
    if (anyPhrase) {
        for (const QString& p : phraseTexts) streams.push_back({ftsPhrase(p)});
    } else {
        streams.push_back({query});
        if (std::any_of(phrases.begin(), phrases.end(), [](const auto& p) { return p.size() > 3; })) {
            QStringList rarest;
            for (const auto& p : phrases) {
                size_t best = 0;
                for (size_t i = 1; i + 2 < p.size(); ++i) {
                    if (gramNames(p, i) < gramNames(p, best)) best = i;
                }
                rarest << ftsPhrase(QString::fromUcs4(p.data() + best, 3));
            }
            streams.back().rarest = rarest.join(QStringLiteral(" AND "));
        }
    }
    // The search_rowids of `ids` whose names hold every phrase; nothing when a name cannot be read so.
    auto holdingAll = [&](const std::vector<qint64>& ids) -> std::optional<std::vector<qint64>> {
        std::vector<qint64> out;
        if (ids.empty()) return out;
        for (const auto& r : d.rawSelect(kNamesById, {jsonArray(ids)})) {
            const auto counts = countsIn(r.text(QStringLiteral("product_name")));
            if (!counts) return std::nullopt;
            if (matches(*counts)) out.push_back(r.integer(QStringLiteral("search_rowid")));
        }
        return out;
    };
    auto unreadBound = [&] {
        const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
        double bound = 0;
        for (size_t i = 0; i < streams.size(); ++i) {
            if (streams[i].ended) continue;
            bound += (anyPhrase ? weights[i] : total) * phraseScore(1, streams[i].trigrams, avg->trigrams);
        }
        return bound;
    };
    for (;;) {
        if (found.size() >= size_t(kCandidates) && (!anyPhrase || unreadBound() < threshold() * (1 - 1e-9))) break;
        if (std::all_of(streams.begin(), streams.end(), [](const Stream& s) { return s.ended; })) break;
        std::vector<qint64> ids;
        for (auto& s : streams) {
            if (s.ended) continue;
            const bool byRarest = !s.rarest.isEmpty();
            const auto batch = d.rawSelect(kByLength, {byRarest ? s.rarest : s.match, s.after, kCandidates + 8});
            std::vector<qint64> read;
            for (const auto& r : batch) {
                s.after = r.integer(QStringLiteral("rowid"));
                if (seen.insert(s.after & kLowHalf).second) read.push_back(s.after & kLowHalf);
            }
            s.trigrams = double(qMax<qint64>(0, (s.after >> 32) - 1));
            if (qint64(batch.size()) < kCandidates + 8) s.ended = true;
            if (byRarest) {
                const auto held = holdingAll(read);
                if (!held) return std::nullopt;
                if (held->size() * 2 < read.size()) s.rarest.clear();
                read = *held;
            }
            ids.insert(ids.end(), read.begin(), read.end());
        }
        if (anyPhrase) {
            if (!takeWorth(ids, true)) return std::nullopt;
        } else {
            take(ids);
            if (premiseBroken) return std::nullopt;
        }
    }
    const bool allRead = std::all_of(streams.begin(), streams.end(), [](const Stream& s) { return s.ended; });
    // Names where a phrase occurs more often. When every matching name was read, none is left.
    // For an AND query only names holding every trigram of every phrase are of interest.
    QString repeats = repeatQuery.join(QStringLiteral(" OR "));
    if (!anyPhrase)
        repeats = QLatin1Char('(') + repeats + QStringLiteral(") AND ") + presence.join(QStringLiteral(" AND "));
    for (qint64 from = 0; !allRead;) {
        const auto batch = d.rawSelect(kRepeating, {repeats, from, qint64(64)});
        if (batch.empty()) break;
        const double least = threshold();
        const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
        std::vector<qint64> ids;
        for (const auto& r : batch) {
            const qint64 rowid = r.integer(QStringLiteral("rowid"));
            const qint64 key = rowid >> 32;
            const qint64 most = key / db::kRepeatsKeyUnit;
            const double trigrams = double(qMax<qint64>(0, key % db::kRepeatsKeyUnit - 1));
            // No phrase occurs more often than the name's most repeated trigram.
            if (most < db::kRepeatsCountCap && least > 0 &&
                total * phraseScore(double(most), trigrams, avg->trigrams) < least * (1 - 1e-9)) {
                from = ((most + 1) * db::kRepeatsKeyUnit) << 32;  // the rest of this run scores less
                break;
            }
            from = rowid + 1;
            if (seen.insert(rowid & kLowHalf).second) ids.push_back(rowid & kLowHalf);
        }
        if (!takeWorth(ids, false)) return std::nullopt;
    }
    std::sort(found.begin(), found.end(), better);
    // Scores this close may round either way in the rank; rank every match then.
    for (size_t i = 0; i + 1 < found.size() && i < size_t(kCandidates); ++i) {
        const double a = found[i].score, b = found[i + 1].score;
        if (a != b && std::abs(a - b) <= 1e-9 * std::max(a, b)) return std::nullopt;
    }
    Rows out;
    for (size_t i = 0; i < found.size() && i < size_t(kCandidates); ++i) out.push_back(std::move(found[i].row));
    return out;
}

void ProductSearchRepository::sortByPlu(Rows& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.shopItemCode < b.shopItemCode; });
}

ProductSearchRepository::Rows ProductSearchRepository::select(db::Db& d, const QString& statement,
                                                              const db::SqlArgs& variables) {
    Rows out;
    for (const auto& r : d.rawSelect(statement, variables)) out.push_back(db::ShopProductsTable::readRow(r));
    return out;
}

}  // namespace tavelko
