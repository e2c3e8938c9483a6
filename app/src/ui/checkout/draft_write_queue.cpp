/*
 * Runs queued writes one at a time in a detached coroutine. push starts drain when none is
 * running, and drain shares ownership of the state, so waiting writes and the failure callback
 * outlive the queue object.
 */
#include "ui/checkout/draft_write_queue.h"

#include "core/async.h"
#include "data/repositories/refusals.h"

#include <QtGlobal>

#include <cstring>
#include <exception>
#include <utility>

namespace tavelko {

bool isDraftGone(const std::exception& error) {
    const auto* state = dynamic_cast<const RecordStateError*>(&error);
    // Matched by exact message text, so rewording that message would turn a quiet drop into a
    // reported failure.
    return state && std::strcmp(state->what(), "Draft not found") == 0;
}

DraftWriteQueue::DraftWriteQueue(std::function<void()> onFailure) { state_->onFailure = std::move(onFailure); }

void DraftWriteQueue::push(Write write) {
    state_->pending.push_back(std::move(write));
    // The running drain picks the new write up in its loop; a second one would let writes overlap.
    if (state_->running) return;
    state_->running = true;
    launchDetached(drain(state_));
}

QCoro::Task<void> DraftWriteQueue::drain(std::shared_ptr<State> state) {
    while (!state->pending.empty()) {
        Write write = std::move(state->pending.front());
        state->pending.pop_front();
        bool failed = false;
        try {
            co_await write();
        } catch (const std::exception& e) {
            if (!isDraftGone(e)) {
                qWarning("Bill change failed: %s", e.what());
                failed = true;
            }
        } catch (...) {
            qWarning("Bill change failed");
            failed = true;
        }
        if (failed && state->onFailure) {
            try {
                // An exception escaping here would leave running set, and later writes would stay
                // queued.
                state->onFailure();
            } catch (...) {
            }
        }
    }
    state->running = false;
}

}  // namespace tavelko
