#include "AutoKeyboard/WordReplacer.h"

#include <algorithm>
#include <utility>

namespace zandurex {

struct WordReplacer::Run {
  std::uint64_t revision = 0;
  MakeEdit makeEdit;
  Allowed whileAllowed;
  Done done;
  TextEdit edit;
  std::int64_t presses = 0;

  void answer(ReplaceOutcome outcome) {
    if (done) std::exchange(done, nullptr)(outcome);
  }
};

WordReplacer::WordReplacer(MainQueue& queue, KeystrokePosting& poster, InputSourceProviding& inputSources,
                           WordReplacerSystem system)
    : queue_(queue), poster_(poster), inputSources_(inputSources), system_(std::move(system)) {}

void WordReplacer::perform(MakeEdit makeEdit, Allowed whileAllowed, Done done) {
  auto run = std::make_shared<Run>();
  run->revision = ++revision_;
  run->makeEdit = std::move(makeEdit);
  run->whileAllowed = std::move(whileAllowed);
  run->done = std::move(done);
  waitForModifiers(std::move(run), 0);
}

bool WordReplacer::stillAllowed(const Run& run) const {
  return run.revision == revision_ && (!run.whileAllowed || run.whileAllowed()) && !system_.isSecureInput();
}

void WordReplacer::waitForModifiers(std::shared_ptr<Run> run, int waitedMs) {
  if (!system_.modifiersHeld()) return start(std::move(run));
  if (waitedMs >= kModifierWaitLimitMs) return run->answer(ReplaceOutcome::notApplied());
  queue_.after(std::chrono::milliseconds(kModifierWaitStepMs),
               [this, run, waitedMs] { waitForModifiers(run, waitedMs + kModifierWaitStepMs); });
}

void WordReplacer::start(std::shared_ptr<Run> run) {
  if (!stillAllowed(*run)) return run->answer(ReplaceOutcome::notApplied());
  const auto edit = run->makeEdit();
  if (!edit || edit->paste) return run->answer(ReplaceOutcome::notApplied());
  run->edit = *edit;
  if (edit->selection) return replaceSelection(std::move(run));
  if (edit->deleteCount < 1) return deleteThenType(std::move(run), 0);
  // Counted in the field itself: one press removes a whole character there,
  // which may be several units, and a press too many eats the user's text.
  // Read with some text before the edit's, to see whether the edit begins
  // inside a character.
  system_.readTextBeforeCaret(edit->deleteCount + kContextUnits, [this, run](std::optional<TextBeforeCaret> field) {
    const auto presses =
        field ? backspacePresses(field->text, run->edit.deleteCount, field->unit) : std::optional<std::int64_t>();
    if (!presses) {
      if (system_.log) system_.log("autokeyboard: text to delete not found in the field");
      return run->answer(ReplaceOutcome::notApplied());
    }
    if (!stillAllowed(*run) || system_.modifiersHeld()) return run->answer(ReplaceOutcome::notApplied());
    deleteThenType(run, *presses);
  });
}

void WordReplacer::replaceSelection(std::shared_ptr<Run> run) {
  system_.selectRange(*run->edit.selection, [this, run](bool selected) {
    const auto& selection = *run->edit.selection;
    if (!selected || !stillAllowed(*run) || system_.modifiersHeld()) {
      // A newer perform owns the field's selection now.
      if (run->revision == revision_) system_.restoreRange(selection);
      return run->answer(ReplaceOutcome::notApplied());
    }
    // Typed text replaces the selected range; with no text one press removes it.
    deleteThenType(run, run->edit.text.empty() && selection.range.length > 0 ? 1 : 0);
  });
}

void WordReplacer::deleteThenType(std::shared_ptr<Run> run, std::int64_t presses) {
  run->presses = presses;
  postBackspaces(std::move(run), presses);
}

void WordReplacer::postBackspaces(std::shared_ptr<Run> run, std::int64_t left) {
  // Once the first press is out the edit is finished whatever happens
  // meanwhile: half an edit would leave the user's text broken.
  const auto slice = std::min<std::int64_t>(left, kPressesPerSlice);
  for (std::int64_t press = 0; press < slice; ++press) poster_.postBackspace();
  if (left > slice) {
    queue_.post([this, run, left, slice] { postBackspaces(run, left - slice); });
    return;
  }
  queue_.post([this, run] { typeText(run); });
}

void WordReplacer::typeText(std::shared_ptr<Run> run) {
  const auto& text = run->edit.text;
  if (text.empty()) return finish(std::move(run), false);
  // Long text goes in one paste rather than key by key.
  if (text.size() <= kTextChunkLimit && poster_.postText(text)) return finish(std::move(run), false);
  system_.paste(text, [this, run](bool pasted) {
    if (!pasted) {
      if (system_.log) system_.log("autokeyboard: replacement paste not confirmed");
      return run->answer({ReplaceOutcome::Kind::unconfirmed, false, 0});
    }
    finish(run, true);
  });
}

void WordReplacer::finish(std::shared_ptr<Run> run, bool pasted) {
  bool switched = false;
  if (const auto& target = run->edit.switchTo; target && inputSources_.currentLayoutID() != *target) {
    switched = inputSources_.select(*target) || inputSources_.select(*target);
    if (!switched && system_.log) system_.log("autokeyboard: layout switch not confirmed");
  }
  const auto typedChunks = pasted ? 0 : static_cast<std::int64_t>(textChunks(run->edit.text, kTextChunkLimit).size());
  run->answer({ReplaceOutcome::Kind::applied, switched, run->presses + typedChunks});
}

}  // namespace zandurex
