#pragma once
// Which applications, sites and fields the voice submit gesture knows: fixed
// data the application reads once. Applications are listed by their macOS
// bundle identifiers followed by their Linux desktop-file ids and, where
// different, their WM_CLASS; the application matches them exactly.
#include "json/Json.h"

namespace kolvi::space_voice {

Json submit_rules();

}  // namespace kolvi::space_voice
