/*
 * Plays random script lines on a scene and watches for hangs. Run first tries the arrows of a
 * fresh scene, then passes lines from NextLine to Play, and at the end tries to leave again. Each
 * line goes through ParseScript and the Runner as a written script would, so its text is exactly
 * what is played. Between lines, pressed_ remembers whether a finger is down. The Watchdog, when
 * given, waits on its own thread and is beaten before each line.
 */
#include "app/runner/monkey.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "app/runner/targeting.h"
#include "engine/core/events.h"
#include "engine/physics/collider2d.h"
#include "framework/ui/adult_verification_script.h"
#include "framework/ui/inter_activities_navigation_handler.h"

namespace pb::runner {
namespace {

// The reference canvas's half size in world units, and how far off it a
// stray finger may land.
constexpr float kHalfWidth = 1024, kHalfHeight = 768, kFarOff = 4000;
// How long a scene may take to be left: fresh, and once the monkey stops.
constexpr double kFreshLeaveSeconds = 45;
constexpr double kLeaveSeconds = 90;

std::string Point(Vector2 p) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f,%.1f", double(p.x), double(p.y));
  return text;
}

}  // namespace

Watchdog::Watchdog(int seconds) {
  thread_ = std::thread([this, seconds] {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      const uint64_t seen = beats_;
      // False only when the whole time went by with neither a beat nor the stop. Each beat starts
      // the count anew, so a line has that much real time to finish.
      if (wake_.wait_for(lock, std::chrono::seconds(seconds), [&] { return stop_ || beats_ != seen; }))
        continue;
      std::fprintf(stderr, "monkey: no progress for %d s after %s: a hang\n", seconds,
                   where_.c_str());
      std::abort();
    }
  });
}

Watchdog::~Watchdog() {
  {
    // Set under the mutex, so the thread cannot miss it between its test and its sleep. The lock
    // ends before the join, since the thread needs the mutex to wake and finish.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void Watchdog::Beat(const std::string& where) {
  {
    std::lock_guard lock(mutex_);
    ++beats_;
    where_ = where;
  }
  wake_.notify_all();
}

// The same seed gives the same draws; another constant here would change what every seed plays.
Monkey::Monkey(Runner& runner, uint64_t seed, std::ostream& errors, Watchdog* watchdog)
    : runner_(runner), rng_(seed ^ 0x6d6f6e6b6579ull), errors_(errors), watchdog_(watchdog) {}

std::string Monkey::RandomSeconds(double max) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", rng_.NextDouble() * max);
  return text;
}

// Mostly where something can be touched, sometimes anywhere, now and then far off.
std::string Monkey::RandomPoint() {
  // Rolls 0 to 5 aim at a collider's centre, 6 to 8 at the canvas and 9 far off. With no collider
  // in the scene the first six fall through to the canvas.
  const int roll = rng_.Next(0, 10);
  if (roll < 6) {
    std::vector<Vector2> centres;
    for (auto* c : runner_.engine().FindObjectsOfType<Collider2D>()) centres.push_back(c->bounds().center.xy());
    if (!centres.empty()) return Point(centres[size_t(rng_.Next(0, int(centres.size())))]);
  }
  const float reach = roll == 9 ? kFarOff : 1;
  return Point({float((rng_.NextDouble() * 2 - 1) * kHalfWidth * reach),
                float((rng_.NextDouble() * 2 - 1) * kHalfHeight * reach)});
}

std::string Monkey::RandomText() {
  static const char* const kWords[] = {"a", "Ab", "здравей", "ЛУНА", "x y", "😀", "ñ", "123", "зz"};
  std::string text = kWords[rng_.Next(0, int(std::size(kWords)))];
  if (rng_.Next(0, 3) == 0) text += kWords[rng_.Next(0, int(std::size(kWords)))];
  return text;
}

std::string Monkey::NextLine() {
  auto* gate = runner_.engine().FindObjectOfType<AdultVerificationScript>();
  // An open gate is answered one time in three, and one answer in four passes: 1 line in 12 is a
  // pass and 1 in 4 a fail.
  if (gate && !gate->failed() && !gate->succeeded() && rng_.Next(0, 3) == 0)
    return rng_.Next(0, 4) == 0 ? "gate pass" : "gate fail";
  if (pressed_) {
    // Both lines that lift the finger have to clear pressed_, or the next ones would be chosen as
    // if it were still down.
    switch (rng_.Next(0, 5)) {
      case 0: pressed_ = false; return "release";
      case 1: pressed_ = false; return "focus-lost";
      case 2: return "wait " + RandomSeconds(1);
      default:
        return "second-finger " + RandomPoint() + " to " + RandomPoint() + " over " +
               RandomSeconds(0.5);
    }
  }
  // Rolls 84 to 87 type when a text entry is active and otherwise fall through to the press, which
  // then gets 11 rolls in 100 instead of 7.
  const int roll = rng_.Next(0, 100);
  if (roll < 35) return "tap " + RandomPoint();
  if (roll < 45) return "hold " + RandomPoint() + " " + RandomSeconds(2);
  if (roll < 60) return "drag " + RandomPoint() + " to " + RandomPoint() + " over " + RandomSeconds(1);
  if (roll < 70) {
    return "swipe " + RandomPoint() + " " + std::to_string(rng_.Next(-600, 600)) + " " +
           std::to_string(rng_.Next(-600, 600)) + " over " + RandomSeconds(0.3);
  }
  if (roll < 84) return "wait " + RandomSeconds(1.5);
  // Only a field with the focus takes typing.
  if (roll < 88 && runner_.engine().input().textEntry().active) return "type " + RandomText();
  if (roll < 95) {
    pressed_ = true;
    return "press " + RandomPoint();
  }
  return "focus-lost";
}

int Monkey::Play(const std::string& line, const std::string& name) {
  // The beat and the event come before the command runs, so a hang or a failure still has its line
  // on record.
  if (watchdog_) watchdog_->Beat(runner_.engine().sceneName() + ": " + line);
  Events::Emit("monkey", {{"command", line}});
  std::string error;
  auto script = ParseScript(line, name, error);
  if (!script) {
    errors_ << "monkey made a bad line: " << error << "\n";
    return kScenarioFailed;
  }
  for (auto& c : script->commands)
    if (int rc = runner_.RunCommand(c, name); rc != kOk) return rc;
  return kOk;
}

size_t Monkey::SceneLoads() const {
  size_t n = 0;
  for (auto& e : runner_.log().events()) n += e.event == "scene";
  return n;
}

// Every finger up and the parental gate answered, then out through the
// arrows as a script's `leave` goes (the question's Yes, a waiting panel).
bool Monkey::Leave(const std::string& how, double seconds, const std::string& name) {
  pressed_ = false;
  if (Play("focus-lost", name) != kOk) return false;
  auto* gate = runner_.engine().FindObjectOfType<AdultVerificationScript>();
  if (gate && !gate->failed() && !gate->succeeded() && Play("gate fail", name) != kOk) return false;
  // Leaving is told by the number of scene events and not by the scene's name. The log has to keep
  // them all: dropping consumed ones in between would change the count.
  const size_t loads = SceneLoads();
  std::ostringstream line;
  line << "leave" << how << " timeout " << seconds;
  return Play(line.str(), name) == kOk && SceneLoads() != loads;
}

// A scene is held to its arrows only when a fresh one can be left through
// them: some open them only once their story has begun.
int Monkey::Run(int events, const std::string& scene) {
  Engine& engine = runner_.engine();
  auto load = [&] {
    if (engine.LoadSceneNow(scene)) return true;
    errors_ << "scene " << scene << " is not registered\n";
    return false;
  };
  if (!load()) return kScenarioFailed;
  std::optional<std::string> way;
  if (engine.FindObjectOfType<InterActivitiesNavigationHandler>()) {
    // A plain "leave" is tried first, then "leave back". A failed try may have changed the scene,
    // so it is loaded again before the next; a successful one has left it, hence the load after
    // the loop. If neither works, way stays empty and the end of the run asks for no exit.
    for (const char* how : {"", " back"}) {
      if (Leave(how, kFreshLeaveSeconds, "monkey, trying a fresh " + scene)) {
        way = how;
        break;
      }
      if (!load()) return kScenarioFailed;
    }
    if (way && !load()) return kScenarioFailed;
  }

  for (int i = 0; i < events; ++i) {
    if (int rc = Play(NextLine(), "monkey"); rc != kOk) {
      errors_ << "monkey: " << scene << ", event " << i + 1 << " failed\n";
      return rc;
    }
  }
  if (pressed_) {
    pressed_ = false;
    if (int rc = Play("release", "monkey"); rc != kOk) return rc;
  }
  errors_ << "monkey: " << scene << ": " << events << " events";
  if (!way) {
    errors_ << "; no arrow leads out of a fresh scene\n";
    return kOk;
  }
  // The random play has already found a way out by itself, so there is nothing left to try.
  if (engine.sceneName() != scene) {
    errors_ << "; went on to " << engine.sceneName() << "\n";
    return kOk;
  }
  if (!Leave(*way, kLeaveSeconds, "monkey, leaving " + scene)) {
    errors_ << "; could no longer be left through its arrows within " << kLeaveSeconds << " s\n";
    return kScenarioFailed;
  }
  errors_ << "; left through its arrows\n";
  return kOk;
}

}  // namespace pb::runner
