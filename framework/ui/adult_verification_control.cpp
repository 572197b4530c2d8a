/*
 * Builds a parental gate object, picks its task at random and hands both to the script component
 * that runs it. After Present returns, the script alone drives the gate, and IsGateOpen learns of
 * it through the registry.
 */
#include "framework/ui/adult_verification_control.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "framework/ui/adult_verification_registry.h"
#include "framework/ui/adult_verification_script.h"

namespace pb {

AdultVerificationScript* AdultVerificationControl::Present(AdultVerificationResultCallback callback,
                                                           Transform* parent,
                                                           const std::string& sortingLayerName,
                                                           int sortingOrder) {
  // A parent decides the engine, so the gate is created in the engine its parent belongs to.
  Engine* engine = parent ? &parent->gameObject()->engine() : Engine::Current();
  if (!engine) {
    Log::Error("[Present] no engine is running: no parental gate.");
    return nullptr;
  }
  GameObject* gate = engine->CreateObject("AdultVerificationControl");
  // Centred on what the player sees, wherever the camera stands.
  if (Camera* camera = Camera::main(*engine)) {
    const Vector3 at = camera->transform().position();
    gate->transform().SetPosition({at.x, at.y, 0});
  }
  if (parent) gate->transform().SetParent(parent, true);

  const int numberOfTaps = Random::Range(3, 5);
  // The draw is 0 or 1, and 0 means long taps.
  const bool isLongTaps = IsLongTaps(Random::Range(0, 2));

  auto* script = gate->AddComponent<AdultVerificationScript>();
  // The script's Awake may run before this call or, inside a scene build, after it; ApplyTask
  // copes with both orders.
  script->Init(std::move(callback), sortingLayerName, sortingOrder, numberOfTaps, isLongTaps);
  return script;
}

bool AdultVerificationControl::IsGateOpen() { return AdultVerificationRegistry::Any(); }

}  // namespace pb
