#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class SpriteRenderer;

// The dashed arrow that shows where to drag Santa: a ring under him at his
// size, dashes towards the target and a tip, fading in one after another.
class Level13SantaHintArrow : public Component {
  PB_COMPONENT(Level13SantaHintArrow, Component)
 public:
  static constexpr const char* kBaseSprite = "Level13/Images/santa_hint/arrow_base";
  static constexpr const char* kBodySprite = "Level13/Images/santa_hint/arrow_body";
  static constexpr const char* kTipSprite = "Level13/Images/santa_hint/arrow_tip";
  static constexpr float kMinDistanceBetweenParts = 50;
  static constexpr float kBaseScaleFactor = 9.5f;
  static constexpr float kFadeInSeconds = 0.3f;
  static constexpr float kFadeInStagger = 0.021f;

  Level13SantaHintArrow() = default;
  Level13SantaHintArrow(const Level13SantaHintArrow&) = default;

  // ---- Scene data ----
  Ref<GameObject> santa;
  Vector3 targetPosition{0, 0, 0};
  std::string baseSortingLayerName;
  int baseSortingOrder = 0;

  bool shown = false;

  void ShowHint();
  void HideHint();

  // The layout of the last ShowHint: how many dashes it used.
  int shownDashes() const { return _shownDashes; }
  SpriteRenderer* base() const { return _hintBase.get(); }
  SpriteRenderer* tip() const { return _hintTip.get(); }
  const std::vector<Ref<SpriteRenderer>>& dashes() const { return _hintBodyPieces; }
  float bodyPieceWidth() const { return _bodyPieceWidth; }
  float tipWidth() const { return _tipWidth; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  SpriteRenderer* MakePiece(const char* name, const char* sprite, int order, Color color);
  void StopFades();

  Vector3 _refInitialSantaPos{1024, 768, 0};
  Color _color{0.7725f, 0.9765f, 1, 0.9f};
  std::vector<Ref<SpriteRenderer>> _parts;
  Ref<SpriteRenderer> _hintBase, _hintTip;
  std::vector<Ref<SpriteRenderer>> _hintBodyPieces;
  float _bodyPieceWidth = 0, _tipWidth = 0;
  int _shownDashes = 0;
};

}  // namespace pb
