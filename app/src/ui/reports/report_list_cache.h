#pragma once

#include <QVariantList>

#include <optional>
#include <utility>

namespace tavelko {

// A list that a view binds once: built on the first read after its inputs changed, then
// the same shared list on every read until they change again. A view that reads it often
// (a binding per delegate, a hover that notifies) builds and formats nothing more.
class ReportListCache {
public:
    template <class Build>
    QVariantList get(Build&& build) const {
        if (!list_) list_ = std::forward<Build>(build)();
        return *list_;
    }
    void clear() { list_.reset(); }

private:
    mutable std::optional<QVariantList> list_;
};

}  // namespace tavelko
