#pragma once

namespace tavelko {

// The side padding of a scrolling page body: from 900 logical pixels of available width on,
// each side grows to at least half of what the content column leaves free, so the content
// stays a centred column; narrower, the padding is used as given.
double pageSidePadding(double availableWidth, double maxContentWidth, double padding);

}  // namespace tavelko
