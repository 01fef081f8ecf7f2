#pragma once
// A text field of another application held in memory, with switches for
// each way of writing it may refuse, and the desktop around it.
#include <memory>
#include <optional>
#include <string>

#include "dictation/SecretaryTargetTracker.h"
#include "insertion/TextTarget.h"

namespace zandurex::test {

// ASCII text only, so that bytes and UTF-16 units agree.
class FakeSecretaryField final : public InspectableTextTarget,
                                 public PrecedingTextReadingTarget,
                                 public AppendableTextTarget,
                                 public CaretToEndTextTarget,
                                 public EndInsertingTextTarget {
 public:
  explicit FakeSecretaryField(std::string text = "") : text(std::move(text)), caret(std::int64_t(this->text.size())) {}

  bool isSame(const TextTarget& other) const override { return &other == this; }
  std::optional<std::int64_t> characterCount() const override {
    return answers ? std::optional<std::int64_t>(std::int64_t(text.size())) : std::nullopt;
  }
  std::optional<std::int64_t> caretOffset() const override { return caret; }
  std::unique_ptr<TextChangeObservation> observeChanges(std::function<void()>) override { return nullptr; }
  std::optional<TextSelection> selectedRange() const override {
    return answers ? std::optional<TextSelection>(TextSelection{caret, 0}) : std::nullopt;
  }
  std::optional<std::string> character(std::int64_t before) const override {
    if (!answers || before < 1 || before > std::int64_t(text.size())) return std::nullopt;
    return text.substr(std::size_t(before - 1), 1);
  }
  bool append(const std::string& added) override {
    if (!appends) return false;
    text += added;
    return true;
  }
  bool moveCaretToEnd() override {
    if (!movesCaret) return false;
    caret = std::int64_t(text.size());
    return true;
  }
  bool insertAtEndKeepingSelection(const std::string& added) override {
    ++endWrites;
    if (!writesAtEnd) return false;
    text += added;
    return true;
  }

  std::string text;
  std::int64_t caret = 0;
  bool answers = true;
  bool appends = true;
  bool movesCaret = true;
  bool writesAtEnd = true;
  int endWrites = 0;
};

// The desktop the tracker looks at: one application with the field.
struct FakeDesktop {
  static constexpr std::int32_t kPid = 4242;
  std::optional<std::string> identity = "editor";
  bool frontmost = true;
  // The element focused inside the application; the field by default.
  std::shared_ptr<TextTarget> focusInside;
  // The process of the focus anywhere; none when it cannot be read.
  std::optional<std::int32_t> focusPid = kPid;

  SecretaryTargetTracker::Probes probes() {
    return {
        [this](std::int32_t pid) { return pid == kPid ? identity : std::nullopt; },
        [this](std::int32_t pid) { return pid == kPid && frontmost; },
        [this]() -> std::optional<FocusedTarget> {
          if (!focusPid) return std::nullopt;
          return FocusedTarget{*focusPid, true, std::nullopt, focusInside, false};
        },
        [this](std::int32_t pid) { return pid == kPid ? focusInside : nullptr; },
    };
  }

  SecretaryTargetTracker track(const std::shared_ptr<FakeSecretaryField>& field) {
    focusInside = field;
    return *SecretaryTargetTracker::startingFrom(FocusedTarget{kPid, true, std::nullopt, field, false}, probes());
  }
};

}  // namespace zandurex::test
