#pragma once
// Every exported request function of the core library; each one also has a
// seed request in fuzz/corpus/<function>.json.
#include <array>

#include "kolvi_core.h"

namespace kolvi::fuzz {

inline constexpr std::array kRequestFunctions = {
    kolvi_interface_language,
};

}  // namespace kolvi::fuzz
