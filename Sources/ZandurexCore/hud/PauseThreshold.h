#pragma once

namespace zandurex {

// The secretary pause length on the slider's grid: the nearest step
// (halves away from zero), kept inside the range.
double snappedPauseThreshold(double seconds);

}  // namespace zandurex
