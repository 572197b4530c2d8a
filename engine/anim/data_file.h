#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace pb {

// The JSON object at the top of an animation data file, or nothing with
// `error` naming the kind of data, its source and why.
inline std::optional<JsonValue> ParseDataObject(std::string_view json, std::string_view kind,
                                                std::string_view source, std::string* error) {
  JsonError jsonError;
  auto doc = Json::Parse(json, &jsonError);
  if (doc && doc->isObject()) return doc;
  if (error)
    *error = std::string(kind) + " \"" + std::string(source) +
             "\": " + (doc ? std::string("the document is not an object") : jsonError.ToString());
  return std::nullopt;
}

// Reads "<resourcePath>.json" under the content root and parses it; missing
// (unless `reportMissing` is false) or broken files are logged and give
// nothing.
template <class Parse>
auto LoadDataFile(std::string_view resourcePath, std::string_view kind, Parse parse,
                  bool reportMissing = true) {
  static constexpr std::string_view kJson[] = {".json"};
  auto text = Platform::Get().resources->ReadText(resourcePath, kJson);
  using Result = decltype(parse(std::string_view{}, resourcePath, nullptr));
  if (!text) {
    if (reportMissing)
      Log::Error(std::string(kind) + " \"" + std::string(resourcePath) + "\" was not found.");
    return Result{};
  }
  std::string error;
  Result data = parse(*text, resourcePath, &error);
  if (!data) Log::Error(error);
  return data;
}

}  // namespace pb
