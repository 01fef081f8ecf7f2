#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "bridge/JSONValue.h"
#include "usage/MetricSummary.h"

namespace zandurex {

// The figures of one activity within a usage window; folded by the core.
struct UsageBucket {
  std::int64_t count = 0;  // items folded in, whatever their figures
  MetricSummary seconds;
  MetricSummary chars;
  MetricSummary charsPerMinute;
  MetricSummary latencyMs;
  MetricSummary recognizeMs;
  MetricSummary translateMs;
  MetricSummary styleMs;
  std::int64_t tailTimeouts = 0;

  bool isEmpty() const { return count == 0; }

  // One item. Callers pass 0 for figures their activity does not have;
  // speechSeconds only feeds the speaking rate. A refusal leaves the bucket.
  void add(double seconds, double speechSeconds, std::int64_t chars, double latencyMs, double recognizeMs,
           double translateMs, double styleMs);

  // One finished dictation (times in seconds); the only fold that counts
  // tail time-outs.
  void addDictation(double seconds, std::int64_t characters, double latency, double recognizeElapsed,
                    double translateElapsed, double styleElapsed, bool tailTimedOut);

  // The bucket's event fields, integers.
  JSONValue::Object jsonObject() const;

  friend bool operator==(const UsageBucket&, const UsageBucket&) = default;
};

// Stored form: every key; a stored bucket may lack "tailTimeouts" (then 0).
template <class BasicJson>
void to_json(BasicJson& json, const UsageBucket& bucket) {
  json = BasicJson{{"count", bucket.count},
                   {"seconds", bucket.seconds},
                   {"chars", bucket.chars},
                   {"charsPerMinute", bucket.charsPerMinute},
                   {"latencyMs", bucket.latencyMs},
                   {"recognizeMs", bucket.recognizeMs},
                   {"translateMs", bucket.translateMs},
                   {"styleMs", bucket.styleMs},
                   {"tailTimeouts", bucket.tailTimeouts}};
}

template <class BasicJson>
void from_json(const BasicJson& json, UsageBucket& bucket) {
  json.at("count").get_to(bucket.count);
  json.at("seconds").get_to(bucket.seconds);
  json.at("chars").get_to(bucket.chars);
  json.at("charsPerMinute").get_to(bucket.charsPerMinute);
  json.at("latencyMs").get_to(bucket.latencyMs);
  json.at("recognizeMs").get_to(bucket.recognizeMs);
  json.at("translateMs").get_to(bucket.translateMs);
  json.at("styleMs").get_to(bucket.styleMs);
  bucket.tailTimeouts = json.contains("tailTimeouts") ? json.at("tailTimeouts").template get<std::int64_t>() : 0;
}

}  // namespace zandurex
