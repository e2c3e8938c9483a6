/*
 * Lets a container be bound in place of appContainer(); binding null restores that fallback.
 */
#include "ui/ui_container.h"

#include "providers/app_container.h"

namespace tavelko {

namespace {
Container* bound = nullptr;
}

Container& uiContainer() { return bound ? *bound : appContainer(); }

void setUiContainer(Container* container) { bound = container; }

}  // namespace tavelko
