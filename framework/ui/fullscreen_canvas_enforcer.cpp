#include "framework/ui/fullscreen_canvas_enforcer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace pb {

void FullscreenCanvasEnforcer::Start() {
  Camera* camera = Camera::main(engine());
  if (!camera) {
    Log::Error("FullscreenCanvasEnforcer on \"" + name() + "\": no main camera to fit.");
    return;
  }
  auto* rect = GetComponent<RectTransform>();
  if (!rect) rect = gameObject()->AddComponent<RectTransform>();
  const float height = 2 * camera->orthographicSize;
  rect->SetSizeDelta({camera->aspect() * height, height});
}

}  // namespace pb
