#pragma once

#include <functional>
#include <string>

#include "AutoKeyboard/WordReplacer.h"

namespace zandurex {

class AccessibilityQueue;
class MainQueue;
class PasteInserter;

// The word replacer's system on this desktop: held modifiers from the
// keyboard, secure input as a focused password field, the text before the caret over the accessibility bus (read
// on its queue, answered on `main`), and pastes through `paster`. All three
// must outlive the record.
WordReplacerSystem liveWordReplacerSystem(MainQueue& main, AccessibilityQueue& accessibility, PasteInserter& paster,
                                          std::function<void(const std::string&)> log);

}  // namespace zandurex
