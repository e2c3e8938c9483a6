#pragma once

#include "data/session/session_outcomes.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace tavelko {

class Container;

// Whether the question comes before the salesperson's sign-out.
enum class SignOutQuestion {
    always,
    // Only when this device also holds a shop identity: that sign-out removes the shop's data
    // from the device, so a single tap never does it.
    whenShopStored,
};

// What a salesperson's sign-out ended in.
struct SalespersonSignOutResult {
    // The user said yes, or was not asked.
    bool confirmed = false;
    // The session's answer: counts above 0 mean it refused, and nothing changed.
    std::optional<SignOutOutcome> outcome;
    // The sign-out was refused because the shop still has work to send.
    bool blocked() const {
        return outcome && (outcome->unsentEvents > 0 || outcome->unsentSettings > 0 || outcome->needsAttention > 0);
    }
};

// Asks as `question` says (the sign-out dialog; Cancel or dismissing it signs nothing out),
// then signs the salesperson out through the session controller.
QCoro::Task<SalespersonSignOutResult> signOutSalesperson(Container& container, SignOutQuestion question);

}  // namespace tavelko
