#pragma once
// The battle's score board: two titles in the current language and the two
// scores as plain numbers.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class Text;

class Level11ScorePanel : public Component {
  PB_COMPONENT(Level11ScorePanel, Component)
 public:
  static void Describe(ClassBuilder<Level11ScorePanel>& c);

  Ref<Text> stonesSectionTitle, dadiziSectionTitle, stonesSectionScore, dadiziSectionScore;

  void SetScoreForDadiziAndStones(int dadiziScore, int stonesScore);
  void OnLangChange(int index);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  uint64_t _langListener = 0;
};

}  // namespace pb
