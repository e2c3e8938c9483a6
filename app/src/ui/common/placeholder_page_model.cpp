#include "placeholder_page_model.h"

#include "l10n/app_localizations.h"

#include <QMetaMethod>

namespace tavelko {

void PlaceholderPageModel::setTextName(const QString& name) {
    if (name == textName_) return;
    textName_ = name;
    Q_EMIT changed();
}

QString PlaceholderPageModel::title() const {
    if (!texts() || textName_.isEmpty()) return {};
    // Only a text function without arguments, found by its exact signature in any area.
    const QByteArray signature = textName_.toLatin1() + "()";
    for (TextArea* area : texts()->areas()) {
        const QMetaObject* meta = area->metaObject();
        const int index = meta->indexOfMethod(signature.constData());
        if (index < 0 || meta->method(index).returnType() != QMetaType::QString) continue;
        QString out;
        meta->method(index).invoke(area, Qt::DirectConnection, Q_RETURN_ARG(QString, out));
        return out;
    }
    return {};
}

}  // namespace tavelko
