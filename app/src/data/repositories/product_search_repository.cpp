#include "data/repositories/product_search_repository.h"

#include "core/overloaded.h"
#include "data/db/search_index_functions.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <iterator>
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
const QString kUnplaced = QStringLiteral(
    "SELECT o.rowid FROM product_search_ordered o\n"
    "  CROSS JOIN product_search_map m ON m.search_rowid = o.rowid\n"
    "  CROSS JOIN shop_products p ON p.id = m.product_id\n"
    "WHERE product_search_ordered MATCH ?1 AND o.rowid < 4294967296 AND p.shop_id = ?2 AND p.is_active = 1\n"
    "LIMIT 1");
const QString kByLength = QStringLiteral(
    "SELECT o.rowid AS order_rowid, p.* FROM product_search_ordered o\n"
    "  CROSS JOIN product_search_map m ON m.search_rowid = o.rowid % 4294967296\n"
    "  CROSS JOIN shop_products p ON p.id = m.product_id\n"
    "WHERE product_search_ordered MATCH ?1 AND o.rowid >= 4294967296 AND p.shop_id = ?2 AND p.is_active = 1\n"
    "ORDER BY o.rowid\n"
    "LIMIT ?3");
// Names in which some trigram repeats: the only ones where a phrase may occur twice.
const QString kRepeating = QStringLiteral(
    "SELECT r.rowid AS search_rowid, p.* FROM product_search_repeats r\n"
    "  CROSS JOIN product_search_map m ON m.search_rowid = r.rowid\n"
    "  CROSS JOIN shop_products p ON p.id = m.product_id\n"
    "WHERE product_search_repeats MATCH ?1 AND p.shop_id = ?2 AND p.is_active = 1");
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

// The index's average name length in trigrams, from its averages record (a varint row count,
// then a varint token total per column), as the rank computes it; nothing when unreadable.
std::optional<double> averageTrigrams(db::Db& d) {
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
    return double(*tokens) / double(*rowCount);
}

// One phrase's part of the rank, written as the rank writes it, without its weight (which
// is the same for every name of a one-phrase query).
double phraseScore(double occurrences, double trigramCount, double average) {
    const double k1 = 1.2, b = 0.75;
    return (occurrences * (k1 + 1.0)) / (occurrences + k1 * (1 - b + b * trigramCount / average));
}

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
    std::set<QString> taken;
    for (const QString& w : longWords) {
        for (const QString& g : trigrams(w)) {
            if (grams.size() >= kMaxTrigrams) break;
            if (taken.insert(g).second) grams << ftsPhrase(g);
        }
    }
    return ranked(d, shopId, matcher, grams.join(QStringLiteral(" OR ")), {});
}

ProductSearchRepository::Rows ProductSearchRepository::ranked(db::Db& d, const QString& shopId,
                                                              const NameMatcher& matcher, const QString& query,
                                                              const QStringList& andPhrases) {
    const auto rows = bestByRank(d, shopId, query, andPhrases);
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
                                                                  const QString& query,
                                                                  const QStringList& andPhrases) {
    if (auto rows = inRankOrder(d, shopId, query, andPhrases)) return std::move(*rows);
    return select(d, kFullText, {query, shopId, kCandidates});
}

// For a query of phrases joined by AND where every phrase occurs once in a name, the rank
// (bm25) of a name falls as its trigram count grows, and equal counts rank equal, which the
// index breaks by row id: so the first rows by order key are the best rows. Whatever breaks
// that premise (a matching name with a phrase twice, or with characters the key cannot
// place) answers nothing, and the caller ranks every match instead.
std::optional<ProductSearchRepository::Rows> ProductSearchRepository::inRankOrder(db::Db& d, const QString& shopId,
                                                                                  const QString& query,
                                                                                  const QStringList& andPhrases) {
    if (andPhrases.isEmpty()) return std::nullopt;
    std::vector<std::vector<char32_t>> phrases;
    QStringList repeatQuery;
    for (const QString& p : andPhrases) {
        auto folded = plainlyFolded(p);
        if (!folded || folded->size() < 3) return std::nullopt;
        QStringList words;
        for (size_t i = 0; i + 2 < folded->size(); ++i) {
            words << db::searchTrigramWord((*folded)[i], (*folded)[i + 1], (*folded)[i + 2]);
        }
        repeatQuery << QLatin1Char('(') + words.join(QStringLiteral(" AND ")) + QLatin1Char(')');
        phrases.push_back(std::move(*folded));
    }
    if (!d.rawSelect(kUnplaced, {query, shopId}).empty()) return std::nullopt;
    // Names where the phrase occurs more than once: each scored as the rank scores it.
    struct Scored {
        double score;
        qint64 searchRowid;
        db::ShopProductRow row;
    };
    std::vector<Scored> repeated;
    for (const auto& r : d.rawSelect(kRepeating, {repeatQuery.join(QStringLiteral(" OR ")), shopId})) {
        auto row = db::ShopProductsTable::readRow(r);
        const auto name = plainlyFolded(row.productName);
        if (!name) return std::nullopt;
        bool matches = true, twice = false;
        int count = 0;
        for (const auto& p : phrases) {
            count = occurrences(*name, p);
            matches = matches && count > 0;
            twice = twice || count > 1;
        }
        if (!matches || !twice) continue;
        // With several phrases the weights of the phrases would decide; rank them all.
        if (phrases.size() > 1) return std::nullopt;
        repeated.push_back({double(count), r.integer(QStringLiteral("search_rowid")), std::move(row)});
    }
    Rows out;
    if (repeated.empty()) {
        for (const auto& r : d.rawSelect(kByLength, {query, shopId, kCandidates})) {
            out.push_back(db::ShopProductsTable::readRow(r));
        }
        return out;
    }
    const auto average = averageTrigrams(d);
    if (!average) return std::nullopt;
    auto trigramsOf = [](const QString& name) { return qMax<qint64>(0, qint64(name.toUcs4().size()) - 2); };
    for (auto& s : repeated) s.score = phraseScore(s.score, double(trigramsOf(s.row.productName)), *average);
    std::set<qint64> repeatedIds;
    for (const auto& s : repeated) repeatedIds.insert(s.searchRowid);
    std::vector<Scored> once;
    for (const auto& r : d.rawSelect(kByLength, {query, shopId, kCandidates + qint64(repeated.size())})) {
        const qint64 searchRowid = r.integer(QStringLiteral("order_rowid")) % (qint64(1) << 32);
        if (repeatedIds.count(searchRowid)) continue;
        auto row = db::ShopProductsTable::readRow(r);
        const double score = phraseScore(1.0, double(trigramsOf(row.productName)), *average);
        once.push_back({score, searchRowid, std::move(row)});
    }
    auto better = [](const Scored& a, const Scored& b) {
        return a.score != b.score ? a.score > b.score : a.searchRowid < b.searchRowid;
    };
    std::sort(repeated.begin(), repeated.end(), better);
    // Scores this close may round either way once weighted; rank every match then.
    for (const auto& a : repeated) {
        for (const auto& b : once) {
            if (std::abs(a.score - b.score) <= 1e-9 * std::max(a.score, b.score) && a.score != b.score) return std::nullopt;
        }
    }
    std::vector<Scored> merged;
    std::merge(std::make_move_iterator(repeated.begin()), std::make_move_iterator(repeated.end()),
               std::make_move_iterator(once.begin()), std::make_move_iterator(once.end()), std::back_inserter(merged),
               better);
    for (size_t i = 0; i < merged.size() && i < size_t(kCandidates); ++i) out.push_back(std::move(merged[i].row));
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
