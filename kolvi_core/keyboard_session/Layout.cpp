// A finished word's layout check: the text read around the caret, the word
// and sentence engines' decisions, and how each decision is followed.
#include "keyboard_session/Providers.h"
#include "keyboard_session/Members.h"
#include "keyboard_session/Session.h"
#include "layout_fix/judge/LayoutJudge.h"
#include "layout_fix/sentence/Sentence.h"
#include "layout_fix/transformations/Triggers.h"
#include "layout_fix/word/Candidates.h"
#include "layout_fix/word/Decide.h"

namespace kolvi::keyboard_session {

namespace {

constexpr std::uint64_t kMaxReadLength = 16384;

// A "TextRead" with "status" "ok" as a snapshot; nothing when malformed.
std::optional<Snapshot> snapshot_of(const Event& reply) {
  Snapshot snapshot;
  const auto token = reply.text("snapshotToken");
  if (!token) return std::nullopt;
  snapshot.token = *token;
  snapshot.left = reply.text("left").value_or("");
  const Json* right_known = reply.field("rightKnown");
  if (right_known && right_known->is_boolean() && right_known->get<bool>()) {
    snapshot.right = reply.text("right");
    if (!snapshot.right) return std::nullopt;
  }
  snapshot.position = reply.text("positionToken");
  snapshot.selection = reply.text("selection");
  const Json* at_start = reply.field("atStart");
  snapshot.at_start = at_start && at_start->is_boolean() && at_start->get<bool>();
  const Json* extra = reply.field("extra");
  std::optional<std::uint64_t> start;
  if (extra && extra->is_object()) {
    snapshot.caret = unsigned_of(member(*extra, "caretUtf16"));
    if (snapshot.caret) {
      const std::size_t left = utf16(snapshot.left);
      if (*snapshot.caret < left) return std::nullopt;
      start = *snapshot.caret - left;
    }
    if (const auto given = unsigned_of(member(*extra, "startUtf16"))) {
      if (start && *start != *given) return std::nullopt;
      start = given;
    }
  }
  if (snapshot.at_start) {
    if (start && *start != 0) return std::nullopt;
    start = 0;
  }
  snapshot.start = start;
  return snapshot;
}

}  // namespace

void Session::text_read(Operation& operation, const Event& reply, Json& commands) {
  const auto status = reply.text("status");
  if (status == "forbidden") {
    reset("forbidden", commands);
    forget_target_access();
    return;
  }
  const auto snapshot = status == "ok" ? snapshot_of(reply) : std::nullopt;
  if (!snapshot) {
    if (operation.intent.kind == IntentKind::Manual && !operation.around_done &&
        (status == "noCaret" || status == "unsupported") && operation.field.kind == FieldKind::Snapshot) {
      operation.around_done = true;
      operation.read("around", kMaxReadLength, 2, commands);
    }
    if (operation.intent.kind == IntentKind::Undo) undo_.reset();
    if (operation.intent.kind == IntentKind::InsideWord) word_broken_ = true;
    return;
  }

  if (operation.intent.kind == IntentKind::Undo && operation.edit) {
    Edit edit = std::move(*operation.edit);
    operation.edit.reset();
    if (undo_ && snapshot->position == undo_->position &&
        (!edit.expected_right || edit.expected_right == snapshot->right) && edit.anchor_suffix(*snapshot)) {
      if (undo_->applied_by_backspace) operation.caret_adjacent = true;
      operation.snapshot = *snapshot;
      prepare(operation, std::move(edit), commands);
    } else {
      undo_.reset();
    }
    return;
  }
  if (operation.anchor_whole_word && operation.edit) {
    Edit edit = std::move(*operation.edit);
    operation.edit.reset();
    operation.anchor_whole_word = false;
    Edit check = edit;
    check.expected += operation.typed_ahead;
    if (anchor_whole_word(check, *snapshot)) {
      edit.range_start = check.range_start;
      edit.range_length = check.range_length;
      edit.range_relative = check.range_relative;
      operation.field.kind = FieldKind::Snapshot;
      operation.snapshot = *snapshot;
      prepare(operation, std::move(edit), commands);
    }
    return;
  }
  if (operation.anchor_on_read && operation.edit) {
    Edit edit = std::move(*operation.edit);
    operation.edit.reset();
    operation.anchor_on_read = false;
    if (edit.anchor_suffix(*snapshot)) {
      operation.snapshot = *snapshot;
      operation.caret_adjacent = true;
      prepare(operation, std::move(edit), commands);
    }
    return;
  }
  if (operation.verifying) {
    if (operation.snapshot && operation.snapshot->left == snapshot->left &&
        Snapshot::same_position(*operation.snapshot, *snapshot)) {
      const auto layout = std::move(operation.pending_switch_to);
      operation.pending_switch_to.reset();
      if (layout) switch_layout(operation, *layout, commands);
    }
    return;
  }
  switch (operation.intent.kind) {
    case IntentKind::InsideWord: return read_inside_word(operation, *snapshot, commands);
    case IntentKind::Manual: return read_conversion(operation, *snapshot, commands);
    case IntentKind::Undo: return;
    case IntentKind::Word: break;
  }
  if (utf16(snapshot->left) > operation.read_length) return;
  const Word& word = operation.intent.word;
  if (!snapshot->left.ends_with(operation.intent.typed)) {
    // The host may not have put the boundary character in yet: wait and read again.
    const auto typed = word_text(word, operation.layout_at_start, false);
    if (!operation.snapshot && !word.started_broken && typed && !typed->empty() && snapshot->left.ends_with(*typed)) {
      operation.settle_read(now_, "before", operation.read_length, 0, commands);
    }
    return;
  }
  if (operation.snapshot && !(Snapshot::same_position(*operation.snapshot, *snapshot) &&
                              snapshot->left.ends_with(operation.snapshot->left))) {
    return;
  }
  Json request = config_.request();
  request["text"] = snapshot->left;
  request["atStart"] = snapshot->at_start;
  request["judgments"] = Json::object();
  operation.layout_request = std::move(request);
  operation.snapshot = *snapshot;
  evaluate_layout(operation, commands);
}

void Session::start_word_check(Operation& operation, Json& commands) {
  const FieldKind kind = operation.field.kind;
  if (kind == FieldKind::Terminal) drop_history();
  const Word& word = operation.intent.word;
  if ((word.boundary == "tab" || word.boundary == "enter") && !operation.field.multiline) return;
  if (kind == FieldKind::Snapshot) return operation.read("before", operation.read_length, 0, commands);
  if (kind != FieldKind::Keys && kind != FieldKind::Terminal) return;
  if (word.keys.empty() || !operation.field.can_backspace || word.started_broken) return;
  const bool terminal = kind == FieldKind::Terminal;
  if (terminal && (!config_.capabilities().terminal_fallback || operation.intent.typed != " " || word.previous_boundary)) {
    return;
  }
  operation.layout_request = word_request(word, terminal);
  word_candidates(operation, commands);
}

void Session::word_candidates(Operation& operation, Json& commands) {
  Json answer;
  try {
    answer = layout_fix::word::candidates(operation.layout_request);
  } catch (...) {
    return;
  }
  if (const auto skip = string_member(answer, "skip")) {
    if (*skip == "skipLayout" && operation.field.kind != FieldKind::Terminal) return start_typo(operation, commands);
    drop_history();
    return;
  }
  auto questions = providers::layout_questions(answer);
  if (!questions.empty()) return ask_spelling(operation, std::move(questions), true, commands);
  operation.layout_request["known"] = Json::array();
  evaluate_layout(operation, commands);
}

void Session::evaluate_layout(Operation& operation, Json& commands) {
  const bool word = operation.intent.kind == IntentKind::Word;
  std::optional<Json> decision;
  bool from_template = false;
  if (operation.snapshot && word && (operation.intent.typed == "\n" || operation.intent.typed == " ")) {
    try {
      decision = layout_fix::transformations::decide(operation.snapshot->left, operation.snapshot->at_start,
                                                     &config_.setting("transformations"));
    } catch (...) {
      decision.reset();
    }
    from_template = decision.has_value();
  }
  if (!decision) {
    try {
      if (!operation.snapshot) {
        decision = layout_fix::word::decide(operation.layout_request);
      } else {
        if (word && operation.intent.word.boundary == "enter" && !config_.setting_true("onEnterTab")) return;
        decision = layout_fix::sentence::sentence(operation.layout_request);
      }
    } catch (...) {
      return;
    }
  }
  if (!decision || !decision->is_object()) return;

  const bool terminal = operation.field.kind == FieldKind::Terminal;
  const auto action = string_member(*decision, "action");
  if (action == "keep") {
    if (!terminal) start_typo(operation, commands);
  } else if (action == "check") {
    if (operation.layout_request.contains("known")) return;
    auto questions = providers::layout_questions(*decision);
    if (!questions.empty()) ask_spelling(operation, std::move(questions), true, commands);
  } else if (action == "switchLayout") {
    const auto layout = string_member(*decision, "switchTo");
    if (terminal || !layout) return;
    if (!operation.snapshot) return switch_layout(operation, *layout, commands);
    operation.pending_switch_to = layout;
    operation.verifying = true;
    operation.read("verify", operation.read_length, 0, commands);
  } else if (action == "readMore") {
    if (!operation.snapshot || operation.read_length >= kMaxReadLength) return;
    operation.read_length = std::min(operation.read_length * 2, kMaxReadLength);
    operation.read("before", operation.read_length, 0, commands);
  } else if (action == "askJudge") {
    const auto offset = unsigned_of(member(*decision, "offset"));
    if (terminal) return;
    if (!config_.capabilities().layout_judge) {
      if (operation.field.kind == FieldKind::Snapshot) finish_layout_judge(operation, offset, "A", commands);
      return;
    }
    Json question;
    try {
      question = layout_fix::judge::layout_judge_question(*decision);
    } catch (...) {
      return;
    }
    if (!question.is_object()) return;
    const std::uint64_t deadline = saturating_add(now_, 300);
    operation.judge_offset = offset;
    operation.request(5, "RunLocalModel",
                      Json{{"kind", "chooseLayout"}, {"question", question.value("text", Json())},
                           {"instruction", question.value("instruction", Json())}, {"deadlineMs", deadline}},
                      commands);
    operation.timed(deadline, "chooseLayout", commands);
  } else if (action == "replace") {
    replace_decision(operation, *decision, from_template, commands);
  }
}

void Session::replace_decision(Operation& operation, const Json& decision, bool from_template, Json& commands) {
  const auto replacement = string_member(decision, "text");
  if (!replacement) return;
  Edit edit;
  if (operation.snapshot) {
    const auto original = string_member(decision, "original");
    const auto start = unsigned_of(member(decision, "start"));
    const auto length = unsigned_of(member(decision, "length"));
    const std::string& left = operation.snapshot->left;
    if (!original || !start || !length || *start > utf16(left) || *length > utf16(left) - *start) return;
    if (utf16_slice(left, *start, *start + *length) != original || *start + *length != utf16(left)) return;
    edit = Edit::make(from_template ? "transformation" : "layout", *original, *replacement);
    if (!edit.anchor_suffix(*operation.snapshot)) return;
    const Json* paste = member(decision, "paste");
    edit.paste = paste && paste->is_boolean() && paste->get<bool>();
  } else {
    const Json* undo = member(decision, "undo");
    const auto undo_text = undo ? string_member(*undo, "text") : std::nullopt;
    const auto count = unsigned_of(member(decision, "deleteCount"));
    if (!undo_text || !count || *count != utf16(*undo_text)) return;
    if (operation.field.kind == FieldKind::Terminal && !same_observed_word(operation, *undo_text)) return;
    edit = Edit::make("layout", *undo_text, *replacement);
  }
  const auto switch_to = string_member(decision, "switchTo");
  if (config_.setting_true("switchSystemLayout")) edit.switch_to = switch_to;
  if (from_template) return prepare(operation, std::move(edit), commands);
  try_combined(operation, std::move(edit), switch_to, commands);
}

bool Session::same_observed_word(const Operation& operation, const std::string& text) const {
  if (operation.intent.kind != IntentKind::Word) return false;
  return word_text(operation.intent.word, operation.layout_at_start, true) == text;
}

}  // namespace kolvi::keyboard_session
