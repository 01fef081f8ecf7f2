#include "onboarding/AboutQuestions.h"

#include <algorithm>
#include <string>

#include "json/Fields.h"

namespace kolvi::onboarding {

namespace {

// A string is one candidate; an array gives its strings; anything else none.
std::vector<std::string> candidates(const Json& object, std::string_view key) {
  std::vector<std::string> found;
  const Json* value = json::member(object, key);
  if (value == nullptr) return found;
  if (value->is_string()) found.push_back(value->get<std::string>());
  if (value->is_array()) {
    for (const auto& element : *value) {
      if (element.is_string()) found.push_back(element.get<std::string>());
    }
  }
  return found;
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

Json answer(const AboutQuestion& question, const std::vector<std::string>& given) {
  if (question.multiple) {
    Json chosen = Json::array();
    for (const auto option : question.options) {
      if (contains(given, option)) chosen.push_back(option);
    }
    return chosen.empty() ? Json(nullptr) : chosen;
  }
  for (const auto& candidate : given) {
    if (std::find(question.options.begin(), question.options.end(), candidate) != question.options.end()) {
      return candidate;
    }
  }
  return nullptr;
}

}  // namespace

const std::array<AboutQuestion, 3>& about_questions() {
  static const std::array<AboutQuestion, 3> questions = {{
      {"purposes", true, {"messages", "english", "meetings", "lectures", "subtitles", "prompts", "other"}},
      {"occupation", false, {"engineering", "lead", "sales_support", "content", "student", "other"}},
      {"source", false, {"google_ads", "youtube", "search", "referral", "social", "other"}},
  }};
  return questions;
}

Json about_answers(const Json& request) {
  const Json& object = json::require_object(request);
  Json answers = Json::object();
  for (const auto& question : about_questions()) {
    Json value = answer(question, candidates(object, question.key));
    if (!value.is_null()) answers[std::string(question.key)] = std::move(value);
  }
  return Json{{"answers", answers.empty() ? Json(nullptr) : std::move(answers)}};
}

}  // namespace kolvi::onboarding
