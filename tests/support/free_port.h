#pragma once

#include "providers/listen_ports.h"

#include <QHostAddress>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <memory>

namespace tavelko::test {

// A port nothing listens on now. Test processes run side by side, so a test that would
// otherwise take a fixed well-known port takes one of these instead.
inline quint16 freePort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

// Gives a container's hub and phone-session server ports of their own.
inline void overrideListenPorts(Container& c) {
    c.overrideWithValue(listenPortsProvider, std::make_shared<ListenPorts>(ListenPorts{freePort(), freePort()}));
}

}  // namespace tavelko::test
