#pragma once
#include <initializer_list>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class GameObject;
class SkeletonAnimation;

// A ladybird puppet stuck to a user-interface element, blinking idly or talking.
class KalinkaScript : public Component {
  PB_COMPONENT(KalinkaScript, Component)
 public:
  KalinkaScript() = default;
  KalinkaScript(const KalinkaScript&) = default;

  // The element the puppet sticks to.
  Ref<GameObject> elementTransform;

  // Track 0: a blinking idle sequence ending in a looping "no_blinking_talking".
  void PlayIdle();
  // Track 0: a talking sequence ending in a looping "talking".
  void PlayTalk();
  // Shows or hides the puppet through its mesh renderer; the animation keeps running.
  void Show();
  void Hide();

  static void Describe(ClassBuilder<KalinkaScript>& c);

 protected:
  void Awake() override;
  // Follows in LateUpdate, so it sits right in the frame the element moved.
  void LateUpdate() override;

 private:
  // Sets the first name, queues the rest one after another; only the last one loops.
  void PlaySequence(std::initializer_list<const char*> names);
  void SetRendererEnabled(bool enabled);

  Ref<SkeletonAnimation> skeleton;
};

// A help picture beside a user-interface element, shown and hidden through its UI image.
class KalinkaHelpScript : public Component {
  PB_COMPONENT(KalinkaHelpScript, Component)
 public:
  KalinkaHelpScript() = default;
  KalinkaHelpScript(const KalinkaHelpScript&) = default;

  void Show();
  void Hide();

  static void Describe(ClassBuilder<KalinkaHelpScript>& c);

 private:
  void SetImageEnabled(bool enabled);
};

}  // namespace pb
