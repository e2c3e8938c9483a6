#include "platform/route_launcher.h"

#include <QDesktopServices>

namespace tavelko {

UrlRouteLauncher::UrlRouteLauncher() : opener_([](const QUrl& link) { return QDesktopServices::openUrl(link); }) {}

QCoro::Task<bool> UrlRouteLauncher::open(QUrl link) {
    // Only web links: a route never opens a file or a program by its scheme.
    if (!link.isValid() || link.scheme() != QLatin1String("https") || link.host().isEmpty() || !opener_)
        co_return false;
    try {
        co_return opener_(link);
    } catch (...) {
    }
    co_return false;
}

}  // namespace tavelko
