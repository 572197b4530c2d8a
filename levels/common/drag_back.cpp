/*
 * Carries an actor through one drag: the finger's landing records the start position, the drag
 * saves each renderer's sorting and raises it, the travel is added to that start, and letting go
 * starts a tween home. The saved orders double as the raised flag, so RestoreSorting has to run
 * before a later drag can save and raise again.
 */
#include "levels/common/drag_back.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace pb {

DragBack::DragBack(GameObject& actor, Settings settings, std::vector<Ref<Renderer>> renderers)
    : _actor(&actor), _settings(std::move(settings)), _renderers(std::move(renderers)) {
  // The given list must not name the actor's own renderer again: its second entry would save the
  // already raised order and put that back last.
  if (auto* own = actor.GetComponent<Renderer>()) _renderers.insert(_renderers.begin(), own);
  _home = _dragStart = actor.transform().position();
}

void DragBack::SetHome(Vector3 home) {
  _home = home;
  _homePinned = true;
}

void DragBack::FingerDown() {
  if (!_actor) return;
  _dragStart = _actor->transform().position();
  if (!_homePinned) _home = _dragStart;
}

void DragBack::DragStarted() {
  if (!_actor) return;
  if (_settings.stopOnlyFlight)
    tween::StopByName(_actor.get(), _settings.flightName);
  else
    tween::Stop(_actor.get());
  // Raised once: a second start would take the raised orders for resting ones.
  if (isRaised()) return;
  for (const Ref<Renderer>& r : _renderers) {
    // Null renderers get placeholder entries too, so index i means the same renderer in all three
    // lists when the sorting is put back.
    _restingOrders.push_back(r ? r->sortingOrder : 0);
    _restingLayers.push_back(r ? r->sortingLayerName : std::string());
    if (!r) continue;
    r->sortingOrder = _settings.draggedSortingOrder;
    if (!_settings.draggedSortingLayer.empty()) r->sortingLayerName = _settings.draggedSortingLayer;
  }
}

void DragBack::Follow(Vector2 travel) {
  // The travel counts from the finger's landing, not from the last move: from a start x of 100,
  // travels of 30 and then 50 give 130 and 150.
  if (_actor) _actor->transform().SetPosition(_dragStart + Vector3(travel));
}

void DragBack::FlyBack() {
  if (!_actor) return;
  auto flight = tween::moveTo(_actor.get(), _home)
                    .name(_settings.flightName)
                    .speed(_settings.speed)
                    .ease(_settings.ease)
                    .delay(kFlightDelay);
  // Without a completion method the flight does not lead back to RestoreSorting, and the owner has
  // to call it.
  if (!_settings.completionMethod.empty()) flight.onComplete(_settings.completionMethod);
  flight.start();
}

void DragBack::RestoreSorting() {
  for (std::size_t i = 0; i < _restingOrders.size() && i < _renderers.size(); ++i) {
    Renderer* r = _renderers[i].get();
    if (!r) continue;
    r->sortingOrder = _restingOrders[i];
    if (!_settings.draggedSortingLayer.empty()) r->sortingLayerName = _restingLayers[i];
  }
  _restingOrders.clear();
  _restingLayers.clear();
}

}  // namespace pb
