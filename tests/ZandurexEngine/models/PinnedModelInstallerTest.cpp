#include "models/PinnedModelInstaller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ZandurexEngine/models/ModelTestSupport.h"
#include "concurrency/CancellationError.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;
using test::contentOf;
using test::ModelShelf;
using Failure = PinnedModelInstaller::Failure;

// Hidden working folders left in the cache folder.
std::vector<std::string> workingFolders(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::exists(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".zandurex-model-")) names.push_back(entry.path().filename());
  }
  return names;
}

class PinnedModelInstallerTest : public testing::Test {
 protected:
  PinnedModelInstaller installer(PinnedModelInstaller::Replace replace = PinnedModelInstaller::renameReplace,
                                 PinnedModelInstaller::LoadCheck check = {}) {
    return PinnedModelInstaller(root.path(), shelf.fetchInto(root / ".zandurex-download-partial"), std::move(replace),
                                PinnedModelInstaller::removeFolder, std::move(check));
  }

  PinnedModelManifest publish(char revision, const std::string& flavour) {
    return shelf.publish("parakeet", test::revisionOf(revision), "ModelsRegistry", "tuned",
                         {{"encoder.onnx", "encoder " + flavour + std::string(5000, 'e')},
                          {"sub/decoder.onnx", "decoder " + flavour},
                          {"tokens.txt", "tokens " + flavour}});
  }

  // The installed folder of the first revision, as a later failure must leave it.
  fs::path installFirst() {
    const auto first = publish('a', "one");
    installer().install(first, {});
    return root / "ModelsRegistry" / "tuned";
  }

  ModelShelf shelf;
  test::TemporaryFolder root;
};

TEST_F(PinnedModelInstallerTest, InstallsVerifiedFilesWithAReceipt) {
  const auto manifest = publish('a', "one");
  std::vector<double> progress;
  const auto final = installer().install(manifest, {}, [&](std::optional<double> f) { progress.push_back(*f); });

  EXPECT_EQ(final, root / "ModelsRegistry" / "tuned");
  EXPECT_EQ(contentOf(final / "sub/decoder.onnx"), "decoder one");
  EXPECT_EQ(contentOf(final / ".zandurex-snapshot.json"),
            R"({"id":"parakeet","revision":")" + test::revisionOf('a') + R"("})");
  EXPECT_TRUE(installer().isInstalled(manifest));
  ASSERT_FALSE(progress.empty());
  EXPECT_DOUBLE_EQ(progress.back(), 1.0);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_TRUE(workingFolders(root / "ModelsRegistry").empty());
}

TEST_F(PinnedModelInstallerTest, InstalledManifestReportsDoneWithoutFetching) {
  const auto manifest = publish('a', "one");
  installer().install(manifest, {});
  const auto requestsBefore = shelf.server.requests(ModelShelf::pathOf(manifest, "tokens.txt")).size();
  std::vector<double> progress;
  installer().install(manifest, {}, [&](std::optional<double> f) { progress.push_back(*f); });
  EXPECT_EQ(progress, std::vector<double>{1.0});
  EXPECT_EQ(shelf.server.requests(ModelShelf::pathOf(manifest, "tokens.txt")).size(), requestsBefore);
}

TEST_F(PinnedModelInstallerTest, NotFoundOnTheThirdFileKeepsTheOldModel) {
  const fs::path final = installFirst();
  const auto second = publish('b', "two");
  shelf.server.misbehave(ModelShelf::pathOf(second, "tokens.txt"), {.status = 404});
  try {
    installer().install(second, {});
    FAIL() << "installed";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure, Failure::httpStatus(404));
    EXPECT_EQ(failure.downloadFailureReasonKey(), "downloads.failure.notFound");
  }
  EXPECT_EQ(contentOf(final / "sub/decoder.onnx"), "decoder one");
  EXPECT_TRUE(installer().isInstalled(publish('a', "one")));
  EXPECT_TRUE(workingFolders(root / "ModelsRegistry").empty());
}

struct MismatchRow {
  std::string name;
  std::string served;  // what the server sends for tokens.txt instead
  Failure failure;
};

class InstallerMismatchTest : public PinnedModelInstallerTest, public testing::WithParamInterface<MismatchRow> {};

TEST_P(InstallerMismatchTest, BadFileCleansTheStagingFolder) {
  const fs::path final = installFirst();
  const auto second = publish('b', "two");
  shelf.server.serve(ModelShelf::pathOf(second, "tokens.txt"), {GetParam().served, "\"x\"", ""});
  try {
    installer().install(second, {});
    FAIL() << "installed";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure, GetParam().failure);
    EXPECT_EQ(failure.downloadFailureReasonKey(), "downloads.failure.corrupted");
  }
  EXPECT_TRUE(workingFolders(root / "ModelsRegistry").empty());
  EXPECT_EQ(contentOf(final / "tokens.txt"), "tokens one");
}

INSTANTIATE_TEST_SUITE_P(Files, InstallerMismatchTest,
                         testing::ValuesIn(std::vector<MismatchRow>{
                             {"WrongSize", "tokens two!", Failure::sizeMismatch("tokens.txt", 10, 11)},
                             {"WrongDigest", "tokens TWO", Failure::checksumMismatch("tokens.txt")},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST_F(PinnedModelInstallerTest, FailedSwapPutsTheOldFolderBack) {
  const fs::path final = installFirst();
  const auto failingReplace = [](const fs::path& target, const fs::path&, const std::string& backupName) {
    fs::rename(target, target.parent_path() / backupName);
    throw fs::filesystem_error("swap", target, std::make_error_code(std::errc::io_error));
  };
  EXPECT_THROW(installer(failingReplace).install(publish('b', "two"), {}), fs::filesystem_error);
  EXPECT_EQ(contentOf(final / "tokens.txt"), "tokens one");
  EXPECT_TRUE(installer().isInstalled(publish('a', "one")));
  EXPECT_TRUE(workingFolders(root / "ModelsRegistry").empty());
}

TEST_F(PinnedModelInstallerTest, SnapshotFailingItsTestLoadNeverReplacesTheOldOne) {
  const fs::path final = installFirst();
  fs::path checked;
  const auto refusingCheck = [&](const PinnedModelManifest& manifest, const fs::path& folder, std::stop_token) {
    checked = folder;
    EXPECT_TRUE(fs::exists(folder / ".zandurex-snapshot.json"));
    throw Failure::unusableModel(manifest.modelDirectory);
  };
  EXPECT_THROW(installer(PinnedModelInstaller::renameReplace, refusingCheck).install(publish('b', "two"), {}), Failure);
  EXPECT_NE(checked, final);
  EXPECT_EQ(contentOf(final / "tokens.txt"), "tokens one");
  EXPECT_TRUE(workingFolders(root / "ModelsRegistry").empty());
}

TEST_F(PinnedModelInstallerTest, CancelledInstallKeepsTheOldModel) {
  const fs::path final = installFirst();
  std::stop_source stop;
  const auto second = publish('b', "two");
  EXPECT_THROW(installer().install(second, stop.get_token(),
                                   [&](std::optional<double> fraction) {
                                     if (fraction.value_or(0) > 0) stop.request_stop();
                                   }),
               CancellationError);
  EXPECT_EQ(contentOf(final / "tokens.txt"), "tokens one");
  EXPECT_TRUE(workingFolders(root / "ModelsRegistry").empty());
}

TEST_F(PinnedModelInstallerTest, InstalledCheckComparesReceiptAndSizesOnly) {
  const fs::path final = installFirst();
  const auto manifest = publish('a', "one");
  std::ofstream(final / "tokens.txt", std::ios::binary | std::ios::trunc) << "TOKENS ONE";  // same size
  EXPECT_TRUE(installer().isInstalled(manifest));

  auto otherRevision = manifest;
  otherRevision.revision = test::revisionOf('c');
  EXPECT_FALSE(installer().isInstalled(otherRevision));

  fs::rename(final / "tokens.txt", final / "tokens.real");
  fs::create_symlink(final / "tokens.real", final / "tokens.txt");
  EXPECT_FALSE(installer().isInstalled(manifest));
}

TEST_F(PinnedModelInstallerTest, ReceiptNameIsReservedOnlyAsTheWholePath) {
  auto manifest = publish('a', "one");
  manifest.files.push_back({".ZANDUREX-SNAPSHOT.JSON", 1, std::string(64, 'a')});
  EXPECT_THROW(installer().install(manifest, {}), Failure);
  EXPECT_FALSE(installer().isInstalled(manifest));

  manifest.files.back().path = "sub/.zandurex-snapshot.json";
  shelf.server.serve(ModelShelf::pathOf(manifest, manifest.files.back().path), {"x", "", ""});
  manifest.files.back().sha256 = test::sha256Of("x");
  EXPECT_NO_THROW(installer().install(manifest, {}));
}

TEST_F(PinnedModelInstallerTest, ProgressIsWeightedBySizeAndStaysBelowOneWhileFetching) {
  auto manifest = publish('a', "one");
  manifest.files = {{"a.bin", 100, test::sha256Of(std::string(100, 'x'))}, {"b.bin", 300, std::string(64, 'b')}};
  std::vector<double> reported;
  const auto record = [&](std::optional<double> f) { reported.push_back(*f); };
  const PinnedModelInstaller installer(
      root.path(), [&](const std::string& url, std::stop_token, const ProgressCallback& progress) {
        if (url.ends_with("b.bin")) {
          progress(0.5);
          throw CancellationError();
        }
        progress(1.0);
        const fs::path file = root / "a.download";
        std::ofstream(file, std::ios::binary) << std::string(100, 'x');
        return RangeResumableDownloader::Result{file, HttpResponse{206, 100, {}}};
      });
  EXPECT_THROW(installer.install(manifest, {}, record), CancellationError);
  EXPECT_EQ(reported, (std::vector<double>{0.25, 0.25, 0.625}));

  // A whole download of the only file is not yet the end: the file is unproven.
  manifest.files.pop_back();
  reported.clear();
  const PinnedModelInstaller single(
      root.path(),
      [](const std::string&, std::stop_token, const ProgressCallback& progress) -> RangeResumableDownloader::Result {
        progress(1.0);
        throw CancellationError();
      });
  EXPECT_THROW(single.install(manifest, {}, record), CancellationError);
  EXPECT_TRUE(reported.empty());
}

TEST_F(PinnedModelInstallerTest, UninstallFreesTheFolder) {
  const fs::path final = installFirst();
  const auto manifest = publish('a', "one");
  installer().uninstall(manifest);
  EXPECT_FALSE(fs::exists(final));
  EXPECT_FALSE(installer().isInstalled(manifest));
  EXPECT_TRUE(workingFolders(root / "ModelsRegistry").empty());
  EXPECT_NO_THROW(installer().uninstall(manifest));  // nothing left is no error

  auto hostile = manifest;
  hostile.modelDirectory = "..";
  EXPECT_THROW(installer().uninstall(hostile), PinnedModelManifest::Failure);
  EXPECT_TRUE(fs::exists(root.path()));
}

TEST(PinnedModelInstallerFailure, KeysFollowTheCase) {
  EXPECT_EQ(Failure::httpStatus(500).downloadFailureReasonKey(), "downloads.failure.unknown");
  EXPECT_EQ(Failure::rollbackFailed().downloadFailureReasonKey(), "downloads.failure.diskError");
  EXPECT_EQ(Failure::invalidTotalSize().downloadFailureReasonKey(), "downloads.failure.corrupted");
  EXPECT_EQ(Failure::unusableModel("m").downloadFailureReasonKey(), "downloads.failure.corrupted");
}

}  // namespace
}  // namespace zandurex
