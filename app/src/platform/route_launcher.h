#pragma once

#include <QCoro/QCoroTask>
#include <QUrl>

#include <functional>

namespace tavelko {

// Hands a map-route link to the platform: true when an application took it. Never throws.
class RouteLauncher {
public:
    virtual ~RouteLauncher() = default;
    virtual QCoro::Task<bool> open(QUrl link) = 0;
};

// Over the platform's URL launcher (QDesktopServices::openUrl unless another is given). Only
// a valid "https" link with a host is handed over; a launcher that throws counts as not
// opened.
class UrlRouteLauncher : public RouteLauncher {
public:
    using Opener = std::function<bool(const QUrl&)>;
    UrlRouteLauncher();
    explicit UrlRouteLauncher(Opener opener) : opener_(std::move(opener)) {}
    QCoro::Task<bool> open(QUrl link) override;

private:
    Opener opener_;
};

}  // namespace tavelko
