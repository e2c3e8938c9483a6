// The search reads its candidates from indexes kept in rank order and in table order; these
// tests hold it to the rows that the full-text statement and the short-text scan give.
#include "records_fixture.h"
#include "support/qstring_printer.h"

#include "data/db/search_cache.h"
#include "data/db/search_index_functions.h"

#include <QFile>

#include <random>

namespace tavelko::test {
namespace {

// The two statements exactly as the search is defined over the one search index.
const QString kFullTextAsDefined = QStringLiteral(
    "SELECT p.* FROM product_search\n"
    "  JOIN product_search_map m ON m.search_rowid = product_search.rowid\n"
    "  JOIN shop_products p ON p.id = m.product_id\n"
    "WHERE product_search MATCH ?1 AND p.shop_id = ?2 AND p.is_active = 1\n"
    "ORDER BY product_search.rank\n"
    "LIMIT ?3");
const QString kScanAsDefined = QStringLiteral(
    "SELECT * FROM shop_products NOT INDEXED\n"
    "WHERE shop_id = ?1 AND is_active = 1 AND product_name LIKE ?2 ESCAPE '\\'\n"
    "LIMIT ?3");
const QString kOtherShop = QStringLiteral("shop-2");

std::vector<QString> idsOf(const std::vector<db::ShopProductRow>& rows) {
    std::vector<QString> ids;
    for (const auto& r : rows) ids.push_back(r.id);
    return ids;
}

// Expects the rows read in rank order for OR queries of trigrams to be the full-text
// statement's, for a table of such queries (below).
void expectOrRankOn(db::AppDatabase& db, const std::string& what);

class SearchOrderTest : public RecordsTest {
protected:
    struct Item {
        qint64 plu;
        QString name;
        bool active = true;
        QString shop = kShop;
    };

    // Every item in one transaction; ids are shop and item number.
    void addAll(const std::vector<Item>& items) {
        runTask(database.transaction([this, items](db::Tx& tx) {
            for (const Item& i : items) {
                auto c = db::ShopProductsCompanion::insert(QStringLiteral("p-%1-%2").arg(i.shop).arg(i.plu), i.shop,
                                                           i.plu, i.name, QStringLiteral("staples"),
                                                           QStringLiteral("PCS"), 1000, 0, 1);
                c.isActive = i.active;
                tx.insert(database.shopProducts(), c);
            }
        }));
    }

    // A catalogue with many names of one length (ties of rank), names where a text occurs
    // twice, names in cased and caseless scripts, a second shop and inactive items.
    void addCatalogue(int count, quint32 seed) {
        const QStringList brands{"Parle", "Patanjali", "Tata", "Amul", "Dabur", "Parachute", "Fortune", "Pari"};
        const QStringList goods{"Toor Dal", "Rice", "Basmati Rice", "Sugar", "Tea", "Dal Makhani", "Papad",
                                "Paneer", "Soap 14 pack", "Atta", "Dal", "Par Rice"};
        const QStringList sizes{"500g", "1kg", "14 pcs", "", "500ml", "5kg"};
        const QStringList odd{QStringLiteral("Parle Parle-G"),
                              QStringLiteral("Dal Dal Mix"),
                              QStringLiteral("Caf\u00e9 Mocha"),
                              QStringLiteral("CAF\u00c9 Latte par"),
                              QStringLiteral("\u0924\u0942\u0930 \u0926\u093e\u0932 1kg"),
                              QStringLiteral("\u0ca4\u0cca\u0c97\u0cb0\u0cbf \u0cac\u0cc7\u0cb3\u0cc6"),
                              QString(QChar(0xFEFF)) + QStringLiteral("Toor Dal"),
                              QStringLiteral("PAR"),
                              QStringLiteral("parpar"),
                              QStringLiteral("ri"),
                              QStringLiteral("Rice \u20b9 500"),
                              QStringLiteral("100% Atta_pack"),
                              QStringLiteral("Tea 500 500")};
        std::mt19937 rng(seed);
        std::vector<Item> items;
        for (int i = 0; i < count; ++i) {
            Item it;
            it.plu = next_++;
            if (rng() % 12 == 0) {
                it.name = odd[int(rng() % odd.size())];
            } else {
                it.name = brands[int(rng() % brands.size())] + u' ' + goods[int(rng() % goods.size())];
                const QString size = sizes[int(rng() % sizes.size())];
                if (!size.isEmpty()) it.name += u' ' + size;
            }
            it.active = rng() % 10 != 0;
            it.shop = rng() % 7 == 0 ? kOtherShop : kShop;
            items.push_back(it);
        }
        addAll(items);
    }

    std::vector<QString> asDefined(const QString& query, const QString& shop) {
        return runTask(database.read([query, shop](db::Db& d) {
            std::vector<QString> ids;
            for (const auto& r : d.rawSelect(kFullTextAsDefined, {query, shop, qint64(40)})) ids.push_back(r.text("id"));
            return ids;
        }));
    }

    std::vector<QString> byRank(const QString& query, const QStringList& phrases, const QString& shop) {
        return runTask(database.read([query, phrases, shop](db::Db& d) {
            return idsOf(ProductSearchRepository::bestByRank(d, shop, query, phrases));
        }));
    }

    // The scan's rows for a short text, sorted as the search sorts them.
    std::vector<QString> scanAsDefined(const QString& text, const QString& shop) {
        return runTask(database.read([text, shop](db::Db& d) {
            const QString lowered = text.toLower();
            QString escaped;
            for (const QChar c : lowered) {
                if (c == u'%' || c == u'_' || c == u'\\') escaped += u'\\';
                escaped += c;
            }
            std::vector<db::ShopProductRow> rows;
            for (const auto& r : d.rawSelect(kScanAsDefined, {shop, u'%' + escaped + u'%', qint64(20)}))
                rows.push_back(db::ShopProductsTable::readRow(r));
            std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
                const bool pa = a.productName.toLower().startsWith(lowered);
                const bool pb = b.productName.toLower().startsWith(lowered);
                if (pa != pb) return pa;
                return a.shopItemCode < b.shopItemCode;
            });
            return idsOf(rows);
        }));
    }

    std::vector<QString> searched(const QString& raw, const QString& shop) {
        return idsOf(std::get<SearchResults>(runTask(search.search(shop, raw))).products);
    }

    // Renames, removals and additions, so the triggers' upkeep is part of what is compared.
    void churn(quint32 seed) {
        std::mt19937 rng(seed);
        runTask(database.transaction([&](db::Tx& tx) {
            const QStringList renames{"Parle Parle", "Rice", "Toor Dal Dal", "par", "Tata Tea 500g", "Sugar"};
            for (int i = 0; i < 60; ++i) {
                tx.rawUpdate("UPDATE shop_products SET product_name = ? WHERE shop_item_code = ?",
                             {renames[int(rng() % renames.size())], qint64(rng() % next_ + 1)}, {"shop_products"});
            }
            for (int i = 0; i < 60; ++i) {
                tx.rawUpdate("DELETE FROM shop_products WHERE shop_item_code = ?", {qint64(rng() % next_ + 1)},
                             {"shop_products"});
            }
        }));
        addCatalogue(120, seed + 1);
    }

    qint64 next_ = 1;
};

const QStringList kSingleTexts{"par", "Par", "PAR", "dal", "ice", "500", "rice", "basmati", "parle", "tea", "14 ",
                               "pap", "caf\u00e9", "\u0924\u0942\u0930", "\u0cac\u0cc7\u0cb3\u0cc6", "1kg",
                               "a p", "zzz", "500 500", "% a", "ata", "rle"};
const std::vector<QStringList> kAndTexts{{"dal", "toor"}, {"rice", "basmati"}, {"par", "500"}, {"tea", "tata"},
                                         {"dal", "dal"},  {"parle", "parle"},  {"ri", "zzz"}, {"caf\u00e9", "mocha"}};

void expectSameRows(SearchOrderTest& t, const std::function<std::vector<QString>(const QString&, const QStringList&,
                                                                                  const QString&)>& byRank,
                    const std::function<std::vector<QString>(const QString&, const QString&)>& asDefined) {
    for (const QString& shop : {kShop, kOtherShop}) {
        for (const QString& text : kSingleTexts) {
            SCOPED_TRACE((shop + u' ' + text).toStdString());
            const QString q = ftsPhrase(text);
            EXPECT_EQ(byRank(q, {text}, shop), asDefined(q, shop));
        }
        for (const QStringList& words : kAndTexts) {
            SCOPED_TRACE((shop + u' ' + words.join(u'+')).toStdString());
            QStringList phrases;
            for (const QString& w : words) phrases << ftsPhrase(w);
            const QString q = phrases.join(QStringLiteral(" AND "));
            EXPECT_EQ(byRank(q, words, shop), asDefined(q, shop));
        }
    }
    (void)t;
}

TEST_F(SearchOrderTest, RankedCandidatesEqualTheFullTextStatementsRowsAcrossTiesRepeatsAndScripts) {
    addCatalogue(2500, 7);
    auto byRankFn = [this](const QString& q, const QStringList& p, const QString& s) { return byRank(q, p, s); };
    auto asDefinedFn = [this](const QString& q, const QString& s) { return asDefined(q, s); };
    expectSameRows(*this, byRankFn, asDefinedFn);
    // The 40-row cut falls inside a run of equal ranks for these texts, so the order of
    // equal ranks is what is compared there.
    EXPECT_EQ(asDefined(ftsPhrase("par"), kShop).size(), 40u);
    churn(11);
    expectSameRows(*this, byRankFn, asDefinedFn);
}

TEST_F(SearchOrderTest, OrQueriesOfTrigramsReadInRankOrderGiveTheFullTextStatementsRows) {
    addCatalogue(2500, 7);
    expectOrRankOn(database, "as written");
    churn(11);
    expectOrRankOn(database, "after writes");
}

TEST_F(SearchOrderTest, AnOrQueryOfTrigramsIsRankedByTheFullTextStatementItself) {
    addCatalogue(400, 3);
    const QString q = QStringLiteral("\"bas\" OR \"asm\" OR \"smt\" OR \"mti\"");
    EXPECT_EQ(byRank(q, {}, kShop), asDefined(q, kShop));
}

// Names of several words are read by the rarest trigram of each word and checked one by one;
// here most names holding those trigrams lack the words, some hold one word twice.
TEST_F(SearchOrderTest, AndQueriesReadByEachPhrasesRarestTrigramGiveTheFullTextStatementsRows) {
    const QStringList names{"Parachute Oil 500g",       "Parach Chute Oil 500", "Parach Chute 500 pack",
                            "Parachute Hair Oil 500ml", "Shutter Oil 500",      "Parachute Parachute Oil 500",
                            "Oil 500 chute par",        "Parachute 500",        "Hutoil 500",
                            "PARACHUTE OIL 5000"};
    std::mt19937 rng(29);
    std::vector<Item> items;
    for (int i = 0; i < 600; ++i) {
        // Most names hold every trigram of "parachute" but not the word.
        const QString name = rng() % 5 == 0 ? names[int(rng() % names.size())] : names[1 + int(rng() % 2)];
        items.push_back({next_++, name + QStringLiteral(" %1").arg(rng() % 7), rng() % 9 != 0});
    }
    addAll(items);
    const std::vector<QStringList> texts{{"parachute", "oil", "500"}, {"parachute"},  {"chute", "500"},
                                         {"parachute", "parachute"},  {"hut", "oil"}, {"parachute", "zzz"}};
    for (const QStringList& words : texts) {
        SCOPED_TRACE(words.join(u'+').toStdString());
        QStringList phrases;
        for (const QString& w : words) phrases << ftsPhrase(w);
        const QString q = phrases.join(QStringLiteral(" AND "));
        EXPECT_EQ(byRank(q, words, kShop), asDefined(q, kShop));
    }
}

TEST_F(SearchOrderTest, ShortTextsFindTheScansRowsWhetherFewOrManyMatch) {
    addCatalogue(2500, 5);
    // Many matches ("a", "r"), a few, none, caseless and cased scripts, words joined by a space.
    for (const QString& text : QStringList{"a", "r", "ri", "pa", "zq", "x", "\u0926", "\u00e9", "\u00c9", "ca", "g",
                                           "a p", "o d", "5"}) {
        for (const QString& shop : {kShop, kOtherShop}) {
            SCOPED_TRACE((shop + u' ' + text).toStdString());
            if (text == "5") {
                // An item number: the item itself first, then the scan's rows without it.
                auto expected = scanAsDefined(text, shop);
                const auto exact = QStringLiteral("p-%1-5").arg(shop);
                const bool active = runTask(products.byId(exact)).has_value() &&
                                    runTask(products.byId(exact))->isActive && runTask(products.byId(exact))->shopId == shop;
                std::erase(expected, exact);
                if (active) expected.insert(expected.begin(), exact);
                if (expected.size() > 20) expected.resize(20);
                EXPECT_EQ(searched(text, shop), expected);
            } else {
                EXPECT_EQ(searched(text, shop), scanAsDefined(text, shop));
            }
        }
    }
    churn(13);
    for (const QString& text : QStringList{"a", "ri", "zq", "\u0926", "rr"}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(searched(text, kShop), scanAsDefined(text, kShop));
    }
}

// Up to 1,000 names holding a short text are taken whole from the pieces index, more go to
// the scan: both sides of that line give the scan's rows, inactive and other shops' names
// counted in but never shown.
TEST_F(SearchOrderTest, ShortTextsGiveTheScansRowsOnBothSidesOfTheWholeTakingLimit) {
    std::vector<Item> items;
    for (int i = 0; i < 1001; ++i) {
        const bool mine = i % 3 != 0;
        items.push_back({next_++, QStringLiteral("Qz %1 %2").arg(i % 2 ? "Tea" : "Dal").arg(1000 - i), i % 5 != 0,
                         mine ? kShop : kOtherShop});
    }
    items.push_back({next_++, "Tea", true, kShop});
    addAll(items);
    for (const QString& text : QStringList{"qz", "tq", "q"}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(searched(text, kShop), scanAsDefined(text, kShop));  // 1,001 names: the scan
    }
    runTask(database.transaction([](db::Tx& tx) {
        tx.rawUpdate("UPDATE shop_products SET product_name = 'Tea' WHERE product_name = 'Qz Tea 999'", {},
                     {"shop_products"});
    }));
    for (const QString& text : QStringList{"qz", "q", "z"}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(searched(text, kShop), scanAsDefined(text, kShop));  // 1,000 names: taken whole
    }
}

TEST_F(SearchOrderTest, ItemNumbersAndShortNamesUseTheExactItemThenThePiecesOfItsDigits) {
    addAll({{1, "100% Atta"}, {2, "Atta_1"}, {3, "Tea 10"}, {4, "Tea"}, {10, "Sugar", false}, {12, "a"}});
    // Item 10 is inactive: its digits are searched in the names, in item-number order.
    auto r = std::get<SearchResults>(runTask(search.search(kShop, "10")));
    EXPECT_FALSE(r.exact.has_value());
    EXPECT_EQ(idsOf(r.products), (std::vector<QString>{"p-shop-1-1", "p-shop-1-3"}));
    // Item 12 exists: it comes first, then names holding "12" (none).
    r = std::get<SearchResults>(runTask(search.search(kShop, "12")));
    EXPECT_EQ(idsOf(r.products), std::vector<QString>{"p-shop-1-12"});
    // A name that begins with the text comes before the others, whatever its number.
    EXPECT_EQ(searched("a", kShop), (std::vector<QString>{"p-shop-1-2", "p-shop-1-12", "p-shop-1-1", "p-shop-1-3",
                                                           "p-shop-1-4"}));
}

// Many names of every length in which a phrase occurs once, twice or three times, so the
// 40-row cut falls among names read by length and names read from the repeats index alike.
std::vector<QString> repeatingNames(int count, quint32 seed) {
    const QStringList heads{"Parle", "Supari", "Tea", "Dal", "Par", "Tata", "Atta", "500"};
    const QStringList tails{"Supari", "Parle", "500", "Dal", "Papad", "Tea 500", "Parpar", "par par", "Dal Dal", ""};
    const QStringList fill{"", "x", "Gold", "Premium Gold", "Classic Select Pack", "1kg", "500g", "Pack of 4 Fresh"};
    std::mt19937 rng(seed);
    std::vector<QString> names;
    for (int i = 0; i < count; ++i) {
        QString name = heads[int(rng() % heads.size())] + u' ' + fill[int(rng() % fill.size())];
        const QString tail = tails[int(rng() % tails.size())];
        if (!tail.isEmpty()) name += u' ' + tail;
        names.push_back(name.simplified());
    }
    return names;
}

const QStringList kRepeatTexts{"par", "Parle", "500", "dal", "tea", "supari", "ata", "par par", "rpa"};
const std::vector<QStringList> kRepeatAndTexts{{"par", "500"}, {"parle", "supari"}, {"dal", "500"},
                                               {"tea", "500"}, {"par", "dal"},      {"500", "par"},
                                               {"par", "par"}, {"tata", "par"},     {"supari", "tea", "500"}};

// Trigrams joined by OR, as a misspelt word falls back to: some common, some rare, some in
// no name, some repeated in names.
const std::vector<QStringList> kOrTexts{
    {"bas", "asm", "smt", "mti"}, {"par", "500"}, {"par", "arr", "ari"}, {"dal", "tea", "500", "zzz"},
    {"sup", "upa", "par", "ari"}, {"ata", "tat"}, {"zzz", "qqq"},        {"ric", "ice", "cee"}};

void expectOrRankOn(db::AppDatabase& db, const std::string& what) {
    for (const QStringList& grams : kOrTexts) {
        SCOPED_TRACE(what + ": " + grams.join(u'|').toStdString());
        QStringList phrases;
        for (const QString& g : grams) phrases << ftsPhrase(g);
        const QString q = phrases.join(QStringLiteral(" OR "));
        const auto pair = runTask(db.read([q, grams](db::Db& d) {
            std::vector<QString> defined;
            for (const auto& r : d.rawSelect(kFullTextAsDefined, {q, kShop, qint64(40)}))
                defined.push_back(r.text("id"));
            return std::make_pair(idsOf(ProductSearchRepository::bestByRank(d, kShop, q, grams, true)), defined);
        }));
        EXPECT_EQ(pair.first, pair.second);
    }
}

// The rows the search reads in rank order, against the full-text statement's, for every
// text of the tables above, on `db` (`what` names the state compared).
void expectRankOrderOn(db::AppDatabase& db, const std::string& what) {
    auto ids = [&](const QString& query, const QStringList& phrases, bool defined) {
        return runTask(db.read([query, phrases, defined](db::Db& d) {
            if (!defined) return idsOf(ProductSearchRepository::bestByRank(d, kShop, query, phrases));
            std::vector<QString> out;
            for (const auto& r : d.rawSelect(kFullTextAsDefined, {query, kShop, qint64(40)}))
                out.push_back(r.text("id"));
            return out;
        }));
    };
    std::vector<QStringList> all;
    for (const QString& t : kRepeatTexts) all.push_back({t});
    all.insert(all.end(), kRepeatAndTexts.begin(), kRepeatAndTexts.end());
    for (const QStringList& words : all) {
        SCOPED_TRACE(what + ": " + words.join(u'+').toStdString());
        QStringList phrases;
        for (const QString& w : words) phrases << ftsPhrase(w);
        const QString q = phrases.join(QStringLiteral(" AND "));
        EXPECT_EQ(ids(q, words, false), ids(q, words, true));
    }
    expectOrRankOn(db, what);
}

TEST_F(SearchOrderTest, NamesWherePhrasesRepeatRankAsTheFullTextStatementAfterAppWritesAndARebuild) {
    std::vector<Item> items;
    for (const QString& name : repeatingNames(900, 17)) {
        const qint64 plu = next_++;
        items.push_back({plu, name, plu % 9 != 0, plu % 11 == 0 ? kOtherShop : kShop});
    }
    addAll(items);
    expectRankOrderOn(database, "as written");

    // The app's own writes: renames that add and remove repeats, a name the order key cannot
    // place and its removal, deactivations and new names.
    auto rows = runTask(database.read([this](db::Db& d) {
        return d.select(database.shopProducts(),
                        QStringLiteral("WHERE shop_id = ? AND is_active = 1 ORDER BY "
                                       "shop_item_code"),
                        {kShop});
    }));
    ASSERT_GT(rows.size(), 300u);
    std::vector<db::ShopProductRow> edited;
    const QStringList renames{"Par", "Parle Supari Supari", "Tea 500 500 500",
                              "Dal", "Caf\u00e9 par 500",   "par par par dal 500"};
    for (size_t i = 0; i < 120; ++i) {
        auto r = rows[i * 2];
        r.productName = renames[int(i % renames.size())];
        edited.push_back(r);
    }
    runTask(products.upsertAll(edited));
    for (size_t i = 0; i < 40; ++i) runTask(products.setActive(rows[i * 2 + 1].id, false, clock.now()));
    expectRankOrderOn(database, "after renames");
    for (auto& r : edited) {
        if (r.productName.startsWith(QStringLiteral("Caf"))) r.productName = QStringLiteral("Cafe par 500");
    }
    runTask(products.upsertAll(edited));
    items.clear();
    for (const QString& name : repeatingNames(200, 23)) items.push_back({next_++, name});
    addAll(items);
    expectRankOrderOn(database, "after the unplaced names left");

    // A lost cache is rebuilt at the next opening and ranks the same.
    runTask(database.close());
    ASSERT_TRUE(QFile::remove(db::searchCachePath(folder.filePath(QStringLiteral("zelvora_pos.sqlite")))));
    db::AppDatabase reopened{db::openAppConnectionAt(folder.path())};
    expectRankOrderOn(reopened, "after a rebuild");
    runTask(reopened.close());
}

TEST(SearchIndexFunctions, OrderKeyCountsTrigramsOfNamesTheIndexFoldsAsAsciiLowerCasing) {
    const std::vector<std::pair<QString, qint64>> cases = {
        {"Tea", 2},         {"Basmati Rice", 11},  {"ab", 1},          {"", 1},
        {"Parle Parle", 10}, {"Caf\u00e9", 0},     {"\u212Aelvin", 0}, {"abc\u20b9ab", 5},
        {"\u0924\u0942\u0930 \u0926\u093e\u0932", 6},              {QString(QChar(0xFEFF)) + "Dal", 3},
    };
    for (const auto& [name, key] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(db::searchOrderKey(name), key);
    }
}

TEST(SearchIndexFunctions, RepeatsListEachTrigramThatOccursTwiceOnce) {
    const QString par = db::searchTrigramWord(U'p', U'a', U'r');
    // Sorted by code points: arl, par, rle; each once however often it repeats.
    EXPECT_EQ(db::searchRepeats("Parle PARLE"),
              db::searchTrigramWord(U'a', U'r', U'l') + u' ' + par + u' ' + db::searchTrigramWord(U'r', U'l', U'e'));
    EXPECT_TRUE(db::searchRepeats("Parle PARLE").contains(par));
    EXPECT_EQ(db::searchRepeats("aaaaa"), db::searchTrigramWord(U'a', U'a', U'a'));
    EXPECT_EQ(db::searchRepeats("Tea"), "");
    EXPECT_EQ(db::searchRepeats("Caf\u00e9 Caf\u00e9"), "");  // key 0: weighed apart
    EXPECT_EQ(par, "t000070000061000072");
}

TEST(SearchIndexFunctions, RepeatsKeyIsTheMostRepeatedTrigramsCountThenTheOrderKey) {
    const qint64 unit = db::kRepeatsKeyUnit;
    const std::vector<std::pair<QString, qint64>> cases = {
        {"Tea", 0},                       // no trigram twice
        {"Parle Supari", 2 * unit + 11},  // "par" twice, 12 code points
        {"PAR par", 2 * unit + 6},        // folded as the index folds ASCII
        {"parparpar", 3 * unit + 8},      // "par" three times
        {"aaaaa", 3 * unit + 4},          // overlapping occurrences count
        {"Caf\u00e9 Caf\u00e9", 0},       // key 0: weighed apart
        {QString(300, u'a'), db::kRepeatsCountCap * unit + 299},
    };
    for (const auto& [name, key] : cases) {
        SCOPED_TRACE(name.left(20).toStdString());
        EXPECT_EQ(db::searchRepeatsKey(name), key);
    }
}

TEST(SearchIndexFunctions, GramsAreTheDistinctOneAndTwoCharacterPiecesWithAsciiLowerCased) {
    EXPECT_EQ(db::searchGrams("Ab"), "a000061 a000062 b000061000062");
    EXPECT_EQ(db::searchGrams("aA"), "a000061 b000061000061");
    EXPECT_EQ(db::searchGrams("\u00c9"), "a0000c9");  // only ASCII is folded, as LIKE folds it
    EXPECT_EQ(db::searchGrams(""), "");
    EXPECT_EQ(db::searchGramOfTwo(U'a', U'b'), "b000061000062");
}

}  // namespace
}  // namespace tavelko::test
