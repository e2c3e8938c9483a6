#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>
#include <set>

namespace tavelko {

// Ends every reply still running and lets the manager go once the event loop is back.
// A copy of the set is walked: aborting finishes a reply, whose waiter takes it out.
inline void abortRepliesAndRelease(const std::set<QNetworkReply*>& active,
                                   std::unique_ptr<QNetworkAccessManager>& manager) {
    const std::set<QNetworkReply*> running = active;
    for (QNetworkReply* reply : running) {
        // Detached first: the waiting call still needs the reply to hear that it finished.
        reply->setParent(nullptr);
        reply->abort();
    }
    if (auto* released = manager.release()) released->deleteLater();
}

}  // namespace tavelko
