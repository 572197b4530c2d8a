#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class SkeletonAnimation;

// Dadizi's witch's bag. It grows to full size at a presenting place while an
// item that belongs in it is dragged, and shrinks back to rest afterwards; the
// scene that owns the item swallows it (see level6_bag_swallow.h). The bag
// watches no touches itself.
class Level6Bag : public Component {
  PB_COMPONENT(Level6Bag, Component)
 public:
  static constexpr const char* kTweenName = "bag_scale";

  static void Describe(ClassBuilder<Level6Bag>& c);

  Level6Bag() = default;
  Level6Bag(const Level6Bag&) = default;

  // Shown from the start of a growth until the bag is back at rest.
  Ref<GameObject> bagFront;
  Ref<GameObject> bagHandleFront;
  // What the caller gives the item's renderer at the bag's mouth: above the
  // bag's body, below its front parts.
  int envelopeSortingOrder = 51;
  // World position while enlarged; not stretched for the screen width.
  Vector3 enlargedPosition{-260, -223, 0};
  // The scale a growth ends at. The resize times keep measuring the way
  // between the rest scale and (1, 1, 1), so a bag that grows past 1 still
  // takes the whole duration from rest.
  Vector3 enlargedScale{1, 1, 1};

  // `duration` is the time of the whole way; a partial way takes its share.
  void Enlarge(float duration);
  void Shrink(float duration);
  void ShrinkDidFinish();
  void StartAnimation();
  void StopAnimation();

  // The mouth and the point deep inside, through the bag's transform now.
  Vector3 envelopeStartPosition() const { return LocalToWorld(_envelopeStartPosition); }
  Vector3 envelopeEndPosition() const { return LocalToWorld(_envelopeEndPosition); }
  Vector3 initialScale() const { return _initialScale; }
  Vector3 originalPosition() const { return _originalPosition; }

  // The share of `duration` for the way still to go, clamped to
  // [0, duration]: `remaining` of the rest-to-full `span` (0 for a span of
  // about nothing).
  static float ShareOfDuration(float remaining, float span, float duration);

 protected:
  void Awake() override;
  void Start() override;
  Vector3 LocalToWorld(Vector3 local) const;

 private:
  Routine UpdateStartPosition();
  void ShowFrontParts(bool show);
  float Span() const;

  Ref<SkeletonAnimation> _skeletonAnimation;
  Vector3 _envelopeStartPosition{7, 177, 0};
  Vector3 _envelopeEndPosition{-40, -147, 0};
  Vector3 _originalPosition;
  Vector3 _initialScale{1, 1, 1};
};

}  // namespace pb
