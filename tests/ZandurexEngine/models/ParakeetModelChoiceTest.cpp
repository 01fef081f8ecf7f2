#include "models/ParakeetModelChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "ZandurexEngine/models/ModelTestSupport.h"
#include "models/PinnedAudioModels.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

PinnedModelManifest revision(char digit) {
  PinnedModelManifest manifest = PinnedAudioModels::parakeet();
  manifest.revision = test::revisionOf(digit);
  manifest.cacheFolder = "ModelsRegistry";
  manifest.modelDirectory = std::string("tuned-") + digit;
  return manifest;
}

// A registry whose network and disk are maps the test fills.
class ParakeetModelChoiceTest : public testing::Test {
 protected:
  ParakeetModelChoiceTest()
      : registry([this] {
          ParakeetRegistry::Configuration configuration;
          configuration.base = "https://content.example/recognition";
          configuration.cacheRoot = root.path();
          configuration.fallback = PinnedAudioModels::parakeet();
          configuration.fetchData = [this](const std::string& url) {
            if (!offered) throw std::runtime_error("offline");
            if (url.ends_with("parakeet.json")) return std::string(R"({"manifest":"https://content.example/m.json"})");
            return PinnedModelManifestJSON::encode(*offered);
          };
          configuration.now = [this] { return now; };
          configuration.isInstalled = [this](const PinnedModelManifest& m) { return installed.contains(m.revision); };
          return configuration;
        }()),
        consent(storage, [] { return 1'800'000'000.0; }),
        choice(registry, consent) {}

  test::TemporaryFolder root;
  double now = 1'800'000'000;
  std::optional<PinnedModelManifest> offered;
  std::set<std::string> installed;
  ParakeetRegistry registry;
  InMemoryRecognitionModelUpdateStorage storage;
  RecognitionModelUpdateStore consent;
  ParakeetModelChoice choice;
};

TEST_F(ParakeetModelChoiceTest, FirstStartOnlinePreparesTheOfferAndChecksIt) {
  offered = revision('b');
  EXPECT_EQ(choice.manifestToPrepare(), revision('b'));
  offered.reset();
  EXPECT_EQ(choice.manifestToCheck(), revision('b'));
}

TEST_F(ParakeetModelChoiceTest, FirstStartOfflineFallsBackToThePinnedTransducer) {
  EXPECT_EQ(choice.manifestToPrepare(), PinnedAudioModels::parakeet());
  EXPECT_EQ(choice.manifestToCheck(), PinnedAudioModels::parakeet());
}

TEST_F(ParakeetModelChoiceTest, InstalledPinnedTransducerStaysWhileTheRegistryOffersMore) {
  installed = {PinnedAudioModels::parakeet().revision};
  offered = revision('b');
  EXPECT_EQ(choice.manifestToPrepare(), PinnedAudioModels::parakeet());
  EXPECT_EQ(choice.pendingUpdate(), std::nullopt);
  EXPECT_EQ(choice.resolveTarget(), revision('b'));
}

TEST_F(ParakeetModelChoiceTest, NewerRevisionIsOfferedOverAnInstalledOne) {
  installed = {test::revisionOf('a')};
  offered = revision('a');
  EXPECT_EQ(choice.manifestToPrepare(), revision('a'));
  EXPECT_EQ(choice.pendingUpdate(), std::nullopt);  // installed is what is offered

  now += 2 * 86400;  // the registry names B by now
  offered = revision('b');
  EXPECT_EQ(choice.manifestToPrepare(), revision('a'));
  EXPECT_EQ(choice.manifestToUpdate(), revision('b'));
  EXPECT_EQ(choice.pendingUpdate(),
            (RecognitionModelUpdateOffer{test::revisionOf('b'), *revision('b').totalBytes(), true, false}));

  choice.answer(RecognitionModelUpdateAnswer::update, test::revisionOf('b'));
  EXPECT_EQ(choice.pendingUpdate(),
            (RecognitionModelUpdateOffer{test::revisionOf('b'), *revision('b').totalBytes(), false, true}));
}

TEST_F(ParakeetModelChoiceTest, NoOfferWithoutARegistryCache) {
  installed = {test::revisionOf('a')};
  EXPECT_EQ(choice.pendingUpdate(), std::nullopt);
  EXPECT_EQ(choice.manifestToUpdate(), std::nullopt);
}

}  // namespace
}  // namespace zandurex
