#pragma once
#include <functional>
#include <optional>

namespace zandurex {

// Progress of a download, install or preparation: a fraction from 0 to 1, or
// none while the fraction is unknown. Called on the thread doing the work; may
// be empty.
using ProgressCallback = std::function<void(std::optional<double>)>;

}  // namespace zandurex
