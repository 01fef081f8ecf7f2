// The move of an old replacements file into the user's general preset, over
// real folders: each failure is one journal line and leaves the file for the
// next launch; a success happens once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "App/ReplacementsMigration.h"

namespace zandurex::test {
namespace {

namespace fs = std::filesystem;

struct RecordingJournal {
  std::vector<std::string> lines;
  std::function<void(std::string)> sink() {
    return [this](std::string line) { lines.push_back(std::move(line)); };
  }
};

void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

struct MigrationRow {
  std::string name;
  std::optional<std::string> builtIn;       // none: no built-in general preset
  std::optional<std::string> replacements;  // none: no replacements file
  std::string expectedLine;                 // "{path}" stands for the replacements file
  bool expectedUserPreset;
  bool expectedReplacementsKept;
};

class Migration : public testing::TestWithParam<MigrationRow> {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zandurex-migration-XXXXXX";
    root_ = ::mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

const std::string kBuiltIn = R"({"id":"general","name":"","languages":[],"terms":[]})";

TEST_P(Migration, OneJournalLineAndTheFileKeptUnlessItSucceeded) {
  const auto& row = GetParam();
  const TermPresetStore store(root_ / "builtIn", root_ / "user");
  const auto replacements = root_ / "replacements.json";
  if (row.builtIn) write(store.builtInFileURL("general"), *row.builtIn);
  if (row.replacements) write(replacements, *row.replacements);

  RecordingJournal journal;
  ReplacementsMigration::migrateIntoGeneral(store, replacements, journal.sink());

  std::string expected = row.expectedLine;
  if (const auto at = expected.find("{path}"); at != std::string::npos) expected.replace(at, 6, replacements.string());
  EXPECT_EQ(journal.lines, std::vector<std::string>{expected});
  EXPECT_EQ(fs::exists(store.userFileURL("general")), row.expectedUserPreset);
  EXPECT_EQ(fs::exists(replacements), row.expectedReplacementsKept);

  // A second launch after a success writes nothing at all.
  if (row.expectedUserPreset) {
    RecordingJournal second;
    ReplacementsMigration::migrateIntoGeneral(store, replacements, second.sink());
    EXPECT_TRUE(second.lines.empty());
  }
}

const MigrationRow kMigrationRows[] = {
    // Without an old list the core seeds its own starter terms for Russian.
    {"NoReplacementsGivesTheUserTheirOwnCopy", kBuiltIn, std::nullopt,
     "перенос замен: «Общий» стал своим, терминов 3", true, false},
    {"ReplacementsBecomeTerms", kBuiltIn,
     R"({"entries":[{"heard":"джейсон","write":"JSON"},{"heard":"кубер","write":"Kubernetes"}]})",
     "перенос замен: «Общий» стал своим, терминов 2", true, false},
    {"ReplacementsThatAreNotUtf8AreLeftAlone", kBuiltIn, std::string("{\"entries\":[\xff]}"),
     "перенос замен: {path} не читается, повторю на следующем старте", false, true},
    {"UnparseableReplacementsAreLeftAlone", kBuiltIn, R"({"entries":{}})",
     "перенос замен: {path} не разбирается, повторю на следующем старте", false, true},
    {"MissingBuiltInPresetSkips", std::nullopt, R"({"entries":[]})",
     "перенос замен: встроенный «Общий» не прочитался, пропускаю", false, true},
    {"BrokenBuiltInPresetSkips", "{not json", R"({"entries":[]})",
     "перенос замен: встроенный «Общий» не прочитался, пропускаю", false, true},
};

INSTANTIATE_TEST_SUITE_P(ReplacementsMigration, Migration, testing::ValuesIn(kMigrationRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
