#include "models/PinnedSnapshots.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ZandurexEngine/support/EngineFixtures.h"
#include "ZandurexEngine/support/FakeChecks.h"
#include "ZandurexEngine/support/FakeModelStore.h"
#include "ZandurexEngine/support/PinnedModels.h"
#include "ZandurexEngine/support/WavFile.h"
#include "logging/SystemLog.h"
#include "support/TemporaryFolder.h"

namespace zandurex::test {
namespace {

const PinnedModelManifest kModel =
    pinnedModel("parakeet", "example/model", "0123456789abcdef", "Models", "parakeet-tdt-0.6b-v3", {}, {});

// Sets the override variable for one test and collects the system log.
class OverrideEnvironment {
 public:
  explicit OverrideEnvironment(const std::optional<std::string>& value) {
    if (value) {
      ::setenv("ZANDUREX_PARAKEET_DIR", value->c_str(), 1);
    } else {
      ::unsetenv("ZANDUREX_PARAKEET_DIR");
    }
    SystemLog::install([this](std::string_view, LogLevel, std::string_view line) {
      std::lock_guard lock(mutex_);
      lines_.emplace_back(line);
    });
  }
  ~OverrideEnvironment() {
    SystemLog::install(nullptr);
    ::unsetenv("ZANDUREX_PARAKEET_DIR");
  }
  std::vector<std::string> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
};

TEST(PinnedSnapshotsTest, InstalledSnapshotReportsOnceAndTouchesNoInstaller) {
  FakeModelStore store;
  store.offer(kModel.id, sherpaModel("nemo-transducer"));
  store.markInstalled(kModel.id);
  std::vector<std::optional<double>> reports;

  const auto folder = PinnedSnapshots::install(store, kModel, [&](std::optional<double> f) { reports.push_back(f); }, {});

  EXPECT_EQ(folder, sherpaModel("nemo-transducer"));
  EXPECT_EQ(reports, (std::vector<std::optional<double>>{1.0}));
  EXPECT_EQ(store.installs(), 0);
}

TEST(PinnedSnapshotsTest, MissingSnapshotIsInstalledUnderTheDownloadLock) {
  FakeModelStore store;
  store.offer(kModel.id, sherpaModel("nemo-transducer"));
  EXPECT_EQ(PinnedSnapshots::install(store, kModel, {}, {}), sherpaModel("nemo-transducer"));
  EXPECT_EQ(store.installs(), 1);
  EXPECT_EQ(store.lastLock(), ModelStore::Lock::crossProcess);
}

// Which folder a load uses under each value of the variable: "model" is a
// folder holding a model, "parent" one holding "parakeet-tdt-0.6b-v3".
struct OverrideCase {
  std::string name;
  std::optional<std::string> value;  // relative to the scratch folder; "" stays empty
  std::optional<std::string> used;   // the override folder, none for the installed one
};

void PrintTo(const OverrideCase& row, std::ostream* out) { *out << row.name; }

class ParakeetOverrideTest : public testing::TestWithParam<OverrideCase> {};

TEST_P(ParakeetOverrideTest, LoadsTheRightFolderAndSaysSo) {
  const OverrideCase& row = GetParam();
  const TemporaryFolder scratch;
  std::filesystem::copy(sherpaModel("nemo-tdt"), scratch / "model");
  std::filesystem::create_directories(scratch / "parent");
  std::filesystem::copy(sherpaModel("nemo-tdt"), scratch / "parent" / "parakeet-tdt-0.6b-v3");
  std::filesystem::create_directories(scratch / "neither");
  const std::optional<std::string> value =
      row.value && !row.value->empty() ? std::optional((scratch / *row.value).string()) : row.value;
  OverrideEnvironment environment(value);
  CountingModelCheck check;

  const std::optional<std::filesystem::path> chosen = PinnedSnapshots::parakeetDirectoryOverride();
  const SherpaRecognizer recognizer = PinnedSnapshots::load(sherpaModel("nemo-transducer"), check);

  const std::vector<float> speech = readWavFile(speechFixture("speech16k.wav")).samples;
  const std::string expectedModel = row.used ? sherpaModel("nemo-tdt") : sherpaModel("nemo-transducer");
  EXPECT_EQ(recognizer.recognize(speech),
            SherpaRecognizer(expectedModel, 2, SherpaDecoding::greedy(), "").recognize(speech));
  if (!row.used) {
    EXPECT_FALSE(chosen.has_value());
    EXPECT_EQ(check.checks, 0);
    EXPECT_TRUE(environment.lines().empty());
    return;
  }
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, scratch / *row.used);
  EXPECT_EQ(check.checks, 1) << "the developer's files are test-loaded first";
  const std::vector<std::string> lines = environment.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find((scratch / *row.used).string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("ZANDUREX_PARAKEET_DIR"), std::string::npos) << lines[0];
}

const OverrideCase kOverrideCases[] = {
    {"Unset", std::nullopt, std::nullopt},
    {"EmptyValueIsIgnored", "", std::nullopt},
    {"FolderHoldingAModel", "model", "model"},
    {"ParentOfTheHubFolder", "parent", "parent/parakeet-tdt-0.6b-v3"},
    {"FolderWithNeitherUsesTheGivenOne", "neither", std::nullopt},
    {"MissingFolderUsesTheGivenOne", "missing", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Values, ParakeetOverrideTest, testing::ValuesIn(kOverrideCases),
                         [](const testing::TestParamInfo<OverrideCase>& info) { return info.param.name; });

TEST(PinnedSnapshotsTest, RefusedDeveloperFolderIsNeverLoaded) {
  const TemporaryFolder scratch;
  std::filesystem::copy(sherpaModel("nemo-tdt"), scratch / "model");
  OverrideEnvironment environment((scratch / "model").string());
  CountingModelCheck check;
  check.refuses = true;
  EXPECT_THROW(PinnedSnapshots::load(sherpaModel("nemo-transducer"), check), ModelCheckFailure);
}

struct ReportCase {
  std::string name;
  PinnedModelManifest model;
  std::string expected;
};

void PrintTo(const ReportCase& row, std::ostream* out) { *out << row.name; }

class ReportVersionTest : public testing::TestWithParam<ReportCase> {};

TEST_P(ReportVersionTest, NamesSourceAndShortRevision) {
  EXPECT_EQ(GetParam().model.reportVersion(), GetParam().expected);
}

const ReportCase kReportCases[] = {
    {"RepositoryAndTwelveCharacters", pinnedModel("m", "org/model", "0123456789abcdef", "", ""),
     "org/model rev 0123456789ab"},
    {"ShortRevisionIsKeptWhole", pinnedModel("m", "org/model", "abc", "", ""), "org/model rev abc"},
    {"DownloadBaseNamesItsLastComponent",
     pinnedModel("m", "org/model", "0123456789abcdef", "", "", "https://models.example/recognition/parakeet-v3-tuned"),
     "parakeet-v3-tuned rev 0123456789ab"},
    {"TrailingSlashOfTheBaseIsIgnored",
     pinnedModel("m", "org/model", "0123456789abcdef", "", "", "https://models.example/recognition/tuned/"),
     "tuned rev 0123456789ab"},
};

INSTANTIATE_TEST_SUITE_P(Manifests, ReportVersionTest, testing::ValuesIn(kReportCases),
                         [](const testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
