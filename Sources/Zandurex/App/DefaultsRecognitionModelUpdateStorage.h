#pragma once

#include "downloads/RecognitionModelUpdateStore.h"
#include "settings/UserDefaults.h"

namespace zandurex {

// The user's answers about the offered recogniser revision, kept across
// launches under "recognitionModelUpdate" as the record's JSON text. Any
// thread, as the defaults are.
class DefaultsRecognitionModelUpdateStorage final : public RecognitionModelUpdateStorage {
 public:
  static constexpr const char* key = "recognitionModelUpdate";

  explicit DefaultsRecognitionModelUpdateStorage(UserDefaults& defaults) : defaults_(defaults) {}

  // Nothing when the key is absent or holds anything but text.
  std::optional<std::string> loadRecognitionModelUpdate() override {
    const auto stored = defaults_.value(key);
    return stored ? stored->string() : std::nullopt;
  }
  void saveRecognitionModelUpdate(const std::string& bytes) override { defaults_.setValue(key, JSONValue(bytes)); }

 private:
  UserDefaults& defaults_;
};

}  // namespace zandurex
