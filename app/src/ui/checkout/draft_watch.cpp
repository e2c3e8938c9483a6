/*
 * Narrows the active-draft entry to one draft id, so a form bound to an older draft gets nothing
 * instead of another bill's row.
 */
#include "ui/checkout/draft_watch.h"

#include "providers/pos_providers.h"

#include <utility>

namespace tavelko {

DraftWatch watchDraft(Container& container, const QString& draftId,
                      std::function<void(const std::optional<db::DraftBill>&)> onDraft) {
    auto live = watchLive(container, activeDraftProvider);
    auto deliver = [draftId, onDraft = std::move(onDraft)](const std::optional<std::optional<db::DraftBill>>& v) {
        if (!v) return;
        if (*v && (*v)->id == draftId) {
            onDraft(*v);
        } else {
            onDraft(std::nullopt);
        }
    };
    DraftWatch w;
    w.subscription = live->subscribe(deliver);
    // A value already loaded is delivered here, before watchDraft returns; an entry still loading
    // delivers nothing.
    deliver(live->value());
    w.live = std::move(live);
    return w;
}

}  // namespace tavelko
