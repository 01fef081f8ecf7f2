#pragma once
// Spoken punctuation and editing commands: the command record, its kinds and
// the built-in table that is also the default list of the dictation settings.
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"

namespace kolvi::text {

struct VoiceCommand {
  std::string spoken;     // matched case-insensitively as whole words
  std::string insertion;  // written in its place; unused by edit commands
  bool enabled = true;
};

enum class EditKind { DeleteWord, DeleteSentence, DeleteAll };

// How an insertion is placed: a line break swallows the blank after the
// phrase, a dash absorbs the hyphens around it.
enum class InsertionKind { Plain, LineBreak, Dash };

// The edit a command stands for, if its phrase is one of the delete phrases.
std::optional<EditKind> edit_kind(const VoiceCommand& command);
InsertionKind insertion_kind(const VoiceCommand& command);
// "точка" and "разделитель" are also ordinary words.
bool is_ambiguous(const VoiceCommand& command);

// The built-in table, longer phrases before the shorter ones they contain.
const std::vector<VoiceCommand>& default_commands();

// An array of {"spoken", "insertion", "enabled"} objects; anything else
// refuses the request.
std::vector<VoiceCommand> parse_commands(const Json& value);

}  // namespace kolvi::text
