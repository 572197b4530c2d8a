#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/runner/event_log.h"
#include "app/runner/options.h"
#include "app/runner/script.h"
#include "app/runner/transcript.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/platform/platform.h"

namespace pb::runner {

enum ExitCode { kOk = 0, kScenarioFailed = 1, kBadUsage = 2 };

// Engine frames of a gesture lasting `seconds`; at least one.
int FramesFor(float seconds);

// Plays the game headless, driving it with a script through the real touch
// path and writing what happens as JSON lines.
class Runner {
 public:
  // Events go to `events` (may be null); failures are described on `errors`;
  // a readable transcript goes to `transcript` when one is given.
  Runner(std::ostream* events, std::ostream& errors, std::ostream* transcript = nullptr);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  int Run(const Options& options);
  // Plays one script on whatever scene is loaded.
  int Play(const Script& script, const std::string& name);
  // One command on the scene as it is now.
  int RunCommand(const Command& c, const std::string& name);

  Engine& engine() { return *engine_; }
  const EventLog& log() const { return events_; }
  // Lets go of events no command can match any more, for long runs.
  void ForgetConsumedEvents() { events_.ForgetConsumed(); }

 private:
  void ApplySettings(const Options& options);
  int UseContent(const std::string& dir);
  int LoadScript(const std::string& file, Script& script);
  // Sets the store up as the script asks (present when it does not say).
  int SetUpStore(const Script& script);
  // The store as `script` asks, then `scene` loaded at once.
  int StartScene(const std::string& scene, const Script& script);
  // Random commands over each scene asked for (every registered one when none is).
  int RunMonkey(const Options& options);
  bool Resolve(const Target& target, Vector2& pixel, std::string& why);
  // The mouse follows the finger unless a first finger already holds it.
  void Gesture(Vector2 from, Vector2 to, int frames, int holdFrames, bool withMouse = true);
  void Tap(Vector2 at, float seconds);
  bool AnswerGate(bool pass, std::string& why);
  // Types into the focused field and ends its edit, as the keyboard's done.
  int Type(const Command& c, const std::string& name);
  int Storm(const Command& c);
  int Leave(const Command& c, const std::string& name);
  bool SceneLoadedSince(size_t eventIndex) const;
  // The first finger kept down across commands (press .. release).
  bool Press(const Target& target, std::string& why);
  void Release();
  bool SecondFinger(const Command& c, std::string& why);
  // As the window does when it loses the focus.
  void LoseFocus();
  int Fail(const Command& c, const std::string& name, const std::string& why);

  std::ostream& errors_;
  EventLog events_;
  std::unique_ptr<Transcript> transcript_;
  std::unique_ptr<Platform> previousPlatform_;
  // This runner's own expansion folder, removed with it.
  std::filesystem::path expansionFolder_;
  std::unique_ptr<Engine> engine_;
  HeadlessBackend backend_;
  Log::Sink previousLogSink_;
  Events::Sink previousEventSink_;
  int nextFinger_ = 0;
  uint64_t seed_ = 1;
  struct HeldFinger {
    int id;
    Vector2 at;
  };
  std::optional<HeldFinger> held_;
};

}  // namespace pb::runner
