// The typo check of a kept word, a typo fix combined with a layout fix, and
// the later recheck of an automatic typo fix against the words typed after it.
#include "keyboard_session/Providers.h"
#include "keyboard_session/Members.h"
#include "keyboard_session/Session.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/typo/TypoDecide.h"
#include "layout_fix/typo_recheck/TypoRecheck.h"

namespace kolvi::keyboard_session {

namespace {

namespace text = layout_fix::text;

constexpr std::size_t kVerifyLimit = 64;
constexpr std::uint32_t kMaxRecheckAttempts = 3;

std::optional<std::string> undo_text(const Json& decision) {
  const Json* undo = member(decision, "undo");
  return undo ? string_member(*undo, "text") : std::nullopt;
}

Json answer_of(Json (*rule)(const Json&), const Json& request) {
  try {
    return rule(request);
  } catch (...) {
    return nullptr;
  }
}

Json verify_read(const std::string& expected) {
  return Json{{"mode", "verify"}, {"leftLimitUtf16", kVerifyLimit}, {"rightLimitUtf16", 0}, {"expectedSuffix", expected}};
}

}  // namespace

bool anchor_whole_word(Edit& edit, const Snapshot& snapshot) {
  if (!snapshot.left.ends_with(edit.expected)) return false;
  const std::u32string before = text::utf32(std::string_view(snapshot.left).substr(0, snapshot.left.size() - edit.expected.size()));
  if (!before.empty() && text::is_letter(before.back())) return false;
  if (before.empty() && !snapshot.at_start) return false;
  return edit.anchor_suffix(snapshot);
}

void Session::start_typo(Operation& operation, Json& commands) {
  const Word& word = operation.intent.word;
  if (operation.intent.kind != IntentKind::Word || !config_.setting_true("fixTypos") || word.started_broken ||
      word.keys.empty()) {
    return start_recheck(operation, commands);
  }
  operation.typo_request = word_request(word, false);
  const auto& model = config_.capabilities().typo_model_id;
  if (config_.setting_true("fixTyposWithContext") && model) operation.typo_request["scorer"] = *model;
  evaluate_typo(operation, commands);
}

void Session::try_combined(Operation& operation, Edit edit, const std::optional<std::string>& switch_to, Json& commands) {
  const Word& word = operation.intent.word;
  if (!config_.setting_true("fixTypos") || operation.field.kind == FieldKind::Terminal || !switch_to ||
      operation.intent.kind != IntentKind::Word || word.started_broken || word.keys.empty()) {
    return prepare(operation, std::move(edit), commands);
  }
  operation.typo_request = word_request(word, false);
  operation.typo_request["active"] = *switch_to;
  operation.pending_layout_edit = std::move(edit);
  evaluate_typo(operation, commands);
}

void Session::evaluate_typo(Operation& operation, Json& commands) {
  const Json decision = answer_of(layout_fix::typo::typo, operation.typo_request);
  const auto action = string_member(decision, "action");
  const auto undo = undo_text(decision);
  const auto replacement = string_member(decision, "text");
  if (action == "replace" && undo && replacement) {
    Edit edit;
    if (!operation.pending_layout_edit) {
      edit = Edit::make("typo", *undo, *replacement);
      if (operation.snapshot && !anchor_whole_word(edit, *operation.snapshot)) return start_recheck(operation, commands);
      edit.alternatives = providers::strings(member(decision, "alternatives"));
      operation.caret_adjacent = true;
    } else {
      edit = std::move(*operation.pending_layout_edit);
      operation.pending_layout_edit.reset();
      if (edit.replacement.ends_with(*undo)) {
        edit.replacement = edit.replacement.substr(0, edit.replacement.size() - undo->size()) + *replacement;
        edit.reason = "layoutTypo";
      }
    }
    if (operation.intent.kind == IntentKind::Word) edit.word_time = operation.intent.word.time;
    if (edit.reason == "typo" && !operation.snapshot) {
      // A field read only by keys: read the word back before touching it.
      const std::string expected = edit.expected + operation.typed_ahead;
      if (utf16(expected) > kVerifyLimit - 1) return;
      operation.edit = std::move(edit);
      operation.anchor_whole_word = true;
      return operation.request(2, "ReadText", verify_read(expected), commands);
    }
    return prepare(operation, std::move(edit), commands);
  }
  if (action == "score") {
    const Json* left = member(decision, "left");
    return score(operation, "scoreTypo", Json{{"context", {{"before", left ? *left : Json("")}, {"after", ""}}}},
                 providers::strings(member(decision, "candidates")), commands);
  }
  const auto word = string_member(decision, "word");
  const auto language = string_member(decision, "language");
  if (action == "ask" && word && language) {
    std::vector<Question> questions;
    const auto add = [&](const std::string& lang, const std::string& text, const char* kind) {
      questions.push_back(providers::question(questions.size(), lang, text, kind));
    };
    add(*language, *word, "known");
    add(*language, *word, "guesses");
    std::vector<std::string> others;
    for (const std::string& other : config_.capabilities().personal_spellcheck_languages) {
      if (other == *language || std::find(others.begin(), others.end(), other) != others.end()) continue;
      others.push_back(other);
      add(other, *word, "knownOther");
    }
    for (const std::string& variant : providers::strings(member(decision, "variants"))) add(*language, variant, "knownVariant");
    return ask_spelling(operation, std::move(questions), false, commands);
  }
  if (operation.pending_layout_edit) {
    Edit edit = std::move(*operation.pending_layout_edit);
    operation.pending_layout_edit.reset();
    return prepare(operation, std::move(edit), commands);
  }
  start_recheck(operation, commands);
}

void Session::start_recheck(Operation& operation, Json& commands) {
  if (!config_.setting_true("fixTyposWithContext") || !config_.capabilities().typo_model_id ||
      operation.field.kind != FieldKind::Snapshot || !recheck_) {
    return;
  }
  std::size_t index = 0;
  while (index < history_.size() && history_[index].time != recheck_->word_time) ++index;
  if (index == history_.size()) return;
  if (recheck_->layout != operation.layout_at_start || index == 0 || index > 3 ||
      recheck_->attempts >= kMaxRecheckAttempts) {
    recheck_.reset();
    return;
  }
  ++recheck_->attempts;
  Json request = config_.request();
  request["word"] = recheck_->word;
  request["typed"] = recheck_->typed;
  request["alternatives"] = recheck_->alternatives;
  request["boundary"] = history_[index].boundary;
  request["spaceAfter"] = history_[index].space_after;
  Json after = Json::array();
  for (std::size_t i = index; i-- > 0;) after.push_back(history_[i].history_entry());
  Json older = Json::array();
  for (std::size_t i = index + 1; i < history_.size(); ++i) older.push_back(history_[i].history_entry());
  request["after"] = std::move(after);
  request["history"] = std::move(older);

  const Json answer = answer_of(layout_fix::typo_recheck::typo_recheck, request);
  if (string_member(answer, "action") != "askJudge") return;
  const auto options = providers::strings(member(answer, "options"));
  const Json* after_text = member(answer, "after");
  const std::size_t after_length = after_text && after_text->is_string() ? utf16(after_text->get<std::string>()) : 0;
  if (options.size() < 2 || options.size() > 16 || utf16(recheck_->word) + after_length > kVerifyLimit) return;
  const Json* before = member(answer, "before");
  operation.typo_request = std::move(request);
  score(operation, "scoreRecheck",
        Json{{"context", {{"before", before ? *before : Json(nullptr)}, {"after", after_text ? *after_text : Json(nullptr)}}}},
        options, commands);
}

void Session::recheck_verdict(Operation& operation, const std::vector<double>& scores, Json& commands) {
  const auto winner = providers::recheck_winner(scores);
  if (!recheck_ || !winner || *winner >= operation.options.size()) return;
  const std::size_t best = *winner;
  Json request = operation.typo_request;
  request["judge"] = operation.options[best];
  const Json answer = answer_of(layout_fix::typo_recheck::typo_recheck, request);
  const auto undo = undo_text(answer);
  const auto replacement = string_member(answer, "text");
  if (!undo || !replacement || !undo->starts_with(recheck_->typed)) return;
  const std::string tail = undo->substr(recheck_->typed.size());
  const std::string expected = recheck_->word + tail;
  const auto count = unsigned_of(member(answer, "deleteCount"));
  if (!count || *count != utf16(expected) || *count > kVerifyLimit || !replacement->ends_with(tail)) return;
  Edit edit = Edit::make("recheck", expected, *replacement);
  edit.recheck_word = replacement->substr(0, replacement->size() - tail.size());
  edit.word_time = recheck_->word_time;
  operation.snapshot.reset();
  operation.edit = std::move(edit);
  operation.anchor_on_read = true;
  operation.request(2, "ReadText", verify_read(expected), commands);
}

}  // namespace kolvi::keyboard_session
