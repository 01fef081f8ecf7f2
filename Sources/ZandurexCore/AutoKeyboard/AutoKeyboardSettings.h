#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AutoKeyboard/AbbreviationEdits.h"
#include "AutoKeyboard/KeyboardTransformation.h"
#include "bridge/JSONValue.h"
#include "settings/values/KeyCombo.h"
#include "sound/DictationSound.h"

namespace zandurex {

// Every setting of the layout corrector. The record has no rules of its own:
// its default, its normalisation and its stored form all come from the core's
// settings codec, whose canonical object has one key per member below (absent
// combos are null). A default-constructed record is blank, not the default:
// start from defaults(). Value code, safe on any thread; each core call runs
// on the caller's thread.
struct AutoKeyboardSettings {
  // How far back the corrector looks: a number of words or the sentence.
  class LookBack {
   public:
    static LookBack words(std::int64_t count) { return LookBack(count); }
    static LookBack sentence() { return LookBack(std::nullopt); }

    // The word count; nothing for the whole sentence.
    std::optional<std::int64_t> wordCount() const { return words_; }
    bool isSentence() const { return !words_; }

    // A single value: the count as an integer, or "sentence".
    JSONValue encoded() const;
    // A finite number is rounded half away from zero and held within
    // ±1,000,000 (the core applies the real range); anything else is the
    // sentence.
    static LookBack decoded(const JSONValue& value);

    friend bool operator==(const LookBack&, const LookBack&) = default;

   private:
    explicit LookBack(std::optional<std::int64_t> words) : words_(words) {}
    std::optional<std::int64_t> words_;
  };

  struct Undo {
    // Every kind the core's codec keeps, so that no stored file it accepts
    // becomes unreadable here; "doubleAlt" and "doublePrimary" come from
    // other hosts.
    enum class Kind { doubleShift, doubleCommand, doubleOption, doubleAlt, doublePrimary, combo };

    Kind kind = Kind::doubleShift;
    std::optional<KeyCombo> combo;

    friend bool operator==(const Undo&, const Undo&) = default;
  };

  bool enabled = false;
  std::optional<KeyCombo> toggleCombo;
  Undo undo;
  std::optional<KeyCombo> convertSelectionCombo;
  std::vector<std::string> pairs;  // "en-ru", "en-uk", "ru-uk"
  std::vector<std::string> skipLayouts;
  bool switchSystemLayout = false;
  bool fixTypos = false;
  bool fixTyposWithContext = false;
  bool onEnterTab = false;
  bool sound = false;
  DictationSound correctionSound = DictationSound::none;
  DictationSound typoCorrectionSound = DictationSound::none;
  std::vector<std::string> excludedApps;
  std::vector<std::string> neverWords;
  AbbreviationEdits abbreviations;
  std::vector<KeyboardTransformation> transformations;
  double doubleTapSeconds = 0;
  LookBack lookBack = LookBack::sentence();

  // The core's default record, read once per process.
  static const AutoKeyboardSettings& defaults();
  // The look-back values the settings offer: one word up to the core's
  // largest count, then the sentence.
  static const std::vector<LookBack>& lookBackChoices();

  // The record as the core's canonical object, members in declaration
  // order. Throws JSONValue::EncodeError for a non-finite doubleTapSeconds.
  std::string canonicalJSON() const;
  // Normalised by the core: defaults, limits, cleaned lists.
  AutoKeyboardSettings clamped() const;

  // Reads any stored document through the core's decoder, which repairs and
  // migrates it (a value that is no object reads as the defaults). Throws
  // CoreBridge::Failure when the core refuses, CoreBridge::DecodeError when
  // its answer does not fit the record (an unknown sound, a malformed combo).
  static AutoKeyboardSettings decoded(const JSONValue& value);
  // The stored form: the canonical object with its keys sorted. Throws
  // JSONValue::EncodeError or CoreBridge::Failure.
  JSONValue encoded() const;

  friend bool operator==(const AutoKeyboardSettings&, const AutoKeyboardSettings&) = default;
};

std::string_view rawValue(AutoKeyboardSettings::Undo::Kind kind);
std::optional<AutoKeyboardSettings::Undo::Kind> undoKindNamed(std::string_view raw);

// Lets requests carry the look-back in its JSON form.
template <class BasicJson>
requires nlohmann::detail::is_basic_json<BasicJson>::value void to_json(BasicJson& json,
                                                                        const AutoKeyboardSettings::LookBack& value) {
  json = BasicJson(value.encoded().json());
}

}  // namespace zandurex
