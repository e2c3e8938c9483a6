#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace tavelko {

// Ends a subscription when it goes away.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept : cancel_(std::exchange(o.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            cancel_ = std::exchange(o.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }
    void reset() {
        if (auto c = std::exchange(cancel_, nullptr)) c();
    }
    explicit operator bool() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

namespace detail {
template <class T>
bool sameValue(const T& a, const T& b) {
    if constexpr (requires(const T& x, const T& y) { x == y; }) {
        return a == b;
    } else {
        return false;
    }
}
}  // namespace detail

// A value that tells its listeners when it changes. Setting an equal value notifies
// nobody; for shared pointers "equal" means the same object.
template <class T>
class Observable {
public:
    using Listener = std::function<void(const T&)>;

    Observable() = default;
    explicit Observable(T initial) : value_(std::move(initial)) {}

    const T& get() const { return value_; }

    void set(T next) {
        if (detail::sameValue(value_, next)) return;
        value_ = std::move(next);
        notify();
    }

    // Calls `fn` on every later change.
    Subscription subscribe(Listener fn) {
        const auto id = nextId_++;
        (*listeners_)[id] = std::move(fn);
        std::weak_ptr<std::map<int, Listener>> weak = listeners_;
        return Subscription([weak, id] {
            if (auto l = weak.lock()) l->erase(id);
        });
    }

private:
    void notify() {
        // Copy first: a listener may subscribe or unsubscribe while being called.
        const auto snapshot = *listeners_;
        const auto keep = listeners_;
        for (const auto& [id, fn] : snapshot) {
            if (keep->count(id)) fn(value_);
        }
    }

    T value_{};
    int nextId_ = 0;
    std::shared_ptr<std::map<int, Listener>> listeners_ = std::make_shared<std::map<int, Listener>>();
};

}  // namespace tavelko
