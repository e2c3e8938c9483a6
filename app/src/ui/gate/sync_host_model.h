#pragma once

#include "core/observable.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class Container;
class LanHubController;
class RealtimeClient;
class SyncWorker;

// The background work of a ready shop device: the sync worker, the realtime client and, on
// the owner's device, the shop hub start once per host, as soon as the shop role is settled
// (an owner device that just became ready may still wait for the server to confirm it), and
// stop when the host goes (sign-out, another session). Nothing here waits for them.
class SyncHostModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // Set once by begin() and never cleared.
    Q_PROPERTY(bool started READ started NOTIFY changed)

public:
    explicit SyncHostModel(QObject* parent = nullptr);
    SyncHostModel(Container& container, QObject* parent = nullptr);
    ~SyncHostModel() override;

    bool started() const { return started_; }

    // Starts the three, once per host; later calls do nothing.
    void begin();

    // The app came back to the foreground: what the server changed meanwhile is wanted, a
    // dropped realtime connection comes back without waiting out its back-off, and a running
    // hub takes fresh keys and lists the addresses again. Nothing before the work started.
    Q_INVOKABLE void returnedToForeground();

private:
    void lookUp();

    bool started_ = false;
    bool pending_ = false;
    std::shared_ptr<SyncWorker> worker_;
    std::shared_ptr<RealtimeClient> realtime_;
    std::shared_ptr<LanHubController> hub_;
    Subscription pendingSub_;
};

}  // namespace tavelko
