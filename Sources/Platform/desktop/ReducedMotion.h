#pragma once

namespace zandurex {

// Whether the desktop asks for less motion: GNOME's interface setting
// "enable-animations" turned off. Off where the setting does not exist.
bool desktopReducesMotion();

}  // namespace zandurex
