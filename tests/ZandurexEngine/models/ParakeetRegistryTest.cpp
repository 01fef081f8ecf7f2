#include "models/ParakeetRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "ZandurexEngine/models/ModelTestSupport.h"
#include "models/PinnedAudioModels.h"
#include "network/HttpBodyFetch.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;
using test::LoopbackHttpsServer;

constexpr double kNow = 1'800'000'000;
constexpr const char* kPointer = "/recognition/parakeet.json";
constexpr const char* kManifestPath = "/manifests/tuned.json";

PinnedModelManifest registryRevision(char revision) {
  PinnedModelManifest manifest = PinnedAudioModels::parakeet();
  manifest.revision = test::revisionOf(revision);
  manifest.cacheFolder = "ModelsRegistry";
  manifest.modelDirectory = std::string("tuned-") + revision;
  manifest.downloadBase = "https://models.example/tuned/";
  return manifest;
}

class ParakeetRegistryTest : public testing::Test {
 public:
  ParakeetRegistry registry() {
    ParakeetRegistry::Configuration configuration;
    configuration.base = server.url("/recognition");
    configuration.cacheRoot = root.path();
    configuration.fallback = PinnedAudioModels::parakeet();
    configuration.fetchData = [this](const std::string& url) {
      return HttpBodyFetch::body(client, {url, {}, std::chrono::seconds(5), std::chrono::seconds(10)}, 1 << 20);
    };
    configuration.now = [this] { return now; };
    configuration.isInstalled = [this](const PinnedModelManifest& manifest) {
      return installed.contains(manifest.revision);
    };
    return ParakeetRegistry(std::move(configuration));
  }

  void publish(const nlohmann::json& manifest) {
    server.serve(kPointer, {nlohmann::json{{"manifest", server.url(kManifestPath)}, {"note", "extra"}}.dump(), "", ""});
    server.serve(kManifestPath, {manifest.dump(), "", ""});
  }

  void writeEntry(const char* file, double fetchedAt, const PinnedModelManifest& manifest) {
    std::ofstream(root / file) << nlohmann::json{{"fetchedAt", fetchedAt},
                                                 {"manifest", PinnedModelManifestJSON::toJSON(manifest)}}
                                      .dump();
  }

  std::size_t pointerRequests() const { return server.requests(kPointer).size(); }

  std::set<fs::path> rootEntries() const {
    std::set<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(root.path())) entries.insert(entry.path().filename());
    return entries;
  }

  LoopbackHttpsServer server;
  CurlHttpClient client{{LoopbackHttpsServer::certificate()}};
  test::TemporaryFolder root;
  double now = kNow;
  std::set<std::string> installed;
};

TEST_F(ParakeetRegistryTest, WithoutCacheOrNetworkOnlyTheFallbackIsKnown) {
  auto registry = this->registry();
  EXPECT_EQ(registry.currentOffer(), std::nullopt);
  EXPECT_EQ(registry.knownOffer(), std::nullopt);
  EXPECT_EQ(registry.knownManifest(), PinnedAudioModels::parakeet());
  EXPECT_TRUE(rootEntries().empty());
}

struct AgeRow {
  std::string name;
  double age;  // seconds since the cache was written; negative: written in the future
  std::size_t fetches;
};

class RegistryCacheAgeTest : public ParakeetRegistryTest, public testing::WithParamInterface<AgeRow> {};

TEST_P(RegistryCacheAgeTest, CacheIsFetchedAgainAfterOneDay) {
  writeEntry(".zandurex-parakeet-registry.json", kNow - GetParam().age, registryRevision('a'));
  publish(PinnedModelManifestJSON::toJSON(registryRevision('b')));
  const auto offer = registry().currentOffer();
  EXPECT_EQ(pointerRequests(), GetParam().fetches);
  EXPECT_EQ(offer->revision, test::revisionOf(GetParam().fetches == 1 ? 'b' : 'a'));
}

INSTANTIATE_TEST_SUITE_P(Ages, RegistryCacheAgeTest,
                         testing::ValuesIn(std::vector<AgeRow>{
                             {"OneSecondShortOfADay", 86399, 0},
                             {"ExactlyADay", 86400, 1},
                             {"WrittenInTheFuture", -3600, 0},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST_F(ParakeetRegistryTest, FailedFetchKeepsTheStaleCacheAndTriesAgainNextTime) {
  const double stale = kNow - 3 * 86400;
  writeEntry(".zandurex-parakeet-registry.json", stale, registryRevision('a'));
  const std::string before = test::contentOf(root / ".zandurex-parakeet-registry.json");
  auto registry = this->registry();
  EXPECT_EQ(registry.currentOffer(), registryRevision('a'));
  EXPECT_EQ(registry.currentOffer(), registryRevision('a'));
  EXPECT_EQ(pointerRequests(), 2u);
  EXPECT_EQ(test::contentOf(root / ".zandurex-parakeet-registry.json"), before);
}

TEST_F(ParakeetRegistryTest, FetchedRevisionIsCachedAndTheInstalledOneRecorded) {
  installed = {test::revisionOf('a')};
  writeEntry(".zandurex-parakeet-registry.json", kNow - 2 * 86400, registryRevision('a'));
  publish(PinnedModelManifestJSON::toJSON(registryRevision('b')));
  auto registry = this->registry();
  EXPECT_EQ(registry.currentOffer(), registryRevision('b'));
  EXPECT_EQ(registry.knownOffer(), registryRevision('b'));
  EXPECT_EQ(registry.installedManifest(), registryRevision('a'));

  now += 10;  // a new process reads the files
  auto next = this->registry();
  EXPECT_EQ(next.currentOffer(), registryRevision('b'));
  EXPECT_EQ(pointerRequests(), 1u);
  EXPECT_EQ(next.installedRegistryManifest(), registryRevision('a'));
}

struct HostileRow {
  std::string name;
  std::function<void(ParakeetRegistryTest&, nlohmann::json&)> spoil;
};

class RegistryHostileTest : public ParakeetRegistryTest, public testing::WithParamInterface<HostileRow> {};

TEST_P(RegistryHostileTest, HostileAnswersAreRefusedAndTouchNoFolder) {
  auto manifest = PinnedModelManifestJSON::toJSON(registryRevision('b'));
  publish(manifest);
  GetParam().spoil(*this, manifest);
  auto registry = this->registry();
  EXPECT_EQ(registry.currentOffer(), std::nullopt);
  EXPECT_EQ(registry.knownOffer(), std::nullopt);
  EXPECT_TRUE(rootEntries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RegistryHostileTest,
    testing::ValuesIn(std::vector<HostileRow>{
        {"PointerServerError", [](auto& t, auto&) { t.server.misbehave(kPointer, {.status = 500}); }},
        {"ManifestServerError",
         [](auto& t, auto&) { t.server.misbehave(kManifestPath, {.status = 500, .statusKeepsBody = true}); }},
        {"PlainHttpManifest",
         [](auto& t, auto&) {
           std::string address = t.server.url(kManifestPath);
           address.replace(0, 5, "http");
           t.server.serve(kPointer, {nlohmann::json{{"manifest", address}}.dump(), "", ""});
         }},
        {"PointerWithoutManifest",
         [](auto& t, auto&) { t.server.serve(kPointer, {R"({"other":"x"})", "", ""}); }},
        {"AbsoluteCacheFolder",
         [](auto& t, auto& m) {
           m["cacheFolder"] = "/tmp";
           t.publish(m);
         }},
        {"ParentModelDirectory",
         [](auto& t, auto& m) {
           m["modelDirectory"] = "..";
           t.publish(m);
         }},
        {"SeparatorInModelDirectory",
         [](auto& t, auto& m) {
           m["modelDirectory"] = "a/../../b";
           t.publish(m);
         }},
        {"HiddenModelDirectory",
         [](auto& t, auto& m) {
           m["modelDirectory"] = ".zandurex-model-staging-x";
           t.publish(m);
         }},
        {"PinnedCacheFolder",
         [](auto& t, auto& m) {
           m["cacheFolder"] = "Models";
           t.publish(m);
         }},
        {"OtherModel",
         [](auto& t, auto& m) {
           m["id"] = "ctc";
           t.publish(m);
         }},
        {"PlainHttpDownloadBase",
         [](auto& t, auto& m) {
           m["downloadBase"] = "http://models.example/tuned/";
           t.publish(m);
         }},
        {"BadDigest",
         [](auto& t, auto& m) {
           m["files"][0]["sha256"] = "nope";
           t.publish(m);
         }},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(ParakeetRegistryTest, InstalledRecordWinsOverAnUninstalledOffer) {
  installed = {test::revisionOf('a')};
  writeEntry(".zandurex-parakeet-registry.json", kNow, registryRevision('b'));
  writeEntry(".zandurex-parakeet-installed.json", kNow - 50, registryRevision('a'));
  const std::string record = test::contentOf(root / ".zandurex-parakeet-installed.json");
  auto registry = this->registry();
  EXPECT_EQ(registry.installedManifest(), registryRevision('a'));
  EXPECT_EQ(registry.installedRegistryManifest(), registryRevision('a'));
  EXPECT_EQ(test::contentOf(root / ".zandurex-parakeet-installed.json"), record);
}

TEST_F(ParakeetRegistryTest, InstalledRecordFollowsWhatIsReallyInstalled) {
  installed = {test::revisionOf('b')};
  writeEntry(".zandurex-parakeet-registry.json", kNow, registryRevision('b'));
  writeEntry(".zandurex-parakeet-installed.json", kNow - 50, registryRevision('a'));
  auto registry = this->registry();
  EXPECT_EQ(registry.installedManifest(), registryRevision('b'));
  EXPECT_EQ(registry.installedRegistryManifest(), registryRevision('b'));
  const auto record = nlohmann::json::parse(test::contentOf(root / ".zandurex-parakeet-installed.json"));
  EXPECT_EQ(record["manifest"]["revision"], test::revisionOf('b'));
}

TEST_F(ParakeetRegistryTest, OnlyThePinnedTransducerInstalled) {
  installed = {PinnedAudioModels::parakeet().revision};
  auto registry = this->registry();
  EXPECT_EQ(registry.installedManifest(), PinnedAudioModels::parakeet());
  EXPECT_EQ(registry.installedRegistryManifest(), std::nullopt);
  EXPECT_TRUE(fs::exists(root / ".zandurex-parakeet-installed.json"));
}

TEST_F(ParakeetRegistryTest, InvalidInstalledRecordIsIgnored) {
  auto broken = registryRevision('a');
  broken.files[0].sha256 = "ABC";
  installed = {test::revisionOf('a')};
  writeEntry(".zandurex-parakeet-installed.json", kNow, broken);
  EXPECT_EQ(registry().installedRegistryManifest(), std::nullopt);
}

}  // namespace
}  // namespace zandurex
