#include "l10n/text_by_name.h"

#include <QMetaMethod>

namespace tavelko {

QString textByName(const AppLocalizations& texts, const QString& name) {
    if (name.isEmpty()) return {};
    // Only a text function without arguments, found by its exact signature in any area.
    const QByteArray signature = name.toLatin1() + "()";
    for (TextArea* area : texts.areas()) {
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
