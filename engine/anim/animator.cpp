// Animator controller files, "<resource path>.json" under the content root:
//
//   {
//     "default": "Idle",                         // played when the component wakes
//     "states": {
//       "Idle": {"duration": 1, "loop": true},
//       "ShowSettings": {"duration": 0.5, "next": "Idle",
//                        "events": [{"time": 0.5, "method": "DidShow", "float": 1}]},
//       "FadeAway": {"duration": 0.5,
//                    "opacity": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}
//     }
//   }
//
// An event's parameter is its "int", "float" or "string" member, if any.
// Keyed opacity acts on the object's own sprite or graphic.
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/data_file.h"
#include "engine/anim/data_file_cache.h"
#include "engine/anim/loop_rounds.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/tintable.h"

namespace pb {

// The result points into `states`, so it holds only while the data lives and the vector is left
// alone; Animator keeps data_ beside state_ for that. Of two states with one name the first is
// found.
const AnimatorState* AnimatorData::FindState(std::string_view name) const {
  for (auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

std::shared_ptr<const AnimatorData> ParseAnimatorData(std::string_view json,
                                                      std::string_view source, std::string* error) {
  auto doc = ParseDataObject(json, "Animator data", source, error);
  if (!doc) return nullptr;
  auto data = std::make_shared<AnimatorData>();
  data->path = std::string(source);
  data->defaultState = (*doc)["default"].AsString();
  for (const auto& [name, st] : (*doc)["states"].members()) {
    AnimatorState s;
    s.name = name;
    s.duration = ReadAnimationDuration(st["duration"].AsFloat(),
                                       "Animator data \"" + data->path + "\", state \"" + name + "\"");
    s.loop = st["loop"].AsBool();
    s.next = st["next"].AsString();
    for (const JsonValue& ev : st["events"].items()) {
      AnimatorEvent e;
      // An event placed outside its state is moved to the nearer end: at 2 in a state of length 1,
      // it is called at 1.
      e.time = std::clamp(ev["time"].AsFloat(), 0.0f, s.duration);
      e.method = ev["method"].AsString();
      // The first match of int, float and string is taken; without one the parameter keeps its
      // default value.
      if (ev["int"].isNumber()) {
        e.param = ev["int"].AsInt();
      } else if (ev["float"].isNumber()) {
        e.param = ev["float"].AsFloat();
      } else if (ev["string"].isString()) {
        e.param = ev["string"].AsString();
      }
      if (!e.method.empty()) s.events.push_back(std::move(e));
    }
    // Stable, so events at the same time are called in file order.
    std::stable_sort(
        s.events.begin(), s.events.end(),
        [](const AnimatorEvent& a, const AnimatorEvent& b) { return a.time < b.time; });
    s.opacityKeys = ParseOpacityKeys(st["opacity"]);
    data->states.push_back(std::move(s));
  }
  return data;
}

std::shared_ptr<const AnimatorData> LoadAnimatorData(std::string_view resourcePath) {
  return LoadDataFile(resourcePath, "Animator data", ParseAnimatorData);
}

// A copy shares the settings and the parsed data but not the state or time, so it enters its own
// default state when it wakes.
Animator::Animator(const Animator& other)
    : Component(other),
      Animated(other),
      controllerPath(other.controllerPath),
      speed(other.speed),
      data_(other.data_) {}

void Animator::EnsureData() {
  if (data_ || loadTried_) return;
  // Set before the attempt, so a failed load is not tried and logged again by each later Play.
  loadTried_ = true;
  if (controllerPath.empty()) {
    Log::Error("Animator on '" + gameObject()->name + "' has no controller.");
    return;
  }
  data_ = engine().Service<DataFileCache>().Get(controllerPath, LoadAnimatorData);
}

void Animator::SetData(std::shared_ptr<const AnimatorData> data) {
  data_ = std::move(data);
  loadTried_ = true;
  // The old state belongs to the data just replaced. Nothing plays after this until Play or Awake
  // enters a state.
  state_ = nullptr;
  time_ = 0;
}

void Animator::Awake() {
  EnsureData();
  // A state entered by Play before waking is kept.
  if (data_ && !state_ && !data_->defaultState.empty())
    Enter(data_->FindState(data_->defaultState));
}

void Animator::OnEnable() { engine().Service<AnimationSystem>().Add(this); }

void Animator::OnDisable() {
  if (auto* system = engine().FindService<AnimationSystem>()) system->Remove(this);
}

// Calls no events itself: fresh_ lets the next Advance include those at time 0.
void Animator::Enter(const AnimatorState* state) {
  state_ = state;
  time_ = 0;
  fresh_ = true;
}

void Animator::Play(std::string_view name) {
  EnsureData();
  if (!data_) return;  // reported once already
  const AnimatorState* s = data_->FindState(name);
  if (!s) {
    Log::Warning("Animator on '" + gameObject()->name + "': state \"" + std::string(name) +
                 "\" was not found.");
    return;
  }
  Enter(s);
}

bool Animator::HasState(std::string_view name) const { return data_ && data_->FindState(name); }

const std::string& Animator::currentState() const {
  static const std::string none;
  return state_ ? state_->name : none;
}

float Animator::normalizedTime() const {
  if (!state_) return 0;
  // A state of length 2 at time 3 gives 1.5; a state without length counts as fully played.
  return state_->duration > 0 ? time_ / state_->duration : 1;
}

void Animator::ApplyOpacity() {
  if (!state_ || state_->opacityKeys.empty()) return;
  const float d = state_->duration;
  // Looping states wrap, others hold the end: length 0.5 at time 0.8 samples at 0.3 or at 0.5.
  const float t = state_->loop && d > 0 ? std::fmod(time_, d) : std::min(time_, d);
  if (auto* drawn = GetComponent<Tintable>())
    drawn->SetOpacity(SampleOpacity(state_->opacityKeys, t));
}

void Animator::Animate(float deltaTime) {
  Advance(deltaTime);
  ApplyOpacity();
}

void Animator::Advance(float deltaTime) {
  if (!state_ || !gameObject()) return;
  // Keep what this step is about: an event may play another state.
  std::shared_ptr<const AnimatorData> keep = data_;
  const AnimatorState* s = state_;
  float from = time_;
  float to = from + deltaTime * speed;
  bool fresh = fresh_;
  fresh_ = false;
  // Stored before any event is called, so a Play made by an event is not overwritten and can be
  // noticed below.
  time_ = to;
  float d = s->duration;
  auto fire = [&](float base) {
    for (auto& e : s->events) {
      float t = base + e.time;
      // The step leaves out its start and includes its end, so an event on the border of two steps
      // is called once; just after Enter the start counts too.
      if ((t > from || (fresh && t >= from)) && t <= to) {
        gameObject()->SendMessage(e.method, e.param);
        // Comparing the time as well catches an event that plays the same state again, which sets
        // time_ back to 0. The rest of the old step is then dropped.
        if (state_ != s || time_ != to) return false;  // it moved on
      }
    }
    return true;
  };
  // A looping state with a length returns from this branch, so its `next` is not used.
  if (s->loop && d > 0) {
    const LoopRounds rounds = RoundsPassed(from, to, d);
    for (int i = 0; i < rounds.count; ++i)
      if (!fire(rounds.StartOf(i, d))) return;
    return;
  }
  // When an event has moved the animator on, the state it chose must not be replaced by `next`.
  if (!fire(0)) return;
  if (to >= d && !s->next.empty()) {
    // The next state starts at 0 and the overshoot is dropped: with length 0.5 and a step to 0.6,
    // the extra 0.1 is not carried over.
    if (const AnimatorState* n = data_ ? data_->FindState(s->next) : nullptr) Enter(n);
  }
}

}  // namespace pb
