#pragma once

// The executable's icon group: the window icon, and Explorer's.
#define IDI_APP_ICON 101
