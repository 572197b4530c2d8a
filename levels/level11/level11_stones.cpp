/*
 * Drives the field of flying objects and the explosions of those that are hit. Awake builds the
 * queues and Start wires the taps, after which RunStonesFull starts a routine that steps the field
 * once a frame. A tap goes out to the delegate, which calls back ExplodeStone or ExplodeItem; a
 * hit object is not taken out of the field, but made untouchable and usually transparent until
 * OnLaunch restores it. Explosions come from two pools that fill as they finish playing.
 */
#include "levels/level11/level11_stones.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/core/time.h"
#include "engine/render/tintable.h"
#include "levels/level11/level11_flying_taps.h"
#include "levels/level11/level11_special_actions.h"
#include "narration/audio/audio_manager.h"

namespace pb {
namespace {

using Type = Level8FlyingObjectType;
// Zero width and height make an object invisible while it stays active.
constexpr Vector3 kHidden{0, 0, 1};
constexpr AudioClipID kBoomSounds[] = {AudioClipID::LEVEL11_SFX_BOOM_1,
                                       AudioClipID::LEVEL11_SFX_BOOM_2,
                                       AudioClipID::LEVEL11_SFX_BOOM_3};

float Now() { return float(Time::time()); }

// At once, on the object and everything it carries.
void SetOpacity(GameObject& object, float alpha) {
  for (Tintable* t : object.GetComponentsInChildren<Tintable>(true)) t->SetOpacity(alpha);
}

Level11FlyingTap* TapOf(Component& c) { return c.GetComponent<Level11FlyingTap>(); }

}  // namespace

FlyingFieldSettings Level11Stones::Battle() {
  FlyingFieldSettings s = FlyingFieldSettings::Square();
  s.throwByType[size_t(Type::Rock)] = {};
  // Copied from the plain stone, so a scared one flies by the same throw settings.
  s.throwByType[size_t(Type::ScaredStone)] = s.throwByType[size_t(Type::Stone)];
  s.growthKnee = 0.25f;
  s.growthTail = 1.45f;
  return s;
}

// Rises in proportion to the score and is 0 at score 0, so the battle opens with plain stones.
float Level11Stones::ScaredChance(int dadiziScore) {
  return float(dadiziScore) / kScaredScoreDivisor;
}

void Level11Stones::Describe(ClassBuilder<Level11Stones>& c) {
  c.routine("RunFullSimulation", &Level11Stones::RunFullSimulation);
}

void Level11Stones::Awake() {
  _stones = _field.AddQueue();
  _items = _field.AddQueue();
  _scared = _field.AddQueue();
  // Stones before items; scared stones ride on the stones' hand.
  const int stoneSlot = _field.AddSlot(_stones, Type::Stone);
  _field.AddSlot(_items, Type::Item);
  _field.slot(stoneSlot).pick = [this] { return PickStoneQueue(); };
  // Objects go back by their own type, not by the slot that threw them. A scared stone leaves
  // through the stone slot and still returns to the scared queue.
  _field.SetRecycleQueue(Type::Stone, _stones);
  _field.SetRecycleQueue(Type::Item, _items);
  _field.SetRecycleQueue(Type::ScaredStone, _scared);
  _field.onLaunch = [this](Level8FlyingObject& fo) { OnLaunch(fo); };
  Fill(_stones, stonesPool, Type::Stone);
  Fill(_items, itemsPool, Type::Item);
  Fill(_scared, scaredStonesPool, Type::ScaredStone);
  _field.lastFrameTime = Now();
  // A source set beforehand is kept.
  if (!randomValue) randomValue = [] { return Random::value(); };
}

// An object without its record, or of another kind than its pool, is scene
// data gone wrong: it is named once and left out of the field.
void Level11Stones::Fill(int queue, const std::vector<Ref<GameObject>>& objects, Type type) {
  for (const auto& object : objects) {
    Level8FlyingObject* fo = object ? object->GetComponent<Level8FlyingObject>() : nullptr;
    if (!fo || fo->type != type) {
      Log::Warning("[Level11Stones] pool object '" + (object ? object->name : std::string("null")) +
                   "' has no flight record of its pool's kind; it is not thrown.");
      continue;
    }
    _field.queue(queue).push_back(fo);
  }
}

void Level11Stones::Start() {
  // Needs the queues that Awake has filled.
  _field.ComputeIntervals();
  _field.random = Random::NewGenerator();
  for (int q : {_stones, _scared})
    for (const auto& fo : _field.queue(q)) {
      if (!fo) continue;
      fo->transform().SetLocalScale(kHidden);
      auto* stone = fo->GetComponent<Level11Stone>();
      // A stone without its tap component is given one here. An item is not: without Level11Item
      // it has no delegate to report to.
      if (!stone) stone = fo->gameObject()->AddComponent<Level11Stone>();
      stone->eventsDelegate = this;
    }
  for (const auto& fo : _field.queue(_items)) {
    if (!fo) continue;
    fo->transform().SetLocalScale(kHidden);
    if (auto* item = fo->GetComponent<Level11Item>()) item->eventsDelegate = this;
  }
  for (const char* path : {kBoomClearTemplate, kBoomStoneTemplate})
    if (!SceneRegistry::FindTemplate(path))
      Log::Error("[Level11Stones] template \"" + std::string(path) +
                 "\" is not registered: its hits explode unseen.");
}

// --------------------------------------------------------------- the field

int Level11Stones::PickStoneQueue() {
  const float p = ScaredChance(_dadiziScore);
  // The draw comes last, so no random number is used up at chance 0 or while the scared queue is
  // empty. At a chance of 0.2 a draw of 0.15 picks the scared queue, and 0.2 itself the plain one.
  if (p > 0 && !_field.queue(_scared).empty() && randomValue() < p) return _scared;
  return _stones;
}

// Undoes what a hit did in the last flight, the switched-off touches and the opacity of 0. Without
// it a hit object would come back unseen and deaf to taps.
void Level11Stones::OnLaunch(Level8FlyingObject& fo) {
  SetOpacity(*fo.gameObject(), 1);
  if (auto* tap = TapOf(fo)) tap->SetTouchesEnabled(true);
  if (auto* item = fo.GetComponent<Level11Item>()) item->PlayIdle();
}

void Level11Stones::RunStonesFull() {
  for (const auto& fo : _field.queue(_items)) {
    if (!fo) continue;
    fo->transform().SetLocalScale(kHidden);
    if (auto* tap = TapOf(*fo)) tap->SetTouchesEnabled(true);
  }
  StartRoutine("RunFullSimulation");
}

// The first step has dt = 0: the last frame time is now.
Routine Level11Stones::RunFullSimulation() {
  _field.lastFrameTime = Now();
  for (;;) {
    _field.StepTo(Now(), 1);
    co_await nextFrame();
  }
}

void Level11Stones::UpdateSimulation(float time, float lastFrameTime, float modifier) {
  _field.UpdateSimulation(time, lastFrameTime, modifier);
}

// ------------------------------------------------------------------- hits

void Level11Stones::Level11StoneWasPressed(Level11Stone& sender) {
  // The field does not explode the stone by itself. With no delegate a tap has no effect and the
  // stone stays touchable.
  if (auto* d = eventsDelegate.get()) d->Level11StonesStoneWasPressed(sender);
}

void Level11Stones::Level11ItemWasPressed(Level11Item& sender) {
  if (auto* d = eventsDelegate.get()) d->Level11StonesItemWasPressed(sender);
}

void Level11Stones::ExplodeStone(Level11Stone& stone) {
  // Switched off at once, not after the delay in MakeBoom, so a second tap in between does not
  // count.
  stone.SetTouchesEnabled(false);
  StartRoutine(MakeBoom(stone.gameObject(), Level11BoomType::Stone));
}

void Level11Stones::ExplodeItem(Level11Item& item) {
  item.SetTouchesEnabled(false);
  StartRoutine(MakeBoom(item.gameObject(), Level11BoomType::Clear));
}

const std::vector<Ref<Level11Boom>>& Level11Stones::boomPool(Level11BoomType type) const {
  return type == Level11BoomType::Clear ? _boomClearPool : _boomStonePool;
}

// Takes the oldest free explosion, dropping destroyed ones on the way, and makes a new one when
// none is left. The result is out of the pool until HandleExplosion returns it, so no two hits
// share one. Null means there is nothing to show.
Level11Boom* Level11Stones::TakeBoom(Level11BoomType type) {
  auto& pool = type == Level11BoomType::Clear ? _boomClearPool : _boomStonePool;
  while (!pool.empty()) {
    Ref<Level11Boom> boom = pool.front();
    pool.erase(pool.begin());
    if (boom) return boom.get();
  }
  const char* path = type == Level11BoomType::Clear ? kBoomClearTemplate : kBoomStoneTemplate;
  // A missing template was told once at the start, not at every hit.
  if (!SceneRegistry::FindTemplate(path)) return nullptr;
  GameObject* made = engine().Instantiate(path, gameObject());
  if (!made) return nullptr;
  made->SetActive(true);
  auto* boom = made->GetComponent<Level11Boom>();
  if (!boom) Log::Error("[Level11Stones] an explosion template carries no Level11Boom.");
  return boom;
}

Routine Level11Stones::MakeBoom(GameObject* target, Level11BoomType boomType) {
  Ref<GameObject> hit(target);
  co_await wait(kBoomDelay);
  // The object flies on during the delay and may be gone by now. Its position is read further
  // down, so the explosion appears where it is after the wait.
  if (!hit) co_return;
  if (boomType == Level11BoomType::Clear) {
    auto actions = hit->GetComponents<Level11ItemSpecialAction>();
    for (auto* action : actions) action->HandleSpecialAction();
    // Special actions replace the vanishing, so an item that has one decides for itself whether it
    // stays visible.
    if (actions.empty()) SetOpacity(*hit, 0);
  } else {
    SetOpacity(*hit, 0);
  }
  Level11Boom* boom = TakeBoom(boomType);
  // No explosion also means no sound, and the sound counter stays where it is.
  if (!boom) co_return;
  const Transform& tr = hit->transform();
  const auto* fo = hit->GetComponent<Level8FlyingObject>();
  const Vector3 offset = fo ? fo->boomOffset : Vector3{};
  const float boomScale = fo ? fo->boomScale : 1;
  // The offset is meant for full size and shrinks with the object: an offset of 10 at scale 0.5
  // moves the explosion by 5, and a boomScale of 2 then gives it a scale of 1.
  boom->transform().SetPosition(tr.position() + offset * tr.localScale().x);
  boom->transform().SetLocalScale(tr.localScale() * boomScale);
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(kBoomSounds[_boomSfxCounter % 3], 1, false);
  // Shared by both kinds of hit, so the three sounds take turns across stones and items.
  ++_boomSfxCounter;
  StartRoutine(HandleExplosion(boom));
}

Routine Level11Stones::HandleExplosion(Level11Boom* boom) {
  // The pointer must not be null, as it is used before the first wait. The Ref is there for
  // afterwards, when the explosion may have been destroyed.
  Ref<Level11Boom> held(boom);
  boom->PlayBoom();
  // Returning it earlier would let a new hit take an explosion that is still playing.
  co_await wait(boom->GetAnimationDuration());
  if (!held) co_return;
  // Sorted by the explosion's own type, not by the one asked for. An unknown type is reported and
  // goes back to neither pool.
  switch (held->type) {
    case Level11BoomType::Stone: _boomStonePool.push_back(held); break;
    case Level11BoomType::Clear: _boomClearPool.push_back(held); break;
    default: Log::Error("Level 11: Unknown boom type!!!"); break;
  }
}

}  // namespace pb
