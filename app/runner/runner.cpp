/*
 * Plays scenes on an engine with a headless platform and reports the outcome as an exit code. The
 * constructor swaps in the platform, the event sink and the log sink, and the destructor puts the
 * former ones back, so nested runners must end in reverse order. Run picks a mode and loads script
 * and scene; Play then hands the commands one by one to RunCommand. Pointing commands turn a
 * target into a pixel, feed touches to the engine's input and step it, while waiting commands step
 * until the event log or the scene shows what they ask for.
 */
#include "app/runner/runner.h"

#include <unistd.h>

#include <cmath>
#include <sstream>

#include "app/runner/deadline.h"
#include "app/runner/monkey.h"
#include "app/runner/targeting.h"
#include "engine/core/scene_registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/bounded_file.h"
#include "engine/physics/collider2d.h"
#include "frontend/download/expansion_file.h"
#include "framework/ui/adult_verification_script.h"

namespace pb::runner {
namespace {

// Three frames by FramesFor: 0.05 * 60 = 3.
constexpr float kTapSeconds = 0.05f;
// Real seconds without a command done before the monkey calls it a hang.
constexpr int kMonkeyHangSeconds = 60;
// Comfortably inside the gate's long (at least 0.25 s) and short (at most
// 0.15 s) taps.
constexpr float kGateLongTapSeconds = 0.3f;
// How far outside the gate's area a failing tap lands, in pixels.
constexpr float kGateMissPixels = 40;

// The stored settings, told to the event sink whenever one is written.
class EventPreferences : public MemoryPreferences {
 public:
  // Stores before it emits, so the new value is already in place when the sink runs.
  void SetInt(std::string_view key, int value) override {
    MemoryPreferences::SetInt(key, value);
    Events::Emit("prefs", {{"key", std::string(key)}, {"value", value}});
  }
};

// Small chunks, so a read of the stand-in's few megabytes moves the bar for a second.
constexpr std::size_t kReadChunkBytes = std::size_t{64} << 10;

// Makes a path and creates nothing. The process id keeps processes apart and the counter keeps
// runners within one process apart: the second runner of process 812 gets
// picturebook-runner-812-1. Without a temporary directory the path falls under the current one.
std::filesystem::path NewExpansionFolder() {
  static int runners = 0;
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = ".";
  return base / ("picturebook-runner-" + std::to_string(::getpid()) + "-" +
                 std::to_string(runners++));
}

// A script or list: a regular file of bounded size, or `why` says what it is.
bool ReadFile(const std::string& path, std::string& out, std::string& why) {
  // `out` is written only on success and `why` only on failure; callers print `why` after the word
  // "it".
  FileContents file = ReadBoundedFile(path, FileKind::Script);
  if (!file.ok()) {
    why = file.error;
    return false;
  }
  out = std::move(file.bytes);
  return true;
}

}  // namespace

// At least one frame; in double and clamped, so no duration overflows the count.
int FramesFor(float seconds) {
  constexpr double kMaxFrames = double(kMaxScriptSeconds) * 60;
  const double frames = std::round(double(seconds) * 60);
  // Written as a negated test so that NaN, for which every comparison is false, also gives 1.
  // Otherwise 0.3 s gives 18 frames and 0 s gives 1.
  if (!(frames >= 1)) return 1;
  return int(std::min(frames, kMaxFrames));
}

Runner::Runner(std::ostream* events, std::ostream& errors, std::ostream* transcript)
    : errors_(errors),
      events_(events),
      transcript_(transcript ? std::make_unique<Transcript>(*transcript, 0) : nullptr) {
  // The platform is fitted out and installed before the engine is made, so the engine never starts
  // on the previous one.
  auto platform = Platform::MakeHeadless();
  platform->preferences = std::make_unique<EventPreferences>();
  platform->fileReader = std::make_unique<LocalFileReader>(kReadChunkBytes);
  if (auto* browser = platform->browser.get()) {
    browser->onOpen = [](const std::string& url) { Events::Emit("url", {{"url", url}}); };
  }
  if (auto* screen = platform->screen.get()) {
    screen->onNeverSleep = [](bool on) { Events::Emit("screen", {{"neverSleep", on}}); };
  }
  previousPlatform_ = Platform::Set(std::move(platform));
  engine_ = std::make_unique<Engine>();
  engine_->SetBackend(&backend_);

  previousEventSink_ =
      Events::SetSink([this](std::string_view event, const std::vector<EventField>& fields) {
        // While the destructor resets engine_ the pointer is already null, so an event emitted
        // during that teardown is stamped with a default time instead of reading a dying engine.
        const auto& t = engine_ ? engine_->time() : TimeState{};
        RecordedEvent e{t.time, t.frameCount, std::string(event), fields};
        // The transcript reads the event first, because the next line moves it into the log.
        if (transcript_) transcript_->Add(e);
        events_.Add(std::move(e));
      });
  // Log lines become events too, so they reach the log and the transcript through the sink set
  // above, and a script can wait for them.
  previousLogSink_ = Log::SetSink([](LogLevel level, std::string_view line) {
    Events::Emit("log", {{"level", ToString(level)}, {"text", std::string(line)}});
  });
}

Runner::~Runner() {
  // The engine goes first, while the platform and both sinks are still in place for whatever its
  // teardown calls or emits. The transcript is finished after it, so it can still take those
  // events.
  engine_.reset();
  if (transcript_) transcript_->Finish();
  if (!expansionFolder_.empty()) {
    // The error code form does not report a failed removal by throwing, which would end the
    // program from a destructor.
    std::error_code ec;
    std::filesystem::remove_all(expansionFolder_, ec);
  }
  // The event sink captures `this`, so it must be replaced before the members it writes to are
  // destroyed.
  Log::SetSink(std::move(previousLogSink_));
  Events::SetSink(std::move(previousEventSink_));
  Platform::Set(std::move(previousPlatform_));
}

void Runner::ApplySettings(const Options& o) {
  // The seed goes to the engine's generator and is also kept in seed_, from which storms derive a
  // sequence of their own.
  Random::InitState(o.seed);
  seed_ = o.seed;
  auto& prefs = *Platform::Get().preferences;
  // Each of these writes also emits a "prefs" event, so the settings stand in the log ahead of the
  // scene's own events. One sound option drives both the sound and the music setting.
  prefs.SetInt("langIdx", o.langIdx);
  prefs.SetInt("hasSubs", o.subtitles ? 1 : 0);
  prefs.SetInt("hasSound", o.sound ? 1 : 0);
  prefs.SetInt("hasMusic", o.sound ? 1 : 0);
}

int Runner::Run(const Options& o) {
  // Content root and settings come before any scene is loaded, so the first scene already sees
  // them. After that the modes are tried in turn: monkey, play-through, single scene.
  if (int rc = UseContent(o.contentDir); rc != kOk) return rc;
  ApplySettings(o);
  if (o.monkeyEvents > 0) return RunMonkey(o);
  if (o.playThrough) {
    std::string order, why;
    std::string list = o.scenarioDir + "/play-through.txt";
    if (!ReadFile(list, order, why)) {
      errors_ << "cannot read the play-through list " << list << ": it " << why << "\n";
      return kBadUsage;
    }
    // Each line: the scene and the main-road script that plays it to the next.
    std::istringstream lines(order);
    // True until the first scene has been started. Later scenes are not loaded here: the script
    // before must have brought the game to them, which is what the name check below proves.
    bool first = true;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream words(line);
      std::string scene, script;
      // A blank line leaves `scene` empty and is skipped like a # line. Words after the second are
      // not read.
      words >> scene >> script;
      if (scene.empty() || scene[0] == '#') continue;
      if (script.empty()) {
        errors_ << list << ": expected SCENE SCRIPT: " << line << "\n";
        return kBadUsage;
      }
      const std::string file = o.scenarioDir + "/" + script;
      Script played;
      if (int rc = LoadScript(file, played); rc != kOk) return rc;
      // The store is set up inside StartScene, so in a play-through the first script's store
      // setting holds for the whole run.
      if (first) {
        if (int rc = StartScene(scene, played); rc != kOk) return rc;
      }
      first = false;
      if (engine_->sceneName() != scene) {
        errors_ << "play-through expected scene " << scene << " but " << engine_->sceneName()
                << " is loaded\n";
        return kScenarioFailed;
      }
      if (int rc = Play(played, file); rc != kOk) return rc;
    }
    // Still true here when the list held nothing but blanks and comments; that counts as a
    // failure, so an empty list cannot pass as a success.
    if (first) {
      errors_ << list << " names no scene to play\n";
      return kScenarioFailed;
    }
    return kOk;
  }
  if (o.scene.empty()) {
    errors_ << "name a scene with --scene, or use --play-through\n" << kUsage;
    return kBadUsage;
  }
  Script script;
  if (!o.scriptFile.empty()) {
    if (int rc = LoadScript(o.scriptFile, script); rc != kOk) return rc;
  }
  if (int rc = StartScene(o.scene, script); rc != kOk) return rc;
  // With no script the scene just runs for ten seconds, and loading it is the only thing that can
  // fail.
  if (o.scriptFile.empty()) {
    engine_->RunSeconds(10);
    return kOk;
  }
  return Play(script, o.scriptFile);
}

int Runner::RunMonkey(const Options& o) {
  std::vector<std::string> scenes{o.scene};
  if (o.scene.empty()) scenes = SceneRegistry::SceneNames();
  // An empty script names no store state, so SetUpStore falls back to Present.
  if (int rc = SetUpStore(Script{}); rc != kOk) return rc;
  // One watchdog serves all scenes, while each scene gets a new monkey built from the same seed.
  Watchdog watchdog(kMonkeyHangSeconds);
  for (const std::string& scene : scenes) {
    Monkey monkey(*this, o.seed, errors_, &watchdog);
    if (int rc = monkey.Run(o.monkeyEvents, scene); rc != kOk) return rc;
  }
  return kOk;
}

int Runner::UseContent(const std::string& dir) {
  if (dir.empty()) return kOk;
  std::error_code ec;
  // With the error code form a path that cannot be examined comes back as false and is reported
  // below, instead of throwing.
  if (!std::filesystem::is_directory(dir, ec)) {
    errors_ << "--content " << dir << " is not a directory\n";
    return kBadUsage;
  }
  Platform::Get().resources->SetContentRoot(dir);
  return kOk;
}

int Runner::LoadScript(const std::string& file, Script& script) {
  std::string source, error, why;
  if (!ReadFile(file, source, why)) {
    errors_ << "cannot read the script " << file << ": it " << why << "\n";
    return kBadUsage;
  }
  // `script` is replaced only after a full parse; on a read or parse failure the caller's script
  // stays as it was.
  auto parsed = ParseScript(source, file, error);
  if (!parsed) {
    errors_ << error << "\n";
    return kBadUsage;
  }
  script = std::move(*parsed);
  return kOk;
}

int Runner::SetUpStore(const Script& script) {
  // The cast gives null for no store or another kind of store; then there is nothing to prepare
  // and the scene may still start.
  auto* store = dynamic_cast<HeadlessAppStore*>(Platform::Get().appStore.get());
  if (!store) return kOk;
  // Chosen once and kept, so later set-ups reuse the same folder and the destructor has a single
  // one to remove.
  if (expansionFolder_.empty()) expansionFolder_ = NewExpansionFolder();
  if (!store->SetUp(script.store.value_or(ExpansionSetup::Present), expansionFolder_,
                    kExpansionVersionCode)) {
    errors_ << "cannot set up the expansion folder " << expansionFolder_ << "\n";
    return kScenarioFailed;
  }
  return kOk;
}

int Runner::StartScene(const std::string& scene, const Script& script) {
  // The store must be ready before the scene loads, since a scene may look at it while starting.
  if (int rc = SetUpStore(script); rc != kOk) return rc;
  if (!engine_->LoadSceneNow(scene)) {
    errors_ << "scene " << scene << " is not registered\n";
    return kScenarioFailed;
  }
  return kOk;
}

int Runner::Play(const Script& script, const std::string& name) {
  // Stops at the first command that fails and passes its code on.
  for (auto& c : script.commands) {
    if (int rc = RunCommand(c, name); rc != kOk) return rc;
  }
  // A script leaves no finger on the screen.
  Release();
  return kOk;
}

int Runner::Fail(const Command& c, const std::string& name, const std::string& why) {
  errors_ << name << ":" << c.line << ": " << why << ": " << c.source << "\n";
  return kScenarioFailed;
}

bool Runner::Resolve(const Target& target, Vector2& pixel, std::string& why) {
  // Goes through the world point so that object names and coordinates take the same road to the
  // screen. `pixel` is untouched on failure.
  auto world = TargetWorldPoint(*engine_, target, why);
  if (!world) return false;
  pixel = WorldToPixel(*engine_, *world);
  return true;
}

// One finger down at `from`, moved to `to` over `frames`, held, then lifted.
void Runner::Gesture(Vector2 from, Vector2 to, int frames, int holdFrames, bool withMouse) {
  Input& input = engine_->input();
  // A fresh id for each gesture keeps it apart from a finger held by Press, which draws from the
  // same counter.
  int finger = nextFinger_++;
  input.FeedTouchBegan(finger, from);
  if (withMouse) input.FeedMouse(from, true);
  // Every change of input is followed by a step, so the game sees down, each move and lift in
  // frames of their own. A gesture takes 1 + frames + holdFrames + 1 steps: a drag of 0.5 s makes
  // 30 moves and 32 steps.
  engine_->Step(Engine::kFixedStep);
  for (int i = 1; i <= frames; ++i) {
    // The last round has i equal to frames, so the finger ends on `to`. With frames 0 the loop is
    // skipped and nothing is divided by zero.
    Vector2 p = Vector2::Lerp(from, to, float(i) / float(frames));
    input.FeedTouchMoved(finger, p);
    if (withMouse) input.FeedMouse(p, true);
    engine_->Step(Engine::kFixedStep);
  }
  for (int i = 0; i < holdFrames; ++i) engine_->Step(Engine::kFixedStep);
  input.FeedTouchEnded(finger, to);
  if (withMouse) input.FeedMouse(to, false);
  engine_->Step(Engine::kFixedStep);
}

// Takes one off because the step after the touch-down already counts: 3 frames become 2 of
// holding. FramesFor gives at least 1, so the hold never goes negative.
void Runner::Tap(Vector2 at, float seconds) { Gesture(at, at, 0, FramesFor(seconds) - 1); }

// Pass: the taps the open gate asks for, in the middle of its area. Fail: one
// tap just outside the area.
bool Runner::AnswerGate(bool pass, std::string& why) {
  auto* gate = engine_->FindObjectOfType<AdultVerificationScript>();
  // A gate already decided counts as no gate, so a script cannot answer the same one twice.
  if (!gate || gate->failed() || gate->succeeded()) {
    why = "no parental gate is waiting";
    return false;
  }
  const Rect area = gate->greyBounds();
  if (!pass) {
    Vector2 miss{area.center().x, area.y - kGateMissPixels};
    // If that point is off the screen, the miss goes to the other side of the area: with area.y at
    // 30 it would be -10, so it moves to 40 pixels past the far edge.
    if (miss.y < 0) miss.y = area.y + area.height + kGateMissPixels;
    Tap(miss, kTapSeconds);
    return true;
  }
  const float seconds = gate->isLongTaps() ? kGateLongTapSeconds : kTapSeconds;
  // The number of taps is read once, before the first tap, so a count that changes while the gate
  // is answered does not alter the loop.
  for (int i = gate->numberOfTapsNecessary(); i > 0; --i) {
    Tap(area.center(), seconds);
  }
  return true;
}

bool Runner::Press(const Target& target, std::string& why) {
  if (held_) {
    why = "a finger is already pressed (release it first)";
    return false;
  }
  Vector2 at;
  // Resolved before held_ is set, so a target that cannot be found leaves no finger down.
  if (!Resolve(target, at, why)) return false;
  held_ = HeldFinger{nextFinger_++, at};
  engine_->input().FeedTouchBegan(held_->id, at);
  engine_->input().FeedMouse(at, true);
  engine_->Step(Engine::kFixedStep);
  return true;
}

void Runner::Release() {
  // Doing nothing without a held finger lets Play call this after every script.
  if (!held_) return;
  engine_->input().FeedTouchEnded(held_->id, held_->at);
  engine_->input().FeedMouse(held_->at, false);
  held_.reset();
  engine_->Step(Engine::kFixedStep);
}

// Down, moved and lifted while the first finger stays; the mouse is the first
// finger's, so it is left alone.
bool Runner::SecondFinger(const Command& c, std::string& why) {
  if (!held_) {
    why = "no first finger is pressed (press TARGET first)";
    return false;
  }
  Vector2 from, to;
  // Both ends are found before the finger goes down, so a bad second target leaves no half-made
  // gesture.
  if (!Resolve(c.target, from, why) || !Resolve(c.to, to, why)) return false;
  Gesture(from, to, FramesFor(c.seconds), 0, /*withMouse=*/false);
  return true;
}

void Runner::LoseFocus() {
  Input& input = engine_->input();
  // The touches are cancelled, not ended, so this is no ordinary lift. Clearing held_ below makes
  // a later release command fail and Play's closing Release do nothing.
  input.CancelAllTouches();
  if (held_) input.FeedMouse(held_->at, false);
  held_.reset();
  engine_->Step(Engine::kFixedStep);
}

int Runner::RunCommand(const Command& c, const std::string& name) {
  using K = Command::Kind;
  std::string why;
  Vector2 a, b;
  switch (c.kind) {
    case K::Wait:
      engine_->RunSeconds(c.seconds);
      return kOk;
    case K::Tap:
      if (!Resolve(c.target, a, why)) return Fail(c, name, why);
      Tap(a, kTapSeconds);
      return kOk;
    case K::Hold:
      if (!Resolve(c.target, a, why)) return Fail(c, name, why);
      // Unlike Tap, the touch-down step comes on top of the hold: 1 s is 60 frames of holding
      // after it.
      Gesture(a, a, 0, FramesFor(c.seconds));
      return kOk;
    case K::Drag:
      if (!Resolve(c.target, a, why) || !Resolve(c.to, b, why)) return Fail(c, name, why);
      Gesture(a, b, FramesFor(c.seconds), 0);
      return kOk;
    case K::Swipe: {
      if (!Resolve(c.target, a, why)) return Fail(c, name, why);
      // The delta is in world units, so it is added to the world point before the conversion;
      // added to the pixel it would depend on the camera.
      auto world = TargetWorldPoint(*engine_, c.target, why);
      b = WorldToPixel(*engine_, *world + c.delta);
      Gesture(a, b, FramesFor(c.seconds), 0);
      return kOk;
    }
    case K::Type:
      return Type(c, name);
    case K::Until: {
      const Deadline deadline(*engine_, c.seconds);
      // Looks before it checks the time, so an event already in the log is taken without a step,
      // and a timeout of 0 still gets one look. The match is consumed, so each such command needs
      // an event of its own.
      while (!events_.Consume(c.pattern)) {
        if (deadline.Passed()) return Fail(c, name, TimedOut("until " + c.pattern.text, c.seconds));
        engine_->Step(Engine::kFixedStep);
      }
      return kOk;
    }
    case K::UntilVisible: {
      const Deadline deadline(*engine_, c.seconds);
      while (!IsInViewAndTappable(*engine_, c.target, c.minSize)) {
        if (deadline.Passed())
          return Fail(c, name, TimedOut("until-visible " + c.target.path, c.seconds));
        engine_->Step(Engine::kFixedStep);
      }
      return kOk;
    }
    case K::TapEach: {
      // Taps whatever matching object can be hit now, until the event comes.
      const Deadline deadline(*engine_, c.seconds);
      // Lives outside the loop so that NextTappableChild finds its place again after each tap.
      int cursor = 0;
      while (!events_.Consume(c.pattern)) {
        if (deadline.Passed()) {
          return Fail(c, name,
                      TimedOut("tap-each " + c.target.path + " until " + c.pattern.text, c.seconds));
        }
        if (GameObject* object = NextTappableChild(*engine_, c.target.path, c.minSize, cursor)) {
          auto* collider = object->GetComponent<Collider2D>();
          a = WorldToPixel(*engine_, collider->bounds().center.xy());
          Tap(a, kTapSeconds);
        } else {
          // With nothing to tap, time must still move on, or neither the event nor the deadline
          // would ever come.
          engine_->Step(Engine::kFixedStep);
        }
      }
      return kOk;
    }
    case K::Expect:
      // Expect and absent judge the log as it stands; neither steps the engine.
      if (!events_.Consume(c.pattern)) return Fail(c, name, "expected " + c.pattern.text);
      return kOk;
    case K::Absent:
      if (events_.Pending(c.pattern)) return Fail(c, name, "unexpected " + c.pattern.text);
      return kOk;
    case K::Gate:
      if (!AnswerGate(c.passGate, why)) return Fail(c, name, why);
      return kOk;
    case K::Storm:
      return Storm(c);
    case K::Leave:
      return Leave(c, name);
    case K::Press:
      if (!Press(c.target, why)) return Fail(c, name, why);
      return kOk;
    case K::Release:
      // Release itself accepts having no finger, so the script's mistake has to be caught here.
      if (!held_) return Fail(c, name, "no finger is pressed");
      Release();
      return kOk;
    case K::SecondFinger:
      if (!SecondFinger(c, why)) return Fail(c, name, why);
      return kOk;
    case K::FocusLost:
      LoseFocus();
      return kOk;
  }
  return kOk;
}

}  // namespace pb::runner
