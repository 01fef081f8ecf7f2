#include "App/ReplacementsMigration.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "bridge/CoreBridge.h"
#include "files/LocalDocumentFile.h"
#include "hud/HUDPresetLabel.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

// The file's text, or nothing when it cannot be read or is not UTF-8.
std::optional<std::string> readText(const std::filesystem::path& file) {
  auto text = LocalDocumentFile(file).read();
  if (!text) return std::nullopt;
  try {
    (void)nlohmann::json(*text).dump();  // dump refuses text that is not UTF-8
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  return text;
}

std::optional<nlohmann::json> readPreset(const std::filesystem::path& file) {
  const auto text = readText(file);
  if (!text) return std::nullopt;
  auto preset = nlohmann::json::parse(*text, nullptr, false);
  if (!preset.is_object() || !preset.contains("terms") || !preset["terms"].is_array()) return std::nullopt;
  return std::optional<nlohmann::json>(std::in_place, preset);
}

}  // namespace

void ReplacementsMigration::migrateIntoGeneral(const TermPresetStore& store,
                                               const std::filesystem::path& replacementsFile,
                                               std::function<void(std::string)> journal) {
  const std::string& general = HUDPresetLabel::generalPresetID();
  std::error_code error;
  if (std::filesystem::exists(store.userFileURL(general), error)) return;

  const auto bundled = readPreset(store.builtInFileURL(general));
  if (!bundled) {
    journal("перенос замен: встроенный «Общий» не прочитался, пропускаю");
    return;
  }
  const std::string path = replacementsFile.string();
  const auto replacements = readText(replacementsFile);
  if (!replacements && std::filesystem::exists(replacementsFile, error)) {
    journal("перенос замен: " + path + " не читается, повторю на следующем старте");
    return;
  }

  nlohmann::json request{{"bundled", *bundled}, {"language", "ru"}};
  request["replacements"] = replacements ? nlohmann::json(*replacements) : nlohmann::json();
  const auto answer = CoreBridge::decode<nlohmann::json>(CoreBridge::call(kolvi_term_preset_migrate_replacements,
                                                                          request.dump()));
  if (!answer.contains("preset") || !answer["preset"].is_object()) {
    journal("перенос замен: " + path + " не разбирается, повторю на следующем старте");
    return;
  }
  if (const auto failure = store.save(general, answer["preset"].dump())) {
    journal("перенос замен: не записался general.json — " + *failure);
    return;
  }
  const auto reread = readPreset(store.userFileURL(general));
  if (!reread) {
    journal("перенос замен: general.json не перечитался, файл замен оставляю");
    return;
  }
  if (replacements) std::filesystem::remove(replacementsFile, error);  // a failure to delete is ignored
  journal("перенос замен: «Общий» стал своим, терминов " + std::to_string((*reread)["terms"].size()));
}

}  // namespace zandurex
