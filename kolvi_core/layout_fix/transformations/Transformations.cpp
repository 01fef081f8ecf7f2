#include "layout_fix/transformations/Transformations.h"

#include <algorithm>

#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::transformations {

namespace {

bool control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::string string_member(const Json& request, const char* name) {
  if (!request.is_object()) return {};
  const auto found = request.find(name);
  return found != request.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Json as_list(const std::vector<Pair>& pairs) {
  Json list = Json::array();
  for (const auto& pair : pairs) list.push_back({{"from", pair.from}, {"to", pair.to}});
  return list;
}

}  // namespace

bool valid_pair(std::string_view from, std::string_view to) {
  const auto f = text::utf32(from);
  if (f.empty() || f.size() > 256 || std::any_of(f.begin(), f.end(), control)) return false;
  const auto t = text::utf32(to);
  if (text::trim(t).empty()) return false;
  if (std::any_of(t.begin(), t.end(), [](char32_t c) { return c != U'\t' && c != U'\n' && control(c); })) return false;
  return from != to;
}

bool needs_paste(std::string_view text) {
  return text.find_first_of("\t\n") != std::string_view::npos || text::utf32(text).size() > 100;
}

std::optional<Pair> clean_pair(const Json& element) {
  if (!element.is_object()) return std::nullopt;
  const auto from = element.find("from");
  const auto to = element.find("to");
  if (from == element.end() || to == element.end() || !from->is_string() || !to->is_string()) return std::nullopt;
  Pair pair{text::trim(from->get_ref<const std::string&>()), to->get<std::string>(), 0};
  if (!valid_pair(pair.from, pair.to)) return std::nullopt;
  pair.length = text::utf16_length(pair.to);
  return pair;
}

std::vector<Pair> clean_pairs(const Json* list) {
  std::vector<Pair> pairs;
  if (list == nullptr || !list->is_array()) return pairs;
  for (const auto& element : *list) {
    auto pair = clean_pair(element);
    if (!pair || pair->length > kMaxReplacement) continue;
    if (std::any_of(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.from == pair->from; })) continue;
    pairs.push_back(std::move(*pair));
  }
  return pairs;
}

std::vector<Pair> limited_pairs(const Json* list) {
  std::vector<Pair> taken;
  std::size_t total = 0;
  for (auto& pair : clean_pairs(list)) {
    if (taken.size() == kMaxCount || total + pair.length > kMaxTotal) break;
    total += pair.length;
    taken.push_back(std::move(pair));
  }
  return taken;
}

Json canonical(const Json* list) { return as_list(limited_pairs(list)); }

Json check(const Json& request) {
  const auto from = text::trim(string_member(request, "from"));
  // CR LF and lone CR become line feeds.
  const std::string raw = string_member(request, "to");
  std::string to;
  to.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\r') to.push_back(raw[i]);
    else if (i + 1 >= raw.size() || raw[i + 1] != '\n') to.push_back('\n');
  }
  if (!valid_pair(from, to)) return Json{{"result", "invalid"}};
  const auto length = text::utf16_length(to);
  if (length > kMaxReplacement) return Json{{"result", "tooLong"}, {"limit", kMaxReplacement}};
  const Json* current = request.is_object() && request.contains("transformations") ? &request["transformations"] : nullptr;
  auto pairs = clean_pairs(current);
  const auto same = [&](const std::string& trigger) {
    return std::find_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.from == trigger; });
  };
  const Pair added{from, to, length};
  const Json* replacing = request.is_object() && request.contains("replacing") ? &request["replacing"] : nullptr;
  if (replacing != nullptr && replacing->is_string()) {
    const auto& edited = replacing->get_ref<const std::string&>();
    if (same(from) != pairs.end() && from != edited) return Json{{"result", "duplicate"}};
    if (const auto at = same(edited); at != pairs.end()) *at = added;
    else pairs.push_back(added);
  } else {
    if (same(from) != pairs.end()) return Json{{"result", "duplicate"}};
    pairs.push_back(added);
  }
  if (pairs.size() > kMaxCount) return Json{{"result", "limit"}};
  std::size_t total = 0;
  for (const auto& pair : pairs) total += pair.length;
  if (total > kMaxTotal) return Json{{"result", "totalTooLong"}, {"limit", kMaxTotal}};
  return Json{{"result", "saved"}, {"transformations", as_list(pairs)}};
}

}  // namespace kolvi::layout_fix::transformations
