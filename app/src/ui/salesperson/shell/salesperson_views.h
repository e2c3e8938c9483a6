#pragma once

#include "providers/page_view.h"

namespace tavelko::views {

// The salesperson's shell. The sign-out question: {"wipesShop": bool}, answered true for
// "Sign out"; dismissed, nothing.
inline constexpr PageView salespersonSignOutDialog{"src/ui/salesperson/shell/SalespersonSignOutDialog.qml",
                                                   PageKind::dialog, true};

}  // namespace tavelko::views
