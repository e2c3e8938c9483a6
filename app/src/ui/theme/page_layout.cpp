/*
 * Chooses between the given padding and a centring one by the available width.
 */
#include "ui/theme/page_layout.h"

#include <algorithm>

namespace tavelko {

double pageSidePadding(double availableWidth, double maxContentWidth, double padding) {
    // Negated so that a NaN width also returns the given padding.
    if (!(availableWidth >= 900.0)) return padding;
    return std::max(padding, (availableWidth - maxContentWidth) / 2.0);
}

}  // namespace tavelko
