#pragma once

#include "core/observable.h"
#include "domain/low_stock_sharing.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace tavelko {

class Container;

// The low-stock sharing sheet's state: reads and changes the server's switch, one call at a
// time, for the owner's device only. It lives while the sheet is open; an answer that
// arrives after it is gone is dropped.
class LowStockSharingController {
public:
    explicit LowStockSharingController(Container& container);
    ~LowStockSharingController();
    LowStockSharingController(const LowStockSharingController&) = delete;
    LowStockSharingController& operator=(const LowStockSharingController&) = delete;

    const SharingState& state() const { return state_.get(); }
    // Called after every change of the state.
    Subscription subscribe(std::function<void(const SharingState&)> onChange) {
        return state_.subscribe(std::move(onChange));
    }

    // The signed-in device is the owner's.
    bool isOwner() const;
    // Re-reads the switch; nothing while a call runs.
    void load();
    // Asks the server to switch sharing on or off; nothing while a call runs, before the
    // first answer, or for the value already shown.
    void change(bool value);

private:
    QCoro::Task<void> loadFromServer(std::shared_ptr<bool> alive);
    QCoro::Task<void> changeOnServer(std::shared_ptr<bool> alive, bool value);
    // After a call failed in an unexpected way: both busy flags cleared, the generic problem.
    void failed();

    Container& container_;
    Observable<SharingState> state_;
    // Turned false when the controller goes, before its memory does.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tavelko
