#include "models/ManifestFields.h"

#include <stdexcept>

#include "models/ModelNameRules.h"

namespace zandurex {

const nlohmann::json& ManifestFields::member(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end()) throw std::invalid_argument(std::string("нет ключа ") + key);
  return *found;
}

std::string ManifestFields::text(const nlohmann::json& object, const char* key) {
  const auto& value = member(object, key);
  if (!value.is_string()) throw std::invalid_argument(std::string("не строка: ") + key);
  return value.get<std::string>();
}

std::string ManifestFields::url(const nlohmann::json& object, const char* key) {
  std::string value = text(object, key);
  if (!ModelNameRules::isAbsoluteURL(value)) throw std::invalid_argument(std::string("не адрес: ") + key);
  return value;
}

std::int64_t ManifestFields::integer(const nlohmann::json& object, const char* key) {
  const auto& value = member(object, key);
  if (!value.is_number_integer()) throw std::invalid_argument(std::string("не целое: ") + key);
  return value.get<std::int64_t>();
}

}  // namespace zandurex
