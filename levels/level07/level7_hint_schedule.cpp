/*
 * Gives at most one hint per poll by comparing the time with fixed thresholds, and a flag for each
 * word keeps its hint from being given twice.
 */
#include "levels/level07/level7_hint_schedule.h"

namespace pb {

Level7Hint Level7HintSchedule::Poll(float elapsed, const Level7LockedWords& locked) {
  constexpr float H = kHintSeconds;
  float e = elapsed;
  if (locked.saucepan && !_saucepan) {
    _saucepan = true;
    e += kSaucepanWait + H;
  }
  if (locked.molecule && locked.saucepan && !_molecule) {
    _molecule = true;
    e += kMoleculeWait + H;
  }
  if (locked.molecule && locked.saucepan && locked.lili && !_lili) {
    _lili = true;
    e += kLiliWait + H;
  }
  // The limits add up to 172, 118, 64 and 20 seconds. Testing the latest first means a first poll
  // at 70 gives Molecule, and the next one Saucepan.
  if (!_sheep && !locked.sheep && e > kSaucepanWait + kMoleculeWait + kLiliWait + kSheepWait + 3 * H) {
    _sheep = true;
    return Level7Hint::Sheep;
  }
  if (!_lili && e > kSaucepanWait + kMoleculeWait + kLiliWait + 2 * H) {
    _lili = true;
    return Level7Hint::Lili;
  }
  if (!_molecule && e > kSaucepanWait + kMoleculeWait + H) {
    _molecule = true;
    return Level7Hint::Molecule;
  }
  if (!_saucepan && e > kSaucepanWait) {
    _saucepan = true;
    return Level7Hint::Saucepan;
  }
  return Level7Hint::None;
}

}  // namespace pb
