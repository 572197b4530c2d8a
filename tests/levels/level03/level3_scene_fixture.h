#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "framework/ui/inter_activities_navigation_handler.h"
#include "levels/level03/level3_manager.h"
#include "tests/levels/loaded_scene_fixture.h"

namespace pb::test {

// Scene "Level3" as the game loads it, with the start time of every line.
class Level3SceneTest : public LoadedSceneTest {
 public:
  Level3SceneTest() {
    Load("Level3");
    m = Level3Manager::Instance();
    EXPECT_NE(m, nullptr);
  }

  double Now() const { return Time::time(); }

  // Runs, noting when each line starts.
  void Run(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) {
      engine.Step(kFrame);
      Note();
    }
  }
  bool RunUntilStarted(std::string_view clip, double timeout) {
    for (int i = 0, n = int(timeout * 60); i < n; ++i) {
      if (StartTimes(clip).size() > 0) return true;
      Run(kFrame);
    }
    return !StartTimes(clip).empty();
  }
  std::vector<double> StartTimes(std::string_view clip) {
    Note();
    std::vector<double> out;
    for (auto& [name, t] : starts_)
      if (name == clip) out.push_back(t);
    return out;
  }
  int Stopped(std::string_view clip) const {
    return Count("dialog_end clip=" + std::string(clip) + " priority=Medium stopped=true") +
           Count("dialog_end clip=" + std::string(clip) + " priority=Low stopped=true");
  }

  // Through the real touch path.
  void TapAt(const char* path) { Tap(At(path)); Note(); }

  // The story tapped and read to its end.
  void ReadTheStory() {
    Run(0.5);
    TapAt("Grandma");
    ASSERT_TRUE(RunUntil([&] { return m->_grandmaReadStory; }, 10));
    Run(0.5);  // Lubka's wow: from now on Next goes on without asking
  }
  // Into the night sky, 8 s of transition.
  void GoToTheSky() {
    m->NextLevelButtonWasTapped();
    Run(8.1);
    ASSERT_TRUE(m->_isAtLevel4);
  }

  Level3Manager* m = nullptr;

 private:
  void Note() {
    for (; seen_ < events.size(); ++seen_) {
      const std::string& e = events[seen_];
      constexpr std::string_view kStart = "dialog_start clip=";
      if (e.rfind(kStart, 0) != 0) continue;
      std::string clip = e.substr(kStart.size(), e.find(' ', kStart.size()) - kStart.size());
      starts_.emplace_back(clip, Now());
    }
  }
  size_t seen_ = 0;
  std::vector<std::pair<std::string, double>> starts_;
};

}  // namespace pb::test
