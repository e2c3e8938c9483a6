#include "domain/cart_state.h"

namespace tavelko {

QString wireName(HandoverCartState state) {
    switch (state) {
        case HandoverCartState::waiting: return QStringLiteral("WAITING");
        case HandoverCartState::sent: return QStringLiteral("SENT");
        case HandoverCartState::collected: return QStringLiteral("COLLECTED");
        case HandoverCartState::refused: return QStringLiteral("REFUSED");
        case HandoverCartState::takenBack: return QStringLiteral("TAKEN_BACK");
    }
    return QString();
}

template <>
std::optional<HandoverCartState> fromWire<HandoverCartState>(QStringView text) {
    return readWireCode(kAllHandoverCartStates, text);
}

QString wireName(HubCartState state) {
    switch (state) {
        case HubCartState::waiting: return QStringLiteral("WAITING");
        case HubCartState::claimed: return QStringLiteral("CLAIMED");
        case HubCartState::collected: return QStringLiteral("COLLECTED");
        case HubCartState::cancelled: return QStringLiteral("CANCELLED");
    }
    return QString();
}

template <>
std::optional<HubCartState> fromWire<HubCartState>(QStringView text) {
    return readWireCode(kAllHubCartStates, text);
}

bool isOpen(HubCartState state) {
    switch (state) {
        case HubCartState::waiting:
        case HubCartState::claimed: return true;
        case HubCartState::collected:
        case HubCartState::cancelled: return false;
    }
    return false;
}

}  // namespace tavelko
