#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zandurex {

// The system's sound player as the dictation sounds use it. Every play is
// an instance of its own, so a sound may play again while it still plays.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Loads the named sound once; its nominal duration in seconds, or none
  // when there is no such sound.
  virtual std::optional<double> load(const std::string& name) = 0;
  // Starts a loaded sound at volume 0…1; false when the system refuses.
  // finished may run on any thread, once, when the sound has played; it
  // may never run.
  virtual bool play(const std::string& name, float volume, std::function<void()> finished) = 0;
};

}  // namespace zandurex
