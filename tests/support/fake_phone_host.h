#pragma once

#include "providers/container.h"
#include "providers/shop_network_ports.h"
#include "support/scripted_phone_host.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace tavelko::test {

// Stands in for the phone sessions: connects named phones in the phone host's state, marks
// them lost, and hands their scans to the scanned card as the phone host does. Installs a
// scripted host in the container, so it must come before the host's first read.
class FakePhoneHost {
public:
    explicit FakePhoneHost(Container& container)
        : container_(container), host_(ScriptedPhoneHost::install(container)) {}

    // A phone that chose its job (none: still choosing); not lost.
    void connectPhone(const QString& name, std::optional<PhoneJob> job = PhoneJob::scanner);
    // No request from the phone for 10 seconds (or again one).
    void setLost(const QString& name, bool lost = true);
    void disconnectPhone(const QString& name);

    // A code the named scanner phone read; answers what the phone is told. Only a connected
    // scanner phone can scan.
    QCoro::Task<PhoneScanAnswer> scan(QString phoneName, QString code);

private:
    Container& container_;
    std::shared_ptr<ScriptedPhoneHost> host_;
    int joined_ = 0;
};

}  // namespace tavelko::test
