#pragma once
#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace pb {

// The UI's own touch path, apart from the touch dispatcher and the
// tap-to-click path: each frame, after input, a touch that begins is offered
// to the topmost graphic under it that is a raycast target; the touch then
// belongs to that element's handler until it ends (a click when it ends
// over the same handler) or is cancelled.
class UIEventSystem : public EngineService {
 public:
  // Adopts the canvases already attached.
  explicit UIEventSystem(Engine& engine);

  // Graphics under a screen point, topmost first: later canvases in the
  // draw order above earlier ones, later elements in a canvas above earlier.
  std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;
  Graphic* RaycastTop(Vector2 screenPoint) const;

  // The handler a touch on this graphic reaches: the nearest enabled one on
  // its object or its parents.
  static PointerHandler* HandlerFor(Graphic& graphic);

  // Touches the UI holds now, by finger.
  bool IsPointerOverUI(int fingerId) const { return pressed_.contains(fingerId); }

  void Tick(FramePhase phase, double dt) override;
  void OnComponentAdded(Component& component) override;
  void OnComponentDestroyed(Component& component) override;
  void OnObjectDestroyed(GameObject& object) override;
  void OnSceneUnloaded() override;

 private:
  struct Press {
    Ref<Component> handler;  // the PointerHandler's component
    Ref<GameObject> target;
  };
  static void CollectDrawnBy(GameObject& object, std::vector<Graphic*>& out);
  void Began(const Touch& touch);
  void Finished(const Touch& touch, bool cancelled);

  Engine& engine_;
  std::map<int, Press> pressed_;
  // Every canvas attached, in no order: a touch sorts the few that draw
  // instead of collecting the whole draw list.
  std::vector<Canvas*> canvases_;
  // Kept for their storage between touches; a nested call makes its own.
  struct Keyed {
    DrawList::Key key;
    Canvas* canvas;
  };
  mutable std::vector<Keyed> sortedScratch_;
  mutable std::vector<Graphic*> drawnScratch_;
};

}  // namespace pb
