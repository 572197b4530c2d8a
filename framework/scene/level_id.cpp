/*
 * Names a level by using its numeric value as an array index, so the names must follow the enum's
 * order without gaps: Level3 is 4 and reads kNames[4].
 */
#include "framework/scene/level_id.h"

#include <array>
#include <string_view>

namespace pb {

std::string LevelIDName(LevelID id) {
  static constexpr std::array<std::string_view, 16> kNames = {
      "NONE",   "Home",   "Level1", "Level2",  "Level3",  "Level4",  "Level5",  "Level6",
      "Level7", "Level8", "Level9", "Level10", "Level11", "Level12", "Level13", "Level14"};
  const int value = int(id);
  if (value >= 0 && value < int(kNames.size())) return std::string(kNames[value]);
  return "LevelID(" + std::to_string(value) + ")";
}

}  // namespace pb
