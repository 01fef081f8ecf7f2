#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include "defaults/JSONFileUserDefaults.h"
#include "support/UserDefaultsContract.h"

namespace zandurex::test {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed afterwards.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "zandurex-defaults-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TemporaryFolder() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string contents(const fs::path& file) {
  std::ifstream input(file, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

void writeFile(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view containing) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(containing) != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

INSTANTIATE_TEST_SUITE_P(JSONFile, UserDefaultsContract, testing::Values([] {
                           // The folder outlives the test; the system's temporary folder is cleaned elsewhere.
                           static TemporaryFolder folder;
                           static int instance = 0;
                           return std::make_shared<JSONFileUserDefaults>(
                               folder.path() / std::to_string(++instance) / "defaults.json");
                         }));

class JSONFileUserDefaultsTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  fs::path file = folder.path() / "com.zandurex.app" / "defaults.json";
};

TEST_F(JSONFileUserDefaultsTest, OneMemberPerKeyThatANewInstanceReadsBack) {
  {
    JSONFileUserDefaults defaults(file);
    defaults.setValue("hoverTranslation", JSONValue::decode(R"({"isEnabled":true,"settleMilliseconds":250})"));
    defaults.setValue("historyFontSize", JSONValue(13.0));
    defaults.setValue("removed", JSONValue(true));
    defaults.removeValue("removed");
  }
  EXPECT_EQ(JSONValue::decode(contents(file)),
            JSONValue::decode(R"({"historyFontSize":13.0,"hoverTranslation":{"isEnabled":true,"settleMilliseconds":250}})"));
  EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

  JSONFileUserDefaults reopened(file);
  EXPECT_EQ(reopened.value("historyFontSize")->serialized(), "13.0");
  EXPECT_FALSE(reopened.value("removed"));
}

TEST_F(JSONFileUserDefaultsTest, ValueJSONCannotHoldIsDroppedAndTheFileKept) {
  JSONFileUserDefaults defaults(file);
  defaults.setValue("size", JSONValue(12.0));
  defaults.setValue("size", JSONValue(std::numeric_limits<double>::infinity()));
  defaults.setValue("name", JSONValue(std::string("a\xFF")));
  EXPECT_EQ(defaults.value("size"), JSONValue(12.0));
  EXPECT_FALSE(defaults.value("name"));
  EXPECT_EQ(JSONValue::decode(contents(file)), JSONValue::decode(R"({"size":12.0})"));
}

struct UnreadableFileRow {
  std::string name;
  std::string text;
};

class UnreadableFile : public JSONFileUserDefaultsTest, public testing::WithParamInterface<UnreadableFileRow> {};

TEST_P(UnreadableFile, IsMovedAsideBeforeAnythingIsWritten) {
  writeFile(file, GetParam().text);
  JSONFileUserDefaults defaults(file);
  EXPECT_FALSE(defaults.value("subtitleAppearance"));
  defaults.setValue("subtitleAppearance", JSONValue::decode("{}"));

  const auto aside = filesIn(file.parent_path(), ".unreadable");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(aside[0].filename().string().starts_with("defaults.json.20"));
  EXPECT_EQ(contents(aside[0]), GetParam().text);
  EXPECT_EQ(JSONValue::decode(contents(file)), JSONValue::decode(R"({"subtitleAppearance":{}})"));
}

const UnreadableFileRow kUnreadableFiles[] = {
    {"NotJSON", "{\"subtitleAppearance\": {"},
    {"Empty", ""},
    {"ArrayAtTop", "[1, 2]"},
    {"TextAtTop", "\"defaults\""},
    {"InvalidUtf8", "{\"a\": \"\xFF\"}"},
};

INSTANTIATE_TEST_SUITE_P(JSONFileUserDefaults, UnreadableFile, testing::ValuesIn(kUnreadableFiles),
                         [](const auto& info) { return info.param.name; });

TEST_F(JSONFileUserDefaultsTest, TwoUnreadableFilesInOneSecondBothSurvive) {
  writeFile(file, "first");
  JSONFileUserDefaults first(file);
  writeFile(file, "second");
  JSONFileUserDefaults second(file);
  std::vector<std::string> kept;
  for (const auto& aside : filesIn(file.parent_path(), ".unreadable")) kept.push_back(contents(aside));
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST_F(JSONFileUserDefaultsTest, KeepsEachUnreadableValueAsideOnceWithATimeStamp) {
  JSONFileUserDefaults defaults(file);
  defaults.setValue("hoverTranslation", JSONValue("unreadable"));
  defaults.keepAside("hoverTranslation", JSONValue("unreadable"));
  defaults.keepAside("hoverTranslation", JSONValue("unreadable"));
  defaults.keepAside("hoverTranslation", JSONValue("another"));
  defaults.keepAside("../escape", JSONValue(1));

  const auto kept = filesIn(file.parent_path(), ".unreadable.json");
  ASSERT_EQ(kept.size(), 3u);
  std::vector<std::string> values;
  for (const auto& copy : kept) {
    EXPECT_EQ(copy.parent_path(), file.parent_path());
    values.push_back(JSONValue::decode(contents(copy)).serialized());
  }
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<std::string>{"\"another\"", "\"unreadable\"", "1"}));
  EXPECT_EQ(filesIn(file.parent_path(), "hoverTranslation.20").size(), 2u);
  // The value itself stays until it is next set.
  EXPECT_EQ(defaults.value("hoverTranslation"), JSONValue("unreadable"));
}

TEST_F(JSONFileUserDefaultsTest, TemporariesOfAKilledWriterAreRemovedOnOpen) {
  writeFile(file, R"({"a":1})");
  writeFile(file.string() + ".tmp-abc123", R"({"a":)");
  JSONFileUserDefaults defaults(file);
  EXPECT_TRUE(filesIn(file.parent_path(), ".tmp-").empty());
  EXPECT_EQ(defaults.value("a"), JSONValue(1));
}

struct StandardFileRow {
  std::string name;
  const char* configHome;
  const char* home;
  std::string expected;
};

class StandardFile : public testing::TestWithParam<StandardFileRow> {
 protected:
  void SetUp() override {
    save("XDG_CONFIG_HOME", savedConfigHome_);
    save("HOME", savedHome_);
  }
  void TearDown() override {
    restore("XDG_CONFIG_HOME", savedConfigHome_);
    restore("HOME", savedHome_);
  }

 private:
  static void save(const char* name, std::optional<std::string>& saved) {
    if (const char* value = std::getenv(name)) saved = value;
  }
  static void restore(const char* name, const std::optional<std::string>& saved) {
    saved ? ::setenv(name, saved->c_str(), 1) : ::unsetenv(name);
  }
  std::optional<std::string> savedConfigHome_, savedHome_;
};

void setOrUnset(const char* name, const char* value) { value ? ::setenv(name, value, 1) : ::unsetenv(name); }

TEST_P(StandardFile, FollowsTheConfigurationFolderRules) {
  setOrUnset("XDG_CONFIG_HOME", GetParam().configHome);
  setOrUnset("HOME", GetParam().home);
  EXPECT_EQ(JSONFileUserDefaults::standardFile("com.zandurex.app"), fs::path(GetParam().expected));
}

const StandardFileRow kStandardFiles[] = {
    {"ConfigHome", "/cfg", "/home/u", "/cfg/com.zandurex.app/defaults.json"},
    {"RelativeConfigHomeIsIgnored", "cfg", "/home/u", "/home/u/.config/com.zandurex.app/defaults.json"},
    {"EmptyConfigHomeIsIgnored", "", "/home/u", "/home/u/.config/com.zandurex.app/defaults.json"},
    {"NoConfigHome", nullptr, "/home/u", "/home/u/.config/com.zandurex.app/defaults.json"},
};

INSTANTIATE_TEST_SUITE_P(JSONFileUserDefaults, StandardFile, testing::ValuesIn(kStandardFiles),
                         [](const auto& info) { return info.param.name; });

// ---- A writer killed at any moment

// In a child: open the defaults, then count upwards, telling the parent on
// the pipe before ("S<n>") and after ("D<n>") each write. A large neighbour
// value makes each write long enough to be interrupted.
void tell(int pipeOut, const std::string& marker) {
  const auto written = ::write(pipeOut, marker.data(), marker.size());
  static_cast<void>(written);  // a parent that stopped reading is about to kill us
}

[[noreturn]] void countUntilKilled(const fs::path& file, int pipeOut) {
  JSONFileUserDefaults defaults(file);
  auto counter = defaults.value("counter").value_or(JSONValue(0)).integer().value_or(0);
  for (;;) {
    ++counter;
    tell(pipeOut, "S" + std::to_string(counter) + "\n");
    defaults.setValue("counter", JSONValue(counter));
    tell(pipeOut, "D" + std::to_string(counter) + "\n");
  }
}

struct Progress {
  std::int64_t started = 0;
  std::int64_t done = 0;
};

// The first marker: the writer has opened the defaults and starts writing.
std::string awaitFirstMarker(int pipeIn) {
  std::string text;
  char c;
  while (::read(pipeIn, &c, 1) == 1) {
    text += c;
    if (c == '\n') break;
  }
  return text;
}

Progress readProgress(int pipeIn, std::string text) {
  char buffer[4096];
  for (ssize_t count; (count = ::read(pipeIn, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  Progress progress;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 2) continue;  // a marker cut by the kill
    (line[0] == 'S' ? progress.started : progress.done) = std::stoll(line.substr(1));
  }
  return progress;
}

TEST_F(JSONFileUserDefaultsTest, FileHoldsOldOrNewValueWhereverTheWriterIsKilled) {
  {
    JSONFileUserDefaults defaults(file);
    defaults.setValue("filler", JSONValue(std::string(64 * 1024, 'x')));
    defaults.setValue("counter", JSONValue(0));
  }
  const auto seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 30000);

  std::int64_t before = 0;
  for (int round = 0; round < 40; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      ::close(pipeEnds[0]);
      countUntilKilled(file, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    const auto first = awaitFirstMarker(pipeEnds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    const auto progress = readProgress(pipeEnds[0], first);
    ::close(pipeEnds[0]);

    SCOPED_TRACE("round " + std::to_string(round));
    JSONValue document;
    ASSERT_NO_THROW(document = JSONValue::decode(contents(file)));
    const auto counter = document.member("counter").value_or(JSONValue()).integer();
    ASSERT_TRUE(counter);
    const auto lastDone = progress.done > 0 ? progress.done : before;
    EXPECT_TRUE(*counter == lastDone || *counter == progress.started)
        << "file " << *counter << ", done " << lastDone << ", started " << progress.started;
    EXPECT_EQ(document.member("filler")->string()->size(), 64u * 1024u);
    before = *counter;
  }
  JSONFileUserDefaults reopened(file);
  EXPECT_TRUE(filesIn(file.parent_path(), ".unreadable").empty());
  EXPECT_TRUE(filesIn(file.parent_path(), ".tmp-").empty());
}

}  // namespace
}  // namespace zandurex::test
