#include "keyboard_session/Providers.h"

#include <cmath>

#include "keyboard_session/Members.h"
#include "keyboard_session/Session.h"
#include "layout_fix/judge/LayoutJudge.h"

namespace kolvi::keyboard_session {

namespace providers {

namespace {

constexpr double kRecheckMargin = 3.0;

}  // namespace

Question question(std::size_t index, const std::string& language, const std::string& word, const std::string& kind) {
  return Question{"q" + std::to_string(index + 1), language, word, kind};
}

std::vector<Question> layout_questions(const Json& decision) {
  std::vector<Question> questions;
  const Json* check = decision.is_object() && decision.contains("check") ? &decision.at("check") : nullptr;
  if (!check || !check->is_array()) return questions;
  std::size_t index = 0;
  for (const Json& element : *check) {
    const auto word = string_member(element, "word");
    const auto language = string_member(element, "language");
    const bool close = element.is_object() && element.value("close", Json()) == Json(true);
    if (word && language) {
      questions.push_back(question(index, *language, *word, "known"));
      if (close) questions.push_back(question(index + 1, *language, *word, "correction"));
    }
    index += close ? 2 : 1;
  }
  return questions;
}

std::string option_id(std::size_t index) {
  if (index < 26) return std::string(1, static_cast<char>('a' + index));
  return "option" + std::to_string(index + 1);
}

const Json* answer(const Json* answers, const Question& question) {
  if (!answers || !answers->is_array()) return nullptr;
  const Json* found = nullptr;
  for (const Json& element : *answers) {
    if (string_member(element, "id") != question.id) continue;
    if (found) return nullptr;
    found = &element;
  }
  return found;
}

std::optional<std::vector<double>> scores(const Event& reply, std::size_t count) {
  const Json* values = reply.field("scores");
  if (reply.text("status") != "ok" || !values || !values->is_object()) return std::nullopt;
  std::vector<double> read;
  for (std::size_t i = 0; i < count; ++i) {
    const auto found = values->find(option_id(i));
    if (found == values->end() || !found->is_number()) return std::nullopt;
    const double value = found->get<double>();
    if (!std::isfinite(value)) return std::nullopt;
    read.push_back(value);
  }
  return read;
}

std::optional<std::size_t> recheck_winner(const std::vector<double>& scores) {
  if (scores.size() < 2) return std::nullopt;
  std::size_t best = 1;
  for (std::size_t i = 2; i < scores.size(); ++i) {
    if (scores[i] > scores[best]) best = i;
  }
  if (!(scores[best] - scores[0] >= kRecheckMargin)) return std::nullopt;
  return best;
}

std::vector<std::string> strings(const Json* value) {
  std::vector<std::string> read;
  if (!value || !value->is_array()) return read;
  for (const Json& element : *value) {
    if (element.is_string()) read.push_back(element.get<std::string>());
  }
  return read;
}

}  // namespace providers

namespace {

constexpr std::uint64_t kSpellingMs = 15;
constexpr std::uint64_t kScorerMs = 250;

std::optional<bool> known_of(const Json* answer) {
  if (!answer || !answer->is_object()) return std::nullopt;
  const auto found = answer->find("known");
  return found != answer->end() && found->is_boolean() ? std::optional<bool>(found->get<bool>()) : std::nullopt;
}

}  // namespace

void Session::ask_spelling(Operation& operation, std::vector<Question> questions, bool for_layout, Json& commands) {
  const std::uint64_t deadline = saturating_add(now_, kSpellingMs);
  Json list = Json::array();
  for (const Question& q : questions) {
    list.push_back(Json{{"id", q.id}, {"language", q.language}, {"word", q.word}, {"kind", q.kind}});
  }
  operation.questions = std::move(questions);
  operation.request(for_layout ? 4 : 6, "CheckSpelling", Json{{"questions", std::move(list)}, {"deadlineMs", deadline}},
                    commands);
  operation.timed(deadline, "spelling", commands);
}

void Session::score(Operation& operation, const std::string& kind, Json payload, const std::vector<std::string>& options,
                    Json& commands) {
  const std::uint64_t deadline = saturating_add(now_, kScorerMs);
  payload["deadlineMs"] = deadline;
  payload["kind"] = kind;
  if (const auto& model = config_.capabilities().typo_model_id) payload["modelId"] = *model;
  Json list = Json::array();
  for (std::size_t i = 0; i < options.size(); ++i) list.push_back(Json{{"id", providers::option_id(i)}, {"text", options[i]}});
  payload["options"] = std::move(list);
  operation.options = options;
  operation.request(kind == "scoreTypo" ? 7 : 8, "RunLocalModel", std::move(payload), commands);
  operation.timed(deadline, kind, commands);
}

void Session::provider_reply(Operation& operation, int stage, const Event* reply, Json& commands) {
  const Json* answers = reply ? reply->field("answers") : nullptr;
  const auto& questions = operation.questions;
  switch (stage) {
    case 4: {
      Json known = Json::array();
      for (const Question& q : questions) {
        if (q.kind != "known") continue;
        const auto is_known = known_of(providers::answer(answers, q));
        if (!is_known) continue;
        Json correction = nullptr;
        for (const Question& c : questions) {
          if (c.kind != "correction" || c.word != q.word || c.language != q.language) continue;
          const Json* a = providers::answer(answers, c);
          if (a && a->is_object() && a->contains("correction") && a->at("correction").is_string()) correction = a->at("correction");
        }
        known.push_back(Json{{"language", q.language}, {"word", q.word}, {"known", *is_known}, {"correction", correction}});
      }
      operation.layout_request["known"] = std::move(known);
      return evaluate_layout(operation, commands);
    }
    case 6: {
      const auto typed_known = questions.size() >= 2 ? known_of(providers::answer(answers, questions[0])) : std::nullopt;
      if (!typed_known) {
        if (operation.pending_layout_edit) {
          Edit edit = std::move(*operation.pending_layout_edit);
          operation.pending_layout_edit.reset();
          return prepare(operation, std::move(edit), commands);
        }
        return start_recheck(operation, commands);
      }
      bool known_elsewhere = false;
      Json variants = Json::array();
      for (const Question& q : questions) {
        const bool yes = known_of(providers::answer(answers, q)) == true;
        if (q.kind == "knownOther" && yes) known_elsewhere = true;
        if (q.kind == "knownVariant" && yes) variants.push_back(q.word);
      }
      const Json* guesses = providers::answer(answers, questions[1]);
      operation.typo_request["typedKnown"] = *typed_known || known_elsewhere;
      operation.typo_request["guesses"] =
          providers::strings(guesses && guesses->is_object() && guesses->contains("guesses") ? &guesses->at("guesses") : nullptr);
      operation.typo_request["known"] = std::move(variants);
      return evaluate_typo(operation, commands);
    }
    case 5: {
      std::string choice = operation.field.kind == FieldKind::Keys ? "B" : "A";
      const auto text = reply ? reply->text("answer") : std::nullopt;
      if (reply && reply->text("status") == "ok" && text) {
        try {
          const Json parsed = layout_fix::judge::layout_judge_parse(Json{{"answer", *text}});
          const Json picked = parsed.value("choice", Json());
          if (picked == "a") choice = "A";
          else if (picked == "b") choice = "B";
        } catch (...) {
          // An unreadable verdict keeps the default choice.
        }
      }
      return finish_layout_judge(operation, operation.judge_offset, choice, commands);
    }
    case 7: {
      const auto read = reply ? providers::scores(*reply, operation.options.size()) : std::nullopt;
      if (read) operation.typo_request["scores"] = *read;
      else operation.typo_request["scorer"] = nullptr;
      return evaluate_typo(operation, commands);
    }
    case 8: {
      const auto read = reply ? providers::scores(*reply, operation.options.size()) : std::nullopt;
      if (read && read->size() >= 2) recheck_verdict(operation, *read, commands);
      return;
    }
    default:
      return;
  }
}

void Session::finish_layout_judge(Operation& operation, std::optional<std::uint64_t> offset, const std::string& choice,
                                  Json& commands) {
  Json& request = operation.layout_request;
  if (offset) {
    if (!request.contains("judgments") || !request["judgments"].is_object()) request["judgments"] = Json::object();
    const std::string key = std::to_string(*offset);
    if (request["judgments"].contains(key)) return;
    request["judgments"][key] = choice;
  } else {
    if (request.contains("judge") && !request["judge"].is_null()) return;
    request["judge"] = choice;
  }
  evaluate_layout(operation, commands);
}

}  // namespace kolvi::keyboard_session
