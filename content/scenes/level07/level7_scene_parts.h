#pragma once
// The word-holding parts of scene "Level7": the pictures with their word
// bubbles and the translation machine with its fields, all under the holder
// that the manager lifts above the on-screen keyboard.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class Engine;
class GameObject;
class Level7Target;

struct Level7Pictures {
  // In the machine's order: molecule, sheep, saucepan, lili, Ogi.
  std::vector<Ref<Level7Target>> all;
  Level7Target *molecule = nullptr, *sheep = nullptr, *saucepan = nullptr, *lili = nullptr,
               *ogi = nullptr;
};

// Sorting orders the two files share.
inline constexpr int kLevel7PictureOrder = 20;
inline constexpr int kLevel7MachineOrder = 30;

// The pictures under `holder`, standing at their start places; their
// subtitle bubbles on `ui`.
Level7Pictures BuildLevel7Pictures(Engine& e, GameObject* holder, GameObject* ui);

// The machine under `holder`, off screen at its start place, with a field
// per picture's word (Ogi's locked) and its handle.
GameObject* BuildLevel7Machine(Engine& e, GameObject* holder);

}  // namespace pb
