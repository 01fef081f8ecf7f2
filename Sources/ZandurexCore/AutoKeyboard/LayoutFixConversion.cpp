#include "AutoKeyboard/LayoutFixConversion.h"

#include "AutoKeyboard/LayoutFixCore.h"
#include "AutoKeyboard/LayoutFixJSON.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {
namespace {

constexpr std::string_view door = "kolvi_layout_fix_convert";

struct ConvertRequest {
  std::string text;
  std::string from;
  std::string to;
  std::vector<LayoutFixLayout> layouts;
};
ZANDUREX_JSON_RECORD_WRITER(ConvertRequest, text, from, to, layouts)

struct ConvertAnswer {
  std::string text;
};
ZANDUREX_JSON_RECORD(ConvertAnswer, text)

// Without "from" and "to" the core picks both layouts from the letters.
struct ByLettersRequest {
  std::string text;
  std::optional<std::string> current;
  std::vector<std::string> pairs;
  std::optional<std::string> preferredCyrillic;
  std::optional<std::string> asciiCapableLayoutId;
  std::vector<LayoutFixLayout> layouts;
  bool lastWord;
  bool atStart;
  std::optional<std::string> rightText;
};

void to_json(nlohmann::ordered_json& json, const ByLettersRequest& request) {
  json = nlohmann::ordered_json::object();
  json["text"] = request.text;
  putPresent(json, "current", request.current);
  json["pairs"] = request.pairs;
  putPresent(json, "preferredCyrillic", request.preferredCyrillic);
  putPresent(json, "asciiCapableLayoutId", request.asciiCapableLayoutId);
  json["layouts"] = request.layouts;
  json["lastWord"] = request.lastWord;
  json["atStart"] = request.atStart;
  putPresent(json, "rightText", request.rightText);
}

// "from" and "to" are null when the core found nothing to convert.
struct ByLettersAnswer {
  std::string text;
  std::optional<std::string> from;
  std::optional<std::string> to;
  std::optional<std::int64_t> startUTF16;
  std::optional<std::string> original;
};

void from_json(const nlohmann::json& json, ByLettersAnswer& answer) {
  answer.text = json.at("text").get<std::string>();
  getPresent(json, "from", answer.from);
  getPresent(json, "to", answer.to);
  getPresent(json, "startUTF16", answer.startUTF16);
  getPresent(json, "original", answer.original);
}

}  // namespace

std::optional<std::string> LayoutFixCore::convert(const std::string& text, const std::string& from,
                                                  const std::string& to,
                                                  const std::vector<LayoutFixLayout>& layouts) const {
  const auto answer =
      CoreBridge::tolerated<ConvertAnswer>(kolvi_layout_fix_convert, ConvertRequest{text, from, to, layouts}, door);
  if (!answer) return std::nullopt;
  return answer->text;
}

std::optional<LayoutFixConversion> LayoutFixDeciding::convertByLetters(
    const std::string& text, const std::optional<std::string>& current, const std::vector<std::string>& pairs,
    const std::optional<std::string>& preferredCyrillic, const std::optional<std::string>& asciiCapableLayoutID,
    const std::vector<LayoutFixLayout>& layouts, bool lastWord, bool atStart,
    const std::optional<std::string>& rightText) const {
  const ByLettersRequest request{text,    current,  pairs,   preferredCyrillic, asciiCapableLayoutID,
                                 layouts, lastWord, atStart, rightText};
  const auto answer = CoreBridge::tolerated<ByLettersAnswer>(kolvi_layout_fix_convert, request, door);
  if (!answer || !answer->from || !answer->to) return std::nullopt;
  return LayoutFixConversion{answer->text, *answer->from, *answer->to, answer->startUTF16, answer->original};
}

}  // namespace zandurex
