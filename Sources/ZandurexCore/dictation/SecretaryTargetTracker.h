#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "insertion/TextTarget.h"

namespace zandurex {

// The field a hands-free dictation writes into while the user goes on
// speaking, and its application. Every operation asks the field or the
// desktop and blocks: run it on the accessibility queue.
class SecretaryTargetTracker {
 public:
  // How the tracker reaches the desktop; live values read the
  // accessibility bus and the running applications.
  struct Probes {
    // The identity (executable or bundle name) of the running process, none
    // when no process has that identifier.
    std::function<std::optional<std::string>(std::int32_t pid)> identity;
    // Whether the process owns the active window.
    std::function<bool(std::int32_t pid)> frontmost;
    // The element with the keyboard focus, anywhere.
    std::function<std::optional<FocusedTarget>()> currentFocus;
    // The focused element inside the process, none when nothing there has it.
    std::function<std::shared_ptr<TextTarget>(std::int32_t pid)> focusInsideApp;
  };

  // What a look at the desktop says about the target.
  enum class CheckResult {
    present,            // nothing says it is gone
    otherFieldFocused,  // another element of the same application has the focus
    gone,               // the process ended or now belongs to another application
  };

  // The character in front of the place a piece goes.
  struct PrecedingCharacter {
    enum class Kind { unknown, startOfText, character };
    Kind kind = Kind::unknown;
    std::string character;  // UTF-8, for `character`
    friend bool operator==(const PrecedingCharacter&, const PrecedingCharacter&) = default;
  };

  // None when the focused element's process has no identity.
  static std::optional<SecretaryTargetTracker> startingFrom(const FocusedTarget& focused, Probes probes);

  CheckResult check();
  // In front of the caret (the selection's start) or in front of the end.
  PrecedingCharacter precedingCharacter(bool atCaret) const;
  // One journal line on where the focus is and whether the field answers.
  std::string focusReport() const;

  bool isFrontmost() const;
  // Whether the focused element of the target application is the field.
  bool focusIsOnField() const;

  std::int32_t targetPID() const { return targetPID_; }
  const std::string& identity() const { return identity_; }
  const std::shared_ptr<TextTarget>& lastKnown() const { return lastKnown_; }

 private:
  SecretaryTargetTracker(std::int32_t pid, std::string identity, std::shared_ptr<TextTarget> field, Probes probes);

  std::int32_t targetPID_;
  std::string identity_;
  std::shared_ptr<TextTarget> lastKnown_;
  Probes probes_;
};

}  // namespace zandurex
