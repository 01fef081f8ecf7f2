#pragma once

#include <optional>
#include <string>

namespace zandurex {

// The send offer of one dictation's paste (the voice submit gesture). Until
// the gesture is built it only remembers that its offer was decided. Main
// thread.
class SpaceVoicePaste {
 public:
  // Closes an undecided offer; an offer already decided stays as it is.
  void decline(const std::optional<std::string>& reason) {
    if (decided_) return;
    decided_ = true;
    declineReason_ = reason.value_or("вставка не подтверждена");
  }
  bool decided() const { return decided_; }
  const std::optional<std::string>& declineReason() const { return declineReason_; }

 private:
  bool decided_ = false;
  std::optional<std::string> declineReason_;
};

}  // namespace zandurex
