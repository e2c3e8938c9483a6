#pragma once

#include "store.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace tavelko::server {

// A keyset page of a listing: the order value (mostly an instant) and id of the last item of
// the page before, written "<value>_<id>".
struct PageCursor {
    qint64 at = 0;
    QString id;
};

struct Call;

// The "cursor" query value, "<value>_<id>"; nothing when it is absent, 400 when it cannot
// be read.
std::optional<PageCursor> queryPageCursor(const Call& c);

// The cursor's two bound values for "(?a IS NULL OR t < ?a OR (t = ?a AND id … ?b))":
// null and an empty text when there is none.
SqlValue cursorInstant(const std::optional<PageCursor>& cursor);
SqlValue cursorId(const std::optional<PageCursor>& cursor);

// A page read with "LIMIT limit + 1": the first `limit` rows as items under `itemsKey`, and
// "nextCursor" naming the last one shown (by `instantColumn` and "id") when more were read,
// else null.
nlohmann::ordered_json pageJson(const std::vector<Row>& rows, qint64 limit, const char* itemsKey,
                                const char* instantColumn,
                                const std::function<nlohmann::ordered_json(const Row&)>& item);

}  // namespace tavelko::server
