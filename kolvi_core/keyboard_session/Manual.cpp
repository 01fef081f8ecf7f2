// A letter typed in the wrong layout inside an existing word, and the
// conversion the user asks for (the selection, else the last word).
#include "keyboard_session/Session.h"
#include "keyboard_session/Members.h"
#include "layout_fix/convert/Convert.h"
#include "layout_fix/inside_word/InsideWord.h"
#include "layout_fix/transformations/Transformations.h"

namespace kolvi::keyboard_session {

namespace {

constexpr std::uint64_t kAroundLeft = 16384;
constexpr std::uint64_t kAroundRight = 2;
constexpr std::uint64_t kInsideWordLimit = 64;

}  // namespace

void Session::start_manual_read(Operation& operation, Json& commands) {
  const FieldKind kind = operation.field.kind;
  if (operation.intent.kind == IntentKind::InsideWord) {
    if (kind == FieldKind::Snapshot) operation.read("around", kInsideWordLimit, kInsideWordLimit, commands);
    return;
  }
  if (config_.windows()) {
    if (kind == FieldKind::Snapshot) {
      operation.around_done = true;
      return operation.read("around", kAroundLeft, kAroundRight, commands);
    }
    if (kind == FieldKind::Terminal) return;
  }
  if (operation.field.can_select) operation.read("selection", 0, 0, commands);
}

void Session::read_inside_word(Operation& operation, const Snapshot& snapshot, Json& commands) {
  const std::string& typed = operation.intent.character;
  bool settle = false;
  if (utf16(snapshot.left) < utf16(typed)) {
    word_broken_ = true;
    if (!snapshot.right) return;
    settle = true;
  } else if (snapshot.left.ends_with(typed) && snapshot.right) {
    Json request = config_.request();
    request["key"] = operation.intent.key;
    request["left"] = snapshot.left.substr(0, snapshot.left.size() - typed.size());
    request["right"] = *snapshot.right;
    Json answer;
    try {
      answer = layout_fix::inside_word::inside_word(request);
    } catch (...) {
      return;
    }
    const Json at_caret = answer.is_object() ? answer.value("wordAtCaret", Json()) : Json();
    word_broken_ = at_caret.is_boolean() && at_caret.get<bool>();
    const auto replacement = string_member(answer, "text");
    if (string_member(answer, "action") != "replace" || !replacement) return;
    Edit edit = Edit::make("insideWord", typed, *replacement);
    if (!edit.anchor_suffix(snapshot)) return;
    edit.expected_right = snapshot.right;
    if (config_.setting_true("switchSystemLayout")) edit.switch_to = string_member(answer, "switchTo");
    operation.caret_adjacent = true;
    operation.snapshot = snapshot;
    return prepare(operation, std::move(edit), commands);
  } else {
    word_broken_ = true;
    if (!snapshot.right || snapshot.left.ends_with(typed)) return;
    settle = true;
  }
  // The host may not show the typed letter yet: read again a little later.
  if (settle) {
    operation.settle_read(now_, "around", kInsideWordLimit, kInsideWordLimit, commands);
  }
}

void Session::read_conversion(Operation& operation, const Snapshot& snapshot, Json& commands) {
  const bool selection_case = !operation.around_done && snapshot.selection && !snapshot.selection->empty();
  if (!operation.around_done && !selection_case) {
    if (operation.field.kind == FieldKind::Snapshot) {
      operation.around_done = true;
      operation.read("around", kAroundLeft, kAroundRight, commands);
    }
    return;
  }
  const std::string& source = selection_case ? *snapshot.selection : snapshot.left;
  Json request = config_.request();
  request["current"] = operation.layout_at_start ? Json(*operation.layout_at_start) : Json(nullptr);
  request["asciiCapableLayoutId"] = config_.ascii_layout() ? Json(*config_.ascii_layout()) : Json(nullptr);
  request["text"] = source;
  request["lastWord"] = operation.around_done;
  request["atStart"] = snapshot.at_start;
  request["rightText"] = snapshot.right ? Json(*snapshot.right) : Json(nullptr);
  Json answer;
  try {
    answer = layout_fix::convert::convert(request);
  } catch (...) {
    return;
  }
  const auto converted = string_member(answer, "text");
  if (!converted) return;
  const std::string original = selection_case ? source : string_member(answer, "original").value_or("");
  if (original.empty() || original == *converted) return;
  Edit edit = Edit::make("convert", original, *converted);
  if (selection_case) {
    edit.use_selection = true;
  } else {
    if (!edit.anchor_suffix(snapshot)) return;
    edit.expected_right = snapshot.right;
  }
  edit.paste = layout_fix::transformations::needs_paste(*converted);
  if (config_.setting_true("switchSystemLayout")) edit.switch_to = string_member(answer, "to");
  operation.caret_adjacent = false;
  operation.snapshot = snapshot;
  prepare(operation, std::move(edit), commands);
}

}  // namespace kolvi::keyboard_session
