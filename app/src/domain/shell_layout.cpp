#include "domain/shell_layout.h"

namespace tavelko {

// Comparisons with NaN are false, so a NaN size falls to the phone layout by itself.
bool useSideRail(double width, double height) { return width >= 900.0 && height >= 480.0; }

}  // namespace tavelko
