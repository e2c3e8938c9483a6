#include "data/db/search_cache.h"

#include "data/db/app_database.h"
#include "data/db/schema_history_fixture.h"
#include "data/repositories/product_search_repository.h"
#include "support/temp_app_folder.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tavelko::db {
namespace {

const QString kShop = QStringLiteral("shop-1");

// A connection as any SQLite client opens the file: none of the app's functions, no cache.
class PlainConnection {
public:
    explicit PlainConnection(const QString& path) {
        EXPECT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
    }
    ~PlainConnection() { sqlite3_close_v2(db_); }
    PlainConnection(const PlainConnection&) = delete;
    PlainConnection& operator=(const PlainConnection&) = delete;

    // Runs the statements; gives SQLite's error text, empty when they ran.
    std::string run(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return {};
        std::string text = err ? err : "failed";
        sqlite3_free(err);
        return text;
    }

private:
    sqlite3* db_ = nullptr;
};

void insertProduct(Db& d, const QString& id, qint64 code, const QString& name) {
    d.rawExecute(QStringLiteral("INSERT INTO shop_products (id, shop_id, shop_item_code, product_name, category_code, "
                                "unit_type, current_selling_price_paise, low_stock_threshold_milli, updated_at_ms) "
                                "VALUES (?, ?, ?, ?, 'GROCERY', 'PCS', 1000, 1000, 1)"),
                 {id, kShop, code, name});
}

std::vector<QString> found(Db& d, const QString& text) {
    std::vector<QString> names;
    const auto out = ProductSearchRepository::search(d, kShop, text);
    if (const auto* r = std::get_if<SearchResults>(&out)) {
        for (const auto& p : r->products) names.push_back(p.productName);
    }
    return names;
}

std::vector<QString> rowsOf(Db& d, const QString& sql) {
    std::vector<QString> out;
    for (const auto& r : d.rawSelect(sql)) {
        QStringList cells;
        for (int i = 0; i < r.size(); ++i) {
            const SqlValue& v = r.at(i);
            cells << (std::holds_alternative<qint64>(v) ? QString::number(std::get<qint64>(v)) : std::get<QString>(v));
        }
        out.push_back(cells.join(QLatin1Char('|')));
    }
    return out;
}

// The trigram of a key of the cache's count of names per trigram.
QString trigramOfKey(qint64 key) {
    const char32_t cps[3] = {char32_t(key >> 42), char32_t((key >> 21) & 0x1FFFFF), char32_t(key & 0x1FFFFF)};
    return QString::fromUcs4(cps, 3);
}

// Expects the cache's count of names per trigram to be what the full-text index finds among
// the names of a nonzero order key, for every trigram it counts and a few more.
void expectTrigramCountsMatchIndex(Db& d, const std::string& what) {
    std::map<QString, qint64> counted;
    for (const auto& r :
         d.rawSelect(QStringLiteral("SELECT trigram, names FROM search_cache.product_search_trigram_names"))) {
        counted[trigramOfKey(r.integer(QStringLiteral("trigram")))] = r.integer(QStringLiteral("names"));
    }
    for (const char* extra : {"dal", "too", "caf", "par", "zzz", "ea"})
        counted.try_emplace(QString::fromUtf8(extra), 0);
    for (const auto& [gram, names] : counted) {
        const QString quoted = u'"' + QString(gram).replace(u'"', QStringLiteral("\"\"")) + u'"';
        const qint64 held =
            d.rawSelect(QStringLiteral("SELECT count(*) AS n FROM product_search s JOIN product_search_map m ON "
                                       "m.search_rowid = s.rowid JOIN shop_products p ON p.id = m.product_id WHERE "
                                       "product_search MATCH ? AND tavelko_search_order_key(p.product_name) != 0"),
                        {quoted})
                .front()
                .integer(QStringLiteral("n"));
        EXPECT_EQ(names, held) << what << " \"" << gram.toStdString() << '"';
    }
}

// Expects the cache to hold exactly the stored products, as a fresh fill would.
void expectCacheMatchesProducts(Db& d, const std::string& what) {
    expectTrigramCountsMatchIndex(d, what);
    EXPECT_EQ(rowsOf(d, QStringLiteral("SELECT search_rowid, order_rowid, product_name FROM "
                                       "search_cache.product_search_order ORDER BY search_rowid")),
              rowsOf(d, QStringLiteral("SELECT m.search_rowid, m.search_rowid + 4294967296 * "
                                       "tavelko_search_order_key(p.product_name), p.product_name FROM "
                                       "product_search_map m JOIN shop_products p ON p.id = m.product_id "
                                       "ORDER BY m.search_rowid")))
        << what;
    EXPECT_EQ(rowsOf(d, QStringLiteral("SELECT unplaced FROM search_cache.search_cache_state")),
              rowsOf(d, QStringLiteral("SELECT count(*) FROM product_search_map m JOIN shop_products p ON p.id = "
                                       "m.product_id WHERE tavelko_search_order_key(p.product_name) = 0")))
        << what;
}

class SearchCacheTest : public ::testing::Test {
protected:
    QString mainPath() const { return folder.filePath(QStringLiteral("zelvora_pos.sqlite")); }
    QString cachePath() const { return searchCachePath(mainPath()); }

    // Opens the file as the app does and runs `fn` on it.
    void opened(const std::function<void(Db&)>& fn) {
        Connection c;
        c.open(mainPath());
        runOpening(c);
        Db d(c);
        fn(d);
    }

    // Three products written by the app.
    void writeCatalogue() {
        opened([](Db& d) {
            insertProduct(d, "p1", 1, "Toor Dal 1kg");
            insertProduct(d, "p2", 2, "Basmati Rice 5kg");
            insertProduct(d, "p3", 3, "Sugar");
        });
    }

    test::TempAppFolder folder;
};

TEST_F(SearchCacheTest, TheCacheLivesBesideTheMainFileAndTheTriggersOnlyOnTheConnection) {
    writeCatalogue();
    EXPECT_TRUE(QFile::exists(cachePath()));
    opened([&](Db& d) {
        std::vector<QString> temp;
        for (const auto& r : d.rawSelect("SELECT name FROM temp.sqlite_master WHERE type = 'trigger' ORDER BY name"))
            temp.push_back(r.text("name"));
        EXPECT_EQ(temp, (std::vector<QString>{"product_search_map_order_ad", "product_search_map_order_ai",
                                              "product_search_order_ad", "product_search_order_ai",
                                              "shop_products_search_order_au"}));
        EXPECT_TRUE(d.rawSelect("SELECT name FROM main.sqlite_master WHERE sql LIKE '%tavelko_%'").empty());
        expectCacheMatchesProducts(d, "after the app's writes");
    });
}

class PlainWrites : public SearchCacheTest, public ::testing::WithParamInterface<int> {};

// A file the app wrote, new or brought back from version 15, takes products, renames and
// deletes from any client; the app finds them at its next opening.
TEST_P(PlainWrites, AreFoundByTheAppsSearchAfterTheNextOpening) {
    if (GetParam() > 0) test::buildFileAt(mainPath(), GetParam());
    writeCatalogue();
    {
        PlainConnection plain(mainPath());
        EXPECT_EQ(plain.run("INSERT INTO shop_products (id, shop_id, shop_item_code, product_name, category_code, "
                            "unit_type, current_selling_price_paise, low_stock_threshold_milli, updated_at_ms) "
                            "VALUES ('p4', 'shop-1', 4, 'Parachute Oil', 'GROCERY', 'PCS', 1000, 1000, 1)"),
                  "");
        EXPECT_EQ(plain.run("UPDATE shop_products SET product_name = 'Sona Masoori Rice' WHERE id = 'p2'"), "");
        EXPECT_EQ(plain.run("DELETE FROM shop_products WHERE id = 'p3'"), "");
    }
    opened([](Db& d) {
        expectCacheMatchesProducts(d, "after the plain writes");
        EXPECT_EQ(found(d, "par"), (std::vector<QString>{"Parachute Oil"}));
        EXPECT_EQ(found(d, "pa"), (std::vector<QString>{"Parachute Oil"}));
        EXPECT_EQ(found(d, "masoori"), (std::vector<QString>{"Sona Masoori Rice"}));
        EXPECT_TRUE(found(d, "basmati").empty());
        EXPECT_TRUE(found(d, "sugar").empty());
        EXPECT_TRUE(found(d, "su").empty());
        EXPECT_EQ(found(d, "toor dal"), (std::vector<QString>{"Toor Dal 1kg"}));
    });
}

INSTANTIATE_TEST_SUITE_P(NewOrFromVersion15, PlainWrites, ::testing::Values(0, 15));

TEST_F(SearchCacheTest, ARenameByAnotherClientToANameOfTheSameLengthIsFoundAfterTheNextOpening) {
    writeCatalogue();
    {
        // Same search_rowid, same number of trigrams: only the change counter tells.
        PlainConnection plain(mainPath());
        EXPECT_EQ(plain.run("UPDATE shop_products SET product_name = 'Gudar' WHERE id = 'p3'"), "");
    }
    opened([](Db& d) {
        expectCacheMatchesProducts(d, "after the rename");
        EXPECT_EQ(found(d, "gudar"), (std::vector<QString>{"Gudar"}));
        EXPECT_TRUE(found(d, "sugar").empty());
    });
}

TEST_F(SearchCacheTest, ARenameByAnotherClientWhileTheAppRunsIsFoundAfterTheNextOpening) {
    writeCatalogue();
    opened([&](Db& d) {
        // A rename leaves the product's search_rowid, so only the change counter tells.
        PlainConnection plain(mainPath());
        EXPECT_EQ(plain.run("UPDATE shop_products SET product_name = 'Jaggery' WHERE id = 'p3'"), "");
        // The app writes after it: that write must not vouch for the other client's.
        d.rawExecute("INSERT INTO local_meta (key, value) VALUES ('k', 'v')");
    });
    opened([](Db& d) {
        expectCacheMatchesProducts(d, "after the other client's rename");
        EXPECT_EQ(found(d, "jaggery"), (std::vector<QString>{"Jaggery"}));
        EXPECT_TRUE(found(d, "sugar").empty());
    });
}

TEST_F(SearchCacheTest, ACacheInStepIsKeptAcrossOpeningsAndTheAppsOwnWrites) {
    writeCatalogue();
    // A row no rebuild would make: it stays only while the cache is kept.
    opened([](Db& d) {
        d.rawExecute(
            "INSERT INTO search_cache.product_search_order (search_rowid, order_rowid, product_name) "
            "VALUES (-7, -7, 'kept')");
    });
    const auto kept = [](Db& d) {
        return !d.rawSelect("SELECT 1 FROM search_cache.product_search_order WHERE search_rowid = -7").empty();
    };
    opened([&](Db& d) {
        EXPECT_TRUE(kept(d));
        d.rawExecute("INSERT INTO local_meta (key, value) VALUES ('k', 'v')");
        insertProduct(d, "p9", 9, "Jaggery");
        d.transaction([](Tx& tx) { tx.rawExecute("UPDATE shop_products SET product_name = 'Gur' WHERE id = 'p9'"); });
    });
    opened([&](Db& d) {
        EXPECT_TRUE(kept(d)) << "the app's own writes kept the cache in step";
        EXPECT_EQ(found(d, "gur"), (std::vector<QString>{"Gur"}));
    });
}

struct Damage {
    const char* what;
    std::function<void(const QString& cachePath)> apply;
};

TEST_F(SearchCacheTest, ACacheThatIsLostUnreadableOrOutOfStepIsRebuiltFromTheProducts) {
    const std::vector<Damage> damages = {
        {"lost", [](const QString& p) { QFile::remove(p); }},
        {"not a database",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(8192, 'x'));
         }},
        {"empty", [](const QString& p) { QFile::resize(p, 0); }},
        {"of another format",
         [](const QString& p) {
             PlainConnection plain(p);
             EXPECT_EQ(plain.run("UPDATE search_cache_state SET format = 0"), "");
         }},
        {"of the format before the counts of names per trigram",
         [](const QString& p) {
             PlainConnection plain(p);
             EXPECT_EQ(plain.run("DROP TABLE product_search_trigram_names; UPDATE search_cache_state SET format = 3"),
                       "");
         }},
        {"emptied by another client",
         [](const QString& p) {
             PlainConnection plain(p);
             EXPECT_EQ(plain.run("DELETE FROM product_search_order"), "");
         }},
    };
    for (const auto& damage : damages) {
        QFile::remove(mainPath());
        QFile::remove(cachePath());
        writeCatalogue();
        damage.apply(cachePath());
        opened([&](Db& d) {
            expectCacheMatchesProducts(d, damage.what);
            EXPECT_EQ(found(d, "basmati"), (std::vector<QString>{"Basmati Rice 5kg"})) << damage.what;
            EXPECT_EQ(found(d, "ri").size(), 1u) << damage.what;
        });
        EXPECT_TRUE(QFile::exists(cachePath())) << damage.what;
    }
}

// The search skips looking for names the order key cannot place while the cache counts none.
TEST_F(SearchCacheTest, TheCountOfUnplacedNamesFollowsTheAppsWritesAndARebuild) {
    struct Step {
        const char* what;
        const char* sql;
        qint64 unplaced;
    };
    const std::vector<Step> steps = {
        {"a plain name",
         "INSERT INTO shop_products (id, shop_id, shop_item_code, product_name, category_code, "
         "unit_type, current_selling_price_paise, low_stock_threshold_milli, updated_at_ms) VALUES "
         "('a', 'shop-1', 1, 'Tea', 'GROCERY', 'PCS', 1, 1, 1)",
         0},
        {"two unplaced names",
         "INSERT INTO shop_products (id, shop_id, shop_item_code, product_name, category_code, "
         "unit_type, current_selling_price_paise, low_stock_threshold_milli, updated_at_ms) "
         "VALUES ('b', 'shop-1', 2, 'Café', 'GROCERY', 'PCS', 1, 1, 1), ('c', 'shop-2', 3, "
         "'CAFÉ par', 'GROCERY', 'PCS', 1, 1, 0)",
         2},
        {"renamed to a plain name", "UPDATE shop_products SET product_name = 'Cafe' WHERE id = 'b'", 1},
        {"a plain name renamed unplaced", "UPDATE shop_products SET product_name = 'TÉa' WHERE id = 'a'", 2},
        {"a rename within unplaced names", "UPDATE shop_products SET product_name = 'É par' WHERE id = 'c'", 2},
        {"removed", "DELETE FROM shop_products WHERE id IN ('a', 'c')", 0},
    };
    for (const auto& step : steps) {
        opened([&](Db& d) {
            d.rawExecute(QString::fromUtf8(step.sql));
            EXPECT_EQ(d.rawSelect("SELECT unplaced FROM search_cache.search_cache_state").front().integer("unplaced"),
                      step.unplaced)
                << step.what;
            expectCacheMatchesProducts(d, step.what);
        });
    }
    opened([](Db& d) {
        d.rawExecute(
            "INSERT INTO shop_products (id, shop_id, shop_item_code, product_name, category_code, unit_type, "
            "current_selling_price_paise, low_stock_threshold_milli, updated_at_ms) VALUES ('d', 'shop-1', "
            "4, 'Éclair', 'GROCERY', 'PCS', 1, 1, 1)");
    });
    QFile::remove(cachePath());
    opened([](Db& d) {
        EXPECT_EQ(d.rawSelect("SELECT unplaced FROM search_cache.search_cache_state").front().integer("unplaced"), 1);
        EXPECT_EQ(found(d, "écl"), std::vector<QString>{"Éclair"});
    });
}

TEST_F(SearchCacheTest, AnInMemoryFileSearchesFromAnInMemoryCache) {
    Connection c;
    c.open(QStringLiteral(":memory:"));
    runOpening(c);
    Db d(c);
    insertProduct(d, "p1", 1, "Toor Dal 1kg");
    const auto list = d.rawSelect("SELECT name, file FROM pragma_database_list WHERE name = 'search_cache'");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().text("file"), "");
    EXPECT_EQ(found(d, "toor"), (std::vector<QString>{"Toor Dal 1kg"}));
    EXPECT_EQ(found(d, "to"), (std::vector<QString>{"Toor Dal 1kg"}));
}

}  // namespace
}  // namespace tavelko::db
