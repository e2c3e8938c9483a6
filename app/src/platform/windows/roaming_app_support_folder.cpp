#include "platform/windows/roaming_app_support_folder.h"

#ifdef _WIN32

#include "platform/windows/app_data_folder.h"

#include <QDir>

namespace tavelko {

QString RoamingAppSupportFolder::path() const {
    const std::wstring path = win32::appSupportFolderPath();
    if (path.empty()) return {};
    return QDir::fromNativeSeparators(QString::fromStdWString(path));
}

}  // namespace tavelko

#endif  // _WIN32
