#include "support/fake_lan_mdns.h"

namespace tavelko::test {

QCoro::Task<void> FakeLanAdvertiser::start(int port, QString instanceName, QString shopTag) {
    ++starts_;
    running_.reset();
    if (failStart) throw LanMdnsError("the announcement was refused");
    running_ = Announcement{port, instanceName, shopTag};
    co_return;
}

QCoro::Task<void> FakeLanAdvertiser::stop() {
    ++stops_;
    running_.reset();
    if (failStop) throw LanMdnsError("the announcement could not be withdrawn");
    co_return;
}

Subscription FakeLanDiscovery::discover(std::function<void(LanFoundHub)> onFound, std::function<void(bool)> onEnd) {
    ++searches_;
    prune();
    auto search = std::make_shared<Search>(Search{std::move(onFound), std::move(onEnd)});
    running_.push_back(search);
    for (const LanFoundHub& hub : std::vector<LanFoundHub>(hubs)) {
        if (!search->live) break;
        search->call([&] { search->onFound(hub); });
    }
    return Subscription([search] { search->release(); });
}

void FakeLanDiscovery::announce(const LanFoundHub& hub) {
    prune();
    for (const auto& search : std::vector<std::shared_ptr<Search>>(running_)) {
        if (search->live) search->call([&] { search->onFound(hub); });
    }
}

void FakeLanDiscovery::end(bool failed) {
    const auto searches = std::exchange(running_, {});
    for (const auto& search : searches) {
        if (!search->live) continue;
        search->live = false;
        search->call([&] { search->onEnd(failed); });
    }
}

void FakeLanDiscovery::prune() {
    std::erase_if(running_, [](const auto& search) { return !search->live; });
}

int FakeLanDiscovery::runningCount() const {
    int n = 0;
    for (const auto& search : running_) n += search->live ? 1 : 0;
    return n;
}

}  // namespace tavelko::test
