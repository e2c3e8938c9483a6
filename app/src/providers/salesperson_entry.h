#pragma once

#include "core/observable.h"

#include <functional>
#include <memory>
#include <utility>

namespace tavelko {

// One salesperson state holder in the container: made on first use, and disposed whenever
// the session enters or leaves the salesperson state; the next use then makes a fresh one.
// A disposed holder applies nothing more, so the old one's late answers are dropped.
// `C` has `dispose()`.
template <class C>
class SalespersonScoped {
public:
    using Make = std::function<std::shared_ptr<C>()>;

    SalespersonScoped(Observable<bool>& isSalesperson, Make make) : make_(std::move(make)) {
        changes_ = isSalesperson.subscribe([this](bool) { rebuild(); });
    }
    ~SalespersonScoped() {
        changes_.reset();
        if (current_) current_->dispose();
    }
    SalespersonScoped(const SalespersonScoped&) = delete;
    SalespersonScoped& operator=(const SalespersonScoped&) = delete;

    // The current holder, made now when there is none since the last rebuild.
    C& get() { return *shared(); }
    std::shared_ptr<C> shared() {
        if (!current_) current_ = make_();
        return current_;
    }
    bool built() const { return static_cast<bool>(current_); }

    // Called after each rebuild, once the old holder is disposed: watchers read `get()` again.
    Subscription onRebuilt(std::function<void()> fn) {
        return rebuilt_.subscribe([fn = std::move(fn)](const int&) { fn(); });
    }

private:
    void rebuild() {
        if (auto old = std::exchange(current_, nullptr)) old->dispose();
        rebuilt_.set(rebuilt_.get() + 1);
    }

    Make make_;
    std::shared_ptr<C> current_;
    Observable<int> rebuilt_{0};
    Subscription changes_;
};

}  // namespace tavelko
