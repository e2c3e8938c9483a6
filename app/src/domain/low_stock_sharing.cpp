#include "domain/low_stock_sharing.h"

namespace tavelko {

SharingState SharingState::copyWith(const Changes& c) const {
    SharingState next = *this;
    if (c.shown) next.shown = *c.shown;
    if (c.loading) next.loading = *c.loading;
    if (c.saving) next.saving = *c.saving;
    if (c.problem) next.problem = *c.problem;
    if (c.justSaved) next.justSaved = *c.justSaved;
    return next;
}

}  // namespace tavelko
