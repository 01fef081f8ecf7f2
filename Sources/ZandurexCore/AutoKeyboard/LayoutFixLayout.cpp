#include "AutoKeyboard/LayoutFixLayout.h"

namespace zandurex {
namespace {

template <class Json>
void writeLayout(Json& json, const LayoutFixLayout& layout) {
  json = Json::object();
  json["id"] = layout.id;
  json["language"] = layout.language;
  json["asciiCapable"] = layout.asciiCapable;
  if (layout.keyboardType) json["keyboardType"] = *layout.keyboardType;
  json["table"] = layout.table;
}

}  // namespace

void to_json(nlohmann::json& json, const LayoutFixLayout& layout) { writeLayout(json, layout); }
void to_json(nlohmann::ordered_json& json, const LayoutFixLayout& layout) { writeLayout(json, layout); }

void from_json(const nlohmann::json& json, LayoutFixLayout& layout) {
  LayoutFixLayout read;
  json.at("id").get_to(read.id);
  json.at("language").get_to(read.language);
  read.asciiCapable = json.at("asciiCapable").get<bool>();
  if (const auto type = json.find("keyboardType"); type != json.end() && !type->is_null()) {
    read.keyboardType = type->get<std::int64_t>();
  }
  json.at("table").get_to(read.table);
  layout = std::move(read);
}

}  // namespace zandurex
