#pragma once

#include <optional>
#include <string>

#include "bridge/JSONValue.h"
#include "settings/values/SubtitleFrame.h"
#include "settings/values/TranslationTarget.h"

namespace zandurex {

// The persisted look of live subtitles and recordings. The members the
// settings store works with are typed; every other member (fonts, opacity,
// timing, sources) is carried as stored, unexamined.
struct SubtitleAppearance {
  std::optional<SubtitleFrame> frame;  // the saved subtitle window frame
  TranslationTarget translationTarget = TranslationTarget::ru;
  std::optional<std::string> termPresetID;
  bool includesGeneralTerms = true;
  JSONValue::Object otherMembers;

  static SubtitleAppearance defaults();

  // Nothing when the value is no object, the frame is present but not four
  // numbers, "translationTarget" is neither string nor null, or
  // "includesGeneralTerms" is neither boolean nor null. An unknown target
  // reads as Russian; a "termPresetID" that is no string reads as none.
  static std::optional<SubtitleAppearance> decoded(const JSONValue& value);
  JSONValue encoded() const;

  // A saved frame is kept at least 320 × 96 points.
  SubtitleAppearance clamped() const;

  friend bool operator==(const SubtitleAppearance&, const SubtitleAppearance&) = default;
};

}  // namespace zandurex
