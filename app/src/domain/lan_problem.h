#pragma once

namespace tavelko {

// Why switching the hub on failed.
enum class LanHubProblem { notOwner, offline, sessionEnded, notAllowed, unavailable, noKey, cannotListen, storeFailed };

// Why fetching this device's LAN key set failed.
enum class LanKeyProblem { notAllowed, offline, sessionEnded, unavailable, wrongDevice, storeFailed };

// Why a hub was not reached when finding it or trying a typed address.
enum class LanReach { noKey, unreachable, unauthorized, keyOutOfDate, clockOff, untrusted, noneFound };

}  // namespace tavelko
