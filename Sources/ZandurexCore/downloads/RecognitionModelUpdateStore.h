#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "concurrency/KolviMutex.h"
#include "downloads/RecognitionModelUpdateRecord.h"

namespace zandurex {

// Where the record's stored form lives. Safe to use from any thread.
class RecognitionModelUpdateStorage {
 public:
  virtual ~RecognitionModelUpdateStorage() = default;
  virtual std::optional<std::string> loadRecognitionModelUpdate() = 0;
  virtual void saveRecognitionModelUpdate(const std::string& bytes) = 0;
};

// Keeps nothing across launches.
class InMemoryRecognitionModelUpdateStorage final : public RecognitionModelUpdateStorage {
 public:
  std::optional<std::string> loadRecognitionModelUpdate() override;
  void saveRecognitionModelUpdate(const std::string& bytes) override;

 private:
  KolviMutex<std::optional<std::string>> bytes_;
};

// The one record of the user's answers about the offered recogniser revision,
// and the decisions the core library's rules draw from it: whether an update
// is available, whether to ask now, whether the offered revision is the one
// to use. Any thread: decisions copy the record under the lock; answers are
// applied and saved one at a time.
class RecognitionModelUpdateStore {
 public:
  // Reads the storage once; an unreadable value means no record.
  explicit RecognitionModelUpdateStore(RecognitionModelUpdateStorage& storage,
                                       std::function<double()> now = {});

  std::optional<RecognitionModelUpdateRecord> record() const;

  // `offered` must not be empty (a validated manifest's revision).
  RecognitionModelUpdateDecision decision(const std::optional<std::string>& installed,
                                          const std::string& offered) const;

  // Records the answer about `offered` and saves the new record.
  void answer(RecognitionModelUpdateAnswer answer, const std::string& offered);

 private:
  RecognitionModelUpdateStorage& storage_;
  std::function<double()> now_;  // seconds since 1970
  mutable std::mutex answering_;  // answers apply and save one at a time
  KolviMutex<std::optional<RecognitionModelUpdateRecord>> stored_;
};

}  // namespace zandurex
