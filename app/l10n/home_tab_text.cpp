#include "l10n/home_tab_text.h"

#include "l10n/texts/shell_texts.h"

namespace tavelko {

QString homeTabLabel(HomeTab tab, const AppLocalizations& texts) {
    switch (tab) {
        case HomeTab::pos: return texts.shell().tabBilling();
        case HomeTab::reports: return texts.shell().tabReports();
        case HomeTab::history: return texts.shell().tabHistory();
        case HomeTab::restock: return texts.shell().tabRestock();
        case HomeTab::settings: return texts.shell().tabSettings();
    }
    return {};
}

}  // namespace tavelko
