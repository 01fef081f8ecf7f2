#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AutoKeyboard/LayoutFixDeciding.h"
#include "concurrency/MainQueue.h"
#include "localization/ResourceBundle.h"

namespace zandurex {

// Hands the word-form lexicons to the core library once per corrector, on a
// worker of its own so that watching the keyboard starts without waiting; a
// decision made before a language is in simply does without it. Every language
// that could not be loaded is logged on the main thread, as long as the loader
// still exists then. There is no retry. The main queue must outlive the load
// (the application's lives as long as the process).
class LexiconLoading {
 public:
  // The bytes of one language's lexicon, or none; called on the worker.
  using LexiconData = std::function<std::optional<std::string>(const std::string& language)>;
  using Log = std::function<void(const std::string&)>;

  // "en", "ru", "uk", loaded in this order.
  static const std::vector<std::string>& languages();
  // The resource "Lexicon/<language>.fst" of the bundle.
  static LexiconData fromResources(std::shared_ptr<const ResourceBundle> resources);

  LexiconLoading(std::shared_ptr<const LayoutFixDeciding> core, LexiconData data, MainQueue& mainQueue, Log log);
  ~LexiconLoading();

  // Main thread. Starts the load the first time; does nothing afterwards.
  void loadOnce();

 private:
  std::shared_ptr<const LayoutFixDeciding> core_;
  LexiconData data_;
  MainQueue& mainQueue_;
  Log log_;
  bool started_ = false;
  // Shared with the main-thread end of the load; false once this loader is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zandurex
