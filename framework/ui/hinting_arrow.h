#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/ui/fast_bezier.h"

namespace pb {

class GameObject;
class SpriteRenderer;

// A dashed hint arrow along a quadratic curve that bows to the left of the
// line from start to end: a circle at the start, evenly spaced body dashes
// and a tip. The pieces are objects of their own at the scene's root; they
// are rebuilt (transparent) whenever a position changes.
class HintingArrow : public Component {
  PB_COMPONENT(HintingArrow, Component)
 public:
  HintingArrow() = default;
  HintingArrow(const HintingArrow&) = default;

  static void Describe(ClassBuilder<HintingArrow>& c);

  static constexpr const char* kCircleSprite = "Common/Images/hinting_arrow_circle";
  static constexpr const char* kBodySprite = "Common/Images/hinting_arrow_body";
  static constexpr const char* kTipSprite = "Common/Images/hinting_arrow_tip";

  // Diameter of the start circle; set before the positions.
  float circleWidth = 0;
  float circleHeight = 0;  // unused; kept for scene data
  Ref<GameObject> circle;

  Vector3 startPos() const { return _startPos; }
  Vector3 endPos() const { return _endPos; }
  void SetStartPos(Vector3 position);
  void SetEndPos(Vector3 position);
  const std::string& sortingLayerName() const { return _sortingLayerName; }
  int sortingOrder() const { return _sortingOrder; }
  void SetSortingLayerName(std::string name);
  void SetSortingOrder(int order);

  void ReCalculate() { CalculateBezier(); }
  void Draw() {}
  // Fades the pieces in one after another, circle first.
  void Show();
  void Hide();
  void SegmentWasHidden(GameObject* segment);

  // The pieces in drawing order (circle, bodies, tip) and the curve they
  // were laid along.
  const std::vector<Ref<GameObject>>& segments() const { return _arrowSegments; }
  const FastBezier::Bezier2& curve() const { return _curve; }

  // Scene data under the names the scenes use.
  Color _color = {1, 0, 0, 1};
  Vector2 _initialReferenceVector{1, 0};
  float _segmentLength = 90;
  float _minEmptySpace = 20;
  float _fadeInSegmentDuration = 0.3f;
  float _fadeOutDuration = 0.3f;

 protected:
  void Awake() override { CalculateBezier(); }
  // The pieces are not children: they go with the arrow rather than stay
  // on screen with nothing left to hide them.
  void OnDestroy() override { DestroySegments(); }

 private:
  void CalculateBezier();
  void DestroySegments();
  GameObject* MakePiece(const char* name, const char* sprite, Vector3 position);

  Vector3 _startPos{-350, -100, 0};
  Vector3 _endPos{300, 200, 0};
  std::string _sortingLayerName;
  int _sortingOrder = 0;
  std::vector<Ref<GameObject>> _arrowSegments;
  FastBezier::Bezier2 _curve;
};

}  // namespace pb
