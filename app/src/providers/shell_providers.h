#pragma once

#include "domain/home_tabs.h"
#include "providers/container.h"

#include <functional>
#include <memory>

namespace tavelko {

// The tab the user last chose; lives for the process, so it survives the shell being rebuilt.
// Only the home shell writes it.
inline const StateProvider<HomeTab> selectedTabProvider{"selectedTabProvider", HomeTab::pos};

// What the Back key on the billing tab needs from the billing screen: collapse an open bill
// drawer (true when one was collapsed), and how many lines the active bill has. Until the
// billing screen exists there is no drawer and no bill.
struct HomeShellBack {
    std::function<bool()> collapseBillDrawer;
    std::function<int()> billLineCount;
};

inline const Provider<HomeShellBack> homeShellBackProvider{
    "homeShellBackProvider", [](Container&) {
        return std::make_shared<HomeShellBack>(HomeShellBack{[] { return false; }, [] { return 0; }});
    }};

}  // namespace tavelko
