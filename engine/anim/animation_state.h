#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class AnimationState;

// One animation played or queued on a track. Raw pointers to an entry are
// good until it leaves its track; keep a Ref<TrackEntry> for longer.
class TrackEntry : public ObjectBase {
 public:
  using Listener = std::function<void(TrackEntry&)>;
  using EventListener = std::function<void(TrackEntry&, const EventData&)>;

  const std::string& animationName() const { return animation_->name; }
  const AnimationData& animation() const { return *animation_; }
  int trackIndex() const { return track_; }
  float animationEnd() const { return animation_->duration; }
  // Where in the animation the track time falls: wrapped when looping, held
  // at the end otherwise.
  float animationTime() const;
  TrackEntry* next() const { return next_.get(); }
  bool IsComplete() const { return trackTime >= animationEnd(); }

  bool loop = false;
  // While queued: seconds from the start of the previous entry until this one
  // takes over. While current: seconds before its time starts to run.
  float delay = 0;
  float trackTime = 0;
  float timeScale = 1;

  Listener onStart, onEnd, onComplete;
  EventListener onEvent;

 private:
  friend class AnimationState;
  const AnimationData* animation_ = nullptr;
  int track_ = 0;
  bool fresh_ = true;       // its events at time 0 are still due
  bool completed_ = false;  // a non-looping entry tells completion once
  std::shared_ptr<TrackEntry> next_;
};

// Wraps a listener so it is skipped once `owner` is destroyed.
template <class F>
auto GuardedBy(Component* owner, F f) {
  return [ref = Ref<Component>(owner), f = std::move(f)](auto&... args) {
    if (ref) f(args...);
  };
}

// Tracks of animations over a skeleton's data: set replaces what a track plays
// and drops its queue; add queues behind the last entry.
class AnimationState {
 public:
  static constexpr int kMaxTracks = 32;

  explicit AnimationState(SkeletonDataAsset data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Null (and the track unchanged) when the animation does not exist.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  // A delay of 0 or less counts from the end of the entry before (a negative
  // delay starts that much earlier).
  TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
  TrackEntry* GetCurrent(int track) const;
  int trackCount() const { return int(tracks_.size()); }
  void ClearTrack(int track);
  void ClearTracks();

  void Update(float delta);
  // Poses the skeleton: setup pose plus the keyed offsets of every track, in
  // track order; the last track that keys opacity sets the skeleton's alpha.
  void Apply(Skeleton& skeleton) const;

  const SkeletonDataAsset& data() const { return data_; }
  float timeScale = 1;

  // Told of every entry, after the entry's own listener.
  TrackEntry::Listener onStart, onEnd, onComplete;
  TrackEntry::EventListener onEvent;

 private:
  enum class Kind { Start, End, Complete, Event };
  struct Pending {
    Kind kind;
    std::shared_ptr<TrackEntry> entry;
    const EventData* event = nullptr;
  };

  std::shared_ptr<TrackEntry> NewEntry(int track, std::string_view name, bool loop);
  bool ValidTrack(int track, const char* what) const;
  void Queue(Kind kind, const std::shared_ptr<TrackEntry>& e, const EventData* ev = nullptr);
  void Drain();
  void Notify(const Pending& pending);
  // Events and completions of an entry between two track times.
  void Pass(const std::shared_ptr<TrackEntry>& e, float from, float to);

  SkeletonDataAsset data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  std::vector<Pending> pending_;
  bool draining_ = false;
};

}  // namespace pb
