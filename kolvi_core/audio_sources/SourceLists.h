#pragma once
// Ordering and filtering of the audio sources offered to the user, and the
// tick marks of the source picker. Entries are the caller's own records: only
// the members named here are read and every entry is passed on unchanged.
#include "json/Json.h"

namespace kolvi::audio_sources {

// Request {"applications": [entry…] or null}; playing applications first, then
// by lower-cased "name"; a stable order.
Json list_applications(const Json& request);
// Request {"devices": [entry…] or null, "ownPrefix": text}; the application's
// own aggregate devices dropped, the rest by "name" (case-sensitive).
Json list_microphones(const Json& request);
// Request {"mode": "meeting"|"subtitles", "applications", "microphones",
// "selected", "application", "microphone"}; rows with their ticks.
Json picker_rows(const Json& request);

}  // namespace kolvi::audio_sources
