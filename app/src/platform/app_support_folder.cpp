#include "platform/app_support_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace tavelko {

QString XdgAppSupportFolder::path() const {
    // The generic location, so the company and product names are ours and not the
    // application object's.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) return {};
    return QDir(base).filePath(QStringLiteral("Tavelko/Tavelko"));
}

}  // namespace tavelko
