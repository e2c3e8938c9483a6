#pragma once

#include "core/observable.h"
#include "data/db/tables/draft_bill_tables.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tavelko {

class Container;

// Follows one draft through the active-draft entry: the row while it is the active draft,
// nothing once another draft is active or none is. Nothing is called before the entry's
// first value.
struct DraftWatch {
    std::shared_ptr<void> live;
    Subscription subscription;
};
DraftWatch watchDraft(Container& container, const QString& draftId,
                      std::function<void(const std::optional<db::DraftBill>&)> onDraft);

}  // namespace tavelko
