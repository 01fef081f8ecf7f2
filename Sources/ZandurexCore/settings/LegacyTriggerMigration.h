#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// Earlier versions kept two dictation triggers as separate boolean defaults;
// the dictation settings now hold trigger rows. This carries the flags into a
// stored dictation-settings document that has no rows yet.
class LegacyTriggerMigration {
 public:
  LegacyTriggerMigration() = delete;

  // The flags as earlier versions stored them.
  struct Flags {
    bool spaceVoice = false;      // hold Space to dictate
    bool spaceSecretary = false;  // tap and hold Space for the secretary
  };

  // The migrated document: the stored members, with the codec's current form
  // written over them and the legacy members removed. Nothing when the
  // document already has trigger rows, is not a JSON object, or the settings
  // codec refuses it; the caller then keeps the stored document.
  static std::optional<std::string> migrated(std::string_view stored, Flags flags);
};

}  // namespace zandurex
