#pragma once

#include "data/phone/customer_display_controller.h"
#include "data/phone/display_snapshot.h"
#include "data/phone/phone_protocol.h"
#include "providers/container.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavelko {


inline const Provider<CustomerDisplayController> customerDisplayProvider{
    "customerDisplayProvider", [](Container&) { return std::make_shared<CustomerDisplayController>(); }};

// A connected phone as the phone host lists it; lost after 10 seconds without a request.
struct PhoneSessionView {
    QString name;
    std::optional<PhoneJob> job;  // none while the phone is choosing
    bool lost = false;
    bool operator==(const PhoneSessionView&) const = default;
};

struct PhoneHostState {
    std::vector<PhoneSessionView> sessions;
    bool operator==(const PhoneHostState&) const = default;
};

// The phone host's state: the phones connected to this device. The phone sessions fill it;
// until they land no phone ever connects.
class PhoneHostController : public QObject {
    Q_OBJECT
public:
    explicit PhoneHostController(QObject* parent = nullptr) : QObject(parent) {}
    const PhoneHostState& state() const { return state_; }
    void setState(PhoneHostState state) {
        if (state == state_) return;
        state_ = std::move(state);
        Q_EMIT stateChanged();
    }

Q_SIGNALS:
    void stateChanged();

private:
    PhoneHostState state_;
};

inline const Provider<PhoneHostController> phoneHostControllerProvider{
    "phoneHostControllerProvider", [](Container&) { return std::make_shared<PhoneHostController>(); }};

}  // namespace tavelko
