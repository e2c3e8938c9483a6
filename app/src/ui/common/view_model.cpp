#include "ui/common/view_model.h"

#include "l10n/app_localizations.h"
#include "providers/ui_container.h"

namespace tavelko {

ViewModel::ViewModel(Container& container, QObject* parent) : QObject(parent), container_(container) {}

ViewModel::ViewModel(QObject* parent) : ViewModel(uiContainer(), parent) {}

AppLocalizations* ViewModel::texts() const { return texts_; }

void ViewModel::setTexts(AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    textsSet();
}

const AppLocalizations& ViewModel::t() const { return texts_ ? *texts_ : englishTexts(); }

void ViewModel::textsSet() { Q_EMIT changed(); }

}  // namespace tavelko
