#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AutoKeyboard/BackspacePresses.h"
#include "AutoKeyboard/InputSourceProviding.h"
#include "AutoKeyboard/KeystrokePosting.h"
#include "AutoKeyboard/TextEdit.h"
#include "concurrency/MainQueue.h"

namespace zandurex {

// The text before the caret of the focused field and what one BackSpace
// removes there.
struct TextBeforeCaret {
  std::u16string text;
  DeletionUnit unit = DeletionUnit::graphemeCluster;
};

// What the word replacer needs of the system besides the poster and the
// input sources.
struct WordReplacerSystem {
  std::function<bool()> modifiersHeld;  // Shift, Control, Alt or Super down
  std::function<bool()> isSecureInput;  // a password field has the focus, or the keyboard is grabbed
  // At most `limit` units before the caret of the focused field, answered
  // on the main thread; none when the field cannot be read.
  std::function<void(std::int64_t limit, std::function<void(std::optional<TextBeforeCaret>)>)> readTextBeforeCaret;
  // Selects the range in the focused field before a replacement over it;
  // answers on the main thread whether it is selected.
  std::function<void(const TextRangeSelection&, std::function<void(bool)>)> selectRange;
  // Puts the caret back at the end of a range selected for a replacement
  // that did not happen, when the field still shows it selected.
  std::function<void(const TextRangeSelection&)> restoreRange;
  // Pastes the text at the caret (over the selection); answers on the main
  // thread whether the paste went in.
  std::function<void(const std::u16string&, std::function<void(bool)>)> paste;
  std::function<void(const std::string&)> log;
};

// Applies the corrector's corrections: waits until no modifier is held,
// refuses under secure input, selects the edit's range or deletes with
// BackSpace presses counted in what
// one press removes in the focused field (never more than the edit names),
// types the text on the installed layouts or pastes it (when it is long or
// some character is on no key), then switches the layout. Every step runs on
// the main queue in short slices. A newer perform makes an older one stop at
// its next check. Main thread only; it outlives its performs (the
// corrector keeps one for its whole life).
class WordReplacer {
 public:
  using MakeEdit = std::function<std::optional<TextEdit>()>;
  using Allowed = std::function<bool()>;
  using Done = std::function<void(ReplaceOutcome)>;

  WordReplacer(MainQueue& queue, KeystrokePosting& poster, InputSourceProviding& inputSources,
               WordReplacerSystem system);

  // `makeEdit` is asked once, after the modifier wait and the refusals;
  // `whileAllowed` before typing and after every wait. `done` runs once.
  // Edits that go through the template paster are not applied here.
  void perform(MakeEdit makeEdit, Allowed whileAllowed, Done done);

  static constexpr int kModifierWaitStepMs = 10;
  static constexpr int kModifierWaitLimitMs = 500;
  static constexpr int kPressesPerSlice = 10;
  static constexpr std::int64_t kContextUnits = 32;

 private:
  struct Run;
  void waitForModifiers(std::shared_ptr<Run> run, int waitedMs);
  void start(std::shared_ptr<Run> run);
  void replaceSelection(std::shared_ptr<Run> run);
  void deleteThenType(std::shared_ptr<Run> run, std::int64_t presses);
  void postBackspaces(std::shared_ptr<Run> run, std::int64_t left);
  void typeText(std::shared_ptr<Run> run);
  void finish(std::shared_ptr<Run> run, bool pasted);
  bool stillAllowed(const Run& run) const;

  MainQueue& queue_;
  KeystrokePosting& poster_;
  InputSourceProviding& inputSources_;
  WordReplacerSystem system_;
  std::uint64_t revision_ = 0;
};

}  // namespace zandurex
