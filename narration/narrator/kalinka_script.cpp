/*
 * Runs two display components: a skeletal puppet that copies another object's position in
 * LateUpdate, and a still picture that is switched on and off. The puppet finds its skeleton in
 * Awake, and both play methods pass a fixed list of animation names through the private
 * PlaySequence to the shared track-0 helper. Showing and hiding look up the renderer or image at
 * each call and log an error when it is absent.
 */
#include "narration/narrator/kalinka_script.h"

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void KalinkaScript::Describe(ClassBuilder<KalinkaScript>& c) {
  c.method("PlayIdle", &KalinkaScript::PlayIdle)
      .method("PlayTalk", &KalinkaScript::PlayTalk)
      .method("Show", &KalinkaScript::Show)
      .method("Hide", &KalinkaScript::Hide);
}

void KalinkaScript::Awake() { skeleton = GetComponent<SkeletonAnimation>(); }

void KalinkaScript::LateUpdate() {
  // With elementTransform unset the puppet stays where it is.
  if (elementTransform) transform().SetPosition(elementTransform->transform().position());
}

void KalinkaScript::PlaySequence(std::initializer_list<const char*> names) {
  if (!skeleton) {
    Log::Error("KalinkaScript on '" + name() + "' has no skeleton animation.");
    return;
  }
  // The pb:: qualifier is required: inside the class the one-argument member of the same name
  // hides the free function, so the unqualified call would not compile.
  pb::PlaySequence(skeleton.get(), names, /*lastLoops=*/true);
}

void KalinkaScript::PlayIdle() {
  // The first six entries play once each; the seventh loops until another sequence replaces it.
  PlaySequence({"blinking", "no_blinking_talking", "blinking", "no_blinking_talking", "blinking",
                "no_blinking_talking", "no_blinking_talking"});
}

void KalinkaScript::PlayTalk() {
  PlaySequence({"talking", "talking_blinking", "talking", "talking_blinking", "talking",
                "talking_blinking", "talking"});
}

void KalinkaScript::SetRendererEnabled(bool enabled) {
  if (MeshRenderer* r = GetComponent<MeshRenderer>())
    r->SetEnabled(enabled);
  else
    Log::Error("KalinkaScript on '" + name() + "' has no mesh renderer.");
}

void KalinkaScript::Show() { SetRendererEnabled(true); }
void KalinkaScript::Hide() { SetRendererEnabled(false); }

void KalinkaHelpScript::Describe(ClassBuilder<KalinkaHelpScript>& c) {
  c.method("Show", &KalinkaHelpScript::Show).method("Hide", &KalinkaHelpScript::Hide);
}

void KalinkaHelpScript::SetImageEnabled(bool enabled) {
  if (Image* image = GetComponent<Image>())
    image->SetEnabled(enabled);
  else
    Log::Error("KalinkaHelpScript on '" + name() + "' has no image.");
}

void KalinkaHelpScript::Show() { SetImageEnabled(true); }
void KalinkaHelpScript::Hide() { SetImageEnabled(false); }

}  // namespace pb
