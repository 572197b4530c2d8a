#include "framework/ui/inert_components.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layers.h"

namespace pb {

void SpriteLayer::Start() {
  if (auto* renderer = GetComponent<Renderer>())
    Log::Info(std::to_string(SortingLayers::IndexOf(renderer->sortingLayerName)));
}

void TempScript::Awake() { skeleton = GetComponent<SkeletonAnimation>(); }

void TempScript::Start() {
  if (skeleton && skeleton->state()) skeleton->state()->SetAnimation(0, "idle_stick", true);
}

void Ticker::Update() {
  if (Time::time() <= timer) return;
  Log::Info("tick " + gameObject()->name);
  timer = Time::time() + 1;
}

}  // namespace pb
