#pragma once

#include "domain/wire_code.h"

#include <QString>

namespace tavelko {

// A cart this helper device handed to a counter, as handover_carts stores it: "WAITING",
// "SENT", "COLLECTED", "REFUSED" or "TAKEN_BACK".
enum class HandoverCartState { waiting, sent, collected, refused, takenBack };
inline constexpr HandoverCartState kAllHandoverCartStates[] = {HandoverCartState::waiting, HandoverCartState::sent,
                                                               HandoverCartState::collected, HandoverCartState::refused,
                                                               HandoverCartState::takenBack};

QString wireName(HandoverCartState state);
template <>
std::optional<HandoverCartState> fromWire<HandoverCartState>(QStringView text);

// A cart at the shop hub, as hub_carts stores it and the hub shows it: "WAITING",
// "CLAIMED", "COLLECTED" or "CANCELLED".
enum class HubCartState { waiting, claimed, collected, cancelled };
inline constexpr HubCartState kAllHubCartStates[] = {HubCartState::waiting, HubCartState::claimed,
                                                     HubCartState::collected, HubCartState::cancelled};

QString wireName(HubCartState state);
template <>
std::optional<HubCartState> fromWire<HubCartState>(QStringView text);

// Waiting and claimed carts are open; collected and cancelled ones are closed for good.
bool isOpen(HubCartState state);

}  // namespace tavelko
