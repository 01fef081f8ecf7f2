#include "downloads/RangeResumableDownloader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "concurrency/CancellationError.h"
#include "downloads/FileChecksum.h"
#include "downloads/PartialDownloadRecord.h"
#include "network/CurlHttpClient.h"
#include "network/HttpTransportError.h"
#include "support/LoopbackHttpsServer.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

using test::LoopbackHttpsServer;

std::string patterned(std::size_t size, char seed) {
  std::string text(size, '\0');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>(seed + static_cast<char>(i % 61));
  return text;
}

std::string contentOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write(const std::filesystem::path& file, const std::string& content) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

class RangeResumableDownloaderTest : public testing::Test {
 protected:
  RangeResumableDownloaderTest() { server.serve(kPath, {body, "\"v1\"", ""}); }

  std::filesystem::path partial() const {
    return RangeResumableDownloader::partialFile(folder.path(), server.url(kPath));
  }

  // A partial file that holds the first bytes of the current version.
  void leavePartial(std::size_t bytes) {
    std::filesystem::create_directories(folder.path());
    write(partial(), body.substr(0, bytes));
    PartialDownloadRecord{"\"v1\"", static_cast<std::int64_t>(body.size())}.write(
        PartialDownloadRecord::beside(partial()));
  }

  RangeResumableDownloader::Result download(std::vector<std::optional<double>>* progress = nullptr,
                                            std::stop_token stop = {}) {
    return downloader.download(server.url(kPath), stop, [progress](std::optional<double> fraction) {
      if (progress) progress->push_back(fraction);
    });
  }

  static constexpr const char* kPath = "/models/encoder.onnx";
  const std::string body = patterned(150000, 'a');
  LoopbackHttpsServer server;
  test::TemporaryFolder folder;
  CurlHttpClient client{{LoopbackHttpsServer::certificate()}};
  RangeResumableDownloader downloader{folder.path(), client};
};

struct AnswerRow {
  std::string name;
  std::optional<std::size_t> partialBytes;  // a partial file of the current version before the call
  std::optional<int> status;                // the server answers this status instead
  bool ignoreRange;
  int expectedStatus;
  std::optional<std::string> expectedRange;
  bool returnsFile;
  enum class After { whole, untouched, deleted } partialAfter;
};

class DownloaderAnswerTest : public RangeResumableDownloaderTest, public testing::WithParamInterface<AnswerRow> {};

TEST_P(DownloaderAnswerTest, AnswersLeaveThePartialFileAsExpected) {
  const AnswerRow& row = GetParam();
  if (row.partialBytes) leavePartial(*row.partialBytes);
  if (row.status || row.ignoreRange) {
    server.misbehave(kPath, {.status = row.status, .ignoreRange = row.ignoreRange});
  }
  std::vector<std::optional<double>> progress;
  const auto result = download(&progress);

  EXPECT_EQ(result.response.status, row.expectedStatus);
  const auto requests = server.requests(kPath);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].range, row.expectedRange);
  EXPECT_EQ(result.file.empty(), !row.returnsFile);
  switch (row.partialAfter) {
    case AnswerRow::After::whole:
      EXPECT_EQ(contentOf(partial()), body);
      ASSERT_FALSE(progress.empty());
      EXPECT_DOUBLE_EQ(progress.back().value_or(-1), 1.0);
      break;
    case AnswerRow::After::untouched:
      EXPECT_EQ(contentOf(partial()), body.substr(0, *row.partialBytes));
      EXPECT_TRUE(progress.empty());
      break;
    case AnswerRow::After::deleted:
      EXPECT_FALSE(std::filesystem::exists(partial()));
      download();
      EXPECT_EQ(server.requests(kPath).back().range, std::nullopt);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DownloaderAnswerTest,
    testing::ValuesIn(std::vector<AnswerRow>{
        {"FirstDownloadSendsNoRange", std::nullopt, std::nullopt, false, 200, std::nullopt, true,
         AnswerRow::After::whole},
        {"PartialFileResumes", 1000, std::nullopt, false, 206, "bytes=1000-", true, AnswerRow::After::whole},
        {"ServerIgnoringRangeRestartsFromZero", 1000, std::nullopt, true, 200, "bytes=1000-", true,
         AnswerRow::After::whole},
        {"RangeBeyondTheEndDeletesThePartialFile", 150000, std::nullopt, false, 416, "bytes=150000-", false,
         AnswerRow::After::deleted},
        {"NotFoundLeavesThePartialFile", 1000, 404, false, 404, "bytes=1000-", false, AnswerRow::After::untouched},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(RangeResumableDownloaderTest, ResumedFileCountsProgressFromItsOffset) {
  leavePartial(100000);
  std::vector<std::optional<double>> progress;
  download(&progress);
  ASSERT_FALSE(progress.empty());
  EXPECT_GE(progress.front().value_or(0), 100000.0 / 150000.0);
}

TEST_F(RangeResumableDownloaderTest, ConnectionCutMidFileResumesToTheRightDigest) {
  server.misbehave(kPath, {.cutAfter = 70000});
  EXPECT_THROW(download(), HttpTransportError);
  EXPECT_EQ(std::filesystem::file_size(partial()), 70000u);

  server.behave(kPath);
  const auto result = download();
  EXPECT_EQ(result.response.status, 206);
  const auto requests = server.requests(kPath);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].range, std::nullopt);
  EXPECT_EQ(requests[1].range, "bytes=70000-");
  EXPECT_EQ(requests[1].ifRange, "\"v1\"");
  write(folder / "expected", body);
  EXPECT_EQ(FileChecksum::sha256Hex(result.file), FileChecksum::sha256Hex(folder / "expected"));
}

struct ChangeRow {
  std::string name;
  LoopbackHttpsServer::Misbehaviour second;
  std::size_t expectedRequests;
};

class DownloaderVersionChangeTest : public RangeResumableDownloaderTest,
                                    public testing::WithParamInterface<ChangeRow> {};

TEST_P(DownloaderVersionChangeTest, FileChangedBetweenAttemptsIsRestartedNeverSpliced) {
  server.misbehave(kPath, {.cutAfter = 70000});
  EXPECT_THROW(download(), HttpTransportError);

  const std::string changed = patterned(body.size(), 'A');
  server.serve(kPath, {changed, "\"v2\"", ""});
  server.misbehave(kPath, GetParam().second);
  const auto result = download();
  EXPECT_EQ(contentOf(result.file), changed);
  EXPECT_EQ(server.requests(kPath).size(), GetParam().expectedRequests);
  EXPECT_EQ(server.requests(kPath).back().range,
            GetParam().expectedRequests == 2 ? std::optional<std::string>("bytes=70000-") : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Servers, DownloaderVersionChangeTest,
                         testing::ValuesIn(std::vector<ChangeRow>{
                             {"HonouringIfRange", {}, 2},
                             {"IgnoringIfRange", {.ignoreIfRange = true}, 3},
                             {"NamingAnotherStart", {.ignoreIfRange = true, .claimedStart = 0}, 3},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST_F(RangeResumableDownloaderTest, UnknownLengthReportsNoFractions) {
  server.misbehave(kPath, {.noLength = true});
  std::vector<std::optional<double>> progress;
  const auto result = download(&progress);
  EXPECT_EQ(contentOf(result.file), body);
  ASSERT_FALSE(progress.empty());
  for (const auto& fraction : progress) EXPECT_EQ(fraction, std::nullopt);
}

TEST_F(RangeResumableDownloaderTest, CancellationLeavesAResumablePartialFile) {
  server.misbehave(kPath, {.stallAfter = 70000});
  std::stop_source stop;
  std::promise<void> allSentBytesArrived;
  auto running = std::async(std::launch::async, [&] {
    bool told = false;
    return downloader.download(server.url(kPath), stop.get_token(), [&](std::optional<double> fraction) {
      if (!told && fraction.value_or(0) * 150000 >= 70000 - 0.5) {
        told = true;
        allSentBytesArrived.set_value();
      }
    });
  });
  allSentBytesArrived.get_future().wait();
  stop.request_stop();
  EXPECT_THROW(running.get(), CancellationError);
  EXPECT_EQ(std::filesystem::file_size(partial()), 70000u);

  server.releaseStalled();
  server.behave(kPath);
  const auto result = download();
  EXPECT_EQ(server.requests(kPath).back().range, "bytes=70000-");
  EXPECT_EQ(contentOf(result.file), body);
}

TEST_F(RangeResumableDownloaderTest, PartialFileIsNamedByTheUrlDigest) {
  const auto file = RangeResumableDownloader::partialFile("/root", "https://host.example/models/");
  EXPECT_EQ(file.parent_path(), "/root");
  EXPECT_EQ(file.filename().string().size(), 64u + std::string("-file.partial").size());
  EXPECT_TRUE(file.filename().string().ends_with("-file.partial"));
  EXPECT_NE(RangeResumableDownloader::partialFile("/root", "https://a.example/x/model.onnx"),
            RangeResumableDownloader::partialFile("/root", "https://b.example/x/model.onnx"));
  EXPECT_TRUE(RangeResumableDownloader::partialFile("/root", "https://a.example/x/model.onnx?v=1")
                  .filename()
                  .string()
                  .ends_with("-model.onnx.partial"));
}

TEST_F(RangeResumableDownloaderTest, PlainHttpIsRefused) {
  std::string url = server.url(kPath);
  url.replace(0, 5, "http");
  try {
    downloader.download(url, {});
    FAIL() << "plain http was fetched";
  } catch (const HttpTransportError& error) {
    EXPECT_EQ(error.reason, HttpTransportError::Reason::unsupportedURL);
  }
  EXPECT_TRUE(server.requests(kPath).empty());
}

// A client that announces more than it delivers and ends without a transport
// error, which curl itself never does.
class ShortClient final : public StreamingHttpClient {
 public:
  void get(const HttpRequest&, HttpBodySink& sink, std::stop_token) override {
    HttpResponse response;
    response.status = 200;
    response.contentLength = 1000;
    sink.receiveResponse(response);
    sink.receiveData(std::string(700, 'x'));
  }
};

TEST(RangeResumableDownloader, ShortBodyThrowsShortReadAndKeepsTheBytes) {
  test::TemporaryFolder folder;
  ShortClient client;
  const RangeResumableDownloader downloader(folder.path(), client);
  try {
    downloader.download("https://host.example/file.bin", {});
    FAIL() << "no short read";
  } catch (const RangeResumableDownloader::Failure& failure) {
    EXPECT_EQ(failure, RangeResumableDownloader::Failure(1000, 700));
    EXPECT_EQ(failure.downloadFailureReasonKey(), "downloads.failure.network");
  }
  EXPECT_EQ(std::filesystem::file_size(RangeResumableDownloader::partialFile(folder.path(),
                                                                             "https://host.example/file.bin")),
            700u);
}

}  // namespace
}  // namespace zandurex
