#include "phrase_lines/PhraseLines.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::phrase_lines {

Json blocks(const Json& request) {
  const Json& object = json::require_object(request);
  const auto text = json::require_string(object, "text");
  Json lines = Json::array();
  if (text.empty()) return Json{{"lines", std::move(lines)}};
  // A carriage return stays part of its line.
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto feed = std::min(text.find('\n', start), text.size());
    const std::string_view line = std::string_view(text).substr(start, feed - start);
    lines.push_back(Json{{"text", line}, {"translatable", !text::trim(line).empty()}});
    start = feed + 1;
  }
  return Json{{"lines", std::move(lines)}};
}

Json join(const Json& request) {
  const Json& object = json::require_object(request);
  const auto lines = json::optional_string_array(object, "lines");
  if (!lines) throw RequestRefused{};
  std::string text;
  for (std::size_t i = 0; i < lines->size(); ++i) {
    if (i > 0) text.push_back('\n');
    text += (*lines)[i];
  }
  return Json{{"text", std::move(text)}};
}

}  // namespace kolvi::phrase_lines
