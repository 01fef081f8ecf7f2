#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "downloads/RecognitionModelUpdateStore.h"
#include "models/ParakeetRegistry.h"
#include "models/PinnedModelManifest.h"

namespace zandurex {

// A newer registry revision the user may be offered.
struct RecognitionModelUpdateOffer {
  std::string revision;
  std::int64_t bytes = 0;  // the download size: all files of the offered manifest
  bool shouldAsk = false;
  bool accepted = false;

  friend bool operator==(const RecognitionModelUpdateOffer&, const RecognitionModelUpdateOffer&) = default;
};

// Which transducer manifest to prepare, to check, to install on an accepted
// update, and whether to offer one. An installed registry revision is always
// preferred to the pinned transducer; with nothing installed the registry's
// offer is; an installed revision stays in use until the user accepts another.
// Keeps no state of its own; any thread (each question runs on the registry).
class ParakeetModelChoice {
 public:
  ParakeetModelChoice(ParakeetRegistry& registry, RecognitionModelUpdateStore& consent);

  // May fetch the registry; always gives a manifest.
  PinnedModelManifest manifestToPrepare() const;
  // Without the network; always gives a manifest.
  PinnedModelManifest manifestToCheck() const;
  std::optional<PinnedModelManifest> manifestToUpdate() const;
  std::optional<RecognitionModelUpdateOffer> pendingUpdate() const;
  void answer(RecognitionModelUpdateAnswer answer, const std::string& revision) const;
  // The revision the model switch should have installed.
  std::optional<PinnedModelManifest> resolveTarget() const;

 private:
  std::optional<PinnedModelManifest> presentManifest() const;

  ParakeetRegistry& registry_;
  RecognitionModelUpdateStore& consent_;
};

}  // namespace zandurex
