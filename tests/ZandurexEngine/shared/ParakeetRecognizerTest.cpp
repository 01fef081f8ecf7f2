#include "shared/ParakeetRecognizer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/FakeChecks.h"
#include "ZandurexEngine/support/FakeModelStore.h"
#include "ZandurexEngine/support/PinnedModels.h"
#include "recognition/ParakeetRecognizerError.h"
#include "support/TemporaryFolder.h"

namespace zandurex::test {
namespace {

const PinnedModelManifest kOffer =
    pinnedModel("parakeet", "example/model", "0123456789abcdef", "Models", "parakeet-tdt-0.6b-v3", {}, {});

TEST(ParakeetRecognizerTest, EveryCallInstallsLoadsAndRecognisesAfresh) {
  FakeModelStore store;
  store.offer(kOffer.id, sherpaModel("nemo-tdt"));
  CountingModelCheck check;
  const ParakeetRecognizer recognizer = ParakeetRecognizer::standard(store, check, [] { return kOffer; });

  const RecognizedAudio first = recognizer.transcribeFile(speechFixture("speech16k.wav"));
  const RecognizedAudio second = recognizer.transcribeFile(speechFixture("speech16k.wav"));

  EXPECT_EQ(first, SherpaRecognizer(sherpaModel("nemo-tdt"), 2, SherpaDecoding::greedy(), "")
                       .transcribeFile(speechFixture("speech16k.wav")));
  EXPECT_EQ(second, first);
  EXPECT_EQ(store.installs(), 1) << "the second call finds the snapshot installed";
}

TEST(ParakeetRecognizerTest, UnreadableAudioFailsBeforeAnyInstall) {
  int installs = 0;
  const ParakeetRecognizer recognizer(
      [&](const PinnedModelManifest&, const ProgressCallback&, std::stop_token) -> std::filesystem::path {
        ++installs;
        return {};
      },
      [](const std::filesystem::path&) -> SherpaRecognizer { throw std::logic_error("not loaded"); },
      [] { return kOffer; });
  const TemporaryFolder folder;
  std::ofstream(folder / "page.html") << "<html></html>";

  EXPECT_THROW(recognizer.transcribeFile(folder / "page.html"), ParakeetRecognizerError);
  EXPECT_EQ(installs, 0);
}

TEST(ParakeetRecognizerTest, InstallFailurePassesUnchanged) {
  FakeModelStore store;
  store.offer(kOffer.id, sherpaModel("nemo-tdt"));
  store.failNextInstalls(true);
  CountingModelCheck check;
  const ParakeetRecognizer recognizer = ParakeetRecognizer::standard(store, check, [] { return kOffer; });
  EXPECT_THROW(recognizer.transcribeSamples(std::vector<float>(16000, 0.0f)), std::runtime_error);
}

}  // namespace
}  // namespace zandurex::test
