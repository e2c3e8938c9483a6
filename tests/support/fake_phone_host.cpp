#include "support/fake_phone_host.h"

#include "providers/scanned_card_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tavelko::test {

void FakePhoneHost::connectPhone(const QString& name, PhoneJob job) {
    auto& host = container_.read(phoneHostControllerProvider);
    PhoneHostState state = host.state();
    std::erase_if(state.sessions, [&](const PhoneSessionView& s) { return s.name == name; });
    state.sessions.push_back(PhoneSessionView{name, job, false});
    host.setState(std::move(state));
}

void FakePhoneHost::setLost(const QString& name, bool lost) {
    auto& host = container_.read(phoneHostControllerProvider);
    PhoneHostState state = host.state();
    for (auto& s : state.sessions) {
        if (s.name == name) s.lost = lost;
    }
    host.setState(std::move(state));
}

void FakePhoneHost::disconnectPhone(const QString& name) {
    auto& host = container_.read(phoneHostControllerProvider);
    PhoneHostState state = host.state();
    std::erase_if(state.sessions, [&](const PhoneSessionView& s) { return s.name == name; });
    host.setState(std::move(state));
}

QCoro::Task<PhoneScanAnswer> FakePhoneHost::scan(QString phoneName, QString code) {
    const auto& sessions = container_.read(phoneHostControllerProvider).state().sessions;
    const bool scanner = std::any_of(sessions.begin(), sessions.end(), [&](const PhoneSessionView& s) {
        return s.name == phoneName && s.job == PhoneJob::scanner;
    });
    if (!scanner) throw std::invalid_argument("FakePhoneHost::scan: no scanner phone of that name");
    auto controller = container_.readShared(scannedCardProvider);
    auto receiving = controller->receive(std::move(phoneName), std::move(code));
    PhoneScanAnswer answer = co_await std::move(receiving);
    co_return answer;
}

}  // namespace tavelko::test
