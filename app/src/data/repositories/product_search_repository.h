#pragma once

#include "data/db/app_database.h"
#include "domain/name_matcher.h"
#include "domain/omni_query.h"
#include "domain/refusal_code.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

namespace tavelko {

// The query cannot be served: why, worded by l10n in the user's language.
struct SearchRejected {
    RefusalInfo refusal;
    bool operator==(const SearchRejected&) const = default;
};
// Put this quantity of this product on the bill now.
struct AddToBill {
    db::ShopProductRow product;
    qint64 qtyMilli = 0;
    bool operator==(const AddToBill&) const = default;
};
// No active product of the shop carries this code.
struct BarcodeNotFound {
    QString barcode;
    bool operator==(const BarcodeNotFound&) const = default;
};
// At most 20 products; `exact` is the one the item number or barcode named.
struct SearchResults {
    std::vector<db::ShopProductRow> products;
    std::optional<db::ShopProductRow> exact;
    bool operator==(const SearchResults&) const = default;
};
using SearchOutcome = std::variant<SearchRejected, AddToBill, BarcodeNotFound, SearchResults>;

// A full-text query of one phrase that matches the text as typed: inner quotation marks
// doubled, the whole wrapped in quotation marks, so no text is read as query syntax.
QString ftsPhrase(const QString& text);

// Answers the search field and phone scans from the active products of a shop. Reads only.
class ProductSearchRepository {
public:
    using Rows = std::vector<db::ShopProductRow>;

    explicit ProductSearchRepository(db::AppDatabase* database) : db_(database) {}

    QCoro::Task<SearchOutcome> search(QString shopId, QString raw);
    QCoro::Task<SearchOutcome> lookupScannedBarcode(QString shopId, QString code);

    static SearchOutcome search(db::Db& d, const QString& shopId, const QString& raw);
    static SearchOutcome lookupScannedBarcode(db::Db& d, const QString& shopId, const QString& code);

    // The rows of the full-text statement for `query`: the shop's active products, at most 40,
    // best rank first, equal ranks by search_rowid. `phrases`: the texts of the query's
    // phrases, which it joins by AND (or is one phrase), or by OR when `anyPhrase`; empty
    // when unknown.
    static Rows bestByRank(db::Db& d, const QString& shopId, const QString& query, const QStringList& phrases,
                           bool anyPhrase = false);

private:
    static std::optional<db::ShopProductRow> byPlu(db::Db& d, const QString& shopId, qint64 plu);
    static std::optional<db::ShopProductRow> byBarcode(db::Db& d, const QString& shopId, const BarcodeQuery& query);
    static Rows nameContains(db::Db& d, const QString& shopId, const QString& text);
    static Rows fuzzyByName(db::Db& d, const QString& shopId, const QString& text);
    // `phrases` and `anyPhrase` as for bestByRank.
    static Rows ranked(db::Db& d, const QString& shopId, const NameMatcher& matcher, const QString& query,
                       const QStringList& phrases, bool anyPhrase = false);
    static std::optional<Rows> inRankOrder(db::Db& d, const QString& shopId, const QString& query,
                                           const QStringList& phrases, bool anyPhrase);
    static Rows like(db::Db& d, const QString& shopId, const QString& text);
    static std::optional<Rows> likeByGrams(db::Db& d, const QString& shopId, const QString& lowered,
                                           const QString& pattern);
    static void sortByPlu(Rows& rows);
    static Rows select(db::Db& d, const QString& statement, const db::SqlArgs& variables);

    db::AppDatabase* db_;
};

}  // namespace tavelko
