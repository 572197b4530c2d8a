#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "framework/scene/class_event.h"

namespace pb {

// A component that follows the language: it listens from Start for as long
// as it lives (active or not) and applies the current language at once. A
// copy listens on its own.
class LangChanger : public Component {
 public:
  LangChanger() = default;
  LangChanger(const LangChanger& other) : Component(other) {}

  virtual void OnUpdateLang(int index) = 0;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ClassEvent<int>::ListenerId langListener_ = 0;
};

// The language index a scene applies: its settings manager's, or the stored one without a
// manager. Always a valid index.
int SceneLangIdx();

// The entry of `data` for a language index, or null (logged) when the index is out of range
// or the entry is empty, so the caller keeps what it shows.
template <class Asset>
const Asset* LangEntry(const std::vector<Asset>& data, int index, std::string_view who) {
  if (index < 0 || index >= int(data.size())) {
    Log::Warning(std::string(who) + ": no entry for language index " + std::to_string(index) + ".");
    return nullptr;
  }
  const Asset& entry = data[size_t(index)];
  if (!entry) {
    Log::Warning(std::string(who) + ": the entry for language index " + std::to_string(index) +
                 " is empty; keeping the current one.");
    return nullptr;
  }
  return &entry;
}

}  // namespace pb
