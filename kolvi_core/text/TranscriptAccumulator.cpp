#include "text/TranscriptAccumulator.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "json/Fields.h"
#include "text/UnicodeText.h"

namespace kolvi::text {

namespace {

// The length of the accumulated text when the caller sends it as a
// non-negative integer; anything else asks for the long form.
std::optional<std::uint64_t> short_form_length(const Json& request) {
  const Json* length = json::member(request, "stateTextLength");
  if (length == nullptr || !length->is_number_integer()) return std::nullopt;
  if (length->is_number_unsigned()) return length->get<std::uint64_t>();
  const auto value = length->get<std::int64_t>();
  if (value < 0) return std::nullopt;
  return static_cast<std::uint64_t>(value);
}

Json segment(const Json& request, std::string_view piece, std::uint64_t start) {
  return Json{{"text", piece},
              {"textStart", start},
              {"textLength", utf16_length(piece)},
              {"start", json::require_number(request, "start")},
              {"duration", json::require_number(request, "duration")},
              {"confidence", json::require_number(request, "confidence")}};
}

Json append_short(const Json& request, std::string_view piece, std::uint64_t length) {
  if (piece.empty()) return Json{{"segment", nullptr}, {"separator", ""}};
  const std::string_view separator = length > 0 ? " " : "";
  if (length > std::numeric_limits<std::uint64_t>::max() - separator.size()) throw RequestRefused{};
  return Json{{"segment", segment(request, piece, length + separator.size())}, {"separator", separator}};
}

Json append_long(const Json& request, std::string_view piece) {
  const Json* state = json::member(request, "state");
  if (state == nullptr || !state->is_object()) throw RequestRefused{};
  const Json* text = json::member(*state, "text");
  const Json* segments = json::member(*state, "segments");
  if (text == nullptr || !text->is_string() || segments == nullptr || !segments->is_array()) {
    throw RequestRefused{};
  }
  const auto& accumulated = text->get_ref<const std::string&>();
  if (piece.empty()) return Json{{"text", accumulated}, {"segments", *segments}};

  const std::string_view separator = accumulated.empty() ? "" : " ";
  Json grown = *segments;
  grown.push_back(segment(request, piece, utf16_length(accumulated) + separator.size()));
  std::string joined = accumulated;
  joined.append(separator).append(piece);
  return Json{{"text", std::move(joined)}, {"segments", std::move(grown)}};
}

}  // namespace

Json transcript_accumulator_append(const Json& request) {
  json::require_object(request);
  const auto text = json::require_string(request, "text");
  const auto piece = trim(text);
  if (const auto length = short_form_length(request)) return append_short(request, piece, *length);
  return append_long(request, piece);
}

}  // namespace kolvi::text
