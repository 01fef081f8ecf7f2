#pragma once
#include <array>
#include <string_view>

#include "json/Json.h"

namespace kolvi::uninstall {

// What uninstalling does with one kind of stored data: "remove", "keep" or
// "ask", with the reason shown beside it (Russian texts, as written).
struct StoredKind {
  std::string_view kind;
  std::string_view action;
  std::string_view why;
};

inline constexpr std::array<StoredKind, 10> kKinds = {{
    {"settings", "remove", "наше рабочее: человек их не создавал"},
    {"termPresets", "remove", "свои пресеты терминов лежат рядом и уедут вместе"},
    {"replacements", "remove", "список замен — часть настроек"},
    {"downloadPartials", "remove", "недокачанное без приложения бесполезно"},
    {"audioQuarantine", "remove", "рабочая папка захвата, живёт минуты"},
    {"history", "keep", "человек ставил приложение ради этого"},
    {"meetingRecordings", "keep", "его записи, а не наши"},
    {"recognitionModels", "ask", "гигабайты, которые качались часами"},
    {"translationModels", "ask", "то же самое, и восстановимо"},
    {"intelligenceModels", "ask", "то же самое, и восстановимо"},
}};

// {"kinds": [{"action", "kind", "why"}…]} in table order.
Json kinds();

// {"kind"} → {"action"}; kinds outside the table (letter case counts) are refused.
Json action(const Json& request);

}  // namespace kolvi::uninstall
