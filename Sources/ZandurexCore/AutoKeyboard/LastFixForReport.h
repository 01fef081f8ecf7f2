#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "AutoKeyboard/AutoKeyboardSystem.h"
#include "AutoKeyboard/FocusedFieldValues.h"
#include "AutoKeyboard/KeyboardReportDraft.h"
#include "AutoKeyboard/UndoSlot.h"

namespace zandurex {

// The last fix as a keyboard report shows it, and where and when it was made.
struct RememberedFix {
  KeyboardReportDraft::Fix fix;
  double at = 0;  // seconds of uptime
  std::optional<std::int32_t> appPID;
  std::optional<std::int64_t> fieldIdentity;

  friend bool operator==(const RememberedFix&, const RememberedFix&) = default;
};

// What the layout corrector offers a keyboard-correction report: its last fix
// while fresh and still in front, and the sentence before the caret. Secure
// fields, search and address bars and fields that received a text template
// never feed a report. Main thread.
class LastFixForReport {
 public:
  struct Sources {
    const AutoKeyboardSystem* system = nullptr;
    std::function<std::optional<std::int64_t>()> focusedFieldIdentity;
    std::function<std::optional<FieldSnapshot>(std::int64_t limit)> layoutSnapshot;
    std::function<bool()> excludedAppInFront;
    // The template paster's record of fields it pasted into; may be empty.
    std::function<bool(std::int64_t fieldIdentity)> hasPastedTemplate;
  };

  static constexpr double freshSeconds = 600;
  static constexpr std::int64_t sentenceLimit = 1024;  // UTF-16 units before the caret

  explicit LastFixForReport(Sources sources);

  // Called with the previous and the new slot each time the undo slot is set.
  void undoSlotChanged(const std::optional<UndoSlot>& previous, const std::optional<UndoSlot>& current);
  // The heartbeat: drops a fix that is stale or may no longer be reported.
  void expireLastFix();
  // When watching stops or secure input comes on.
  void forget() { lastFix_.reset(); }
  void notePickedTemplate(std::int64_t fieldIdentity) { pickedTemplateFields_.insert(fieldIdentity); }

  std::optional<KeyboardReportDraft::Fix> fixForReport() const;
  std::string sentenceBeforeCaret() const;
  bool containsPrivateTemplate(std::int64_t fieldIdentity) const;
  const std::optional<RememberedFix>& lastFix() const { return lastFix_; }

 private:
  bool isFresh(const RememberedFix& fix) const;

  Sources sources_;
  std::optional<RememberedFix> lastFix_;
  std::set<std::int64_t> pickedTemplateFields_;
};

}  // namespace zandurex
