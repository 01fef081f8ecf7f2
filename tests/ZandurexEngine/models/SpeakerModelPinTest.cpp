#include "models/SpeakerModelPin.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ZandurexEngine/models/ModelTestSupport.h"
#include "ZandurexEngine/support/EngineFixtures.h"
#include "models/ModelLoadCheck.h"
#include "process/PosixProcessRunner.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

TEST(SpeakerModelPin, PinnedSpeakerModelInstallsAndLoads) {
  test::ModelShelf shelf;
  const std::string model = test::contentOf(test::sherpaModel("speaker/embedder.onnx"));
  const auto served = shelf.publish("speaker", test::revisionOf('5'), "Models", "speaker",
                                    {{"speaker-embedding.onnx", model}});
  SpeakerModelManifest speaker{served.id,           served.repository,   served.revision,
                               served.cacheFolder,  served.modelDirectory, served.license,
                               served.originalURL,  served.convertedURL, *served.downloadBase,
                               {{"speaker-embedding.onnx", served.files[0].bytes, served.files[0].sha256}}};
  speaker.validate();
  const auto pinned = pinnedSpeakerModel(speaker);
  EXPECT_EQ(pinned, served);

  test::TemporaryFolder root;
  PosixProcessRunner runner;
  const PinnedModelInstaller installer(root.path(), shelf.fetchInto(root / ".zandurex-download-partial"),
                                       PinnedModelInstaller::renameReplace, PinnedModelInstaller::removeFolder,
                                       ModelLoadCheck(runner, ZANDUREX_MODEL_PROBE));
  EXPECT_EQ(installer.install(pinned, {}), root / "Models" / "speaker");
  EXPECT_TRUE(installer.isInstalled(pinned));
}

}  // namespace
}  // namespace zandurex
