#pragma once

namespace tavelko {

// Why the PC cannot be offered to phones.
enum class PhoneHostProblem { noNetwork, cannotListen };

}  // namespace tavelko
