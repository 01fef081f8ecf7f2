#pragma once
// Declares the JSON form of a record for CoreBridge: members are written in
// the order listed (into any nlohmann JSON type, ordered_json included) and
// read by name. The plain variant needs every member present and of its type;
// the _WITH_DEFAULT variant takes the record's default for a missing member.
// Use at namespace scope, next to the record.
#include <nlohmann/json.hpp>

#include "bridge/JSONOptional.h"

#define ZANDUREX_JSON_RECORD_WRITER(Type, ...)                                \
  template <class BasicJsonType>                                              \
  void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) { \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))  \
  }

#define ZANDUREX_JSON_RECORD(Type, ...)                                         \
  ZANDUREX_JSON_RECORD_WRITER(Type, __VA_ARGS__)                                \
  template <class BasicJsonType>                                                \
  void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) { \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__))  \
  }

#define ZANDUREX_JSON_RECORD_WITH_DEFAULT(Type, ...)                                        \
  ZANDUREX_JSON_RECORD_WRITER(Type, __VA_ARGS__)                                            \
  template <class BasicJsonType>                                                            \
  void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {             \
    const Type nlohmann_json_default_obj{};                                                 \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__)) \
  }
