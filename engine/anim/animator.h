#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/opacity_keys.h"
#include "engine/core/component.h"
#include "engine/core/value.h"

namespace pb {

// A method called by name on the animator's object at a time of a state.
struct AnimatorEvent {
  float time = 0;
  std::string method;
  Value param;
};

struct AnimatorState {
  std::string name;
  float duration = 0;
  bool loop = false;
  std::string next;                   // played when a state that does not loop ends; empty: hold
  std::vector<AnimatorEvent> events;  // by time
  // The opacity of what the object draws while the state plays; none: untouched.
  std::vector<OpacityKey> opacityKeys = {};
};

struct AnimatorData {
  std::string path;
  std::string defaultState;
  std::vector<AnimatorState> states;
  const AnimatorState* FindState(std::string_view name) const;
};

std::shared_ptr<const AnimatorData> ParseAnimatorData(std::string_view json,
                                                      std::string_view source,
                                                      std::string* error = nullptr);
std::shared_ptr<const AnimatorData> LoadAnimatorData(std::string_view resourcePath);

// The state-machine animator stand-in: named states with a length, played by
// name from their start, whose events call methods by name on the object.
// Without data it logs once and plays nothing.
class Animator : public Component, public Animated {
  PB_COMPONENT(Animator, Component)
 public:
  Animator() = default;
  Animator(const Animator& other);

  // Scene data: the controller by resource path, read when the component wakes.
  std::string controllerPath;
  float speed = 1;

  void SetData(std::shared_ptr<const AnimatorData> data);
  const std::shared_ptr<const AnimatorData>& data() const { return data_; }

  // From its start, also when it is playing already.
  void Play(std::string_view state);
  bool HasState(std::string_view state) const;
  const std::string& currentState() const;
  float stateTime() const { return time_; }
  // Share of the state's length played; beyond 1 for a held or looping state.
  float normalizedTime() const;

  void Animate(float deltaTime) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsureData();
  void Enter(const AnimatorState* state);
  // Time, events and the next state; then the opacity of where it ended.
  void Advance(float deltaTime);
  void ApplyOpacity();

  std::shared_ptr<const AnimatorData> data_;
  const AnimatorState* state_ = nullptr;
  float time_ = 0;
  bool fresh_ = false;
  bool loadTried_ = false;
};

}  // namespace pb
