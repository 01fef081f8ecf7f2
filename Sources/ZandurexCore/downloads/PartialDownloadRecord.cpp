#include "downloads/PartialDownloadRecord.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace zandurex {

std::filesystem::path PartialDownloadRecord::beside(const std::filesystem::path& partial) {
  std::filesystem::path record = partial;
  record += ".validator";
  return record;
}

std::optional<PartialDownloadRecord> PartialDownloadRecord::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  try {
    const auto json = nlohmann::json::parse(in);
    PartialDownloadRecord record{json.at("validator").get<std::string>(), std::nullopt};
    if (const auto length = json.find("totalLength"); length != json.end() && length->is_number_integer()) {
      record.totalLength = length->get<std::int64_t>();
    }
    if (record.validator.empty()) return std::nullopt;
    return record;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void PartialDownloadRecord::write(const std::filesystem::path& file) const {
  nlohmann::json json{{"validator", validator}};
  if (totalLength) json["totalLength"] = *totalLength;
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << json.dump();
    out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw std::filesystem::filesystem_error("write the partial record", temporary,
                                              std::make_error_code(std::errc::io_error));
    }
  }
  std::filesystem::rename(temporary, file);
}

std::optional<std::string> PartialDownloadRecord::validatorOf(const HttpResponse& response) {
  if (const auto tag = response.header("etag"); tag && !tag->empty() && !tag->starts_with("W/")) return tag;
  if (const auto date = response.header("last-modified"); date && !date->empty()) return date;
  return std::nullopt;
}

}  // namespace zandurex
