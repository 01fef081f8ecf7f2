#include "attribution/TranslationBlock.h"

namespace kolvi::attribution {

namespace {

constexpr std::string_view kCcByKey = "ccby40";
constexpr std::string_view kLineSeparator = " \u2014 ";
constexpr std::string_view kBlockSeparator = "\n\n";

}  // namespace

std::string translation_block(attribution_texts::Language language, const std::vector<Manifest>& manifests) {
  std::string links;
  std::vector<std::string> lines;
  for (const auto& manifest : manifests) {
    if (normalized_license(manifest.license) == kCcByKey) {
      if (!links.empty()) links += ", ";
      links += "[" + manifest.display_name() + "](" + manifest.pinned_source_url() + ")";
    } else {
      lines.push_back(manifest.display_name() + std::string(kLineSeparator) + manifest.license +
                      std::string(kLineSeparator) + manifest.pinned_source_url());
    }
  }
  std::string block = links.empty() ? std::string() : attribution_texts::translation_credit(language, links);
  for (const auto& line : lines) {
    if (!block.empty()) block += kBlockSeparator;
    block += line;
  }
  return block;
}

}  // namespace kolvi::attribution
