#pragma once

#include <string>

namespace zandurex {

// How a status text that does not fit its slot moves: it scrolls in an
// endless loop, or wraps when the desktop asks for less motion.
namespace MarqueeRule {

inline constexpr double kSpeed = 45;        // points per second
inline constexpr double kGap = 32;          // points between the text and its copy
inline constexpr double kStartPause = 0.8;  // seconds before the first scroll
inline constexpr double kTailSeconds = 1;   // a message stays this long after a pass

enum class Layout { stand, run, wrap };

// A text within half a point of the slot still stands.
Layout layout(double textWidth, double availableWidth, bool reducesMotion);
double fullPassSeconds(double textWidth, double availableWidth);
// How long a message stays: at least one full pass plus the pauses.
double displaySeconds(double base, double textWidth, double availableWidth, bool reducesMotion);
// A running text is one line: its lines joined by single spaces, empty
// lines dropped.
std::string singleLine(const std::string& text);

}  // namespace MarqueeRule

}  // namespace zandurex
