#pragma once

#include "domain/lan_problem.h"

#include <QStringList>

#include <optional>

namespace tavelko {

enum class LanHubPhase { off, starting, running, failed };

// What the hub screen shows of the hub on this device.
struct LanHubStatus {
    LanHubPhase phase = LanHubPhase::off;
    std::optional<int> port;                // while running
    std::optional<LanHubProblem> problem;   // why it failed
    bool announced = false;                 // the mDNS announcement started
    QStringList addresses;                  // this machine's private IPv4 addresses
    bool portMoved = false;                 // the usual port was busy and another was taken

    static LanHubStatus off() { return {}; }
    static LanHubStatus starting() {
        LanHubStatus s;
        s.phase = LanHubPhase::starting;
        return s;
    }
    static LanHubStatus failed(LanHubProblem problem) {
        LanHubStatus s;
        s.phase = LanHubPhase::failed;
        s.problem = problem;
        return s;
    }
    static LanHubStatus running(int port, bool announced, QStringList addresses, bool portMoved) {
        return LanHubStatus{LanHubPhase::running, port, std::nullopt, announced, std::move(addresses), portMoved};
    }
    // The one change made to an existing status.
    LanHubStatus withAddresses(QStringList next) const {
        LanHubStatus s = *this;
        s.addresses = std::move(next);
        return s;
    }

    bool operator==(const LanHubStatus&) const = default;
};

}  // namespace tavelko
