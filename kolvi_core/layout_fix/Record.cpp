#include "layout_fix/Record.h"

#include <algorithm>

namespace kolvi::layout_fix {

Record::Record(const Json& value, std::initializer_list<std::string_view> members)
    : value_(value), members_(members) {
  if (value.is_array()) {
    if (value.size() > members_.size()) throw RequestRefused{};
  } else if (!value.is_object()) {
    throw RequestRefused{};
  }
}

const Json* Record::get(std::string_view name) const {
  if (value_.is_object()) {
    const auto found = value_.find(name);
    return found == value_.end() ? nullptr : &*found;
  }
  const auto at = std::find(members_.begin(), members_.end(), name);
  const auto index = static_cast<std::size_t>(at - members_.begin());
  return index < value_.size() ? &value_[index] : nullptr;
}

std::vector<std::string> strings_of(const Json& array) {
  if (!array.is_array()) throw RequestRefused{};
  std::vector<std::string> out;
  out.reserve(array.size());
  for (const auto& element : array) {
    if (!element.is_string()) throw RequestRefused{};
    out.push_back(element.get<std::string>());
  }
  return out;
}

std::string Record::required_string(std::string_view name) const {
  const Json* v = get(name);
  if (v == nullptr || !v->is_string()) throw RequestRefused{};
  return v->get<std::string>();
}

const Json& Record::required_array(std::string_view name) const {
  const Json* v = get(name);
  if (v == nullptr || !v->is_array()) throw RequestRefused{};
  return *v;
}

std::vector<std::string> Record::required_strings(std::string_view name) const {
  return strings_of(required_array(name));
}

std::optional<std::string> Record::optional_string(std::string_view name) const {
  const Json* v = get(name);
  if (v == nullptr || v->is_null()) return std::nullopt;
  if (!v->is_string()) throw RequestRefused{};
  return v->get<std::string>();
}

std::vector<std::string> Record::strings_or_empty(std::string_view name) const {
  const Json* v = get(name);
  return v == nullptr ? std::vector<std::string>{} : strings_of(*v);
}

Json Record::array_or_empty(std::string_view name) const {
  const Json* v = get(name);
  if (v == nullptr) return Json::array();
  if (!v->is_array()) throw RequestRefused{};
  return *v;
}

std::optional<Json> Record::raw(std::string_view name) const {
  const Json* v = get(name);
  if (v == nullptr || v->is_null()) return std::nullopt;
  return *v;
}

bool Record::flag_or_false(std::string_view name) const {
  const Json* v = get(name);
  if (v == nullptr) return false;
  if (!v->is_boolean()) throw RequestRefused{};
  return v->get<bool>();
}

}  // namespace kolvi::layout_fix
