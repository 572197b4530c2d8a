#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace pb {

// The texts the scene layer shows itself (the parental gate's lines), read
// by their text id in the current language. The text table lives in a
// higher layer; it installs the lookup once. Without one, or for an id the
// lookup cannot answer, callers get nothing and show no text.
class SceneTexts {
 public:
  SceneTexts() = delete;

  // Answers nothing for an id without a text.
  using Lookup = std::function<std::optional<std::string>(int textID)>;

  static void SetLookup(Lookup lookup) { lookup_ = std::move(lookup); }
  static std::optional<std::string> Get(int textID) {
    if (!lookup_) return std::nullopt;
    return lookup_(textID);
  }

 private:
  static inline Lookup lookup_;
};

}  // namespace pb
