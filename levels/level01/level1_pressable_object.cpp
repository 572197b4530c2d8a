/*
 * Copies the clip and the fixed volume into the inherited sound fields before the base Awake runs.
 */
#include "levels/level01/level1_pressable_object.h"

namespace pb {

void Level1PressableObject::Awake() {
  sfx = int(clipID);
  sfxVolume = kSoundVolume;
  PressableObject::Awake();
}

}  // namespace pb
