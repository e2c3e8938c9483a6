#pragma once

#include "data/lan/lan_key_service.h"

#include <QString>

#include <optional>

namespace tavelko::test {

// The LAN key set's secure entry, in memory; counts its clears.
class MemoryLanSecretStore final : public LanSecretStore {
public:
    // A copy: a co_returned member would be moved from.
    QCoro::Task<std::optional<QString>> read() override { co_return std::optional<QString>(text); }
    QCoro::Task<void> write(QString t) override {
        text = std::move(t);
        co_return;
    }
    QCoro::Task<void> clear() override {
        ++clears;
        text.reset();
        co_return;
    }
    std::optional<QString> text;
    int clears = 0;
};

}  // namespace tavelko::test
