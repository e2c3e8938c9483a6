#pragma once

#include "data/api/reply_verdict.h"

#include <QtGlobal>

#include <optional>
#include <variant>

namespace tavelko {

// Why a push of the shop's unsent settings stopped early; none when every pending
// setting was sent and answered, or nothing was pending.
struct SettingsRetry {
    SyncPhase phase = SyncPhase::serverProblem;
    std::optional<qint64> retryAfterSeconds;
    bool operator==(const SettingsRetry&) const = default;
};
struct SettingsBlocked {
    bool operator==(const SettingsBlocked&) const = default;
};
struct SettingsSessionEnded {
    bool operator==(const SettingsSessionEnded&) const = default;
};
using SettingsPushStop = std::variant<SettingsRetry, SettingsBlocked, SettingsSessionEnded>;

}  // namespace tavelko
