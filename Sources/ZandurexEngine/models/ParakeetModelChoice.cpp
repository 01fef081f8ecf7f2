#include "models/ParakeetModelChoice.h"

#include "models/PinnedAudioModels.h"

namespace zandurex {

ParakeetModelChoice::ParakeetModelChoice(ParakeetRegistry& registry, RecognitionModelUpdateStore& consent)
    : registry_(registry), consent_(consent) {}

std::optional<PinnedModelManifest> ParakeetModelChoice::presentManifest() const {
  if (auto installed = registry_.installedRegistryManifest()) return installed;
  if (registry_.isInstalled(PinnedAudioModels::parakeet())) return PinnedAudioModels::parakeet();
  return std::nullopt;
}

PinnedModelManifest ParakeetModelChoice::manifestToPrepare() const {
  const auto offer = registry_.currentOffer();  // refreshes the registry files first
  if (auto present = presentManifest()) return *present;
  if (offer) return *offer;
  return PinnedAudioModels::parakeet();
}

PinnedModelManifest ParakeetModelChoice::manifestToCheck() const {
  if (auto present = presentManifest()) return *present;
  return registry_.knownManifest();
}

std::optional<PinnedModelManifest> ParakeetModelChoice::manifestToUpdate() const { return registry_.knownOffer(); }

std::optional<RecognitionModelUpdateOffer> ParakeetModelChoice::pendingUpdate() const {
  const auto installed = registry_.installedRegistryManifest();
  if (!installed) return std::nullopt;
  const auto offered = registry_.knownOffer();
  if (!offered) return std::nullopt;
  const auto decision = consent_.decision(installed->revision, offered->revision);
  if (!decision.updateAvailable) return std::nullopt;
  return RecognitionModelUpdateOffer{offered->revision, offered->totalBytes().value_or(0), decision.ask,
                                     decision.useOffered};
}

void ParakeetModelChoice::answer(RecognitionModelUpdateAnswer answer, const std::string& revision) const {
  consent_.answer(answer, revision);
}

std::optional<PinnedModelManifest> ParakeetModelChoice::resolveTarget() const {
  if (auto installed = registry_.installedRegistryManifest()) return installed;
  return registry_.currentOffer();
}

}  // namespace zandurex
