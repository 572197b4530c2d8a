/*
 * Plays timed animations on numbered tracks and poses a skeleton from them. A track's slot holds
 * its current entry, and the next_ links from there form its queue. Update moves the track times
 * on and hands over to queued entries; Apply only reads those times. What listeners must hear is
 * collected in pending_ and told by Drain after the tracks have changed, so a listener may call
 * back into the state.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/loop_rounds.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"

namespace pb {

float TrackEntry::animationTime() const {
  float d = animationEnd();
  if (d <= 0) return 0;
  // A looping entry of length 2 at track time 5 gives 1. Negative times count as 0, since fmod
  // would keep their sign.
  if (loop) return std::fmod(std::max(0.0f, trackTime), d);
  return std::clamp(trackTime, 0.0f, d);
}

AnimationState::AnimationState(SkeletonDataAsset data) : data_(std::move(data)) {}
AnimationState::~AnimationState() = default;

// Accepts 0 to 31, which also bounds how far tracks_ can be resized.
bool AnimationState::ValidTrack(int track, const char* what) const {
  if (track >= 0 && track < kMaxTracks) return true;
  Log::Error(std::string(what) + ": track " + std::to_string(track) + " is out of range.");
  return false;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, std::string_view name, bool loop) {
  if (!data_) return nullptr;  // missing data was reported when it was loaded
  const AnimationData* animation = data_->FindAnimation(name);
  if (!animation) {
    Log::Error("Animation not found: \"" + std::string(name) + "\" in \"" + data_->path + "\".");
    return nullptr;
  }
  auto e = std::make_shared<TrackEntry>();
  // The entry keeps a bare pointer, so the skeleton data has to outlive it.
  e->animation_ = animation;
  e->track_ = track;
  e->loop = loop;
  return e;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  if (!ValidTrack(track, "SetAnimation")) return nullptr;
  auto e = NewEntry(track, name, loop);
  if (!e) return nullptr;
  // Slots skipped over by the resize stay null; Update and Apply pass over them.
  if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
  if (auto old = tracks_[size_t(track)]) {
    old->next_.reset();  // what was queued is dropped untold
    Queue(Kind::End, old);
  }
  tracks_[size_t(track)] = e;
  Queue(Kind::Start, e);
  Drain();
  return e.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  if (!ValidTrack(track, "AddAnimation")) return nullptr;
  auto e = NewEntry(track, name, loop);
  if (!e) return nullptr;
  if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
  auto& slot = tracks_[size_t(track)];
  if (!slot) {
    // With nothing to wait behind, the entry becomes current at once and its start is told now;
    // the delay only holds back its track time.
    e->delay = std::max(0.0f, delay);
    slot = e;
    Queue(Kind::Start, e);
    Drain();
    return e.get();
  }
  TrackEntry* last = slot.get();
  while (last->next_) last = last->next_.get();
  if (delay <= 0) {
    float d = last->animationEnd();
    if (d > 0) {
      // Turns the delay into a track time of the entry before. Looping, length 2, at time 5: the
      // running round ends at 2 * (1 + 2) = 6, so a delay of -0.5 gives 5.5. Not looping, length
      // 2, at time 3: the end has passed, so 0 gives 3 and the handover comes with the next
      // update.
      delay +=
          last->loop ? d * (1 + std::floor(last->trackTime / d)) : std::max(d, last->trackTime);
    } else {
      delay = last->trackTime;
    }
    delay = std::max(0.0f, delay);
  }
  e->delay = delay;
  last->next_ = e;
  return e.get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || size_t(track) >= tracks_.size()) return nullptr;
  return tracks_[size_t(track)].get();
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || size_t(track) >= tracks_.size()) return;
  if (auto old = std::move(tracks_[size_t(track)])) {
    tracks_[size_t(track)] = nullptr;
    old->next_.reset();
    Queue(Kind::End, old);
  }
  Drain();
}

void AnimationState::ClearTracks() {
  for (size_t i = 0; i < tracks_.size(); ++i) {
    if (auto old = std::move(tracks_[i])) {
      tracks_[i] = nullptr;
      old->next_.reset();
      Queue(Kind::End, old);
    }
  }
  // Emptied before Drain, so an animation set by an End listener is not wiped along with the old
  // ones.
  tracks_.clear();
  Drain();
}

void AnimationState::Queue(Kind kind, const std::shared_ptr<TrackEntry>& e, const EventData* ev) {
  pending_.push_back({kind, e, ev});
}

// Listeners run after the state is consistent; those that set or queue
// animations add to the same pass.
void AnimationState::Drain() {
  // A call made from inside a listener stops here. The running loop compares with pending_.size()
  // anew on each turn and so reaches what that call queued.
  if (draining_) return;
  draining_ = true;
  for (size_t i = 0; i < pending_.size(); ++i) {
    Pending p = pending_[i];  // a copy: listeners may grow the list
    Guarded("an animation listener", [&] { Notify(p); });
  }
  pending_.clear();
  draining_ = false;
}

void AnimationState::Notify(const Pending& p) {
  TrackEntry& e = *p.entry;
  {
    switch (p.kind) {
      case Kind::Start:
        if (e.onStart) e.onStart(e);
        if (onStart) onStart(e);
        break;
      case Kind::End:
        if (e.onEnd) e.onEnd(e);
        if (onEnd) onEnd(e);
        break;
      case Kind::Complete:
        if (e.onComplete) e.onComplete(e);
        if (onComplete) onComplete(e);
        break;
      case Kind::Event:
        if (e.onEvent) e.onEvent(e, *p.event);
        if (onEvent) onEvent(e, *p.event);
        break;
    }
  }
}

void AnimationState::Pass(const std::shared_ptr<TrackEntry>& e, float from, float to) {
  const AnimationData& a = e->animation();
  float d = a.duration;
  bool fresh = e->fresh_;
  e->fresh_ = false;
  // The span leaves out `from` and includes `to`, so an event on the border of two steps is told
  // once: at 0.5, the step 0 to 0.5 tells it and the step from 0.5 does not. Only the first pass
  // of an entry includes `from`, or events at time 0 would be lost.
  auto due = [&](float t) { return (t > from || (fresh && t >= from)) && t <= to; };
  if (d <= 0) {
    // An animation of no length is over as soon as it starts.
    if (!fresh) return;
    for (auto& ev : a.events) Queue(Kind::Event, e, &ev);
    e->completed_ = true;
    Queue(Kind::Complete, e);
    return;
  }
  if (!e->loop) {
    for (auto& ev : a.events)
      if (due(ev.time)) Queue(Kind::Event, e, &ev);
    // Track time runs on past the end of a held entry, so without the flag each later step would
    // complete it again.
    if (!e->completed_ && to >= d) {
      e->completed_ = true;
      Queue(Kind::Complete, e);
    }
    return;
  }
  // Looping: every round passed tells its events and one completion.
  const LoopRounds rounds = RoundsPassed(from, to, d);
  for (int i = 0; i < rounds.count; ++i) {
    float base = rounds.StartOf(i, d);
    // The start of a round is the end of the one before, so the completion goes ahead of the new
    // round's events. With length 2, a step from 1.5 to 4.5 completes at 2 and at 4.
    if (!rounds.IsFirstEver(i) && base > from && base <= to) Queue(Kind::Complete, e);
    for (auto& ev : a.events)
      if (due(base + ev.time)) Queue(Kind::Event, e, &ev);
  }
}

void AnimationState::Update(float delta) {
  float scaled = delta * timeScale;
  for (size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry> current = tracks_[i];
    if (!current) continue;
    float step = scaled * current->timeScale;
    if (current->delay > 0) {
      current->delay -= step;
      if (current->delay > 0) continue;
      // Only the time left after the wait counts: a delay of 0.1 and a step of 0.25 move the track
      // by 0.15.
      step = -current->delay;
      current->delay = 0;
    }
    // Hand over to queued entries whose time has come, as often as this
    // step reaches.
    while (true) {
      float from = current->trackTime;
      float to = from + step;
      std::shared_ptr<TrackEntry> next = current->next_;
      if (next && to >= next->delay) {
        // Events are told up to the handover only. The max keeps the span from running backwards
        // when the handover time already lies behind `from`.
        Pass(current, from, std::max(from, next->delay));
        current->trackTime = to;
        // The overshoot is turned back into time before the entry's own scale. At scale 2, passing
        // a delay of 1 by 0.1 leaves 0.05, which the next entry then scales by its own factor.
        float rest = current->timeScale != 0 ? (to - next->delay) / current->timeScale : 0;
        current->next_.reset();
        Queue(Kind::End, current);
        // Once the entry is current, its delay would be read as a wait before its time runs, so
        // the used-up value must go.
        next->delay = 0;
        next->trackTime = 0;
        tracks_[i] = next;
        Queue(Kind::Start, next);
        current = next;
        step = rest * next->timeScale;
        continue;
      }
      Pass(current, from, to);
      current->trackTime = to;
      break;
    }
  }
  Drain();
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Starting from the setup pose also returns bones to their place when no track keys them any
  // more.
  skeleton.SetToSetupPose();
  auto& bones = skeleton.bones();
  for (auto& entry : tracks_) {
    if (!entry || entry->delay > 0) continue;
    float t = entry->animationTime();
    if (const auto& opacity = entry->animation().opacityKeys; !opacity.empty())
      skeleton.color.a = SampleOpacity(opacity, t);
    for (auto& [index, keys] : entry->animation().boneKeys) {
      if (keys.empty() || index < 0 || size_t(index) >= bones.size()) continue;
      // The last key holds for times after it; the branches below replace this for earlier times.
      Vector2 offset{keys.back().x, keys.back().y};
      if (t <= keys.front().time) {
        offset = {keys.front().x, keys.front().y};
      } else {
        for (size_t k = 1; k < keys.size(); ++k) {
          if (t <= keys[k].time) {
            const BoneKey& a = keys[k - 1];
            const BoneKey& b = keys[k];
            float span = b.time - a.time;
            // Between keys at 1 and 2 with x 0 and 10, time 1.25 gives f = 0.25 and an offset of
            // 2.5.
            float f = span > 0 ? (t - a.time) / span : 1;
            offset = {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
            break;
          }
        }
      }
      Bone& bone = bones[size_t(index)];
      // Added to the bone's data position, not to its present one, so of two tracks that key the
      // same bone the later one wins and the offsets do not add up.
      bone.x = bone.data().x + offset.x;
      bone.y = bone.data().y + offset.y;
    }
  }
}

}  // namespace pb
