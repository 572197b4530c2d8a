/*
 * Applies an opacity to the image on its object and holds a touch subscription while enabled;
 * without an image the opacity calls do nothing, yet touches are still subscribed to.
 */
#include "framework/scene/dim_panel_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/panel_alpha.h"

namespace pb {

void DimPanelScript::Awake() {
  image = GetComponent<Tintable>();
  if (!image) Log::Warning("DimPanelScript on \"" + name() + "\" has no image to dim.");
}

float DimPanelScript::GetOpacity() { return image ? PanelAlpha(*image) : 0.0f; }

void DimPanelScript::SetOpacity(float newOpacity) {
  if (!image) return;
  // Starts from the current colour so that only alpha changes.
  Color c = image->color();
  c.a = newOpacity;
  SetPanelColor(*image, c);
}

void DimPanelScript::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }

void DimPanelScript::OnDisable() { TouchDispatcher::Unsubscribe(this); }

}  // namespace pb
