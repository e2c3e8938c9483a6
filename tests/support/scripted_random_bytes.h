#pragma once

#include "core/random_source.h"

#include <QByteArray>

#include <deque>
#include <memory>
#include <random>

namespace tavelko::test {

// A random source for tests: first the bytes a test scripts, then a seeded stream, so runs
// repeat exactly. Copies of source() share the state.
class ScriptedRandomBytes {
public:
    explicit ScriptedRandomBytes(unsigned seed = 7) : state_(std::make_shared<State>(seed)) {}

    void push(const QByteArray& bytes) {
        for (const char b : bytes) state_->scripted.push_back(b);
    }
    // Four bytes of a draw, high byte first, as uniformBelow reads them.
    void pushWord(quint32 word) {
        const char bytes[] = {char(word >> 24), char(word >> 16), char(word >> 8), char(word)};
        push(QByteArray(bytes, 4));
    }
    qint64 drawn() const { return state_->drawn; }
    qint64 scriptedLeft() const { return static_cast<qint64>(state_->scripted.size()); }

    RandomBytes source() const {
        auto state = state_;
        return [state](int count) {
            QByteArray out(count, Qt::Uninitialized);
            for (int i = 0; i < count; ++i) {
                if (!state->scripted.empty()) {
                    out[i] = state->scripted.front();
                    state->scripted.pop_front();
                } else {
                    out[i] = static_cast<char>(state->engine() & 0xff);
                }
            }
            state->drawn += count;
            return out;
        };
    }

private:
    struct State {
        explicit State(unsigned seed) : engine(seed) {}
        std::mt19937 engine;
        std::deque<char> scripted;
        qint64 drawn = 0;
    };
    std::shared_ptr<State> state_;
};

}  // namespace tavelko::test
