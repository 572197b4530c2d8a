#pragma once
#include <cstdint>
#include <string>

namespace pb {

// The game's levels. Values are fixed: scene data and the level table use them.
enum class LevelID : int32_t {
  NONE = 0,
  Home = 1,
  Level1 = 2,
  Level2 = 3,
  Level3 = 4,
  Level4 = 5,
  Level5 = 6,
  Level6 = 7,
  Level7 = 8,
  Level8 = 9,
  Level9 = 10,
  Level10 = 11,
  Level11 = 12,
  Level12 = 13,
  Level13 = 14,
  Level14 = 15,
};

// The member's name ("NONE", "Home", "Level1" ...); "LevelID(<n>)" for a value
// that names no member.
std::string LevelIDName(LevelID id);

}  // namespace pb
