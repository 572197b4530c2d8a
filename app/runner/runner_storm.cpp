/*
 * Carries out the two script commands that decide what to touch while they run. Storm spreads
 * planned touches evenly over a span of frames, and Leave looks at the scene again and again and
 * taps whatever leads out of it. Both note the length of the event log at the start and treat a
 * "scene" event after that point as having left.
 */
#include <sstream>

#include "app/runner/deadline.h"
#include "app/runner/runner.h"
#include "app/runner/storm.h"
#include "app/runner/targeting.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/common/story_level_manager.h"

namespace pb::runner {
namespace {

constexpr int kTapHoldFrames = 2;
// Between two of leave's looks at the scene: long enough for a tap's answer to show.
constexpr float kLeaveLookSeconds = 0.25f;
// Apart from the game's own draws, so a storm does not change what the game draws.
constexpr uint64_t kStormSalt = 0x5707a11ull;

// Looks at direct children only. An inactive child of that name is passed over, so a hidden button
// is never returned.
GameObject* ChildNamed(GameObject* parent, std::string_view name) {
  if (!parent || !parent->activeInHierarchy()) return nullptr;
  for (int i = 0; i < parent->transform().childCount(); ++i) {
    GameObject* child = parent->transform().GetChild(i)->gameObject();
    if (child->name == name && child->activeInHierarchy()) return child;
  }
  return nullptr;
}

}  // namespace

bool Runner::SceneLoadedSince(size_t eventIndex) const {
  const auto& events = events_.events();
  for (size_t i = eventIndex; i < events.size(); ++i)
    if (events[i].event == "scene") return true;
  return false;
}

int Runner::Storm(const Command& c) {
  // Mixing in the line number gives storms on different lines different touches, while the same
  // seed and script give the planner the same seed each time.
  StormPlanner planner(seed_ ^ (kStormSalt * uint64_t(c.line)), c.spared);
  const size_t start = events_.events().size();
  const int frames = FramesFor(c.seconds);
  int frame = 0;
  for (int i = 0; i < c.count; ++i) {
    // A storm that left the scene (a button that is not an arrow) ends there.
    if (SceneLoadedSince(start)) return kOk;
    // Frame at which touch i should start: 10 touches over 120 frames put touch 3 at frame 36. The
    // 64-bit product matters: 60000 frames times 99999 is beyond a 32-bit int.
    const int due = int(int64_t(frames) * i / c.count);
    for (; frame < due; ++frame) engine_->Step(Engine::kFixedStep);
    if (auto touch = planner.Next(*engine_)) {
      Gesture(touch->from, touch->to, touch->moveFrames, kTapHoldFrames);
      // The 2 are Gesture's steps for touch-down and lift. Gestures that overrun their slot push
      // `frame` past the next due frame, so the next touch follows at once.
      frame += touch->moveFrames + kTapHoldFrames + 2;
    }
  }
  for (; frame < frames; ++frame) engine_->Step(Engine::kFixedStep);
  return kOk;
}

int Runner::Leave(const Command& c, const std::string& name) {
  const size_t start = events_.events().size();
  const Deadline deadline(*engine_, c.seconds);
  // Remembers the latest choice so a timeout can say what the command was stuck on.
  std::string last = "nothing to tap";
  while (!SceneLoadedSince(start)) {
    if (deadline.Passed()) {
      std::ostringstream s;
      s << "leave: no scene loaded after " << c.seconds << " s (last: " << last << ")";
      return Fail(c, name, s.str());
    }
    // Looked up anew each round, since the taps can change the scene's objects.
    auto* navigation = engine_->FindObjectOfType<InterActivitiesNavigationHandler>();
    if (!navigation) return Fail(c, name, "leave: the scene has no arrows");
    auto* manager = engine_->FindObjectOfType<StoryLevelManager>();
    GameObject* target = nullptr;
    // An open question comes first, then a waiting panel, and the arrow last. Until "Yes" is
    // active there is no target, so the round just waits.
    if (navigation->isDialogOpen()) {
      target = ChildNamed(navigation->dialogHolder.get(), "Yes");
      last = target ? "Yes" : "the question, presenting itself";
    } else if (manager && manager->isPanelWaiting() && manager->fadePanelObject()) {
      target = manager->fadePanelObject();
      last = "the waiting panel";
    } else if (GameObject* arrow = (c.back ? navigation->prevArrow : navigation->nextArrow).get();
               arrow && arrow->activeInHierarchy()) {
      target = arrow;
      last = std::string(c.back ? "Prev" : "Next") +
             (navigation->areArrowsActive ? "" : ", while the arrows are off");
    } else {
      last = std::string("the ") + (c.back ? "previous" : "next") + " arrow, hidden";
    }
    if (target) {
      const Vector2 at = WorldToPixel(*engine_, ObjectWorldPoint(*target));
      Gesture(at, at, 0, kTapHoldFrames);
    }
    // Steps for up to a quarter of a second even when nothing was tapped, so the deadline gets
    // nearer; a scene load ends the wait early.
    const double look = engine_->time().unscaledTime + kLeaveLookSeconds;
    while (!SceneLoadedSince(start) && engine_->time().unscaledTime < look)
      engine_->Step(Engine::kFixedStep);
  }
  return kOk;
}

}  // namespace pb::runner
