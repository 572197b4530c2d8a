#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <ostream>
#include <string>

#include "app/runner/runner.h"
#include "engine/core/random.h"

namespace pb::runner {

// Plays random commands of the script language on whatever is loaded, the
// way a child (or a crawler) would: taps, holds, drags, swipes, typing, a
// second finger, focus loss, the parental gate, far off the screen too. Each
// command is told as a "monkey" event, so a failing run is a script again.
// Afterwards the scene, if it has navigation arrows, must still be left
// through them.
// Ends the process when the monkey makes no progress for `seconds` of real
// time: a frame that never returns is a hang no in-frame check can see.
class Watchdog {
 public:
  explicit Watchdog(int seconds);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  void Beat(const std::string& where);

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  uint64_t beats_ = 0;
  std::string where_;
  std::thread thread_;
};

class Monkey {
 public:
  Monkey(Runner& runner, uint64_t seed, std::ostream& errors, Watchdog* watchdog = nullptr);
  // Loads `scene`, plays `events` commands, then checks the way out; a
  // runner exit code.
  int Run(int events, const std::string& scene);

 private:
  std::string NextLine();
  std::string RandomPoint();
  std::string RandomSeconds(double max);
  std::string RandomText();
  int Play(const std::string& line, const std::string& name);
  // Whether another scene loaded through the arrows (`how`: "" or " back") in time.
  bool Leave(const std::string& how, double seconds, const std::string& name);
  size_t SceneLoads() const;

  Runner& runner_;
  RandomGenerator rng_;
  std::ostream& errors_;
  Watchdog* watchdog_;
  bool pressed_ = false;
};

}  // namespace pb::runner
