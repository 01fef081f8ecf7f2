#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace zandurex {

// Reads the fields of a model manifest's JSON object. A missing key or a
// value of the wrong JSON type throws std::invalid_argument naming the key.
class ManifestFields {
 public:
  ManifestFields() = delete;

  static const nlohmann::json& member(const nlohmann::json& object, const char* key);
  static std::string text(const nlohmann::json& object, const char* key);
  // A text that is an absolute URL.
  static std::string url(const nlohmann::json& object, const char* key);
  static std::int64_t integer(const nlohmann::json& object, const char* key);

  // The eight fields every model manifest shares, all required: the names,
  // the licence and the two addresses of the model's sources.
  template <class Manifest>
  static void readShared(const nlohmann::json& object, Manifest& manifest) {
    if (!object.is_object()) throw std::invalid_argument("манифест не объект");
    manifest.id = text(object, "id");
    manifest.repository = text(object, "repository");
    manifest.revision = text(object, "revision");
    manifest.cacheFolder = text(object, "cacheFolder");
    manifest.modelDirectory = text(object, "modelDirectory");
    manifest.license = text(object, "license");
    manifest.originalURL = url(object, "originalURL");
    manifest.convertedURL = url(object, "convertedURL");
  }

  // The required "files" array: objects of "path", "bytes" and "sha256".
  template <class File>
  static std::vector<File> files(const nlohmann::json& object) {
    const auto& list = member(object, "files");
    if (!list.is_array()) throw std::invalid_argument("files не массив");
    std::vector<File> files;
    for (const auto& file : list) {
      if (!file.is_object()) throw std::invalid_argument("файл не объект");
      files.push_back({text(file, "path"), integer(file, "bytes"), text(file, "sha256")});
    }
    return files;
  }
};

}  // namespace zandurex
