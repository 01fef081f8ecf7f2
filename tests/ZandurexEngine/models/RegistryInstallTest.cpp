// From the content host's pointer to an installed, test-loaded model that the
// model choice picks at the next start, through the real pieces: the HTTPS
// registry fetch, the resumable downloader, the install lock, the installer
// and the child-process load of the generated transducer.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "ZandurexEngine/models/ModelTestSupport.h"
#include "ZandurexEngine/support/EngineFixtures.h"
#include "files/FlockFileLock.h"
#include "models/ModelCacheReadiness.h"
#include "models/ModelDownloadLock.h"
#include "models/ModelLoadCheck.h"
#include "models/ParakeetModelChoice.h"
#include "models/PinnedAudioModels.h"
#include "network/HttpBodyFetch.h"
#include "process/PosixProcessRunner.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;

class RegistryInstallTest : public testing::Test {
 protected:
  ParakeetRegistry registry(bool online) {
    ParakeetRegistry::Configuration configuration;
    configuration.base = shelf.server.url("/recognition");
    configuration.cacheRoot = cacheRoot;
    configuration.fallback = PinnedAudioModels::parakeet();
    configuration.fetchData = [this, online](const std::string& url) -> std::string {
      if (!online) throw std::runtime_error("offline");
      return HttpBodyFetch::body(shelf.client, {url, {}, std::chrono::seconds(5), std::chrono::seconds(10)}, 1 << 20);
    };
    return ParakeetRegistry(std::move(configuration));
  }

  test::ModelShelf shelf;
  test::TemporaryFolder home;
  fs::path cacheRoot = home / "SpeechModels";
  PosixProcessRunner runner;
};

TEST_F(RegistryInstallTest, ServedRevisionInstallsAndIsChosenAtTheNextStart) {
  test::ModelShelf::Files files;
  for (const std::string name : {"encoder.onnx", "decoder.onnx", "joiner.onnx", "tokens.txt"}) {
    files.emplace_back(name, test::contentOf(test::sherpaModel("nemo-transducer/" + name)));
  }
  const auto manifest = shelf.publish("parakeet", test::revisionOf('e'), "ModelsRegistry", "parakeet-tuned", files);
  shelf.server.serve("/manifests/parakeet-tuned.json", {PinnedModelManifestJSON::encode(manifest), "", ""});
  shelf.server.serve("/recognition/parakeet.json",
                     {nlohmann::json{{"manifest", shelf.server.url("/manifests/parakeet-tuned.json")}}.dump(), "", ""});

  {
    auto online = registry(true);
    InMemoryRecognitionModelUpdateStorage storage;
    RecognitionModelUpdateStore consent(storage);
    const ParakeetModelChoice choice(online, consent);
    const auto chosen = choice.manifestToPrepare();
    ASSERT_EQ(chosen, manifest);

    const ModelLoadCheck loadCheck(runner, ZANDUREX_MODEL_PROBE);
    const PinnedModelInstaller installer(cacheRoot, shelf.fetchInto(cacheRoot / ".zandurex-download-partial"),
                                         PinnedModelInstaller::renameReplace, PinnedModelInstaller::removeFolder,
                                         loadCheck);
    const ModelDownloadLock lock(home / "com.zandurex.app", FlockFileLock::open);
    const fs::path installed = lock.whileLocked({}, [&] { return installer.install(chosen, {}); });
    EXPECT_EQ(installed, cacheRoot / "ModelsRegistry" / "parakeet-tuned");
    EXPECT_TRUE(fs::exists(installed / ".zandurex-snapshot.json"));
  }

  auto offline = registry(false);  // the next start, without the network
  InMemoryRecognitionModelUpdateStorage storage;
  RecognitionModelUpdateStore consent(storage);
  const ParakeetModelChoice choice(offline, consent);
  EXPECT_EQ(choice.manifestToPrepare(), manifest);
  EXPECT_EQ(choice.manifestToCheck(), manifest);
  EXPECT_EQ(ModelCacheReadiness::installedDirectory(manifest, cacheRoot),
            cacheRoot / "ModelsRegistry" / "parakeet-tuned");
}

}  // namespace
}  // namespace zandurex
