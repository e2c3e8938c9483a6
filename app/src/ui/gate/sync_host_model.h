#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class RealtimeClient;
class SyncWorker;

// The background work of a ready shop device: the sync worker and the realtime client run
// from the moment the signed-in shell of a ready session appears until it goes (sign-out,
// another session).
class SyncHostModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SyncHostModel(QObject* parent = nullptr);
    ~SyncHostModel() override;

    // The app came back to the foreground: what the server changed meanwhile is wanted, and
    // a dropped realtime connection comes back without waiting out its back-off.
    Q_INVOKABLE void returnedToForeground();

private:
    std::shared_ptr<SyncWorker> worker_;
    std::shared_ptr<RealtimeClient> realtime_;
};

}  // namespace tavelko
