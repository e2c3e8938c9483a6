/*
 * Reads the "cursor" query value, turns it into bound values for a keyset query, and writes the
 * resulting page with the cursor for the next one. pageJson writes the same form that
 * queryPageCursor reads, so the two must change together.
 */
#include "page.h"

#include "api.h"

namespace tavelko::server {

std::optional<PageCursor> queryPageCursor(const Call& c) {
    const auto cursor = c.queryValue("cursor");
    if (!cursor) return std::nullopt;
    const qsizetype cut = cursor->indexOf(QLatin1Char('_'));
    bool ok = false;
    // Cut at the first underscore, so an id may hold more of them: "1700_a_b" gives 1700 and
    // "a_b". A missing or leading underscore leaves ok false.
    const qint64 at = cut > 0 ? cursor->left(cut).toLongLong(&ok) : 0;
    if (!ok || cut + 1 >= cursor->size()) refuse(400, "INVALID_REQUEST", QStringLiteral("cursor: cannot be read"));
    return PageCursor{at, cursor->mid(cut + 1)};
}

SqlValue cursorInstant(const std::optional<PageCursor>& cursor) {
    return cursor ? SqlValue(cursor->at) : SqlValue(nullptr);
}

SqlValue cursorId(const std::optional<PageCursor>& cursor) {
    return cursor ? SqlValue(cursor->id) : SqlValue(QString());
}

nlohmann::ordered_json pageJson(const std::vector<Row>& rows, qint64 limit, const char* itemsKey,
                                const char* instantColumn,
                                const std::function<nlohmann::ordered_json(const Row&)>& item) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (size_t i = 0; i < rows.size() && static_cast<qint64>(i) < limit; ++i) items.push_back(item(rows[i]));
    nlohmann::ordered_json out{{itemsKey, items}};
    if (static_cast<qint64>(rows.size()) > limit) {
        // With limit 2 and three rows read, the cursor names the second; the third only shows that
        // more follow. limit must be at least 1 here.
        const Row& last = rows[static_cast<size_t>(limit - 1)];
        out["nextCursor"] =
            (QString::number(last.integer(instantColumn)) + QLatin1Char('_') + last.text("id")).toStdString();
    } else {
        out["nextCursor"] = nullptr;
    }
    return out;
}

}  // namespace tavelko::server
