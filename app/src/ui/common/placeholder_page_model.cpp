#include "placeholder_page_model.h"

#include "l10n/text_by_name.h"

namespace tavelko {

void PlaceholderPageModel::setTextName(const QString& name) {
    if (name == textName_) return;
    textName_ = name;
    Q_EMIT changed();
}

QString PlaceholderPageModel::title() const {
    if (!texts()) return {};
    return textByName(*texts(), textName_);
}

}  // namespace tavelko
