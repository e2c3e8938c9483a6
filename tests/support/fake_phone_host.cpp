#include "support/fake_phone_host.h"

#include "providers/scanned_card_controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tavelko::test {

void FakePhoneHost::connectPhone(const QString& name, std::optional<PhoneJob> job) {
    PhoneHostState state = host_->state();
    std::erase_if(state.sessions, [&](const PhoneSessionView& s) { return s.name == name; });
    PhoneSessionView view;
    view.sessionId = QStringLiteral("%1").arg(++joined_, 32, 10, QLatin1Char('0'));
    view.name = name;
    view.job = job;
    state.sessions.push_back(std::move(view));
    host_->setState(std::move(state));
}

void FakePhoneHost::setLost(const QString& name, bool lost) {
    PhoneHostState state = host_->state();
    for (auto& s : state.sessions) {
        if (s.name == name) s.lost = lost;
    }
    host_->setState(std::move(state));
}

void FakePhoneHost::disconnectPhone(const QString& name) {
    PhoneHostState state = host_->state();
    std::erase_if(state.sessions, [&](const PhoneSessionView& s) { return s.name == name; });
    host_->setState(std::move(state));
}

QCoro::Task<PhoneScanAnswer> FakePhoneHost::scan(QString phoneName, QString code) {
    const auto& sessions = host_->state().sessions;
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
