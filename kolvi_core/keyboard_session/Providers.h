#pragma once
// The questions a keyboard session asks its host's spell checker and small
// models, and the reading of their answers.
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"
#include "keyboard_session/Event.h"
#include "keyboard_session/Operation.h"

namespace kolvi::keyboard_session::providers {

// A spelling question numbered "q1", "q2", … by its position.
Question question(std::size_t index, const std::string& language, const std::string& word, const std::string& kind);
// "known" (and "correction" for close words) questions of a decision's "check".
std::vector<Question> layout_questions(const Json& decision);
// "a" … "z", then "option27", "option28", …
std::string option_id(std::size_t index);
// The unique answer carrying the question's id, or null.
const Json* answer(const Json* answers, const Question& question);
// One finite score per option, or nothing when any is missing.
std::optional<std::vector<double>> scores(const Event& reply, std::size_t count);
// The recheck's winner: the best-scored option after the first (the word as
// it stands; the earlier option wins a tie), when it leads the first by 3 or more.
std::optional<std::size_t> recheck_winner(const std::vector<double>& scores);
// The string elements of an array, in order; anything else gives none.
std::vector<std::string> strings(const Json* value);

}  // namespace kolvi::keyboard_session::providers
