#pragma once

#include "platform/lan_mdns.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko::test {

// Records announcements; start fails with LanMdnsError while `failStart` is set.
class FakeLanAdvertiser final : public LanAdvertiser {
public:
    struct Announcement {
        int port = 0;
        QString instanceName;
        QString shopTag;
        bool operator==(const Announcement&) const = default;
    };

    QCoro::Task<void> start(int port, QString instanceName, QString shopTag) override;
    QCoro::Task<void> stop() override;

    // The announcement running now, if any.
    const std::optional<Announcement>& running() const { return running_; }
    int startCount() const { return starts_; }
    int stopCount() const { return stops_; }
    bool failStart = false;
    bool failStop = false;

private:
    std::optional<Announcement> running_;
    int starts_ = 0;
    int stops_ = 0;
};

// Hands out scripted hubs to each search; the test ends a search with `end`.
class FakeLanDiscovery final : public LanDiscovery {
public:
    Subscription discover(std::function<void(LanFoundHub)> onFound, std::function<void(bool failed)> onEnd) override;

    // Hubs every new search reports at once.
    std::vector<LanFoundHub> hubs;
    // Reports a hub to every running search.
    void announce(const LanFoundHub& hub);
    // Ends every running search on its own.
    void end(bool failed);

    int searchCount() const { return searches_; }
    int runningCount() const;

private:
    // An ended search lets its callbacks go (once none of them runs), so what they hold
    // does not keep this discovery alive through them.
    struct Search {
        std::function<void(LanFoundHub)> onFound;
        std::function<void(bool)> onEnd;
        bool live = true;
        int calling = 0;
        void release() {
            live = false;
            if (calling > 0) return;
            onFound = nullptr;
            onEnd = nullptr;
        }
        template <typename Call>
        void call(Call&& c) {
            ++calling;
            c();
            --calling;
            if (!live) release();
        }
    };
    void prune();
    std::vector<std::shared_ptr<Search>> running_;
    int searches_ = 0;
};

}  // namespace tavelko::test
