#pragma once

namespace pb {

// Which of the four open picture words have been typed right.
struct Level7LockedWords {
  bool saucepan = false, molecule = false, lili = false, sheep = false;
};

enum class Level7Hint { None, Saucepan, Molecule, Lili, Sheep };

// When the pictures' hints fade in while the child types the words: each
// after its own wait, in turn. A word solved before its hint cancels that
// hint, and for the one poll in which it is solved adds its wait to the
// time, which may bring the next hint forward. Only the sheep's hint looks
// at its own word.
class Level7HintSchedule {
 public:
  static constexpr float kHintSeconds = 14;
  static constexpr float kSaucepanWait = 20, kMoleculeWait = 30, kLiliWait = 40, kSheepWait = 40;

  // One poll, `elapsed` seconds into the phase: the hint to start now.
  Level7Hint Poll(float elapsed, const Level7LockedWords& locked);

 private:
  bool _saucepan = false, _molecule = false, _lili = false, _sheep = false;
};

}  // namespace pb
