#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <memory>
#include <set>

namespace tavelko {

// Errors that mean no whole HTTP answer came; the others only echo the answer's status
// (ProtocolInvalidOperationError, for one, is only how Qt names a 400 answer).
inline bool isTransportError(QNetworkReply::NetworkError e) {
    if (e == QNetworkReply::NoError) return false;
    if (static_cast<int>(e) < 200) return true;  // network layer and proxy
    return e == QNetworkReply::ProtocolUnknownError || e == QNetworkReply::ProtocolFailure ||
           e == QNetworkReply::ContentReSendError;
}

// Moves what has arrived into `body`, never more than one byte past `cap`. False once the
// cap is passed: the reply is aborted then, so the rest of the answer is never read.
inline bool appendWithinCap(QNetworkReply* reply, QByteArray& body, qint64 cap) {
    constexpr qint64 kChunk = 64 * 1024;
    while (reply->bytesAvailable() > 0) {
        const qint64 room = cap + 1 - body.size();
        body.append(reply->read(std::min({reply->bytesAvailable(), kChunk, room})));
        if (body.size() > cap) {
            reply->abort();
            return false;
        }
    }
    return true;
}

// Disconnects a finished reply and deletes it once the event loop is back.
struct ReplyDisposal {
    QNetworkReply* reply;
    ~ReplyDisposal() {
        reply->disconnect();
        reply->deleteLater();
    }
};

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
