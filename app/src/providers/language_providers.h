#pragma once

#include "l10n/language_controller.h"
#include "providers/container.h"

#include <memory>

namespace tavelko {

// The chosen language over `languageRepositoryProvider`, guessing from the system's preferred
// languages until one is chosen. Start-up awaits its `load` before the first frame.
extern const Provider<LanguageController> languageControllerProvider;

}  // namespace tavelko
