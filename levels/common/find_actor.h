#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace pb {

// The actor component T on a scene object the manager was given, found when
// the scene starts. A missing object or component is logged once, here, and
// the manager skips that actor from then on.
//
//   _bagScript = FindActor<Level6Bag>(*this, bag, "witch's bag");
template <class T, class Manager>
Ref<T> FindActor(const Manager& manager, const Ref<GameObject>& object, const char* what) {
  const std::string who = "[" + manager.classInfo().name + "] ";
  if (!object) {
    Log::Warning(who + "no " + what + " in the scene.");
    return {};
  }
  T* found = object->template GetComponent<T>();
  if (!found) Log::Warning(who + "\"" + object->name + "\" has no " + what + ".");
  return found;
}

}  // namespace pb
