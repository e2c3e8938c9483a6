#pragma once

#include "core/timer_service.h"
#include "data/phone/phone_host_controller.h"
#include "providers/container.h"
#include "providers/shop_network_ports.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace tavelko::test {

// A phone host whose state a screen test writes directly; it never offers or serves.
class ScriptedPhoneHost : public PhoneHostController {
public:
    ScriptedPhoneHost() : PhoneHostController(idleDeps()) {}
    using PhoneHostController::setState;

    // Puts a scripted host in the container's entry; before its first read.
    static std::shared_ptr<ScriptedPhoneHost> install(Container& container) {
        auto host = std::make_shared<ScriptedPhoneHost>();
        container.overrideWithValue<PhoneHostController>(phoneHostControllerProvider, host);
        return host;
    }

private:
    static PhoneHostDeps idleDeps() {
        PhoneHostDeps deps;
        deps.clock = [] { return qint64{0}; };
        deps.timers = std::make_shared<QtTimerService>();
        deps.random = [](int count) { return QByteArray(count, '\0'); };
        return deps;
    }
};

}  // namespace tavelko::test
