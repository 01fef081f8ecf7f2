#include "downloads/DownloadFailureReason.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "network/HttpTransportError.h"

namespace zandurex {
namespace {

struct Corrupted : std::runtime_error, DownloadFailureReasoning {
  Corrupted() : std::runtime_error("corrupted") {}
  std::string downloadFailureReasonKey() const override { return "downloads.failure.corrupted"; }
};

struct KeyRow {
  std::string name;
  std::exception_ptr error;
  std::string key;
};

class DownloadFailureReasonTest : public testing::TestWithParam<KeyRow> {};

TEST_P(DownloadFailureReasonTest, ErrorsMapOntoFailureKeys) {
  EXPECT_EQ(DownloadFailureReason::key(GetParam().error), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, DownloadFailureReasonTest,
    testing::ValuesIn(std::vector<KeyRow>{
        {"OwnKey", std::make_exception_ptr(Corrupted()), "downloads.failure.corrupted"},
        {"Transport",
         std::make_exception_ptr(HttpTransportError(HttpTransportError::Reason::timedOut, "timed out")),
         "downloads.failure.network"},
        {"NoSpace", std::make_exception_ptr(std::system_error(ENOSPC, std::generic_category())),
         "downloads.failure.diskFull"},
        {"NoSpaceInFileSystem",
         std::make_exception_ptr(std::filesystem::filesystem_error(
             "write", std::make_error_code(std::errc::no_space_on_device))),
         "downloads.failure.diskFull"},
        {"OtherSystemError", std::make_exception_ptr(std::system_error(EACCES, std::generic_category())),
         "downloads.failure.unknown"},
        {"Anything", std::make_exception_ptr(42), "downloads.failure.unknown"},
        {"Nothing", nullptr, "downloads.failure.unknown"},
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
