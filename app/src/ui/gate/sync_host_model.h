#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class Container;
class LanHubController;
class RealtimeClient;
class SyncWorker;

// The background work of a ready shop device: the sync worker, the realtime client and, on
// the owner's device, the shop hub run from the moment the signed-in shell of a ready
// session appears until it goes (sign-out, another session). Nothing here waits for them.
class SyncHostModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SyncHostModel(QObject* parent = nullptr);
    SyncHostModel(Container& container, QObject* parent = nullptr);
    ~SyncHostModel() override;

    // The app came back to the foreground: what the server changed meanwhile is wanted, a
    // dropped realtime connection comes back without waiting out its back-off, and a running
    // hub takes fresh keys and lists the addresses again.
    Q_INVOKABLE void returnedToForeground();

private:
    std::shared_ptr<SyncWorker> worker_;
    std::shared_ptr<RealtimeClient> realtime_;
    std::shared_ptr<LanHubController> hub_;
};

}  // namespace tavelko
