#pragma once

namespace zandurex {

// The user's meeting preferences. This build has no meetings and so no
// preference to keep; the stored preferences join behind the same type,
// which the hotkey bindings and the meeting stack are given at launch.
class MeetingPreferencesStore {};

}  // namespace zandurex
