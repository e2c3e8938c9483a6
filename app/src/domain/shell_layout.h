#pragma once

namespace tavelko {

// The wide layout (side rail) needs a window at least 900 wide and 480 high, in logical
// pixels; anything else, a NaN included, gets the phone layout (bottom bar).
bool useSideRail(double width, double height);

}  // namespace tavelko
