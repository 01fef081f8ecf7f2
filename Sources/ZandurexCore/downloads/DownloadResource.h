#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// Names one thing the application downloads or installs on demand. Only the
// identifier counts; its kind and label come from the core library's rules
// (each kind property is one synchronous core call, never cached).
struct DownloadResource {
  std::string id;

  DownloadResource() = default;
  explicit DownloadResource(std::string identifier) : id(std::move(identifier)) {}

  static const DownloadResource parakeet;
  static const DownloadResource vad;
  static const DownloadResource ctc;
  static const DownloadResource speaker;

  // The system speech assets of a language code, when the language has any.
  static std::optional<DownloadResource> appleSpeech(std::string_view languageCode);
  static DownloadResource appleTranslation(std::string_view from, std::string_view to);
  static DownloadResource intelligenceModel(std::string_view modelId);

  // parakeet, vad, then the six built-in system translation packs.
  static const std::vector<DownloadResource>& builtIn();
  // parakeet, vad, ctc, speaker, in the core's order.
  static const std::vector<DownloadResource>& recognitionResources();

  // The resources whose state is worth checking: the system speech assets of
  // supported languages the user did not choose are left out.
  static std::vector<DownloadResource> worthChecking(const std::vector<DownloadResource>& resources,
                                                     const std::vector<std::string>& sourceLanguages,
                                                     const std::vector<std::string>& supportedSourceLanguages);

  bool isIntelligenceModel() const;
  bool isAppleDictionary() const;
  bool isLocalModel() const;
  std::optional<std::string> labelKey() const;

  friend bool operator==(const DownloadResource&, const DownloadResource&) = default;
  friend auto operator<=>(const DownloadResource&, const DownloadResource&) = default;
};

inline const DownloadResource DownloadResource::parakeet{"parakeet"};
inline const DownloadResource DownloadResource::vad{"vad"};
inline const DownloadResource DownloadResource::ctc{"ctc"};
inline const DownloadResource DownloadResource::speaker{"speaker"};

}  // namespace zandurex

template <>
struct std::hash<zandurex::DownloadResource> {
  std::size_t operator()(const zandurex::DownloadResource& resource) const noexcept {
    return std::hash<std::string>{}(resource.id);
  }
};
